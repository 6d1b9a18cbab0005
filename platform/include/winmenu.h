// Menus: menu objects, the menu bar of a window, pop-up menus and the system menu, as Windows 3.1
// gives them. Items are chosen with the mouse or the keyboard (Alt, F10, mnemonics, arrows, Enter,
// Esc); the owner window hears WM_INITMENU and WM_INITMENUPOPUP before a menu shows, WM_MENUSELECT
// as the selection moves, and WM_COMMAND (or WM_SYSCOMMAND for the system menu) when an item is
// chosen.
#pragma once

#include "wintypes.h"

// Item flags: what AppendMenu, InsertMenu and ModifyMenu take and GetMenuState reports.
inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;

inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

inline constexpr UINT MF_SEPARATOR = 0x0800;

inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;

inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_USECHECKBITMAPS = 0x0200;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_OWNERDRAW = 0x0100;

inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;

inline constexpr UINT MF_UNHILITE = 0x0000;
inline constexpr UINT MF_HILITE = 0x0080;

inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_HELP = 0x4000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

// Menu templates end each level with an item carrying this flag.
inline constexpr UINT MF_END = 0x0080;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;

// Menu objects.
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT id_new_item, LPCSTR new_item);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id_new_item, LPCSTR new_item);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id_new_item, LPCSTR new_item);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL IsMenu(HMENU menu);

// Item state. CheckMenuItem and EnableMenuItem answer the item's previous state, or -1 when there is
// no such item; GetMenuState answers the item's flags (for a pop-up item the number of its items in
// the high byte), or (UINT)-1.
BOOL CheckMenuItem(HMENU menu, UINT id_check_item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT id_enable_item, UINT enable);
UINT GetMenuState(HMENU menu, UINT id, UINT flags);

// Item queries.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT id_item, LPSTR text, int max_count, UINT flags);

// Menus and windows.
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);
HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT not_used);

// Menus from resources: a MENU statement of a module's .rc, found by name or MAKEINTRESOURCE id.
// LoadMenuIndirect takes the resource compiler's table of a menu (an orv::rc::Menu).
HMENU LoadMenu(HINSTANCE instance, LPCSTR menu_name);
HMENU LoadMenuIndirect(const void* menu_template);
