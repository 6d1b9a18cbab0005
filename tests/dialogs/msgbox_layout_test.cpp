/*
 * Checks a message box without opening a window: which buttons, default and Esc result a set of
 * type flags gives, and where Arrange puts text, icon and buttons for given measures. The flag
 * cases compare with a table of exact answers, while the layout cases state relations such as
 * containment and order, so spacing may change as long as these hold.
 */
#include "user/dialogs/msgbox_layout.h"

#include "winctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orv::msgbox;

struct SetCase {
    UINT type;
    std::vector<int> ids;
    // Zero-based position in ids, not a button id: MB_DEFBUTTON3 on Yes, No, Cancel gives 2.
    int default_index;
    // The id Esc answers with, or 0 where the set has neither Cancel nor a lone OK.
    int escape;
};
class ButtonSets : public testing::TestWithParam<SetCase> {};

TEST_P(ButtonSets, ButtonsDefaultAndEscape) {
    const SetCase& c = GetParam();
    std::vector<int> ids;
    for (const Button& b : ButtonsFor(c.type))
        ids.push_back(b.id);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(DefaultButton(c.type), c.default_index);
    EXPECT_EQ(EscapeResult(c.type), c.escape);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonSets,
    testing::Values(SetCase{MB_OK, {IDOK}, 0, IDOK}, SetCase{MB_OKCANCEL, {IDOK, IDCANCEL}, 0, IDCANCEL},
                    SetCase{MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, 0, 0},
                    SetCase{MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, 2, IDCANCEL},
                    SetCase{MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, 1, 0},
                    SetCase{MB_OK | MB_DEFBUTTON3, {IDOK}, 0, IDOK}, // past the last button: the first
                    SetCase{MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0, 0},
                    SetCase{MB_RETRYCANCEL | MB_TASKMODAL, {IDRETRY, IDCANCEL}, 0, IDCANCEL}));

bool Inside(const RECT& inner, int w, int h) {
    return inner.left >= 0 && inner.top >= 0 && inner.right <= w && inner.bottom <= h;
}
// The strict comparisons let rectangles share an edge: one ending at x = 10 and one starting there
// do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(MessageBoxLayout, EverythingFitsAndNothingOverlaps) {
    for (bool icon : {false, true}) {
        for (int buttons : {1, 2, 3}) {
            for (int text_width : {10, 300, 600}) {
                const Measures m{text_width, 48, 7, 16, 120, icon, buttons, 40};
                const Layout l = Arrange(m);
                SCOPED_TRACE(std::to_string(icon) + " " + std::to_string(buttons) + " " +
                             std::to_string(text_width));
                // Has to end the test on a mismatch, because front() and back() below are
                // undefined on an empty vector.
                ASSERT_EQ(static_cast<int>(l.buttons.size()), buttons);
                EXPECT_TRUE(Inside(l.text, l.client_width, l.client_height));
                EXPECT_EQ(l.text.right - l.text.left, text_width);
                if (icon) {
                    EXPECT_FALSE(Overlap(l.icon, l.text));
                }
                for (std::size_t i = 0; i < l.buttons.size(); ++i) {
                    EXPECT_TRUE(Inside(l.buttons[i], l.client_width, l.client_height));
                    EXPECT_FALSE(Overlap(l.buttons[i], l.text));
                    if (i > 0) {
                        // Strictly less, so neighbouring buttons need at least one pixel between
                        // them.
                        EXPECT_LT(l.buttons[i - 1].right, l.buttons[i].left);
                    }
                }
                // The row of buttons is centred.
                EXPECT_NEAR(l.buttons.front().left, l.client_width - l.buttons.back().right, 1);
            }
        }
    }
}

TEST(MessageBoxLayout, AWideCaptionWidensTheBox) {
    // Only the fifth measure, the caption width, differs between the two calls, so the growth can
    // come from nothing else.
    const Layout narrow = Arrange({20, 16, 7, 16, 20, false, 1, 20});
    const Layout wide = Arrange({20, 16, 7, 16, 400, false, 1, 20});
    EXPECT_GT(wide.client_width, narrow.client_width);
    EXPECT_GE(wide.client_width, 400);
}

} // namespace
