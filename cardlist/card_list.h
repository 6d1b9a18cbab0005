// The card list window: the main window's large child that shows every card of the open book, one
// line per card, in a sorted owner-drawn list box (the card list box), tells the rest of the program
// which card is selected, and selects cards on request.
#pragma once

#include <windows.h>

inline constexpr char kListcardsWndClass[] = "ListcardsWndClass";
inline constexpr int kCardListBoxId = 10;

// The card index of the selected line, or -1.
inline constexpr UINT UM_GETSELCARD = WM_USER + 2;
// Selects the first line, after line wParam (-1: from the top), whose text begins with the text at
// lParam, letter case aside; answers the line or -1 (the selection then stays).
inline constexpr UINT UM_SELECTTEXT = WM_USER + 6;
// Selects the line of card wParam itself (found by its card index, not by its name, so that a card
// whose name begins another's never takes its place); answers the line or -1.
inline constexpr UINT UM_SELECTCARD = WM_USER + 9;

// The line of the card list box that shows card `card_index`, or -1 when none does. Found by the
// line's text, which the list is sorted by, so it costs a binary search rather than a look at every
// line.
int LineOfCard(int card_index);

// The card list box, used directly with the standard list box requests; 0 while none exists.
extern HWND g_card_list_box;

LRESULT CALLBACK LISTCARDSDLGPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK CARDSLISTBOXSUBCLASSWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The card list box's own procedure, which its subclass hands every message it does not swallow.
extern WNDPROC g_listbox_class_proc;
