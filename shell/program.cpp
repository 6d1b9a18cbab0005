/*
 * Defines the program's shared variables and the small helpers that write integers and window
 * rectangles to the settings file. PlaceCanBeSeen judges such a rectangle when it is read back,
 * before a window is put there.
 */
#include "shell/program.h"

#include <cstdio>

HINSTANCE g_instance = 0;
ProgramWindows g_windows;
Book g_book;
char g_text[kTextBufferSize];

void SetMessageBarText(LPCSTR text) {
    if (g_windows.message_bar) SetWindowText(g_windows.message_bar, text);
}

void WriteSettingInt(LPCSTR section, LPCSTR key, int value) {
    // Room for the longest int, -2147483648, with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileString(section, key, text, kIniFile);
}

void WriteWindowPlace(HWND window, const PlaceKeys& keys) {
    RECT r;
    GetWindowRect(window, &r);
    WriteSettingInt("Location", keys.x, r.left);
    WriteSettingInt("Location", keys.y, r.top);
    WriteSettingInt("Location", keys.width, r.right - r.left);
    WriteSettingInt("Location", keys.height, r.bottom - r.top);
}

bool PlaceCanBeSeen(int x, int y, int width, int height) {
    if (width < GetSystemMetrics(SM_CYCAPTION) || height < GetSystemMetrics(SM_CYCAPTION)) return false;
    const long right = static_cast<long>(x) + width, bottom = static_cast<long>(y) + height;
    // With a width of 360, x = -359 passes and x = -360 gives right = 0 and fails.
    return right > 0 && bottom > 0 && x < GetSystemMetrics(SM_CXSCREEN) && y < GetSystemMetrics(SM_CYSCREEN);
}
