// orvctls_demo: a small program over the library, started by the platform's own entry point as
// orvcards is (the library's start-up before WinMain). A row of picture buttons whose clicks the
// message bar lists, for scenario tests to drive.
#include <cstdio>
#include <cstring>
#include <string>

#include "orvctls.h"

namespace {

constexpr int kBarId = 33;
constexpr int kExit = 100;

struct ButtonSlot {
    int id;
    const char* picture;
};
constexpr ButtonSlot kButtons[] = {{1, "ADD_CARD_BITMAP"}, {2, "EDIT_CARD_BITMAP"}, {3, "DELETE1_BITMAP"},
                                   {7, "DIAL_BITMAP"},     {5, "NOTES_BITMAP"},     {kExit, "EXIT_BITMAP"}};

std::string g_clicks; // the ids of the clicks so far, as the bar shows them

void Create(HWND hwnd) {
    int x = 8;
    for (const ButtonSlot& b : kButtons) {
        const HWND button = GPBCreate(x, 8, b.picture, hwnd, b.id, nullptr);
        RECT r;
        GetWindowRect(button, &r);
        x += r.right - r.left + 4;
    }
    RECT client;
    GetClientRect(hwnd, &client);
    MsgBarCreate(0, client.bottom - 20, client.right, 20, nullptr, hwnd, kBarId);
}

void Clicked(HWND hwnd, WPARAM id) {
    if (id == kExit) {
        DestroyWindow(hwnd);
        return;
    }
    g_clicks += (g_clicks.empty() ? "Clicked " : " ") + std::to_string(id);
    SetWindowText(GetDlgItem(hwnd, kBarId), g_clicks.c_str());
}

LRESULT CALLBACK DEMOWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: Create(hwnd); return 0;
    case WM_COMMAND: Clicked(hwnd, wparam); return 0;
    case WM_RBUTTONDOWN: {
        const POINT at = MAKEPOINT(lparam);
        BaloonHelp(hwnd, "Push a button to run its command", at.x, at.y, 200);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DEMOWNDPROC;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "OrvctlsDemoClass";
    if (!RegisterClass(&wc)) return 1;
    const HWND main = CreateWindow("OrvctlsDemoClass", "Orvctls Demo", WS_OVERLAPPEDWINDOW, 40, 40, 400, 160,
                                   0, 0, instance, nullptr);
    if (!main) return 1;
    ShowWindow(main, show);
    UpdateWindow(main);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
