// MAINWNDPROC: the main window, where every command of the program ends.
#pragma once

#include <windows.h>

inline constexpr char kMainWndClass[] = "MainWndClass";

LRESULT CALLBACK MAINWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Runs a command of the main window's menu (WM_COMMAND): true for every command the main window
// knows, false for any other number.
bool RunCommand(HWND main, WPARAM command);
