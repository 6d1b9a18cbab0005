// The end of the host session (or the host window closed): every top-level window is asked with
// WM_QUERYENDSESSION; when all agree they hear WM_ENDSESSION(TRUE) and the message loop ends, else
// those asked hear WM_ENDSESSION(FALSE) and the program goes on.
#include "user/host/input.h"
#include "user/window.h"

namespace orv::user {

bool HostCloseRequested() {
    const std::vector<HWND> tops = TopLevelWindows();
    std::vector<HWND> asked;
    bool agreed = true;
    for (HWND top : tops) {
        if (!IsWindow(top)) continue;
        asked.push_back(top);
        if (!SendMessage(top, WM_QUERYENDSESSION, 0, 0)) {
            agreed = false;
            break;
        }
    }
    for (HWND top : asked)
        if (IsWindow(top)) SendMessage(top, WM_ENDSESSION, agreed ? TRUE : FALSE, 0);
    if (agreed) PostQuitMessage(0);
    return agreed;
}

} // namespace orv::user

// A program asking to end the session: the same questions as when the host ends it.
// FALSE when a window refused; when all agreed the message loop ends (Windows would not return at all).
BOOL ExitWindows(DWORD, UINT) {
    return orv::user::HostCloseRequested() ? TRUE : FALSE;
}
