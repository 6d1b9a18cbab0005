// A small program on the serial driver, for scenario tests under the automation driver: it opens COM2,
// sends "ATI\r", and shows every line the port answers in its status line (control 10), also while
// its "&Ask" button's message box runs a modal loop. When the port cannot be opened the status line
// says "OpenComm N" with the result.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int ID_ASK = 1;
constexpr int ID_STATUS = 10;

HWND g_main;
int g_port = -1;
std::string g_lines; // every answer line so far, joined by blanks
std::string g_line;  // the line being received

void ShowStatus(const std::string& text) {
    SetDlgItemText(g_main, ID_STATUS, text.c_str());
}

void OnReceive() {
    char buffer[128];
    COMSTAT stat{};
    GetCommError(g_port, &stat);
    while (stat.cbInQue) {
        const int n = ReadComm(g_port, buffer, sizeof buffer);
        for (int i = 0; i < (n < 0 ? -n : n); ++i) {
            const char c = buffer[i];
            if (c != '\r' && c != '\n') {
                g_line += c;
            } else if (!g_line.empty()) {
                g_lines += (g_lines.empty() ? "" : " ") + g_line;
                g_line.clear();
            }
        }
        GetCommError(g_port, &stat);
    }
    ShowStatus(g_lines);
}

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMNOTIFY:
        if (LOWORD(lparam) & CN_RECEIVE) OnReceive();
        return 0;
    case WM_COMMAND:
        if (wparam == ID_ASK) MessageBox(hwnd, "Waiting for the modem.", "Waiting", MB_OK);
        return 0;
    case WM_DESTROY:
        if (g_port >= 0) CloseComm(g_port);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}

} // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "CommTestMain";
    if (!RegisterClass(&wc)) return 1;
    g_main = CreateWindow("CommTestMain", "Comm Test", WS_OVERLAPPEDWINDOW, 40, 30, 360, 160, 0, 0, instance,
                          nullptr);
    CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 330, 20, g_main,
                 static_cast<HMENU>(ID_STATUS), instance, nullptr);
    CreateWindow("button", "&Ask", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 50, 80, 24, g_main,
                 static_cast<HMENU>(ID_ASK), instance, nullptr);
    ShowWindow(g_main, show);
    UpdateWindow(g_main);

    g_port = OpenComm("COM2", 128, 128);
    if (g_port < 0) {
        ShowStatus("OpenComm " + std::to_string(g_port));
    } else {
        DCB dcb;
        BuildCommDCB("COM2:9600,n,8,1", &dcb);
        SetCommState(&dcb);
        EnableCommNotification(g_port, g_main, 1, -1);
        WriteComm(g_port, "ATI\r", 4);
    }

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
