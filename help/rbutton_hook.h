// The right-button help hook: a mouse hook that turns a right click on a dialog or control into a
// balloon explaining it (help/help_tables.h says which), and lets every other click go on to its
// window, so that the windows with balloons of their own (the main window, the card list, the button
// bar, the message bar) still get theirs. The main window installs it at its creation and removes it
// at its end.
#pragma once

#include <windows.h>

// Installs RBUTTONHOOK as the mouse hook of the program's windows; answers its handle, 0 when the
// window system refused it.
HHOOK InstallHelpHook();
// Removes the hook InstallHelpHook gave, and releases its procedure instance.
void RemoveHelpHook(HHOOK hook);

// Answers 1 for a right click it explained (the window never sees it); passes everything else on to
// the next mouse hook and answers what that answers.
LRESULT CALLBACK RBUTTONHOOK(int code, WPARAM message, LPARAM hook_data);
