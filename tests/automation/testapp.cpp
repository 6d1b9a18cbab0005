// A small program for the driver's own scenario tests: a main window with a menu bar, a pad that
// reports the mouse input it gets, a line showing the characters typed into the pad, a line naming
// the last menu command, a count of timer ticks, the standard controls, an owned tool window that says
// how it was last activated and what was dropped on it, a modal message box, and a second window that
// starts minimised so the desktop shows an icon.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT IDM_NEW = 101;
constexpr UINT IDM_MODAL = 102;
constexpr UINT IDM_EXIT = 103;
constexpr UINT IDM_CHECKED = 201;
constexpr UINT IDM_GRAYED = 202;
constexpr UINT IDM_DEEP = 211;
constexpr UINT IDM_ABOUT = 301;

constexpr int ID_PAD = 10;     // reports mouse input in its text
constexpr int ID_TYPED = 11;   // the characters the pad got
constexpr int ID_COMMAND = 12; // the last menu command
constexpr int ID_TICKS = 13;   // how often the timer fired
constexpr int ID_NEWS = 14;    // in the tool window: its last WM_ACTIVATE, and drops on it

// The pad tells the window a drag from it ended on (in another top-level window).
constexpr UINT UM_DROP = WM_USER + 1;

// The standard controls, for the kind-specific fields of a dump.
constexpr int ID_CHECK = 20;
constexpr int ID_PUSH = 21;
constexpr int ID_EDIT = 22;
constexpr int ID_LIST = 23;
constexpr int ID_COMBO = 24;

constexpr UINT kTimerId = 1;
constexpr UINT kTimerMs = 100;

HWND g_main;
HMENU g_menu;
int g_ticks;

// A drag on the pad: where it began and how many moves it made.
struct Drag {
    bool active = false;
    POINT from{};
    int moves = 0;
} g_drag;

// A new text shows at once: these windows paint their text themselves.
void SetText(HWND hwnd, const std::string& text) {
    SetWindowText(hwnd, text.c_str());
    InvalidateRect(hwnd, nullptr, TRUE);
}

void SetChildText(int id, const std::string& text) {
    SetText(GetDlgItem(g_main, id), text);
}

void PaintText(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    char text[256] = {};
    GetWindowText(hwnd, text, sizeof text);
    RECT r;
    GetClientRect(hwnd, &r);
    r.left += 4;
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    EndPaint(hwnd, &ps);
}

std::string Describe(const char* what, LPARAM lparam) {
    POINT pt = MAKEPOINT(lparam);
    return std::string(what) + " " + std::to_string(pt.x) + " " + std::to_string(pt.y);
}

void Typed(char c) {
    char text[256] = {};
    GetWindowText(GetDlgItem(g_main, ID_TYPED), text, sizeof text);
    std::string typed = text;
    if (c == '\b') {
        if (!typed.empty()) typed.pop_back();
    } else if (static_cast<unsigned char>(c) < 0x20) {
        typed += '^';
        typed += static_cast<char>(c + '@');
    } else {
        typed += c;
    }
    SetChildText(ID_TYPED, typed);
}

LRESULT PadProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        SetCapture(hwnd);
        g_drag = Drag{true, MAKEPOINT(lparam), 0};
        SetText(hwnd, Describe("down", lparam));
        return 0;
    case WM_MOUSEMOVE:
        if (g_drag.active) ++g_drag.moves;
        return 0;
    case WM_LBUTTONUP: {
        if (!g_drag.active) return 0;
        g_drag.active = false;
        ReleaseCapture();
        POINT to = MAKEPOINT(lparam);
        std::string text = to.x == g_drag.from.x && to.y == g_drag.from.y
                               ? Describe("click", lparam)
                               : "drag " + std::to_string(g_drag.from.x) + " " +
                                     std::to_string(g_drag.from.y) + " to " + std::to_string(to.x) + " " +
                                     std::to_string(to.y) + " in " + std::to_string(g_drag.moves) + " moves";
        SetText(hwnd, text);
        // A drop on another window of the program, as a card dragged onto the quick list.
        POINT screen = to;
        ClientToScreen(hwnd, &screen);
        HWND target = WindowFromPoint(screen);
        while (target && (GetWindowLong(target, GWL_STYLE) & WS_CHILD)) // a pop-up's parent is its owner
            target = GetParent(target);
        if (target && target != g_main) SendMessage(target, UM_DROP, 0, 0);
        return 0;
    }
    case WM_LBUTTONDBLCLK: SetText(hwnd, Describe("dblclick", lparam)); return 0;
    case WM_RBUTTONUP: SetText(hwnd, Describe("rclick", lparam)); return 0;
    case WM_CHAR: Typed(static_cast<char>(wparam)); return 0;
    case WM_VSCROLL: {
        static int lines = 0; // scrolled down, less up
        if (wparam == SB_LINEDOWN) ++lines;
        if (wparam == SB_LINEUP) --lines;
        SetText(hwnd, "scroll " + std::to_string(lines));
        return 0;
    }
    case WM_PAINT: PaintText(hwnd); return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

LRESULT LineProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The tool window is a line too, but its caption shows its text.
    if (message == WM_PAINT && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) {
        PaintText(hwnd);
        return 0;
    }
    if (HWND news = GetDlgItem(hwnd, ID_NEWS)) {
        if (message == WM_ACTIVATE) SetText(news, "WM_ACTIVATE " + std::to_string(LOWORD(wparam)));
        if (message == UM_DROP) SetText(news, "dropped");
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

void OnCommand(UINT id) {
    SetChildText(ID_COMMAND, "command " + std::to_string(id));
    switch (id) {
    case IDM_CHECKED: {
        bool checked = GetMenuState(g_menu, IDM_CHECKED, MF_BYCOMMAND) & MF_CHECKED;
        CheckMenuItem(g_menu, IDM_CHECKED, MF_BYCOMMAND | (checked ? MF_UNCHECKED : MF_CHECKED));
        break;
    }
    case IDM_EXIT: DestroyWindow(g_main); break;
    case IDM_MODAL: MessageBox(g_main, "The main window waits.", "Test Modal", MB_OKCANCEL); break;
    case IDM_ABOUT: {
        HWND about = CreateWindow("TestLine", "About Test App", WS_POPUP | WS_CAPTION | WS_SYSMENU, 150, 150,
                                  220, 100, g_main, 0, GetWindowInstance(g_main), nullptr);
        ShowWindow(about, SW_SHOW);
        break;
    }
    }
}

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND: OnCommand(wparam); return 0;
    case WM_TIMER:
        if (wparam == kTimerId) SetChildText(ID_TICKS, "ticks " + std::to_string(++g_ticks));
        return 0;
    case WM_ENDSESSION:
        // Said where a test can see it: the host session's end reached the program.
        if (wparam) std::printf("WM_ENDSESSION\n");
        std::fflush(stdout);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

HMENU BuildMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, IDM_NEW, "&New\tCtrl+N");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, IDM_EXIT, "E&xit");
    AppendMenu(file, MF_STRING, IDM_MODAL, "&Modal Box...");
    HMENU deeper = CreatePopupMenu();
    AppendMenu(deeper, MF_STRING, IDM_DEEP, "&Deep Item");
    HMENU options = CreatePopupMenu();
    AppendMenu(options, MF_STRING, IDM_CHECKED, "&Checked");
    AppendMenu(options, MF_STRING | MF_GRAYED, IDM_GRAYED, "&Grayed");
    AppendMenu(options, MF_POPUP, deeper, "&More");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, options, "&Options");
    AppendMenu(bar, MF_STRING, IDM_ABOUT, "&About");
    return bar;
}

HWND Control(HINSTANCE instance, const char* cls, const char* text, DWORD style, int x, int y, int w, int h,
             int id) {
    return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, w, h, g_main,
                        static_cast<HMENU>(id), instance, nullptr);
}

void AddControls(HINSTANCE instance) {
    Control(instance, "Button", "&Check", BS_AUTOCHECKBOX, 330, 10, 130, 20, ID_CHECK);
    Control(instance, "Button", "&Push", BS_DEFPUSHBUTTON, 330, 36, 80, 24, ID_PUSH);
    Control(instance, "Edit", "edit me", WS_BORDER | ES_AUTOHSCROLL, 330, 68, 130, 24, ID_EDIT);
    HWND list =
        Control(instance, "ListBox", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 330, 100, 130, 80, ID_LIST);
    const char* const words[] = {"alpha", "beta", "gamma"};
    for (int i = 0; i < 3; ++i) {
        auto at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(words[i]));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), 10 * (i + 1));
    }
    HWND combo = Control(instance, "ComboBox", "", CBS_DROPDOWNLIST, 330, 190, 130, 100, ID_COMBO);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
}

bool Register(HINSTANCE instance, const char* name, WNDPROC proc, UINT style, int brush, LPCSTR cursor) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, cursor);
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hbrBackground = static_cast<HBRUSH>(brush + 1);
    wc.lpszClassName = name;
    return RegisterClass(&wc) != 0;
}

} // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    if (!Register(instance, "TestAppMain", MainProc, 0, COLOR_APPWORKSPACE, IDC_ARROW) ||
        !Register(instance, "TestPad", PadProc, CS_DBLCLKS, COLOR_WINDOW, IDC_CROSS) ||
        !Register(instance, "TestLine", LineProc, 0, COLOR_BTNFACE, IDC_ARROW)) {
        return 1;
    }
    g_menu = BuildMenu();
    g_main = CreateWindow("TestAppMain", "Test App", WS_OVERLAPPEDWINDOW, 40, 30, 480, 360, 0, g_menu,
                          instance, nullptr);
    CreateWindow("TestPad", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 10, 10, 300, 200, g_main,
                 static_cast<HMENU>(ID_PAD), instance, nullptr);
    CreateWindow("TestLine", "", WS_CHILD | WS_VISIBLE, 10, 220, 300, 20, g_main,
                 static_cast<HMENU>(ID_TYPED), instance, nullptr);
    CreateWindow("TestLine", "", WS_CHILD | WS_VISIBLE, 10, 250, 300, 20, g_main,
                 static_cast<HMENU>(ID_COMMAND), instance, nullptr);
    CreateWindow("TestLine", "ticks 0", WS_CHILD | WS_VISIBLE, 10, 280, 300, 20, g_main,
                 static_cast<HMENU>(ID_TICKS), instance, nullptr);
    AddControls(instance);
    SetTimer(g_main, kTimerId, kTimerMs, nullptr);
    ShowWindow(g_main, show);
    UpdateWindow(g_main);

    // The tool window is owned by the main window and stays inactive until clicked.
    HWND tool = CreateWindow("TestLine", "Test Tool", WS_POPUP | WS_CAPTION | WS_SYSMENU, 560, 60, 200, 120,
                             g_main, 0, instance, nullptr);
    CreateWindow("TestLine", "", WS_CHILD | WS_VISIBLE, 4, 4, 190, 20, tool, static_cast<HMENU>(ID_NEWS),
                 instance, nullptr);
    ShowWindow(tool, SW_SHOWNOACTIVATE);
    HWND icon = CreateWindow("TestLine", "Test Icon", WS_OVERLAPPEDWINDOW, 100, 100, 200, 150, 0, 0, instance,
                             nullptr);
    ShowWindow(icon, SW_SHOWMINNOACTIVE);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
