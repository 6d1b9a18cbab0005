#include "shell/program.h"

#include <cstdio>

HINSTANCE g_instance = 0;
ProgramWindows g_windows;
Book g_book;
char g_text[kTextBufferSize];

void SetMessageBarText(LPCSTR text) {
    if (g_windows.message_bar) SetWindowText(g_windows.message_bar, text);
}

void WriteWindowPlace(HWND window, LPCSTR prefix) {
    RECT r;
    GetWindowRect(window, &r);
    const int values[] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    const char* const names[] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "%s%s", prefix, names[i]);
        WriteSettingInt("Location", key, values[i]);
    }
}

void WriteSettingInt(LPCSTR section, LPCSTR key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileString(section, key, text, kIniFile);
}
