// The settings file as start-up and shutdown use it: every setting the program holds in memory is
// read once at start-up; only the main window's place and the Start-up keys are written at exit (the
// settings dialogs write their own keys when the user confirms them).
#pragma once

#include <windows.h>

// Where and how the main window appears.
struct MainWindowPlace {
    int x, y, width, height; // x and y are CW_USEDEFAULT to let the system choose
    int show;                // the show command
};

// The stored show command when it is one the program writes (minimized, maximized, normal), else the
// one the program was started with: a stored 0 would hide the window for good.
constexpr int ShowCommandOrDefault(int stored, int started_with) {
    return stored == SW_SHOWMINIMIZED || stored == SW_SHOWMAXIMIZED || stored == SW_SHOW ? stored
                                                                                         : started_with;
}

// Reads every start-up setting in the settings file's order into the settings held in memory, and
// answers the main window's place.
MainWindowPlace ReadSettings(int started_with);

// The Start-up keys of a close: the book, its selected line and which tool windows are open.
void WriteStartupKeys();
void WriteStartupFile(LPCSTR file_name);
// The main window's place at its end: state 2 minimized, 3 maximized, else 5 with the rectangle.
void WriteMainWindowPlace(HWND main);
