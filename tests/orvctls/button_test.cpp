// The graphical push button: its size and child, the face in each state with the grey and another
// face colour, the picture changing with the window text, every kind of press reaching the parent as
// one click of the control, and the creator's subclass procedure on the child.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "host_window.h"
#include "user/host/inspection.h"

namespace {

using test::ClientPixel;
using test::Host;
using test::Px;

// In the pixel layout of the surfaces, 0xRRGGBB. COLORREF values have red and blue the other way
// round and go through Px before they are compared.
constexpr std::uint32_t kGrey = 0xC0C0C0;
constexpr int kId = 7;

// The picture as the program's module holds it.
struct Picture {
    // Copies the pixels out and then deletes the bitmap, so a Picture holds no GDI object and
    // stays valid by itself. The view points into the bitmap and must not be used after the
    // delete.
    explicit Picture(const char* name) {
        const HBITMAP b = LoadBitmap(orv::ProgramInstance(), name);
        const auto view = orv::gdi::BitmapPixels(b);
        w = view.width;
        h = view.height;
        // Source rows lie stride_in_pixels apart, but the copy is packed to w per row, which is
        // the spacing at() counts with.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(view.data[static_cast<std::size_t>(y * view.stride_in_pixels + x)]);
        DeleteObject(b);
    }
    // Does no range check: x must lie in 0 to w - 1 and y in 0 to h - 1.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
    // An inner point (clear of the bands) where the picture is grey, and one where it is not.
    POINT Find(bool grey) const {
        // The pixel two up and two left must be of the same kind, because the pressed face shows
        // the picture moved by 2 and the same point is used for both looks. Starting at 6 keeps
        // that second pixel at 4 or more, past the bands. {-1, -1} means no such point.
        for (int y = 6; y < h - 6; ++y)
            for (int x = 6; x < w - 6; ++x)
                if ((at(x, y) == kGrey) == grey && (at(x - 2, y - 2) == kGrey) == grey) return POINT{x, y};
        return POINT{-1, -1};
    }
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
};

HWND ChildOf(HWND gpb) {
    // The control creates its inner button with the id 1.
    return GetDlgItem(gpb, 1);
}

TEST(GraphicalButton, TakesThePictureSizeWithAnOwnerDrawnChild) {
    Host host;
    const Picture picture("ADD_CARD_BITMAP");
    const HWND gpb = GPBCreate(12, 34, "ADD_CARD_BITMAP", host.hwnd(), kId, nullptr);
    ASSERT_NE(gpb, 0);
    RECT r;
    GetWindowRect(gpb, &r);
    POINT at{12, 34};
    ClientToScreen(host.hwnd(), &at);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    EXPECT_EQ(r.right - r.left, picture.w);
    EXPECT_EQ(r.bottom - r.top, picture.h);
    EXPECT_EQ(GetDlgCtrlID(gpb), kId);
    const HWND child = ChildOf(gpb);
    ASSERT_NE(child, 0);
    char name[32];
    GetClassName(child, name, sizeof name);
    EXPECT_STREQ(name, "Button"); // as Windows names its predefined classes
    // The low four bits of a button's style are its type, a number and not separate flags, so they
    // are compared as a whole.
    EXPECT_EQ(GetWindowLong(child, GWL_STYLE) & 0x0F, BS_OWNERDRAW);
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_BORDER);
    GetWindowRect(child, &r);
    EXPECT_EQ(r.right - r.left, picture.w);
    EXPECT_EQ(r.bottom - r.top, picture.h);
    // This word is 1 when the creator passes a subclass procedure, as the last test checks.
    EXPECT_EQ(GetWindowWord(gpb, 4), 0) << "no subclass procedure given";

    // A name the module has no bitmap for leaves an empty control that still reports clicks.
    const HWND empty = GPBCreate(12, 34, "NO_SUCH_BITMAP", host.hwnd(), kId + 1, nullptr);
    ASSERT_NE(empty, 0);
    GetWindowRect(empty, &r);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
    // Empties the list first, so the one command counted below can only come from the message sent
    // here.
    host.TakeCommands();
    SendMessage(empty, WM_COMMAND, 0, 0);
    EXPECT_EQ(host.TakeCommands().size(), 1u);
}

// Pushed names a press without the focus (BM_SETSTATE on an unfocused button): not sunken, as the
// sunken look needs both.
enum class State { Up, Focused, Pressed, Pushed };

TEST(GraphicalButton, FaceInEachStateWithGreyAndOtherFaceColours) {
    const COLORREF teal = RGB(0, 128, 128);
    const Picture b("ADD_CARD_BITMAP");
    const POINT grey = b.Find(true), colour = b.Find(false);
    // Find gives -1 when it has no point. Stopping here also keeps pic from reading outside the
    // picture further down.
    ASSERT_GE(grey.x, 0);
    ASSERT_GE(colour.x, 0);
    const int w = b.w, h = b.h;
    for (const COLORREF face : {RGB(192, 192, 192), teal}) {
        const int index = COLOR_BTNFACE;
        // This changes the colour for the whole process, not just for this test, and is undone
        // after the loops. The checks inside the loops are EXPECT, which carry on after a failure,
        // so the restoring call is still reached.
        SetSysColors(1, &index, &face);
        for (const State state : {State::Up, State::Focused, State::Pressed, State::Pushed}) {
            SCOPED_TRACE(testing::Message()
                         << "face " << std::hex << face << std::dec << " state " << static_cast<int>(state));
            Host host;
            const HWND gpb = GPBCreate(20, 20, "ADD_CARD_BITMAP", host.hwnd(), kId, nullptr);
            const HWND child = ChildOf(gpb);
            test::Pump();
            // The focus is given to the control, and the check below expects it on the child: the
            // control hands it on.
            if (state == State::Focused) SetFocus(gpb);
            if (state == State::Pressed) test::MouseDown(child, 10, 10);
            // Sets the pushed state without a mouse press, so the focus stays with the host.
            if (state == State::Pushed) SendMessage(child, BM_SETSTATE, TRUE, 0);
            test::Pump();
            // Pushed without the focus must look exactly like up, so both share one set of
            // expected points.
            const bool up = state == State::Up || state == State::Pushed;
            EXPECT_EQ(GetFocus(), up ? host.hwnd() : child);

            const std::uint32_t shadow = Px(GetSysColor(COLOR_BTNSHADOW));
            const std::uint32_t light = Px(GetSysColor(COLOR_BTNHIGHLIGHT));
            // The picture's grey is the face colour where the face is not grey.
            const auto pic = [&](int x, int y) {
                // With a teal face, grey picture pixels turn teal and the others keep their
                // colour. With a grey face the replacement changes nothing.
                const std::uint32_t p = b.at(x, y);
                return p == kGrey ? Px(face) : p;
            };
            struct Point {
                int x, y;
                std::uint32_t want;
            };
            std::vector<Point> points;
            if (state == State::Pressed) {
                // The child's border takes a pixel on each side, so its client area ends at column
                // w - 3 and row h - 3. Pressed, two shadow bands run along the top and left, none
                // at the bottom and right, and the picture moves by 2: column w - 3 shows picture
                // column w - 5.
                points = {{0, h / 2, shadow},
                          {1, h / 2, shadow},
                          {w / 2, 0, shadow},
                          {w / 2, 1, shadow},
                          {0, 0, shadow},
                          {w - 3, 1, shadow},
                          {w - 3, h / 2, pic(w - 5, h / 2 - 2)},
                          {w / 2, h - 3, pic(w / 2 - 2, h - 5)},
                          {grey.x, grey.y, pic(grey.x - 2, grey.y - 2)},
                          {colour.x, colour.y, pic(colour.x - 2, colour.y - 2)}};
            } else {
                // The focus frame replaces only the outermost pixel on each side. On the right,
                // column w - 3 goes from shadow to black, w - 4 stays shadow, and w - 5 is already
                // picture.
                const bool framed = state == State::Focused;
                const std::uint32_t black = 0;
                points = {{0, h / 2, framed ? black : light},
                          {1, h / 2, light},
                          {2, h / 2, pic(2, h / 2)},
                          {w / 2, 0, framed ? black : light},
                          {w / 2, 1, light},
                          {w - 3, h / 2, framed ? black : shadow},
                          {w - 4, h / 2, shadow},
                          {w - 5, h / 2, pic(w - 5, h / 2)},
                          {w / 2, h - 3, framed ? black : shadow},
                          {w / 2, h - 4, shadow},
                          {w / 2, h - 5, pic(w / 2, h - 5)},
                          {1, h - 4, light}, // the highlight lies over the shadow's corner
                          {1, h - 3, framed ? black : shadow},
                          {w - 4, 1, light},
                          {w - 3, 1, framed ? black : shadow},
                          {grey.x, grey.y, pic(grey.x, grey.y)},
                          {colour.x, colour.y, pic(colour.x, colour.y)}};
            }
            for (const Point& p : points)
                EXPECT_EQ(ClientPixel(child, p.x, p.y), p.want) << "at " << p.x << "," << p.y;
            // Ends the press before the host goes, so the next case does not start with a button
            // held down.
            if (state == State::Pressed) test::MouseUp(child, 10, 10);
        }
    }
    const COLORREF grey_face = RGB(192, 192, 192);
    const int index = COLOR_BTNFACE;
    // Puts the grey face back for the tests that follow.
    SetSysColors(1, &index, &grey_face);
    test::Pump();
}

int g_draws = 0;
WNDPROC g_gpb_proc = nullptr;
// An owner-drawn button sends WM_DRAWITEM to its parent, so the count is taken on the control and
// not on the child. The message is passed on, and the picture is still drawn.
LRESULT CALLBACK CountDraws(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DRAWITEM) ++g_draws;
    return CallWindowProc(g_gpb_proc, hwnd, message, wparam, lparam);
}

TEST(GraphicalButton, NewPictureNameRepaintsTheSameDoesNot) {
    Host host;
    const Picture first("DELETE1_BITMAP"), second("DELETE2_BITMAP");
    // The search below reads both pictures at the same coordinates, which needs equal widths.
    ASSERT_EQ(first.w, second.w);
    POINT differs{-1, -1};
    // Looks for the first inner point where the pictures differ, since only such a point can tell
    // which one is on the screen. Both loops stop as soon as differs.x is no longer -1.
    for (int y = 6; y < first.h - 6 && differs.x < 0; ++y)
        for (int x = 6; x < first.w - 6 && differs.x < 0; ++x)
            if (first.at(x, y) != second.at(x, y)) differs = POINT{x, y};
    ASSERT_GE(differs.x, 0);

    const HWND gpb = GPBCreate(20, 20, "DELETE1_BITMAP", host.hwnd(), 3, nullptr);
    const HWND child = ChildOf(gpb);
    test::Pump();
    g_gpb_proc =
        reinterpret_cast<WNDPROC>(SetWindowLong(gpb, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(CountDraws)));
    EXPECT_EQ(ClientPixel(child, differs.x, differs.y), first.at(differs.x, differs.y));

    // Counting starts after the first painting, so the zero expected below is about the text
    // change alone.
    g_draws = 0;
    SetWindowText(gpb, "DELETE1_BITMAP");
    test::Pump();
    EXPECT_EQ(g_draws, 0) << "the same name does not repaint";
    SetWindowText(gpb, "DELETE2_BITMAP");
    test::Pump();
    // At least one: how many repaints the change takes is left open.
    EXPECT_GE(g_draws, 1);
    EXPECT_EQ(ClientPixel(child, differs.x, differs.y), second.at(differs.x, differs.y));
    RECT r;
    GetWindowRect(gpb, &r);
    EXPECT_EQ(r.right - r.left, first.w) << "the size stays";
    SetWindowText(gpb, "NO_SUCH_BITMAP");
    test::Pump();
    EXPECT_EQ(ClientPixel(child, differs.x, differs.y), Px(GetSysColor(COLOR_BTNFACE))) << "a plain face";
    // The control gets its own procedure back before the host goes out of scope, so its last
    // messages no longer pass through the counter.
    SetWindowLong(gpb, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_gpb_proc));
}

TEST(GraphicalButton, EveryPressIsOneClickOfTheControl) {
    const struct {
        const char* name;
        std::function<void(HWND gpb, HWND child)> press;
        // Each press of a double click counts, giving 2. A press released away from the button is
        // cancelled, giving 0.
        std::size_t clicks;
    } cases[] = {
        {"mouse click", [](HWND, HWND child) { test::Click(child, 10, 10); }, 1},
        {"Space",
         [](HWND gpb, HWND) {
             // Space works only on the button that has the focus; setting it on the control brings
             // it to the child.
             SetFocus(gpb);
             test::Key(VK_SPACE);
         },
         1},
        {"double click", [](HWND, HWND child) { test::DoubleClick(child, 10, 10); }, 2},
        {"WM_COMMAND 0/0", [](HWND gpb, HWND) { SendMessage(gpb, WM_COMMAND, 0, 0); }, 1},
        {"press released outside",
         [](HWND, HWND child) {
             test::MouseDown(child, 10, 10);
             test::MouseUp(child, 300, 300);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        const HWND gpb = GPBCreate(20, 20, "DIAL_BITMAP", host.hwnd(), kId, nullptr);
        test::Pump();
        // Drops whatever arrived during creation, so only the press is counted.
        host.TakeCommands();
        c.press(gpb, ChildOf(gpb));
        const std::vector<test::Command> commands = host.TakeCommands();
        ASSERT_EQ(commands.size(), c.clicks);
        for (const test::Command& command : commands) {
            // The control's id, 7, and not the 1 that the child carries inside it.
            EXPECT_EQ(command.id, kId);
            EXPECT_EQ(command.from, gpb) << "from the control, never its child";
            EXPECT_EQ(command.notification, 0);
        }
    }
}

std::vector<UINT> g_child_heard;
LRESULT CALLBACK ChildSubclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // Only these three are recorded; painting, mouse and key-up messages would make the expected
    // order depend on details the test is not about.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_KEYDOWN)
        g_child_heard.push_back(message);
    // As the contract says: on to the procedure the control keeps at offset 0.
    return CallWindowProc(reinterpret_cast<WNDPROC>(GetWindowLong(GetParent(hwnd), 0)), hwnd, message, wparam,
                          lparam);
}

TEST(GraphicalButton, SubclassProcedureSeesTheChildAndIsReleasedWithIt) {
    Host host;
    // Compared as differences from this start value, so instances held by something else do not
    // matter.
    const int live = orv::user::LiveProcInstances();
    const HWND gpb = GPBCreate(20, 20, "NOTES_BITMAP", host.hwnd(), 5, ChildSubclass);
    const HWND child = ChildOf(gpb);
    test::Pump();
    // The word lies right after the four bytes at offset 0, where the child's own procedure is
    // kept.
    EXPECT_EQ(GetWindowWord(gpb, 4), 1);
    EXPECT_NE(GetWindowLong(gpb, 0), 0) << "the child's own procedure is kept";
    EXPECT_EQ(orv::user::LiveProcInstances(), live + 1);

    // Creation and the first pump may already have reached the subclass, so the record starts
    // empty here.
    g_child_heard.clear();
    SetFocus(gpb);
    test::Key(VK_RIGHT);
    test::Key(VK_SPACE);
    SetFocus(host.hwnd());
    // In order: the focus passed on by the control, the two keys, and the loss of focus to the
    // host.
    EXPECT_EQ(g_child_heard, (std::vector<UINT>{WM_SETFOCUS, WM_KEYDOWN, WM_KEYDOWN, WM_KILLFOCUS}));
    const std::vector<test::Command> commands = host.TakeCommands();
    // The right arrow gives no command, so the single one comes from Space. Had the subclass not
    // passed its messages on, the button would not have clicked at all.
    ASSERT_EQ(commands.size(), 1u) << "Space still clicks through the passed-on messages";
    EXPECT_EQ(commands[0].id, 5);
    test::Click(child, 5, 5);
    EXPECT_EQ(host.TakeCommands().size(), 1u);

    // Destroying the control destroys its child as well, and the count must then be back at the
    // start value.
    DestroyWindow(gpb);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(orv::user::LiveProcInstances(), live) << "the instance is released with the control";

    // Without a subclass procedure no instance is made, so the count must stay the same through
    // creation and destruction; a drop would mean releasing something the control never owned.
    const HWND plain = GPBCreate(20, 20, "NOTES_BITMAP", host.hwnd(), 5, nullptr);
    EXPECT_EQ(orv::user::LiveProcInstances(), live);
    DestroyWindow(plain);
    EXPECT_EQ(orv::user::LiveProcInstances(), live) << "nothing released without one";
}

} // namespace
