// The dial dialog: it opens the modem's port, sends the init string and the dial command, follows the
// modem's answers, and tells the user to pick up the receiver. The dial itself is the DialSession
// (dial_session.h); this file is its window: the port, the controls, the pick-up timer and the two
// messages the dialog sends itself.
#include "dialing/modem_dial.h"

#include "dialing/dial_session.h"
#include "dialing/dial_texts.h"
#include "dialing/modem_port.h"
#include "shell/helpers.h"
#include "shell/program.h"

#include <cstdio>

namespace {

// The messages the dial dialog sends itself, always synchronously.
constexpr UINT UM_ENDDIAL = WM_USER + 30; // wParam: the end (dial_session.h), 0 standing for 1
constexpr UINT UM_DIALNOW = WM_USER + 31; // compose and write the dial command

// The controls of DIAL_DIALOG.
constexpr int kStatusLine = 10;
constexpr int kPhoneIcon = 12;
constexpr int kDialButton = IDCANCEL; // its only button, so that Esc presses it too

constexpr UINT kPickUpTimer = 1;
constexpr UINT kPickUpMs = 8000;

// What the dial does to the dialog and its port.
class DialogLink : public DialLink {
public:
    HWND dialog = 0;
    int port = -1; // the port's id while it is open

    int ReadModem(char* buffer, int size) override { return ReadModemPort(port, buffer, size); }
    bool WriteModem(std::string_view command) override { return WriteModemPort(port, command); }
    void SetStatus(const char* text) override { SetDlgItemText(dialog, kStatusLine, text); }
    void SetButton(const char* label) override { SetDlgItemText(dialog, kDialButton, label); }
    void ShowPickUp() override;
    bool StartPickUpTimer() override { return SetTimer(dialog, kPickUpTimer, kPickUpMs, nullptr) != 0; }
    void KillPickUpTimer() override { KillTimer(dialog, kPickUpTimer); }
    void SendDialNow() override { SendMessage(dialog, UM_DIALNOW, 0, 0); }
    void SendEndDial(WPARAM end) override { SendMessage(dialog, UM_ENDDIAL, end, 0); }
    void Tell(const char* message) override {
        ShowMessageBox(dialog, message, kProductTitle, MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
    void ClosePort() override {
        if (port < 0) return;
        CloseModemPort(port);
        port = -1;
    }
};

// The one dial: the dialog is modal, so there is never a second.
DialSession g_dial;
DialogLink g_link;

// The lifted receiver in place of the one on the hook, on the same spot and under the same id.
void DialogLink::ShowPickUp() {
    const HWND down = GetDlgItem(dialog, kPhoneIcon);
    RECT r{};
    GetWindowRect(down, &r);
    DestroyWindow(down);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(0, dialog, corners, 2);
    CreateWindow("static", "PHONE_UP_ICON", WS_CHILD | WS_VISIBLE | SS_ICON, corners[0].x, corners[0].y,
                 corners[1].x - corners[0].x, corners[1].y - corners[0].y, dialog,
                 static_cast<HMENU>(kPhoneIcon), g_instance, nullptr);
}

void TellCouldNotOpen(int com) {
    char text[32];
    std::snprintf(text, sizeof text, dial_text::kCouldNotOpenFormat, PortName(com).c_str());
    g_link.Tell(text);
}

// WM_INITDIALOG: the port opened and the init command sent; or the dialog ended at once when either
// fails.
void StartDial(HWND dialog, LPCSTR number) {
    BeginDial(g_dial, number);
    g_link.dialog = dialog;
    SetWindowText(dialog, kProductTitle);
    SetDlgItemText(dialog, kStatusLine, dial_text::kInitializing);
    g_link.port = OpenModemPort(g_dial_settings.com, ReadBaudRate());
    if (g_link.port < 0) {
        TellCouldNotOpen(g_dial_settings.com);
        EndDialog(dialog, 1);
        return;
    }
    if (!SendInit(g_dial, g_dial_settings, g_link)) {
        g_link.ClosePort();
        EndDialog(dialog, 0); // the caller reports it
        return;
    }
    EnableCommNotification(g_link.port, dialog, 1, -1);
    EnableOwnerSiblings(dialog, FALSE);
}

void EndDial(HWND dialog, WPARAM end) {
    if (g_dial.ended) return; // the end comes once, whoever asks again
    EndDialog(dialog, OnEndDial(g_dial, g_link, end));
    EnableOwnerSiblings(dialog, TRUE);
}

} // namespace

BOOL CALLBACK DIALDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: StartDial(dialog, reinterpret_cast<LPCSTR>(lparam)); return TRUE;
    case WM_COMMNOTIFY:
        if (!(LOWORD(lparam) & (CN_RECEIVE | CN_EVENT))) break;
        OnModemReceive(g_dial, g_dial_settings, g_link);
        return TRUE;
    case UM_DIALNOW: OnDialNow(g_dial, g_dial_settings, g_link); return TRUE;
    case WM_TIMER: OnPickUpTime(g_dial, g_link); return TRUE;
    case WM_COMMAND:
        if (wparam != kDialButton) break;
        OnDialButton(g_dial, g_link);
        return TRUE;
    case UM_ENDDIAL: EndDial(dialog, wparam); return TRUE;
    case WM_DESTROY:
        // A dialog taken down without its end (a quit in its loop) still lets go of the modem.
        if (g_link.port >= 0) EndDial(dialog, kEndDial);
        break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

int DialNumber(HWND owner, LPCSTR number) {
    // A longer text is no card's phone#: cutting it would dial a wrong number.
    if (NumberTooLong(number)) {
        ShowMessageBox(owner, dial_text::kNumberTooLong, kProductTitle, MB_ICONINFORMATION | MB_TASKMODAL);
        return 1;
    }
    SetMessageBarText(dial_text::kDialHint);
    const int result =
        DialogBoxParam(g_instance, "DIAL_DIALOG", owner, DIALDLGPROC, reinterpret_cast<LPARAM>(number));
    return static_cast<signed char>(result);
}
