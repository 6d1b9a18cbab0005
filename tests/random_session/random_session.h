// A user who clicks at random: a seeded generator of automation script lines that plays keys, clicks
// and double clicks at random points of the visible windows, drags, menu choices, typing and the
// passing of time, each chosen by what the screen shows at that moment; and the session that plays
// it on orvcards with a 1,000-card book, a silent modem on every port and a printer that writes PDF
// files into the session's own folder, and ends by closing everything and saving.
//
// The file dialogs are only ever cancelled: confirmed at random, they would let random names and
// folders reach the disk outside the session's folder.
#pragma once

#include "live_program.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <string>

namespace random_session {

using nlohmann::json;

// The selector of a window of the dump: its top-level window by class and place among the visible
// ones, then each child by class and place among its siblings.
std::string Selector(const json& dump, const std::vector<const json*>& chain);

// A top-level window of the dump as a report tells of it: class, caption, screen rectangle, and
// whether it is disabled, minimized, the active one.
std::string Described(const json& dump, const json& window);

// One random user action for what the dump shows: script lines.
std::string NextAction(const json& dump, std::mt19937& rng);

// The lines that take down the topmost window other than the main window (a No, Cancel, Kill, Close
// or OK button; else Alt+F4 on it, activated first), "" when the main window is alone.
std::string CloseTopWindow(const json& dump);

// Closes every window but the main one, a window at a time: "" when done, else what went wrong.
std::string CloseAllButMain(orv::test::LiveProgram& program);

struct Options {
    unsigned seed = 1;
    long actions = 1000;                                  // at most this many
    std::chrono::seconds budget = std::chrono::hours(24); // or as many as fit in this time
    std::filesystem::path folder;                         // the session's own, empty
    int cards = 1000;
};

struct Result {
    std::string trouble; // "" when the session held; else a crash, a hang, a leak or a book lost
    long actions = 0;
    int restarts = 0; // times the user's keys closed the program, which was started again
    int refused = 0;  // actions the driver could not carry out (the program started again)
    std::string last_refusal;
    int load_result = 0; // LoadBookFile's result for the book saved at the end
    int cards = 0;       // the cards it holds
    double seconds = 0;
    std::deque<std::string> last_actions; // the latest, for a report
};

// Plays a session and checks it: the program never crashed or hung, closed without a leak at the end
// (in the sanitizer build), and the book it saved loads.
Result Play(const Options& options);

} // namespace random_session
