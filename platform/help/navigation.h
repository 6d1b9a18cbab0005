// Where the reader has been: the places Back returns to, and the History list. It knows no window.
#pragma once

#include <vector>

namespace orv::help {

struct Place {
    int topic = -1; // the topic's index in its file, -1 for none
    int scroll = 0; // how far its text was scrolled
};

class Navigation {
public:
    static constexpr std::size_t kLimit = 40; // places kept for Back, and topics kept in History

    // A topic is shown anew (a link, the contents, a search, a bookmark, the history): the place
    // being left is kept for Back.
    void Go(Place from, int topic);
    bool CanGoBack() const { return !back_.empty(); }
    // The place last left, which Back shows again; it leaves the Back list.
    Place Back();
    // The topics shown, the latest first, each once.
    const std::vector<int>& History() const { return history_; }

private:
    void Seen(int topic);

    std::vector<Place> back_;
    std::vector<int> history_;
};

} // namespace orv::help
