// The viewer in this process, driven by the mouse and the keyboard as a user drives it: where its
// links lie comes from its own layout, so a click lands on a link's text.
#include "help/viewer.h"

#include "kernel/windows_directory.h"
#include "run_program.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using orv::help::Viewer;

// Opens a fresh copy of the guide in a viewer for each test. Input is injected at screen positions
// and handled when the messages are pumped, so a test must pump before it looks at the viewer's
// state.
class ViewerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory((dir_ / "windows").string()));
        file_ = dir_ / "guide.hlp";
        fs::copy_file(fs::path(ORV_TEST_SOURCE_DIR) / "tests/help/fixtures/guide.hlp", file_);
        // A window class lasts as long as the process and registering the same name twice fails,
        // so this is done once for all the tests.
        static bool registered = false;
        if (!registered) {
            WNDCLASS wc{};
            wc.lpfnWndProc = DefWindowProc;
            wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
            wc.lpszClassName = "ViewerTestHost";
            ASSERT_NE(RegisterClass(&wc), 0);
            registered = true;
        }
        host_ = CreateWindow("ViewerTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, 0,
                             0, 0, nullptr);
        ASSERT_TRUE(WinHelp(host_, file_.c_str(), HELP_CONTENTS, 0));
        Pump();
        // Viewers are looked up by path, so the path is made canonical first; a symbolic link in
        // the temporary folder's path would otherwise make it differ. The fixture does not own the
        // viewer.
        viewer_ = Viewer::ForPath(fs::weakly_canonical(file_).string());
        ASSERT_NE(viewer_, nullptr);
    }
    // Help is quit while the host window still exists, and the queue is emptied before the check,
    // so no viewer is carried over into the next test.
    void TearDown() override {
        WinHelp(host_, nullptr, HELP_QUIT, 0);
        DestroyWindow(host_);
        Pump();
        EXPECT_TRUE(Viewer::All().empty());
    }

    // Handles what is queued for the thread's windows and returns once the queue is empty, without
    // waiting for more.
    static void Pump() {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    static POINT Screen(HWND hwnd, POINT client) {
        ClientToScreen(hwnd, &client);
        return client;
    }
    // The middle of a hotspot's first rectangle in the text window, on the screen.
    POINT OnHotspot(int hotspot) const {
        // Layout positions count from the top of the topic, so the scroll offset is taken off to
        // get a client position. The link must be in view for the point to land on it. The first
        // rectangle is used because a box around a wrapped link could have its middle off the
        // link.
        const RECT r = viewer_->text_layout().hotspots.at(hotspot).rects.front();
        return Screen(viewer_->text_window(),
                      POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2 - viewer_->scroll()});
    }
    // Forgetting the last click keeps two quick clicks in a test from counting as a double click.
    // Nothing is pumped here, so the press stays queued until the caller pumps.
    static void Press(POINT at) {
        orv::user::ForgetLastClick();
        orv::user::InjectMouseMove(at);
        orv::user::InjectMouseButton(orv::user::kLeftButton, true, at);
    }
    static void Release(POINT at) {
        orv::user::InjectMouseMove(at);
        orv::user::InjectMouseButton(orv::user::kLeftButton, false, at);
    }
    static void Click(POINT at) {
        Press(at);
        Release(at);
        Pump();
    }
    // The modifier goes down before the key and up after it, so it is held for both of the key's
    // events.
    static void Key(UINT vk, UINT modifier = 0) {
        if (modifier) orv::user::InjectKey(modifier, true);
        orv::user::InjectKey(vk, true);
        orv::user::InjectKey(vk, false);
        if (modifier) orv::user::InjectKey(modifier, false);
        Pump();
    }
    std::string Title() const {
        char text[128] = {};
        GetWindowText(viewer_->title_window(), text, sizeof text);
        return text;
    }
    int Topic(const char* id) const { return viewer_->file().Find(id); }

    orv::test::TempDir temp_;
    // Initialized from temp_, so it must stay declared after it.
    fs::path dir_ = temp_.path(), file_;
    HWND host_ = 0;
    Viewer* viewer_ = nullptr;
};

TEST_F(ViewerTest, ClickingAJumpShowsItsTopicAndBackReturns) {
    EXPECT_EQ(Title(), "Guide Contents");
    // 12 is the control ID of the Back button. It starts disabled because opening the contents
    // left no topic behind.
    const HWND back = GetDlgItem(viewer_->frame(), 12);
    EXPECT_FALSE(IsWindowEnabled(back));
    Click(OnHotspot(0)); // "the birds"
    EXPECT_EQ(viewer_->current(), Topic("birds"));
    EXPECT_EQ(Title(), "Birds");
    EXPECT_TRUE(IsWindowEnabled(back));
    RECT b;
    GetClientRect(back, &b);
    Click(Screen(back, POINT{b.right / 2, b.bottom / 2}));
    EXPECT_EQ(viewer_->current(), Topic("contents"));
    EXPECT_FALSE(IsWindowEnabled(back));
    EXPECT_EQ(GetFocus(), viewer_->text_window()) << "a button leaves the keys to the text";
}

TEST_F(ViewerTest, TheHandShowsOverALinkAndNowhereElse) {
    orv::user::InjectMouseMove(OnHotspot(1));
    Pump();
    EXPECT_EQ(orv::user::CursorName(orv::user::CurrentCursor()), "HELP_HAND_CURSOR");
    // A point near the top left corner of the text window, where no link lies.
    orv::user::InjectMouseMove(Screen(viewer_->text_window(), POINT{12, 4}));
    Pump();
    EXPECT_EQ(orv::user::CursorName(orv::user::CurrentCursor()), "IDC_ARROW");
}

TEST_F(ViewerTest, APressThatLeavesItsLinkFollowsNothing) {
    // The press and the release are both on links, but on different ones, and neither is followed:
    // a link needs both on itself.
    Press(OnHotspot(0));
    Release(OnHotspot(1));
    Pump();
    EXPECT_EQ(viewer_->current(), Topic("contents"));
}

TEST_F(ViewerTest, APopUpOpensUnderItsLinkAndAClickOnItsTextClosesIt) {
    // The point is kept from before the click, to compare with the pop-up's place; it is the
    // middle of the link, so a pop-up under the link has its top below it.
    const POINT link = OnHotspot(2); // "card"
    Click(link);
    const HWND popup = viewer_->popup_window();
    ASSERT_TRUE(IsWindow(popup));
    EXPECT_TRUE(IsWindowVisible(popup));
    RECT r;
    GetWindowRect(popup, &r);
    EXPECT_GT(r.top, link.y);
    char text[256] = {};
    GetWindowText(popup, text, sizeof text);
    EXPECT_STREQ(text, "A card holds a name and a number, as the birds tell.");
    EXPECT_EQ(viewer_->current(), Topic("contents")) << "a pop-up shows over the topic, which stays";
    // Near the corner of the pop-up, away from the link in its text, so the click closes it and
    // jumps nowhere.
    Click(POINT{r.left + 4, r.top + 4});
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(viewer_->popup_window(), 0);
    EXPECT_EQ(GetFocus(), viewer_->text_window());
}

TEST_F(ViewerTest, AJumpInAPopUpShowsItsTopic) {
    Click(OnHotspot(2));
    const HWND popup = viewer_->popup_window();
    ASSERT_TRUE(IsWindow(popup));
    // Copied before the click, as the pop-up closes when the link is followed. Positions in its
    // layout are client positions as they stand, with no scroll to take off.
    const RECT link = viewer_->popup_layout().hotspots.at(0).rects.front();
    Click(Screen(popup, POINT{(link.left + link.right) / 2, (link.top + link.bottom) / 2}));
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(viewer_->current(), Topic("birds"));
}

TEST_F(ViewerTest, AClickOnAnotherWindowClosesThePopUp) {
    Click(OnHotspot(2));
    const HWND popup = viewer_->popup_window();
    ASSERT_TRUE(IsWindow(popup));
    // The host window is outside the help viewer altogether, yet a click there still closes the
    // pop-up.
    Click(Screen(host_, POINT{20, 20}));
    Pump();
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(ViewerTest, ALongTopicScrollsByItsBarAndByTheKeys) {
    viewer_->Show(Topic("long"));
    Pump();
    const HWND text = viewer_->text_window();
    ASSERT_TRUE(GetWindowLong(text, GWL_STYLE) & WS_VSCROLL);
    RECT c;
    GetClientRect(text, &c);
    EXPECT_LE(viewer_->text_layout().widest, c.right) << "the text is laid out beside the bar";
    int lo = 0, most = 0;
    GetScrollRange(text, SB_VERT, &lo, &most);
    // The furthest scroll puts the end of the text at the bottom of the window: a text 500 high in
    // a window of 200 scrolls to 300.
    EXPECT_EQ(most, viewer_->text_layout().height - c.bottom);
    // The bar's down arrow, just right of the client area at its bottom.
    Click(Screen(text, POINT{c.right + GetSystemMetrics(SM_CXVSCROLL) / 2, c.bottom - 4}));
    EXPECT_EQ(viewer_->scroll(), viewer_->LineHeight());
    EXPECT_EQ(GetScrollPos(text, SB_VERT), viewer_->scroll());
    Key(VK_NEXT);
    // A page is the window's height less one line, so the last line read stays in sight. From one
    // line down the sum is the window's height: with lines of 16 in a window of 200, 16 + 184 =
    // 200.
    EXPECT_EQ(viewer_->scroll(), viewer_->LineHeight() + c.bottom - viewer_->LineHeight());
    Key(VK_END);
    EXPECT_EQ(viewer_->scroll(), most);
    Key(VK_HOME);
    EXPECT_EQ(viewer_->scroll(), 0);
    Key(VK_DOWN);
    EXPECT_EQ(viewer_->scroll(), viewer_->LineHeight());
}

TEST_F(ViewerTest, TabBringsTheChosenLinkIntoViewAndEnterFollowsIt) {
    viewer_->Show(Topic("long"));
    Pump();
    Key(VK_TAB, VK_SHIFT); // from none back to the last link: at the topic's end
    // The last link has index 0, so this topic has a single link.
    ASSERT_EQ(viewer_->focused(), 0);
    const RECT link = viewer_->text_layout().hotspots[0].rects.front();
    RECT c;
    GetClientRect(viewer_->text_window(), &c);
    // The link's rectangle must lie wholly between the top and the bottom of what the window
    // shows, both counted from the top of the topic.
    EXPECT_GE(link.top, viewer_->scroll());
    EXPECT_LE(link.bottom, viewer_->scroll() + c.bottom);
    EXPECT_GT(viewer_->scroll(), 0);
    Key(VK_RETURN);
    EXPECT_EQ(viewer_->current(), Topic("contents"));
    // A topic reached by a link starts at its top, whatever the scroll of the one left.
    EXPECT_EQ(viewer_->scroll(), 0);
    Key('B');
    EXPECT_EQ(viewer_->current(), Topic("long")) << "B is Back";
    EXPECT_GT(viewer_->scroll(), 0) << "Back shows a topic where it was left";
}

TEST_F(ViewerTest, ANarrowerWindowLaysTheTextOutAgain) {
    const int lines_before = viewer_->text_layout().height;
    RECT r;
    GetWindowRect(viewer_->frame(), &r);
    // The height stays the same, so the taller layout comes from the narrower width alone.
    MoveWindow(viewer_->frame(), r.left, r.top, 260, r.bottom - r.top, TRUE);
    Pump();
    EXPECT_GT(viewer_->text_layout().height, lines_before);
    RECT c;
    GetClientRect(viewer_->text_window(), &c);
    EXPECT_LE(viewer_->text_layout().widest, c.right);
}

TEST_F(ViewerTest, CopyPutsTheTopicsTextOnTheClipboard) {
    Key(VK_INSERT, VK_CONTROL);
    ASSERT_TRUE(OpenClipboard(host_));
    const HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, 0);
    // The handle still belongs to the clipboard, so the text is copied into a string before the
    // clipboard is closed, and the handle is not freed.
    const std::string text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
    CloseClipboard();
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test:
    // the title, a blank line, then the text.
    EXPECT_EQ(text.rfind("Guide Contents\r\n\r\nWelcome to the guide.", 0), 0u) << text;
}

TEST_F(ViewerTest, EachFileHasOneViewerAndHelpQuitClosesThemAll) {
    // Kept now because viewer_ must not be used once help has quit; a window handle can still be
    // asked about.
    const HWND frame = viewer_->frame();
    ASSERT_TRUE(WinHelp(host_, file_.c_str(), HELP_CONTEXT, 3));
    EXPECT_EQ(Viewer::All().size(), 1u) << "the same file again: the same viewer";
    EXPECT_EQ(viewer_->current(), Topic("fish"));
    ASSERT_TRUE(WinHelp(host_, nullptr, HELP_HELPONHELP, 0)); // winhelp.hlp, beside this program
    ASSERT_EQ(Viewer::All().size(), 2u);
    // The list is in the order of opening, so the second viewer is the new one, and it comes to
    // the front.
    EXPECT_EQ(GetActiveWindow(), Viewer::All()[1]->frame());
    // Quitting closes both viewers although the call names one file.
    EXPECT_TRUE(WinHelp(host_, file_.c_str(), HELP_QUIT, 0));
    Pump();
    EXPECT_TRUE(Viewer::All().empty());
    EXPECT_FALSE(IsWindow(frame));
}

} // namespace
