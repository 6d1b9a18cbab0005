/*
 * Keeps a stack of places left, the newest at the end, and a list of topics shown that both `Go`
 * and `Back` bring up to date.
 */
#include "help/navigation.h"

#include <algorithm>

namespace orv::help {

void Navigation::Go(Place from, int topic) {
    if (from.topic >= 0 && from.topic != topic) {
        // At 40 places the oldest, at the front, makes room for the new one.
        if (back_.size() == kLimit) back_.erase(back_.begin());
        back_.push_back(from);
    }
    Seen(topic);
}

Place Navigation::Back() {
    if (back_.empty()) return Place{};
    const Place p = back_.back();
    back_.pop_back();
    Seen(p.topic);
    return p;
}

void Navigation::Seen(int topic) {
    history_.erase(std::remove(history_.begin(), history_.end(), topic), history_.end());
    history_.insert(history_.begin(), topic);
    if (history_.size() > kLimit) history_.resize(kLimit);
}

} // namespace orv::help
