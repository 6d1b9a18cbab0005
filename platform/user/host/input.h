// What a host and the automation driver feed in as the user: input injected exactly as the keyboard
// and mouse make it (hit-tested and routed when the program retrieves it, so capture, a window lying
// on top or a disabled window act as for a real user), the screen's size, and the end of the session.
#pragma once

#include "wintypes.h"

#include <string>
#include <vector>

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
// `within`: the top-level window that a host showing each one by itself (native windows) saw the
// mouse in; the event goes to it or its children, as that is what lies on top there for the user.
// 0 when the host does not know (one screen, or a button held, which keeps the mouse to one window).
void InjectMouseMove(POINT screen, HWND within = 0);
void InjectMouseButton(int button, bool down, POINT screen, HWND within = 0);
// The next press starts a click of its own even when it comes at once at the same place (the virtual
// clock does not move between two commands, so without this two clicks would make a double click).
void ForgetLastClick();
bool InputPending(); // injected input the program has not retrieved yet

// --- files dropped from the desktop ---------------------------------------------------------------

// The user dropped files (host paths, UTF-8) at `screen`: the window there that takes files
// (WS_EX_ACCEPTFILES), or the nearest of its parents that does, is posted WM_DROPFILES with them in
// the program's code page, for SHELL's DragQueryFile. `within` as for the mouse. False when no window
// there takes files (nothing is posted).
bool InjectDrop(const std::vector<std::string>& files, POINT screen, HWND within = 0);

// --- the screen and the session --------------------------------------------------------------------

// The screen's size: before the first window is created, or later as a desktop's work area changes
// (maximized windows then fill the new screen).
void SetScreenSize(int width, int height);
// The user closed the host window or the host session ends: WM_QUERYENDSESSION to every top-level
// window, then WM_ENDSESSION; when all agreed the message loop ends (WM_QUIT).
bool HostCloseRequested(); // true when all agreed

// --- a desktop that manages the windows (native windows) -------------------------------------------

// What the desktop did to the windows a host shows for the platform. Each takes effect in its turn
// among the input, when the program next looks for a message, so that input that came after it is
// hit-tested against the windows as they then are.
//
// The user moved or sized the window with the desktop's means (screen coordinates).
void DesktopMovedWindow(HWND hwnd, const RECT& screen);
// The desktop gave the keyboard to the window, or (0) to another program.
void DesktopActivated(HWND hwnd);
// The desktop asks what the system menu's SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE does (its
// close button, the taskbar, its keys); done when the system menu would offer it.
void DesktopCommand(HWND hwnd, UINT command);
// The desktop's work area changed size; the screen follows it.
void DesktopScreenChanged(int width, int height);

// Asked at once when the left button goes down at `screen` in the window: HTCAPTION when the desktop
// is to move the window, HTLEFT ... HTBOTTOMRIGHT when it is to size it from that edge, anything else
// when the press is the platform's own (the host then injects it as usual).
int DesktopHitTest(HWND hwnd, POINT screen);

} // namespace orv::user
