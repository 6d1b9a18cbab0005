// COMMDLG: the common dialogs. The open and save file dialogs, the file title and the font dialog, with
// Windows 3.1's structures, flags and results.
//
// File names are the program's: full paths in its code page (winkernel.h says how a character that the
// code page lacks is written). The dialogs list the folders of the file system as they are, hidden
// (dot) files left out, and open in the process's current folder unless told otherwise; a folder the
// user moves to in a dialog becomes the current folder, so the next dialog opens there.
//
// A hook (OFN_ENABLEHOOK, CF_ENABLEHOOK) sees each message of the dialog before the dialog does, and
// the dialog leaves alone what the hook answers TRUE; WM_INITDIALOG comes to the hook after the
// dialog has set itself up, with lParam pointing at the caller's structure.
#pragma once

#include "wingdi.h"
#include "wintypes.h"
#include "winuser.h"

using LPOFNHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);
using LPCFHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

// ---- Open and save file dialogs ----------------------------------------------------------------

struct OPENFILENAME {
    DWORD lStructSize;       // sizeof(OPENFILENAME)
    HWND hwndOwner;          // disabled while the dialog is up; 0 for none
    HINSTANCE hInstance;     // the module of lpTemplateName
    LPCSTR lpstrFilter;      // pairs "shown text\0patterns\0", ended by one more "\0"; may be 0
    LPSTR lpstrCustomFilter; // not offered here (FIXME); left as it is
    DWORD nMaxCustFilter;    //
    DWORD nFilterIndex;      // in: the filter shown first, from 1 (0 is taken as 1); out: the last one
    LPSTR lpstrFile;         // in: a name to start from, or ""; out: the full name chosen
    DWORD nMaxFile;          // bytes of lpstrFile
    LPSTR lpstrFileTitle;    // out when not 0: the name part alone
    DWORD nMaxFileTitle;     // bytes of lpstrFileTitle
    LPCSTR lpstrInitialDir;  // the folder to open in; 0 for the current folder
    LPCSTR lpstrTitle;       // the caption; 0 for "Open" or "Save As"
    DWORD Flags;             // OFN_ below; some are set on return
    UINT nFileOffset;        // out: where the name part begins in lpstrFile
    UINT nFileExtension;     // out: where the extension begins (after its "."), or the end
    LPCSTR lpstrDefExt;      // added, after a ".", to a typed name that has no extension
    LPARAM lCustData;        // for the hook
    LPOFNHOOKPROC lpfnHook;  // with OFN_ENABLEHOOK
    LPCSTR lpTemplateName;   // with OFN_ENABLETEMPLATE: not offered here (FIXME); the call fails
};
using LPOPENFILENAME = OPENFILENAME*;

inline constexpr DWORD OFN_READONLY = 0x00000001;        // in: the check box ticked; out: it was
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002; // ask before an existing file is chosen
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;    // no "Read Only" check box
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;     // the current folder is put back afterwards
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;        // a Help button, which sends HELPMSGSTRING
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
inline constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
inline constexpr DWORD OFN_NOVALIDATE = 0x00000100;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;   // one name is chosen all the same
inline constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400; // out: the extension is not lpstrDefExt
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;      // the folder of a typed name must exist
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;      // the file must exist (implies the folder)
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_SHAREAWARE = 0x00004000;
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
inline constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000; // the save dialog never tries to make the file

// TRUE when a name was chosen. FALSE when the user cancelled (CommDlgExtendedError then answers 0) or
// the dialog failed; when the chosen name does not fit in nMaxFile bytes, FALSE with
// FNERR_BUFFERTOOSMALL and the size it needs in the first two bytes of lpstrFile.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);

// The name part of a file name, for a caption. 0 when copied; the bytes needed (with the zero) when
// the buffer is too small; negative when the name has no name part (empty, or ending in "/").
int GetFileTitle(LPCSTR file, LPSTR title, UINT size);

// ---- Font dialog -------------------------------------------------------------------------------

struct CHOOSEFONT {
    DWORD lStructSize;     // sizeof(CHOOSEFONT)
    HWND hwndOwner;        // disabled while the dialog is up; 0 for none
    HDC hDC;               // the printer's, for CF_PRINTERFONTS
    LOGFONT* lpLogFont;    // in with CF_INITTOLOGFONTSTRUCT, out when TRUE
    int iPointSize;        // out: the size in tenths of a point
    DWORD Flags;           // CF_ below
    COLORREF rgbColors;    // with CF_EFFECTS: in and out
    LPARAM lCustData;      // for the hook
    LPCFHOOKPROC lpfnHook; // with CF_ENABLEHOOK
    LPCSTR lpTemplateName; // with CF_ENABLETEMPLATE: not offered here (FIXME); the call fails
    HINSTANCE hInstance;   //
    LPSTR lpszStyle;       // with CF_USESTYLE: the style's name, in and out (LF_FACESIZE bytes)
    UINT nFontType;        // out: SCREEN_FONTTYPE and the style's _FONTTYPE bits
    int nSizeMin;          // with CF_LIMITSIZE: the points a size may take
    int nSizeMax;
};
using LPCHOOSEFONT = CHOOSEFONT*;

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
inline constexpr DWORD CF_SHOWHELP = 0x00000004;
inline constexpr DWORD CF_ENABLEHOOK = 0x00000008;
inline constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
inline constexpr DWORD CF_ENABLETEMPLATEHANDLE = 0x00000020;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040; // start from *lpLogFont
inline constexpr DWORD CF_USESTYLE = 0x00000080;
inline constexpr DWORD CF_EFFECTS = 0x00000100; // strike-out, underline and colour
inline constexpr DWORD CF_APPLY = 0x00000200;   // an Apply button, for the hook
inline constexpr DWORD CF_ANSIONLY = 0x00000400;
inline constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
inline constexpr DWORD CF_NOOEMFONTS = CF_NOVECTORFONTS;
inline constexpr DWORD CF_NOSIMULATIONS = 0x00001000;
inline constexpr DWORD CF_LIMITSIZE = 0x00002000;
inline constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;
inline constexpr DWORD CF_WYSIWYG = 0x00008000;
inline constexpr DWORD CF_FORCEFONTEXIST = 0x00010000; // only a face, style and size of the lists
inline constexpr DWORD CF_SCALABLEONLY = 0x00020000;
inline constexpr DWORD CF_TTONLY = 0x00040000;
inline constexpr DWORD CF_NOFACESEL = 0x00080000;
inline constexpr DWORD CF_NOSTYLESEL = 0x00100000;
inline constexpr DWORD CF_NOSIZESEL = 0x00200000;

// nFontType
inline constexpr UINT SIMULATED_FONTTYPE = 0x8000;
inline constexpr UINT PRINTER_FONTTYPE = 0x4000;
inline constexpr UINT SCREEN_FONTTYPE = 0x2000;
inline constexpr UINT BOLD_FONTTYPE = 0x0100;
inline constexpr UINT ITALIC_FONTTYPE = 0x0200;
inline constexpr UINT REGULAR_FONTTYPE = 0x0400;

// A hook asks the font dialog for the font as it stands: lParam points at a LOGFONT to fill.
inline constexpr UINT WM_CHOOSEFONT_GETLOGFONT = WM_USER + 1;

// TRUE when the user chose a font, which is then in *lpLogFont; FALSE when cancelled (CommDlgExtendedError
// answers 0 and *lpLogFont is as it was) or the dialog failed.
BOOL ChooseFont(CHOOSEFONT* cf);

// ---- Messages and errors -----------------------------------------------------------------------

// The names of the messages the dialogs send a hook or the owner (RegisterWindowMessage gives their
// numbers). FILEOKSTRING goes to the hook with lParam the OPENFILENAME once a name is chosen: an
// answer other than 0 keeps the dialog up. LBSELCHSTRING tells the hook of a selection in the file
// list (wParam the list's id, LOWORD(lParam) the line, HIWORD(lParam) CD_LBSELCHANGE). HELPMSGSTRING
// goes to the owner when the Help button is pressed.
inline constexpr const char* LBSELCHSTRING = "commdlg_LBSelChangedNotify";
inline constexpr const char* SHAREVISTRING = "commdlg_ShareViolation";
inline constexpr const char* FILEOKSTRING = "commdlg_FileNameOK";
inline constexpr const char* COLOROKSTRING = "commdlg_ColorOK";
inline constexpr const char* SETRGBSTRING = "commdlg_SetRGBColor";
inline constexpr const char* HELPMSGSTRING = "commdlg_help";
inline constexpr const char* FINDMSGSTRING = "commdlg_FindReplace";

inline constexpr WORD CD_LBSELNOITEMS = static_cast<WORD>(-1);
inline constexpr WORD CD_LBSELCHANGE = 0;
inline constexpr WORD CD_LBSELSUB = 1;
inline constexpr WORD CD_LBSELADD = 2;

// Why the last dialog answered FALSE: 0 when the user cancelled it.
DWORD CommDlgExtendedError();

inline constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
inline constexpr DWORD CDERR_GENERALCODES = 0x0000;
inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
inline constexpr DWORD CDERR_NOHINSTANCE = 0x0004;
inline constexpr DWORD CDERR_LOADSTRFAILURE = 0x0005;
inline constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
inline constexpr DWORD CDERR_LOADRESFAILURE = 0x0007;
inline constexpr DWORD CDERR_LOCKRESFAILURE = 0x0008;
inline constexpr DWORD CDERR_MEMALLOCFAILURE = 0x0009;
inline constexpr DWORD CDERR_MEMLOCKFAILURE = 0x000A;
inline constexpr DWORD CDERR_NOHOOK = 0x000B;
inline constexpr DWORD CFERR_CHOOSEFONTCODES = 0x2000;
inline constexpr DWORD CFERR_NOFONTS = 0x2001;
inline constexpr DWORD CFERR_MAXLESSTHANMIN = 0x2002;
inline constexpr DWORD FNERR_FILENAMECODES = 0x3000;
inline constexpr DWORD FNERR_SUBCLASSFAILURE = 0x3001;
inline constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
