// orvctls: the controls library the program links against. It brings three global window classes,
// registered when the library starts (before WinMain): "GPBClass" (a push button showing a bitmap),
// "MsgBarClass" (a one-line status strip) and "BaloonHelpClass" (a pop-up note that closes itself),
// and a routine that draws a bitmap with one colour left out.
//
// Texts are copied by the window system; nothing is handed over for the other side to free.
#pragma once

#include "windows.h"

#define ORVCTLS_EXPORT extern "C" __attribute__((visibility("default")))

// ---- The graphical push button ----
//
// Its window text is the name of a BITMAP resource of the parent's module; the control takes the
// bitmap's size and draws it raised, sunken while pressed and framed in black while focused. Every
// press of it (mouse, Space, both presses of a double click) and a WM_COMMAND 0/0 sent to it reach the
// parent as WM_COMMAND with wParam = the control's id and lParam = MAKELONG(control, 0).
//
// `subclass` (may be null) becomes the window procedure of the control's inner button (control id 1),
// so the creator sees that button's focus, keys and mouse. It passes every message it does not fully
// handle on to the button's own procedure, which the control keeps in its 32-bit window value at
// offset 0: CallWindowProc((WNDPROC)GetWindowLong(GetParent(hwnd), 0), hwnd, message, wparam, lparam).
// The word at offset 4 is 1 when the button was subclassed.
ORVCTLS_EXPORT HWND GPBCreate(int x, int y, LPCSTR bitmap_name, HWND parent, int id, WNDPROC subclass);
ORVCTLS_EXPORT LRESULT GPBWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Draws the whole bitmap with its top-left corner at (x, y) of hdc, leaving the pixels of hdc alone
// wherever the bitmap has exactly the colour `transparent`. The bitmap is left as it was.
ORVCTLS_EXPORT void DRAWTRANSPARENTBITMAP(HDC hdc, HBITMAP bitmap, int x, int y, COLORREF transparent);

// ---- The message bar ----
//
// A child window showing its window text on the button face inside a thin sunken frame. It repaints at
// once on every SetWindowText, so a status shows even while the program is busy.
ORVCTLS_EXPORT HWND MsgBarCreate(int x, int y, int width, int height, LPCSTR text, HWND parent, int id);
ORVCTLS_EXPORT LRESULT MESSAGEWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// ---- The balloon help ----
//
// A pop-up owned by `hwnd` with its top-left corner at (x, y) of hwnd's client area, `width` pixels
// wide less 40 for the text's wrapping; it sizes itself to the sentence (a full stop is added when the
// text has none) and destroys itself on a click on it, Esc, Enter, Space, or when another window becomes
// active. Opening a second balloon closes the first.
ORVCTLS_EXPORT HWND BaloonHelp(HWND hwnd, LPCSTR text, int x, int y, int width);
ORVCTLS_EXPORT LRESULT BALOONHELPWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
