// What the automation driver and tests ask of USER beyond the Windows API: a hook that runs whenever
// the program waits for input, the virtual clock, the screen as a picture, the cursor shown, the
// beeps, and where the items of the menus are, so that a script clicks them as a user would.
#pragma once

#include "wintypes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv::user {

// --- the idle hook ---------------------------------------------------------------------------------

// Called when GetMessage or PeekMessage finds nothing to return (no posted message, no input, nothing
// to paint, no due timer). It may inject input, post messages or advance the clock; its answer is the
// longest the loop may then sleep waiting for the host, in real milliseconds (-1: until something
// happens, 0: do not sleep). It is not called again from inside itself.
using IdleHook = std::function<int()>;
void SetIdleHook(IdleHook hook);

// --- the clock -------------------------------------------------------------------------------------

DWORD Now(); // GetTickCount
// Moves the clock forward by at most `ms`, stopping at the first moment a timer becomes due so that
// timers fire in order through the program's own loop; answers how far it moved. Call it again (from
// the next idle call) with the rest.
DWORD AdvanceClock(DWORD ms);
// Milliseconds until the next timer is due, or -1 when there is none.
long NextTimerDue();

// --- what the user sees ----------------------------------------------------------------------------

HBITMAP ScreenBitmap(); // the screen: a colour bitmap of the screen's size, drawn on by every window
SIZE ScreenSize();
bool WriteScreenPng(const std::string& path); // false when the file cannot be written
HCURSOR CurrentCursor();                      // the cursor shown now (SetCursor), 0 = none
// The resource name the cursor was loaded by ("DRAG_CURSOR", "IDC_ARROW"); empty when unnamed.
std::string CursorName(HCURSOR cursor);
int BeepCount();         // MessageBeep calls so far
int LiveProcInstances(); // MakeProcInstance minus FreeProcInstance

// --- menus -----------------------------------------------------------------------------------------

// Whether an item's text names it, as the driver's `menu` command names items: "&" markers and
// anything from a tab on are ignored on both sides.
bool MenuItemTextMatches(std::string_view item_text, std::string_view wanted);
// The screen rectangle of the item that `text` names in the window's menu bar.
std::optional<RECT> MenuBarItemRect(HWND window, std::string_view text);
// The screen rectangle of the item that `text` names in the innermost open pop-up menu.
std::optional<RECT> OpenPopupItemRect(std::string_view text);

} // namespace orv::user
