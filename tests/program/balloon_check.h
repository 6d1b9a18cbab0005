// Checking a balloon in a dump: its text, where its corner lies and the width it was opened with, for
// a right click at a point of a window.
#pragma once

#include "orvcards_run.h"

#include <string>

namespace orvcards_test {

struct Point {
    int x, y;
};

// The window a selector of the driver's chooses in a dump, for the selectors the balloon tests use:
// a first step `active`, `@Class` or `"Caption"`, then control ids, each with an optional `[n]`.
// Throws when it chooses none.
const json& Select(const json& dump, const std::string& selector);

// Where the window's client area begins on the screen: its frame is as wide on the left as at the
// bottom, and only a captioned window has more above.
Point ClientOrigin(const json& window);

struct ExpectedBalloon {
    std::string text; // as given to the balloon; it adds the full stop
    int width;        // the width it was opened with
};

// The balloon on top in `after` shows the text, sized for the width, with its corner at client point
// `at` of `clicked` (as an earlier dump showed it), owned by the window `owner`.
void ExpectBalloon(const json& after, const json& clicked, Point at, const ExpectedBalloon& expected,
                   const json& owner, const std::string& what);
// No balloon is on the screen in `after`.
void ExpectNoBalloon(const json& after, const std::string& what);

} // namespace orvcards_test
