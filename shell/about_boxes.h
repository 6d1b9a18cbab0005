// The About box and the introduction box shown on the first run.
#pragma once

#include <windows.h>

#include <cstddef>

// Runs the About box modally.
void ShowAbout(HWND owner);
// Runs the introduction box modally: true when the user chose "Help Tour", false for "Use Program".
BOOL ShowIntroduction(HWND owner);

// "%lu KB": free memory in whole kilobytes, rounded down.
void FreeMemoryText(DWORD free_bytes, char* text, std::size_t size);

BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK INTRODLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
