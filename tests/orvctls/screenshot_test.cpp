// A picture of the library's controls together, as the program shows them: a row of buttons (one
// pressed, one focused), a message bar and a balloon. Written beside the tests for a reviewer to look
// at; the checks name the pixels that make each look.
#include <gtest/gtest.h>

#include <string>

#include "gdi/surface.h"
#include "host_window.h"
#include "user/host/inspection.h"

namespace {

// The face drawn as the child asks for it in that state. Only one window holds the focus, and the
// balloon holds it now, so the pressed and focused looks are asked for directly.
void DrawAs(HWND gpb, UINT state) {
    const HWND child = GetDlgItem(gpb, 1);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = 1;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = child;
    item.hDC = GetDC(child);
    GetClientRect(child, &item.rcItem);
    SendMessage(gpb, WM_DRAWITEM, 1, reinterpret_cast<LPARAM>(&item));
    ReleaseDC(child, item.hDC);
}

TEST(Screenshot, ButtonsMessageBarAndBalloon) {
    test::Host host;
    MoveWindow(host.hwnd(), 20, 20, 420, 240, TRUE);
    const char* pictures[] = {"ADD_CARD_BITMAP", "EDIT_CARD_BITMAP", "DELETE1_BITMAP",
                              "DIAL_BITMAP",     "NOTES_BITMAP",     "EXIT_BITMAP"};
    HWND buttons[6] = {};
    int x = 8;
    for (int i = 0; i < 6; ++i) {
        buttons[i] = GPBCreate(x, 90, pictures[i], host.hwnd(), i + 1, nullptr);
        RECT r;
        GetWindowRect(buttons[i], &r);
        x += r.right - r.left + 4;
    }
    RECT client;
    GetClientRect(host.hwnd(), &client);
    const HWND bar = MsgBarCreate(0, client.bottom - 20, client.right, 20, nullptr, host.hwnd(), 33);
    test::Pump();
    SetWindowText(bar, "Dial phone#");
    BaloonHelp(host.hwnd(), "Push a button to run its command", 60, 10, 240);
    test::Pump();
    DrawAs(buttons[1], ODS_SELECTED | ODS_FOCUS);
    DrawAs(buttons[3], ODS_FOCUS);

    const HWND pressed = GetDlgItem(buttons[1], 1), focused = GetDlgItem(buttons[3], 1);
    EXPECT_EQ(test::ClientPixel(pressed, 0, 20), test::Px(GetSysColor(COLOR_BTNSHADOW))) << "sunken";
    EXPECT_EQ(test::ClientPixel(focused, 0, 20), 0u) << "black focus frame";
    EXPECT_EQ(test::ClientPixel(GetDlgItem(buttons[0], 1), 0, 20), test::Px(GetSysColor(COLOR_BTNHIGHLIGHT)))
        << "raised";

    const std::string png = std::string(ORV_TEST_BINARY_DIR) + "/orvctls_controls.png";
    EXPECT_TRUE(orv::gdi::WritePng(orv::user::ScreenBitmap(), png));
    std::printf("screenshot: %s\n", png.c_str());
}

} // namespace
