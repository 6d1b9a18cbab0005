// A small program for the common dialogs' scenario tests. It asks for a book file as the phone book
// program does (the same filters, titles, default extension, flags and hook), or for a font from the
// program's display font, and prints what came back.
//
//   commdlgapp open|save|font [cd=DIR] [initial=DIR] [file=NAME] [max=BYTES] [twice] [nochangedir]
//              [nohook] [help] [effects]
//
// cd= moves the process there first; twice runs the dialog a second time; nohook leaves the hook out
// (the 3-D look then comes from the automatic subclassing alone); help shows the Help button, whose
// message the window reports; effects offers the font dialog's effects and colours. Names are
// printed as the file system holds them.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Reads its options from the command line, runs the chosen dialog once or twice with the main
// window as owner, and then stays in a message loop until that window is destroyed. Lines are
// printed as things happen: those of the hook while a dialog is up, the result after it has ended.
// The main window must exist before the first dialog, because it is the owner and also receives
// the help message.
constexpr char kFilters[] = "Contalo files (*.ocf)\0*.ocf\0Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
// Each description and pattern ends in a zero, and an empty string ends the list. The literal's
// own closing zero supplies that last one.
constexpr char kSaveFilters[] = "Contalo files (*.ocf)\0*.ocf\0";

struct Options {
    std::string action;
    std::string initial;
    std::string file;
    // The size of the name buffer the file dialog is told about; a small value provokes the error
    // for a buffer that is too small.
    DWORD max = 1024;
    bool twice = false;
    bool no_change_dir = false;
    bool hook = true;
    bool help = false;
    bool effects = false;
};

HWND g_main = 0;

// Flushes after each line, since output going to a pipe would otherwise wait in the buffer while
// the program sits in a dialog or its message loop.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The two registered messages get their numbers at run time, so they cannot be case labels. Null
// means that the hook has nothing to report.
const char* MessageName(UINT msg) {
    if (msg == WM_INITDIALOG) return "WM_INITDIALOG";
    if (msg == RegisterWindowMessage(FILEOKSTRING)) return "FILEOK";
    if (msg == RegisterWindowMessage(LBSELCHSTRING)) return "LBSELCH";
    return nullptr;
}

// As the program's hook: the 3-D look on WM_INITDIALOG, no 3-D border, the rest left to the dialog.
UINT CALLBACK Hook(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (const char* name = MessageName(msg)) {
        std::string line = std::string("hook ") + name;
        if (msg == WM_INITDIALOG) line += lparam ? " with the structure" : " without the structure";
        if (msg == RegisterWindowMessage(LBSELCHSTRING))
            line += " list " + std::to_string(wparam) + " line " + std::to_string(LOWORD(lparam));
        Say(line);
    }
    if (msg == WM_INITDIALOG) Ctl3dSubclassDlg(dialog, CTL3D_ALL);
    // The answer travels back through the word that lparam points to, and TRUE marks the message
    // as handled.
    if (msg == WM_DLGBORDER) {
        *reinterpret_cast<WORD*>(lparam) = CTL3D_NOBORDER;
        return TRUE;
    }
    return FALSE;
}

// Each hook made here has to go to FreeHook once its dialog has returned. Null, for "nohook", also
// keeps the enabling flag out of the dialog's flags.
LPOFNHOOKPROC MakeHook(const Options& o) {
    return o.hook ? reinterpret_cast<LPOFNHOOKPROC>(MakeProcInstance(reinterpret_cast<FARPROC>(Hook), 0))
                  : nullptr;
}

void FreeHook(LPOFNHOOKPROC hook) {
    if (hook) FreeProcInstance(reinterpret_cast<FARPROC>(hook));
}

void AskFile(const Options& o, bool save) {
    // At least one byte is allocated, even for max=0. The zero fill, with the copy stopping one
    // byte short, keeps the name terminated when file= is too long for it.
    std::vector<char> name(std::max<DWORD>(o.max, 1), '\0');
    std::strncpy(name.data(), o.file.c_str(), name.size() - 1);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = g_main;
    ofn.lpstrFilter = save ? kSaveFilters : kFilters;
    // Filters count from 1, so this is the book filter.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = o.max;
    ofn.lpstrInitialDir = o.initial.empty() ? nullptr : o.initial.c_str();
    ofn.lpstrTitle = save ? "Save New File" : "Open Contalo File";
    ofn.lpstrDefExt = "ocf";
    ofn.lpfnHook = MakeHook(o);
    // Reads lpfnHook, so the hook has to be set before this.
    ofn.Flags = OFN_HIDEREADONLY | (ofn.lpfnHook ? OFN_ENABLEHOOK : 0) |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST) | (o.no_change_dir ? OFN_NOCHANGEDIR : 0) |
                (o.help ? OFN_SHOWHELP : 0);
    const BOOL chosen = save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
    FreeHook(ofn.lpfnHook);
    char error[32];
    std::snprintf(error, sizeof error, "0x%04lX", static_cast<unsigned long>(CommDlgExtendedError()));
    std::string line = std::string("result=") + (chosen ? "1" : "0") + " error=" + error;
    // For "/x/beta.ocf" the offsets are 3 and 8, giving "beta.ocf" and "ocf".
    if (chosen) {
        // The name part and the extension where the offsets point.
        line += " file=" + orv::HostFileName(name.data()) +
                " name=" + orv::HostFileName(name.data() + ofn.nFileOffset) +
                " extension=" + orv::HostFileName(name.data() + ofn.nFileExtension) +
                " filter=" + std::to_string(ofn.nFilterIndex);
    } else if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
        // With this error the first two bytes of the name buffer hold the size needed instead of
        // text. They are copied out because a char buffer need not be aligned for a WORD.
        WORD needed = 0;
        std::memcpy(&needed, name.data(), sizeof needed);
        line += " needed=" + std::to_string(needed);
    }
    Say(line);
    char here[4096];
    if (getcwd(here, sizeof here)) Say(std::string("cwd=") + here);
}

void AskFont(const Options& o) {
    LOGFONT font{};
    // A negative height asks for the height of the characters, 13 here, rather than of the whole
    // cell.
    font.lfHeight = -13;
    font.lfWeight = 600;
    std::strcpy(font.lfFaceName, "Arial");
    CHOOSEFONT cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = g_main;
    // The same structure carries the starting choice in and the chosen font out.
    cf.lpLogFont = &font;
    cf.lpfnHook = MakeHook(o);
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST |
               (cf.lpfnHook ? CF_ENABLEHOOK : 0) | (o.effects ? CF_EFFECTS : 0);
    cf.nFontType = SCREEN_FONTTYPE;
    const BOOL chosen = ChooseFont(&cf);
    FreeHook(cf.lpfnHook);
    char line[256];
    std::snprintf(line, sizeof line,
                  "result=%d error=0x%04lX face=%s height=%d weight=%d italic=%d points=%d type=0x%04X",
                  chosen, static_cast<unsigned long>(CommDlgExtendedError()), font.lfFaceName, font.lfHeight,
                  font.lfWeight, font.lfItalic, cf.iPointSize, cf.nFontType);
    Say(line);
    if (!o.effects) return;
    std::snprintf(line, sizeof line, "underline=%d strikeout=%d colour=%06lX", font.lfUnderline,
                  font.lfStrikeOut, static_cast<unsigned long>(cf.rgbColors));
    Say(line);
}

// Splits at blanks, so no value can contain one. The first word is the action, whatever it is, and
// options count only after it; unknown words are ignored. cd= takes effect during parsing, before
// a dialog opens.
Options Parse(const char* command_line) {
    Options o;
    std::string rest = command_line ? command_line : "";
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t end = rest.find(' ', pos);
        if (end == std::string::npos) end = rest.size();
        const std::string word = rest.substr(pos, end - pos);
        // After the last word this lies beyond the end, which stops the loop.
        pos = end + 1;
        if (word.empty()) continue;
        if (o.action.empty())
            o.action = word;
        else if (word.starts_with("cd="))
            chdir(orv::HostFileName(word.substr(3)).c_str());
        else if (word.starts_with("initial="))
            o.initial = word.substr(8);
        else if (word.starts_with("file="))
            o.file = word.substr(5);
        else if (word.starts_with("max="))
            o.max = static_cast<DWORD>(std::atoi(word.substr(4).c_str()));
        else if (word == "twice")
            o.twice = true;
        else if (word == "nochangedir")
            o.no_change_dir = true;
        else if (word == "nohook")
            o.hook = false;
        else if (word == "help")
            o.help = true;
        else if (word == "effects")
            o.effects = true;
    }
    return o;
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    // The dialog sends this registered message to its owner when Help is pressed.
    if (msg == RegisterWindowMessage(HELPMSGSTRING))
        Say(lparam ? "help asked for" : "help without the structure");
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show) {
    Ctl3dRegister(instance);
    // Needs the registration above. It gives dialogs the 3-D look even when they run without the
    // hook.
    Ctl3dAutoSubclass(instance);
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "CommdlgTestClass";
    RegisterClass(&wc);
    g_main = CreateWindow("CommdlgTestClass", "Commdlg Test", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, 0, 0,
                          instance, nullptr);
    ShowWindow(g_main, show);
    UpdateWindow(g_main);
    const Options o = Parse(command_line);
    for (int round = 0; round < (o.twice ? 2 : 1); ++round) {
        // Every action other than "font" and "save" asks for a file to open.
        if (o.action == "font")
            AskFont(o);
        else
            AskFile(o, o.action == "save");
    }
    MSG msg;
    // GetMessage returns 0 for the quit message that MainProc posts when the window is destroyed.
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    Ctl3dUnregister(instance);
    return 0;
}
