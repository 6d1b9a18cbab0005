// Style bits of windows, dialogs and the standard controls: the values that resource templates carry.
// The resource compiler and the platform share this one header, so a template means to the dialog
// manager exactly what it meant to the compiler; winuser.h and winctrl.h include it rather than
// defining these again. (Menu item flags are winmenu.h's.)
//
// Each group is a list macro so that the resource compiler can build its table of names from the same
// lines that define the constants.
#pragma once

#include "wintypes.h"

// Window styles (the high word) and extended window styles.
#define ORV_WINDOW_STYLES(X)                                                                                 \
    X(WS_OVERLAPPED, 0x00000000)                                                                             \
    X(WS_POPUP, 0x80000000)                                                                                  \
    X(WS_CHILD, 0x40000000)                                                                                  \
    X(WS_CHILDWINDOW, 0x40000000)                                                                            \
    X(WS_MINIMIZE, 0x20000000)                                                                               \
    X(WS_ICONIC, 0x20000000)                                                                                 \
    X(WS_VISIBLE, 0x10000000)                                                                                \
    X(WS_DISABLED, 0x08000000)                                                                               \
    X(WS_CLIPSIBLINGS, 0x04000000)                                                                           \
    X(WS_CLIPCHILDREN, 0x02000000)                                                                           \
    X(WS_MAXIMIZE, 0x01000000)                                                                               \
    X(WS_CAPTION, 0x00C00000) /* WS_BORDER | WS_DLGFRAME */                                                  \
    X(WS_BORDER, 0x00800000)                                                                                 \
    X(WS_DLGFRAME, 0x00400000)                                                                               \
    X(WS_VSCROLL, 0x00200000)                                                                                \
    X(WS_HSCROLL, 0x00100000)                                                                                \
    X(WS_SYSMENU, 0x00080000)                                                                                \
    X(WS_THICKFRAME, 0x00040000)                                                                             \
    X(WS_SIZEBOX, 0x00040000)                                                                                \
    X(WS_GROUP, 0x00020000)                                                                                  \
    X(WS_TABSTOP, 0x00010000)                                                                                \
    X(WS_MINIMIZEBOX, 0x00020000) /* the same bits as WS_GROUP and WS_TABSTOP: they mean these */            \
    X(WS_MAXIMIZEBOX, 0x00010000) /* only on windows with a caption, the others only on controls */          \
    X(WS_TILED, 0x00000000)                                                                                  \
    X(WS_OVERLAPPEDWINDOW, 0x00CF0000)                                                                       \
    X(WS_TILEDWINDOW, 0x00CF0000)                                                                            \
    X(WS_POPUPWINDOW, 0x80880000) /* WS_POPUP | WS_BORDER | WS_SYSMENU */                                    \
    X(WS_EX_DLGMODALFRAME, 0x00000001)                                                                       \
    X(WS_EX_NOPARENTNOTIFY, 0x00000004)                                                                      \
    X(WS_EX_TOPMOST, 0x00000008)                                                                             \
    X(WS_EX_ACCEPTFILES, 0x00000010)                                                                         \
    X(WS_EX_TRANSPARENT, 0x00000020)

// Dialog styles.
#define ORV_DIALOG_STYLES(X)                                                                                 \
    X(DS_ABSALIGN, 0x0001)                                                                                   \
    X(DS_SYSMODAL, 0x0002)                                                                                   \
    X(DS_LOCALEDIT, 0x0020)                                                                                  \
    X(DS_SETFONT, 0x0040) /* the template names a font; the FONT statement sets it */                        \
    X(DS_MODALFRAME, 0x0080)                                                                                 \
    X(DS_NOIDLEMSG, 0x0100)

// Control styles (the low word), by class.
#define ORV_CONTROL_STYLES(X)                                                                                \
    X(BS_PUSHBUTTON, 0x0000)                                                                                 \
    X(BS_DEFPUSHBUTTON, 0x0001)                                                                              \
    X(BS_CHECKBOX, 0x0002)                                                                                   \
    X(BS_AUTOCHECKBOX, 0x0003)                                                                               \
    X(BS_RADIOBUTTON, 0x0004)                                                                                \
    X(BS_3STATE, 0x0005)                                                                                     \
    X(BS_AUTO3STATE, 0x0006)                                                                                 \
    X(BS_GROUPBOX, 0x0007)                                                                                   \
    X(BS_USERBUTTON, 0x0008)                                                                                 \
    X(BS_AUTORADIOBUTTON, 0x0009)                                                                            \
    X(BS_OWNERDRAW, 0x000B)                                                                                  \
    X(BS_LEFTTEXT, 0x0020)                                                                                   \
    X(ES_LEFT, 0x0000)                                                                                       \
    X(ES_CENTER, 0x0001)                                                                                     \
    X(ES_RIGHT, 0x0002)                                                                                      \
    X(ES_MULTILINE, 0x0004)                                                                                  \
    X(ES_UPPERCASE, 0x0008)                                                                                  \
    X(ES_LOWERCASE, 0x0010)                                                                                  \
    X(ES_PASSWORD, 0x0020)                                                                                   \
    X(ES_AUTOVSCROLL, 0x0040)                                                                                \
    X(ES_AUTOHSCROLL, 0x0080)                                                                                \
    X(ES_NOHIDESEL, 0x0100)                                                                                  \
    X(ES_OEMCONVERT, 0x0400)                                                                                 \
    X(ES_READONLY, 0x0800)                                                                                   \
    X(ES_WANTRETURN, 0x1000)                                                                                 \
    X(SS_LEFT, 0x0000)                                                                                       \
    X(SS_CENTER, 0x0001)                                                                                     \
    X(SS_RIGHT, 0x0002)                                                                                      \
    X(SS_ICON, 0x0003)                                                                                       \
    X(SS_BLACKRECT, 0x0004)                                                                                  \
    X(SS_GRAYRECT, 0x0005)                                                                                   \
    X(SS_WHITERECT, 0x0006)                                                                                  \
    X(SS_BLACKFRAME, 0x0007)                                                                                 \
    X(SS_GRAYFRAME, 0x0008)                                                                                  \
    X(SS_WHITEFRAME, 0x0009)                                                                                 \
    X(SS_SIMPLE, 0x000B)                                                                                     \
    X(SS_LEFTNOWORDWRAP, 0x000C)                                                                             \
    X(SS_NOPREFIX, 0x0080)                                                                                   \
    X(LBS_NOTIFY, 0x0001)                                                                                    \
    X(LBS_SORT, 0x0002)                                                                                      \
    X(LBS_NOREDRAW, 0x0004)                                                                                  \
    X(LBS_MULTIPLESEL, 0x0008)                                                                               \
    X(LBS_OWNERDRAWFIXED, 0x0010)                                                                            \
    X(LBS_OWNERDRAWVARIABLE, 0x0020)                                                                         \
    X(LBS_HASSTRINGS, 0x0040)                                                                                \
    X(LBS_USETABSTOPS, 0x0080)                                                                               \
    X(LBS_NOINTEGRALHEIGHT, 0x0100)                                                                          \
    X(LBS_MULTICOLUMN, 0x0200)                                                                               \
    X(LBS_WANTKEYBOARDINPUT, 0x0400)                                                                         \
    X(LBS_EXTENDEDSEL, 0x0800)                                                                               \
    X(LBS_DISABLENOSCROLL, 0x1000)                                                                           \
    X(LBS_STANDARD, 0x00A00003) /* LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER */                         \
    X(CBS_SIMPLE, 0x0001)                                                                                    \
    X(CBS_DROPDOWN, 0x0002)                                                                                  \
    X(CBS_DROPDOWNLIST, 0x0003)                                                                              \
    X(CBS_OWNERDRAWFIXED, 0x0010)                                                                            \
    X(CBS_OWNERDRAWVARIABLE, 0x0020)                                                                         \
    X(CBS_AUTOHSCROLL, 0x0040)                                                                               \
    X(CBS_OEMCONVERT, 0x0080)                                                                                \
    X(CBS_SORT, 0x0100)                                                                                      \
    X(CBS_HASSTRINGS, 0x0200)                                                                                \
    X(CBS_NOINTEGRALHEIGHT, 0x0400)                                                                          \
    X(CBS_DISABLENOSCROLL, 0x0800)                                                                           \
    X(SBS_HORZ, 0x0000)                                                                                      \
    X(SBS_VERT, 0x0001)                                                                                      \
    X(SBS_TOPALIGN, 0x0002)                                                                                  \
    X(SBS_LEFTALIGN, 0x0002)                                                                                 \
    X(SBS_BOTTOMALIGN, 0x0004)                                                                               \
    X(SBS_RIGHTALIGN, 0x0004)                                                                                \
    X(SBS_SIZEBOXTOPLEFTALIGN, 0x0002)                                                                       \
    X(SBS_SIZEBOXBOTTOMRIGHTALIGN, 0x0004)                                                                   \
    X(SBS_SIZEBOX, 0x0008)

// Turns one list entry into one typed constant: X(WS_POPUP, 0x80000000) becomes `inline constexpr
// DWORD WS_POPUP = 0x80000000;`. The semicolon belongs to the macro because the list entries have
// no separator between them. DWORD is needed for the window styles, which use the high word; UINT
// is 16 bits on this platform and could not hold them. Control and dialog styles get the same
// type, so they can be ORed with WS_ values in one 32-bit style. `inline` lets many source files
// include this header and still share one definition of each constant.
#define ORV_DEFINE_DWORD_CONSTANT(name, value) inline constexpr DWORD name = value;
// The values are plain literals that never refer to another entry, so these three expansions could
// stand in any order, but a combined style must be kept in step by hand: LBS_STANDARD is 0x0001 |
// 0x0002 | 0x00200000 | 0x00800000 = 0x00A00003. A name may occur only once across all three
// lists, since a repeat would redefine the constant, whereas values may repeat. Not every value is
// a single flag: BS_AUTOCHECKBOX (3) equals BS_DEFPUSHBUTTON | BS_CHECKBOX, so button kinds have
// to be compared as numbers, and WS_CAPTION needs both its bits checked, as WS_BORDER alone also
// gives a nonzero AND.
ORV_WINDOW_STYLES(ORV_DEFINE_DWORD_CONSTANT)
ORV_DIALOG_STYLES(ORV_DEFINE_DWORD_CONSTANT)
ORV_CONTROL_STYLES(ORV_DEFINE_DWORD_CONSTANT)
#undef ORV_DEFINE_DWORD_CONSTANT
