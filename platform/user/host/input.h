// What a host and the automation driver feed in as the user: input injected exactly as the keyboard
// and mouse make it (hit-tested and routed when the program retrieves it, so capture, a window lying
// on top or a disabled window act as for a real user), the screen's size, and the end of the session.
#pragma once

#include "wintypes.h"

namespace orv::user {

// --- keyboard --------------------------------------------------------------------------------------

// The host delivers the characters of this key itself (InjectChar): TranslateMessage makes no WM_CHAR
// for its printable characters. Control characters (Enter, Tab, Esc, Backspace, Ctrl+letter) it still
// makes.
inline constexpr unsigned kKeyNoText = 1;

// A key going down or up, virtual-key code as Windows gives it ('A', VK_F4, VK_MENU for Alt ...). The
// focus window gets WM_KEYDOWN/WM_KEYUP, or WM_SYSKEYDOWN/WM_SYSKEYUP while Alt is down (and for F10);
// with no focus the active window gets WM_SYSKEY... messages.
void InjectKey(UINT virtual_key, bool down, unsigned flags = 0);
// A character that no key of the layout makes (text from the host, accented letters): a WM_CHAR to the
// focus window, Windows-1252.
void InjectChar(BYTE ch);

// --- mouse -----------------------------------------------------------------------------------------

inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;
inline constexpr int kMiddleButton = 2;
void InjectMouseMove(POINT screen);
void InjectMouseButton(int button, bool down, POINT screen);
// The next press starts a click of its own even when it comes at once at the same place (the virtual
// clock does not move between two commands, so without this two clicks would make a double click).
void ForgetLastClick();
bool InputPending(); // injected input the program has not retrieved yet

// --- the screen and the session --------------------------------------------------------------------

void SetScreenSize(int width, int height); // before the first window is created
// The user closed the host window or the host session ends: WM_QUERYENDSESSION to every top-level
// window, then WM_ENDSESSION; when all agreed the message loop ends (WM_QUIT).
bool HostCloseRequested(); // true when all agreed

} // namespace orv::user
