// The program's help file, orvcards.hlp, through the platform's help engine.
#pragma once

#include <windows.h>

// Opens the help file at its contents for `owner`.
void ShowHelpContents(HWND owner);
// Tells the help engine that the program no longer needs its help file.
void QuitHelp(HWND owner);
