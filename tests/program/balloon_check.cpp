/*
 * Resolves windows in a JSON dump from selectors and compares a balloon with what a right click
 * should have opened. A selector picks a top-level window, then descends through its children by
 * control id; the result points into the dump, which must outlive it. The balloon checks add the
 * click's client point to the window's origin on the screen and take the expected size from a
 * separate measurement.
 */
#include "balloon_check.h"

#include "balloon_size.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvcards_test {

namespace {

const json* FirstStep(const json& dump, const std::string& step) {
    const json& windows = dump.at("windows");
    if (step == "active") return FindWindow(windows, "hwnd", dump.at("active"));
    if (step.starts_with('@')) return FindWindow(windows, "class", step.substr(1));
    if (step.size() >= 2 && step.front() == '"' && step.back() == '"')
        return FindWindow(windows, "text", step.substr(1, step.size() - 2));
    return nullptr;
}

// A child step: a control id, and which of the children with that id.
const json* ChildStep(const json& window, const std::string& step) {
    // For `10[2]` the id is 10 and nth is 2, the third child with that id, as counting starts at
    // zero; stoi stops at the closing bracket.
    const std::size_t bracket = step.find('[');
    const int id = std::stoi(step.substr(0, bracket));
    int nth = bracket == std::string::npos ? 0 : std::stoi(step.substr(bracket + 1));
    for (const json& child : window.at("children"))
        if (child.at("id") == id && nth-- == 0) return &child;
    return nullptr;
}

} // namespace

const json& Select(const json& dump, const std::string& selector) {
    std::size_t start = 0, slash = selector.find('/');
    const json* window = FirstStep(dump, selector.substr(0, slash));
    while (window && slash != std::string::npos) {
        start = slash + 1;
        slash = selector.find('/', start);
        // After the last slash the length is npos less start, still past the end, so substr takes
        // the rest.
        window = ChildStep(*window, selector.substr(start, slash - start));
    }
    if (!window) throw std::runtime_error("nothing is " + selector + " in " + dump.dump());
    return *window;
}

Point ClientOrigin(const json& window) {
    // The mask holds two bits, WS_BORDER and WS_DLGFRAME, so the test below compares with the
    // whole mask: a border alone must not count as a caption.
    constexpr long kCaption = 0x00C00000L; // WS_CAPTION
    const json& r = window.at("rect");
    const int width = r[2].get<int>() - r[0].get<int>(), height = r[3].get<int>() - r[1].get<int>();
    const int client_width = window.at("client")[0], client_height = window.at("client")[1];
    // A control may have a vertical scroll bar, a captioned window has a caption and maybe a menu.
    const int frame = (window.at("style").get<long>() & kCaption) == kCaption ? (width - client_width) / 2
                                                                              : (height - client_height) / 2;
    // Measured up from the bottom, so the height of caption and menu need not be known: a 360 x
    // 360 window at (0, 0) with a 352 x 313 client area has frame 4 and origin (4, 43).
    return Point{r[0].get<int>() + frame, r[3].get<int>() - frame - client_height};
}

void ExpectBalloon(const json& after, const json& clicked, Point at, const ExpectedBalloon& expected,
                   const json& owner, const std::string& what) {
    const json* balloon = FindWindow(after.at("windows"), "class", "BaloonHelpClass");
    // A failed ASSERT leaves only this function; the caller goes on with its next click.
    ASSERT_NE(balloon, nullptr) << what;
    const std::string sentence = expected.text.ends_with('.') ? expected.text : expected.text + ".";
    EXPECT_EQ(balloon->at("text"), sentence) << what;
    EXPECT_EQ(balloon->at("owner"), owner.at("hwnd")) << what;
    const Point origin = ClientOrigin(clicked);
    const json& r = balloon->at("rect");
    EXPECT_EQ(r[0], origin.x + at.x) << what << ": the corner at the click";
    EXPECT_EQ(r[1], origin.y + at.y) << what << ": the corner at the click";
    const SIZE size = BalloonSize(expected.text, expected.width);
    EXPECT_EQ(r[2].get<int>() - r[0].get<int>(), size.cx) << what << ": opened " << expected.width << " wide";
    EXPECT_EQ(r[3].get<int>() - r[1].get<int>(), size.cy) << what << ": opened " << expected.width << " wide";
}

void ExpectNoBalloon(const json& after, const std::string& what) {
    const json* balloon = FindWindow(after.at("windows"), "class", "BaloonHelpClass");
    EXPECT_EQ(balloon, nullptr) << what << ": " << (balloon ? balloon->at("text").dump() : "");
}

} // namespace orvcards_test
