#include "help/help_tables.h"

#include <algorithm>
#include <cstdio>

namespace help {

namespace {

// The rows' texts are plain ASCII, and no other letter of the code page has an ASCII letter as its
// other case: folding A to Z is the whole of it.
constexpr char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualCaseIgnored(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Folded(x) == Folded(y); });
}

// A balloon holds 248 characters before its full stop; the balloons read well from 200 to 320
// pixels wide; a range's place, spliced in for its "%d", takes at most those two characters.
constexpr bool Fits(std::string_view text, int width) {
    return text.size() <= 248 && width >= 200 && width <= 320;
}
constexpr bool EveryBalloonFits() {
    for (const OwnTextHelp& row : kOwnTextHelp)
        if (!Fits(row.help, row.width)) return false;
    for (const DialogHelp& row : kDialogHelp)
        for (const ControlHelp& c : row.controls) {
            const bool numbered = std::string_view(c.help).find("%d") != std::string_view::npos;
            if (!Fits(c.help, row.width) || (numbered && c.last_id - c.first_id >= 99)) return false;
        }
    return Fits(kNoHelp, 200);
}
static_assert(EveryBalloonFits());

} // namespace

bool Passes(const TextTest& test, std::string_view text) {
    const std::string_view own = test.text;
    switch (test.compare) {
    case Compare::kWholeCaseIgnored: return EqualCaseIgnored(own, text);
    case Compare::kWhole: return own == text;
    case Compare::kBeginning: return text.substr(0, test.length) == own.substr(0, test.length);
    }
    return false;
}

const OwnTextHelp* FindOwnTextHelp(std::string_view text) {
    if (text.starts_with('&')) text.remove_prefix(1);
    for (const OwnTextHelp& row : kOwnTextHelp)
        if (Passes(row.test, text)) return &row;
    return nullptr;
}

const DialogHelp* FindDialogHelp(std::string_view parent_text) {
    for (const DialogHelp& row : kDialogHelp)
        for (const TextTest& test : row.tests)
            if (test.text && Passes(test, parent_text)) return &row;
    return nullptr;
}

bool ControlHelpText(const DialogHelp& row, int id, std::span<char> text) {
    const auto listed = std::find_if(row.controls.begin(), row.controls.end(), [id](const ControlHelp& c) {
        return id >= c.first_id && id <= c.last_id;
    });
    if (listed == row.controls.end()) {
        if (!row.no_help_for_others) return false;
        std::snprintf(text.data(), text.size(), "%s", kNoHelp);
        return true;
    }
    // The place in the range, spliced in where the text says "%d".
    const std::string_view help = listed->help;
    const std::size_t at = help.find("%d");
    if (at == std::string_view::npos) {
        std::snprintf(text.data(), text.size(), "%s", listed->help);
    } else {
        const long place = static_cast<long>(id) - listed->first_id + 1;
        std::snprintf(text.data(), text.size(), "%.*s%ld%s", static_cast<int>(at), help.data(), place,
                      listed->help + at + 2);
    }
    return true;
}

} // namespace help
