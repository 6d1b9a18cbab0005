// Operations of the window manager that several API files share.
#pragma once

#include "user/window.h"

namespace orv::user {

// --- creation -------------------------------------------------------------------------------------
HWND CreateWindowInternal(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                          int cx, int cy, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param);
BOOL DestroyWindowInternal(HWND hwnd);

// --- geometry -------------------------------------------------------------------------------------
BOOL SetWindowPosInternal(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
// The window a mouse event at `screen` goes to without capture, and its hit-test code; with `within`
// only that top-level window and its children are looked at.
HWND WindowAt(POINT screen, int* hit, HWND within = 0);
// What WM_GETMINMAXINFO starts from: maximized to the parent's client area with the frame outside it.
MINMAXINFO DefaultMinMaxInfo(HWND hwnd);
MINMAXINFO QueryMinMaxInfo(HWND hwnd); // DefaultMinMaxInfo as the window's procedure amended it
// The WM_WINDOWPOSCHANGING handling of DefWindowProc: keeps a size change inside the tracking limits.
void ClampToMinMax(HWND hwnd, WINDOWPOS& pos);
// DefWindowProc's WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE.
void SendMoveAndSize(HWND hwnd, const WINDOWPOS& pos);
WPARAM SizeType(HWND hwnd);
// DefWindowProc's WM_SHOWWINDOW: an owned window hides as its owner is minimized (SW_PARENTCLOSING)
// and shows again as it is restored (SW_PARENTOPENING).
void ShowWithOwner(HWND hwnd, WPARAM show, LPARAM why);

// --- activation and focus -------------------------------------------------------------------------
// Makes `hwnd` (a top-level window, or 0) the active window, with WM_NCACTIVATE, WM_ACTIVATE,
// WM_ACTIVATEAPP and the focus change in Windows' order. `how` is WA_ACTIVE or WA_CLICKACTIVE.
// `to_top` brings it to the top of the z-order first (not when SetWindowPos already does).
void ActivateWindow(HWND hwnd, WPARAM how, bool to_top);
// The window being hidden, minimized or destroyed was active: activate its owner or the next
// top-level window. With `keep_if_none` nothing changes when there is no other (a minimized window
// that is the only one stays active, as an icon); false then.
bool ActivateOtherWindow(HWND leaving, bool keep_if_none = false);
// The window that a click on `top`, disabled by a modal box, brings forward: its last active pop-up,
// else a visible, enabled window it owns; 0 when there is none.
HWND ModalBoxOf(HWND top);

} // namespace orv::user
