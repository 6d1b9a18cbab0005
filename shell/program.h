// The program's shared state: its instance, the handles of its windows, the open phone book, and the
// one text buffer that composes line texts and reads window texts inside one message. One copy each,
// as the program has one thread and one main window.
#pragma once

#include <windows.h>

inline constexpr char kProductTitle[] = "Orvane Contalo";
// The settings file, kept by the profile functions in the Windows directory.
inline constexpr char kIniFile[] = "orvcards.ini";
// Phone book file names are full paths, held whole up to this size with the terminator: a cut path
// would open another file, or none.
inline constexpr int kFileNameSize = 1024;
inline constexpr int kTextBufferSize = 250;

// The main window's children.
inline constexpr int kCardListId = 6;
inline constexpr int kMessageBarId = 33;

// The main window's private messages.
inline constexpr UINT UM_CLOSEFILE = WM_USER + 3; // wParam 0: ask to save first; answers -1 when cancelled
inline constexpr UINT UM_LOADFILE = WM_USER + 4;  // lParam: the file name
// Messages that every window showing cards answers: the card list window, the notes window and the
// quick list window.
inline constexpr UINT UM_SETFONT = WM_USER + 7;  // remake the font from the display font; wParam: erase
inline constexpr UINT UM_REFILL = WM_USER + 130; // rebuild the lines from the card store

// The main window's commands, the numbers of MAIN_MENU.
enum Command : WPARAM {
    kCmdAdd = 1,
    kCmdEdit = 2,
    kCmdDelete = 3,
    kCmdPrint = 4,
    kCmdNotes = 5,
    kCmdDialSettings = 6,
    kCmdDial = 7,
    kCmdPrintAll = 8,
    kCmdFindByPhone = 9,
    kCmdFindByName = 10,
    kCmdFont = 11,
    kCmdFindByNotes = 12,
    kCmdDisplaySettings = 13,
    kCmdPrintSettings = 14,
    kCmdHelpContents = 15,
    kCmdPrinterSetup = 16,
    kCmdButtonConfiguration = 18,
    kCmdExit = 100,
    kCmdOpen = 101,
    kCmdSave = 104,
    kCmdNew = 110,
    kCmdAlphabetBox = 250,
    kCmdQuickList = 251,
    kCmdAddToQuickList = 252,
    kCmdAbout = 300,
};

// The program's windows; a tool window's handle is 0 while it is closed, and the tool window clears
// its own handle when it is destroyed.
struct ProgramWindows {
    HWND main = 0;
    HWND card_list = 0; // the card list window, child kCardListId of the main window
    HWND message_bar = 0;
    HWND notes = 0;
    HWND alphabet = 0;
    HWND quick_list = 0;
    HHOOK mouse_hook = 0; // the right-button help hook, from the main window's creation to its end
};

// The open phone book as the main window keeps it.
struct Book {
    char file_name[kFileNameSize] = {}; // the full name as opened or saved; empty for an unnamed book
    bool changed = false;               // the card store differs from the file
    bool open = false;                  // a book, new or loaded, is open and must be discarded to close
};

extern HINSTANCE g_instance;
extern ProgramWindows g_windows;
extern Book g_book;
extern char g_text[kTextBufferSize];

// Shows a text on the message bar; nothing while there is no bar yet.
void SetMessageBarText(LPCSTR text);

// Writes an integer key of the settings file as decimal text.
void WriteSettingInt(LPCSTR section, LPCSTR key, int value);

// The keys of section "Location" that hold one window's place: its left and top on the screen, and
// its outer width and height.
struct PlaceKeys {
    LPCSTR x, y, width, height;
};
// Writes the window's rectangle under those keys.
void WriteWindowPlace(HWND window, const PlaceKeys& keys);
// Whether a stored place would show a window to its user: some of it on the screen, and at least a
// caption's height across and down, to be grabbed. One that would not (a file edited by hand, a screen
// smaller than the last one) is not restored, so that no window of the program is lost from sight.
bool PlaceCanBeSeen(int x, int y, int width, int height);
