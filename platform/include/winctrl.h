// USER: the standard controls (button, static, edit, list box, combo box, scroll bar), the dialog
// manager and message boxes.
//
// The control messages keep their 16-bit numbers, counted from WM_USER within each class, so a
// message means what it means only to a window of its class (BM_GETCHECK and EM_GETSEL are both
// WM_USER + 0). The control styles (BS_, ES_, SS_, LBS_, CBS_, SBS_) and the dialog styles (DS_) are
// in winstyles.h, which resource templates share.
#pragma once

#include "winstyles.h"
#include "wintypes.h"
#include "winuser.h"

// ---- The first private message of a class; control messages count from it. ----
inline constexpr UINT ORV_WM_USER = 0x0400;

// ---- Buttons ----
inline constexpr UINT BM_GETCHECK = ORV_WM_USER + 0;
inline constexpr UINT BM_SETCHECK = ORV_WM_USER + 1;
inline constexpr UINT BM_GETSTATE = ORV_WM_USER + 2;
inline constexpr UINT BM_SETSTATE = ORV_WM_USER + 3;
inline constexpr UINT BM_SETSTYLE = ORV_WM_USER + 4;
inline constexpr UINT BM_CLICK = ORV_WM_USER + 5; // presses and releases the button, as a click does

inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_PAINT = 1;
inline constexpr UINT BN_HILITE = 2;
inline constexpr UINT BN_UNHILITE = 3;
inline constexpr UINT BN_DISABLE = 4;
inline constexpr UINT BN_DOUBLECLICKED = 5;

// BM_GETCHECK / BM_GETSTATE results
inline constexpr UINT BST_UNCHECKED = 0x0000;
inline constexpr UINT BST_CHECKED = 0x0001;
inline constexpr UINT BST_INDETERMINATE = 0x0002;
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;

// ---- Statics ----
inline constexpr UINT STM_SETICON = ORV_WM_USER + 0;
inline constexpr UINT STM_GETICON = ORV_WM_USER + 1;

// ---- Edits ----
inline constexpr UINT EM_GETSEL = ORV_WM_USER + 0; // MAKELONG(start, end)
inline constexpr UINT EM_SETSEL = ORV_WM_USER + 1; // lParam = MAKELONG(start, end); wParam = 1: no scroll
inline constexpr UINT EM_GETRECT = ORV_WM_USER + 2;
inline constexpr UINT EM_SETRECT = ORV_WM_USER + 3;
inline constexpr UINT EM_SETRECTNP = ORV_WM_USER + 4;
inline constexpr UINT EM_LINESCROLL = ORV_WM_USER + 6;
inline constexpr UINT EM_GETMODIFY = ORV_WM_USER + 8;
inline constexpr UINT EM_SETMODIFY = ORV_WM_USER + 9;
inline constexpr UINT EM_GETLINECOUNT = ORV_WM_USER + 10;
inline constexpr UINT EM_LINEINDEX = ORV_WM_USER + 11;
inline constexpr UINT EM_LINELENGTH = ORV_WM_USER + 17;
inline constexpr UINT EM_REPLACESEL = ORV_WM_USER + 18;
inline constexpr UINT EM_GETLINE = ORV_WM_USER + 20;
inline constexpr UINT EM_LIMITTEXT = ORV_WM_USER + 21;
inline constexpr UINT EM_CANUNDO = ORV_WM_USER + 22;
inline constexpr UINT EM_UNDO = ORV_WM_USER + 23;
inline constexpr UINT EM_FMTLINES = ORV_WM_USER + 24;
inline constexpr UINT EM_LINEFROMCHAR = ORV_WM_USER + 25;
inline constexpr UINT EM_SETTABSTOPS = ORV_WM_USER + 27;
inline constexpr UINT EM_SETPASSWORDCHAR = ORV_WM_USER + 28;
inline constexpr UINT EM_EMPTYUNDOBUFFER = ORV_WM_USER + 29;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = ORV_WM_USER + 30;
inline constexpr UINT EM_SETREADONLY = ORV_WM_USER + 31;
inline constexpr UINT EM_SCROLLCARET = ORV_WM_USER + 49; // scrolls the caret into view

inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;
inline constexpr UINT EN_ERRSPACE = 0x0500;
inline constexpr UINT EN_MAXTEXT = 0x0501;
inline constexpr UINT EN_HSCROLL = 0x0601;
inline constexpr UINT EN_VSCROLL = 0x0602;

// ---- List boxes ----
inline constexpr UINT LB_ADDSTRING = ORV_WM_USER + 1;
inline constexpr UINT LB_INSERTSTRING = ORV_WM_USER + 2;
inline constexpr UINT LB_DELETESTRING = ORV_WM_USER + 3;
inline constexpr UINT LB_RESETCONTENT = ORV_WM_USER + 5;
inline constexpr UINT LB_SETSEL = ORV_WM_USER + 6;
inline constexpr UINT LB_SETCURSEL = ORV_WM_USER + 7;
inline constexpr UINT LB_GETSEL = ORV_WM_USER + 8;
inline constexpr UINT LB_GETCURSEL = ORV_WM_USER + 9;
inline constexpr UINT LB_GETTEXT = ORV_WM_USER + 10;
inline constexpr UINT LB_GETTEXTLEN = ORV_WM_USER + 11;
inline constexpr UINT LB_GETCOUNT = ORV_WM_USER + 12;
inline constexpr UINT LB_SELECTSTRING = ORV_WM_USER + 13;
inline constexpr UINT LB_GETTOPINDEX = ORV_WM_USER + 15;
inline constexpr UINT LB_FINDSTRING = ORV_WM_USER + 16;
inline constexpr UINT LB_SETTABSTOPS = ORV_WM_USER + 19;
inline constexpr UINT LB_SETTOPINDEX = ORV_WM_USER + 24;
inline constexpr UINT LB_GETITEMRECT = ORV_WM_USER + 25;
inline constexpr UINT LB_GETITEMDATA = ORV_WM_USER + 26;
inline constexpr UINT LB_SETITEMDATA = ORV_WM_USER + 27;
inline constexpr UINT LB_SETCARETINDEX = ORV_WM_USER + 31;
inline constexpr UINT LB_GETCARETINDEX = ORV_WM_USER + 32;
inline constexpr UINT LB_SETITEMHEIGHT = ORV_WM_USER + 33;
inline constexpr UINT LB_GETITEMHEIGHT = ORV_WM_USER + 34;
inline constexpr UINT LB_FINDSTRINGEXACT = ORV_WM_USER + 35;

inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

inline constexpr int LBN_ERRSPACE = -2;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT LBN_SELCANCEL = 3;
inline constexpr UINT LBN_SETFOCUS = 4;
inline constexpr UINT LBN_KILLFOCUS = 5;

// ---- Combo boxes ----
inline constexpr UINT CB_GETEDITSEL = ORV_WM_USER + 0;
inline constexpr UINT CB_LIMITTEXT = ORV_WM_USER + 1;
inline constexpr UINT CB_SETEDITSEL = ORV_WM_USER + 2;
inline constexpr UINT CB_ADDSTRING = ORV_WM_USER + 3;
inline constexpr UINT CB_DELETESTRING = ORV_WM_USER + 4;
inline constexpr UINT CB_GETCOUNT = ORV_WM_USER + 6;
inline constexpr UINT CB_GETCURSEL = ORV_WM_USER + 7;
inline constexpr UINT CB_GETLBTEXT = ORV_WM_USER + 8;
inline constexpr UINT CB_GETLBTEXTLEN = ORV_WM_USER + 9;
inline constexpr UINT CB_INSERTSTRING = ORV_WM_USER + 10;
inline constexpr UINT CB_RESETCONTENT = ORV_WM_USER + 11;
inline constexpr UINT CB_FINDSTRING = ORV_WM_USER + 12;
inline constexpr UINT CB_SELECTSTRING = ORV_WM_USER + 13;
inline constexpr UINT CB_SETCURSEL = ORV_WM_USER + 14;
inline constexpr UINT CB_SHOWDROPDOWN = ORV_WM_USER + 15;
inline constexpr UINT CB_GETITEMDATA = ORV_WM_USER + 16;
inline constexpr UINT CB_SETITEMDATA = ORV_WM_USER + 17;
inline constexpr UINT CB_GETDROPPEDCONTROLRECT = ORV_WM_USER + 18;
inline constexpr UINT CB_SETITEMHEIGHT = ORV_WM_USER + 19;
inline constexpr UINT CB_GETITEMHEIGHT = ORV_WM_USER + 20;
inline constexpr UINT CB_GETDROPPEDSTATE = ORV_WM_USER + 23;
inline constexpr UINT CB_FINDSTRINGEXACT = ORV_WM_USER + 24;

inline constexpr int CB_OKAY = 0;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;

inline constexpr int CBN_ERRSPACE = -1;
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;

// ---- Scroll bars ----
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

// WM_HSCROLL / WM_VSCROLL codes (wParam)
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

inline constexpr UINT ESB_ENABLE_BOTH = 0x0000;
inline constexpr UINT ESB_DISABLE_LTUP = 0x0001;
inline constexpr UINT ESB_DISABLE_RTDN = 0x0002;
inline constexpr UINT ESB_DISABLE_BOTH = 0x0003;

// The scroll bar of a window (SB_HORZ, SB_VERT: its WS_HSCROLL / WS_VSCROLL bar) or a scroll bar
// control (SB_CTL). SetScrollPos answers the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw);
void GetScrollRange(HWND hwnd, int bar, LPINT min_pos, LPINT max_pos);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows);

// ---- Owner-drawn controls: WM_MEASUREITEM, WM_DRAWITEM ----
inline constexpr UINT ODT_MENU = 1;
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;

inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;

inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID; // the line; (UINT)-1 for the focus of an empty list
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    DWORD itemData;
};
using LPDELETEITEMSTRUCT = DELETEITEMSTRUCT*;

struct COMPAREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    DWORD itemData1;
    UINT itemID2;
    DWORD itemData2;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

// ---- Dialogs ----
inline constexpr UINT DM_GETDEFID = ORV_WM_USER + 0; // MAKELONG(id, DC_HASDEFID), or 0
inline constexpr UINT DM_SETDEFID = ORV_WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE answers
inline constexpr UINT DLGC_WANTARROWS = 0x0001;
inline constexpr UINT DLGC_WANTTAB = 0x0002;
inline constexpr UINT DLGC_WANTALLKEYS = 0x0004;
inline constexpr UINT DLGC_WANTMESSAGE = 0x0004;
inline constexpr UINT DLGC_HASSETSEL = 0x0008;
inline constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr UINT DLGC_RADIOBUTTON = 0x0040;
inline constexpr UINT DLGC_WANTCHARS = 0x0080;
inline constexpr UINT DLGC_STATIC = 0x0100;
inline constexpr UINT DLGC_BUTTON = 0x2000;

// The dialog's window words: DWL_MSGRESULT holds a dialog procedure's answer to a message whose
// result is not its BOOL; DWL_DLGPROC its procedure; DWL_USER is the program's.
inline constexpr int DWL_MSGRESULT = 0;
inline constexpr int DWL_DLGPROC = 4;
inline constexpr int DWL_USER = 8;
inline constexpr int DLGWINDOWEXTRA = 30;

// The dialog class, whose window procedure is DefDlgProc.
inline constexpr const char* WC_DIALOG = "#32770";

int DialogBox(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param);
HWND CreateDialog(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param);
void EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam);
// Keyboard handling of a dialog for a message of the loop: TRUE when the message was the dialog's (it
// has then been dispatched too), FALSE for a message of another window.
BOOL IsDialogMessage(HWND dialog, struct MSG* msg);
BOOL MapDialogRect(HWND dialog, LPRECT rect);
DWORD GetDialogBaseUnits();

void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
void CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wparam, LPARAM lparam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// ---- Message boxes ----
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;

inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONMASK = 0x00F0;

inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;

inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_NOFOCUS = 0x8000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The button the user chose (IDOK ... IDNO), or 0 when the box could not be made.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
