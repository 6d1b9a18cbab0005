// Files dropped where the user lets them go: which window gets WM_DROPFILES, and what DragQueryFile
// and DragQueryPoint read back of the drop.
#include "user/host/input.h"

#include <shellapi.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Heard {
    HWND hwnd;
    HDROP drop;
};
std::vector<Heard> g_heard;

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DROPFILES) {
        g_heard.push_back({hwnd, static_cast<HDROP>(wparam)});
        return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

void Pump() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
}

class DragDrop : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = "DropTarget";
        RegisterClass(&wc);
        g_heard.clear();
        // A frame window that takes files, holding a child that does not, at known places.
        frame_ =
            CreateWindow("DropTarget", "Frame", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, 0, 0, 0, nullptr);
        child_ =
            CreateWindow("DropTarget", "Child", WS_CHILD | WS_VISIBLE, 10, 20, 50, 40, frame_, 0, 0, nullptr);
        DragAcceptFiles(frame_, TRUE);
    }
    void TearDown() override {
        for (const Heard& h : g_heard)
            DragFinish(h.drop);
        DestroyWindow(frame_);
        Pump();
    }
    // Drops the files at the screen point; the window that heard it and the drop (0, 0 for none).
    Heard Drop(const std::vector<std::string>& files, POINT at) {
        g_heard.clear();
        orv::user::InjectDrop(files, at);
        Pump();
        return g_heard.size() == 1 ? g_heard[0] : Heard{0, 0};
    }
    HWND frame_ = 0, child_ = 0;
};

TEST_F(DragDrop, AChildThatTakesNoFilesHandsThemToItsParent) {
    const Heard heard = Drop({"/home/u/one.ocf", "/home/u/second book.ocf"}, POINT{115, 125});
    ASSERT_EQ(heard.hwnd, frame_);
    EXPECT_EQ(DragQueryFile(heard.drop, 0xFFFF, nullptr, 0), 2);
    POINT at{};
    EXPECT_TRUE(DragQueryPoint(heard.drop, &at));
    EXPECT_EQ(at.x, 15); // in the frame's client area, not the child's
    EXPECT_EQ(at.y, 25);

    const struct {
        UINT file;
        UINT size;       // of the buffer given; 0 with no buffer
        UINT answer;     // DragQueryFile's
        const char* got; // in the buffer, nullptr with none
    } cases[] = {
        {0, 0, 15, nullptr},                    // the length alone, without the zero byte
        {1, 0, 23, nullptr},                    //
        {1, 64, 23, "/home/u/second book.ocf"}, // whole
        {0, 16, 15, "/home/u/one.ocf"},         // just fits with its zero byte
        {0, 5, 4, "/hom"},                      // cut, still ended
        {0, 1, 0, ""},                          //
        {2, 64, 0, ""},                         // no third file: the buffer untouched
    };
    for (const auto& c : cases) {
        char buffer[64] = "";
        EXPECT_EQ(DragQueryFile(heard.drop, c.file, c.got ? buffer : nullptr, c.size), c.answer)
            << "file " << c.file << " size " << c.size;
        if (c.got) {
            EXPECT_STREQ(buffer, c.got) << "file " << c.file << " size " << c.size;
        }
    }
}

TEST_F(DragDrop, TheFileNameComesInTheCodePageWithEscapesForWhatItLacks) {
    const Heard heard = Drop({"/b/caf\xC3\xA9 \xE2\x86\x92.ocf"}, POINT{250, 200});
    ASSERT_EQ(heard.hwnd, frame_);
    char name[64] = "";
    DragQueryFile(heard.drop, 0, name, sizeof name);
    EXPECT_STREQ(name, "/b/caf\xE9 {U+2192}.ocf");
}

TEST_F(DragDrop, NoWindowThereTakesFilesAndNothingIsPosted) {
    EXPECT_FALSE(orv::user::InjectDrop({"/a.ocf"}, POINT{500, 500})) << "the desktop itself";
    DragAcceptFiles(frame_, FALSE);
    EXPECT_FALSE(GetWindowLong(frame_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_FALSE(orv::user::InjectDrop({"/a.ocf"}, POINT{115, 125}));
    EXPECT_FALSE(orv::user::InjectDrop({}, POINT{115, 125})) << "a drop of nothing";
    Pump();
    EXPECT_TRUE(g_heard.empty());
}

// A handle that is no drop reads as an empty one and is not freed by DragFinish.
TEST_F(DragDrop, AHandleThatIsNoDropIsLeftAlone) {
    const HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
    EXPECT_EQ(DragQueryFile(other, 0xFFFF, nullptr, 0), 0);
    POINT at{7, 7};
    EXPECT_FALSE(DragQueryPoint(other, &at));
    DragFinish(other);
    EXPECT_GE(GlobalSize(other), 64u) << "still there";
    GlobalFree(other);
}

} // namespace
