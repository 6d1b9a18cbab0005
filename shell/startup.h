// The program's start up to its message loop, in the two steps that WinMain takes after a second
// copy's question.
#pragma once

#include <windows.h>

// The program's three window classes; false (with a line on standard error) when one cannot be had.
bool RegisterProgramClasses(HINSTANCE instance);

// Reads the settings, makes and shows the main window, opens the start-up book (the command line's,
// else the one of the last exit), re-opens the tool windows of the last exit, and introduces the
// program on its first run. False (with a line on standard error) when the main window cannot be made.
bool StartMainWindow(LPCSTR command_line, int show);
