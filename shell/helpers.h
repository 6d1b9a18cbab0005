// The window operations every window and dialog of the program shares, so that all of them behave
// alike: message boxes and modal dialogs that keep the program's other top-level windows out of the
// way while they are up, the hourglass, the common default handling of dialog messages for the 3-D
// look, and the hook of the common dialogs.
#pragma once

#include <windows.h>

#include <functional>

// The platform's message box with the program's other top-level windows disabled while it is up. An
// owner inside a window (a child) counts as that window's top-level window. Answers the button chosen.
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// Disables (enable FALSE) the top-level windows of the program that are not `window` and should not
// be used while a modal box of `window` is up, or enables them again (enable TRUE). Each disabling
// call remembers exactly the windows it disabled, and the enabling call that follows gives back only
// those, so nested modal boxes leave the outer box's windows disabled.
void EnableOtherWindows(HWND window, BOOL enable);
// EnableOtherWindows for a modal dialog's owner: dialogs call it as they open and as they end.
void EnableOwnerSiblings(HWND dialog, BOOL enable);

// Runs a dialog of the program's resources modally with the other top-level windows disabled.
int RunModalDialog(HWND owner, LPCSTR template_name, DLGPROC proc, LPARAM param = 0);

// The hourglass with the mouse captured for `window`, around one long operation; EndWait takes what
// BeginWait answered.
HCURSOR BeginWait(HWND window);
void EndWait(HCURSOR previous);

// Lays a resizable tool window's children out again when its client area becomes width x height:
// the children of class `stretched` keep their left and top, as much room on their right as on their
// left, and grow with the height; every other child (the buttons) keeps its place, its size and its
// distance from the bottom edge. `previous` is the client area before, and becomes the new one.
void FollowResize(HWND window, RECT* previous, int width, int height, LPCSTR stretched);

constexpr RECT MovedWithBottom(RECT child, int dh) {
    return RECT{child.left, child.top + dh, child.right, child.bottom + dh};
}
constexpr RECT Stretched(RECT child, int client_width, int dh) {
    return RECT{child.left, child.top, client_width - child.left, child.bottom + dh};
}

// The metrics of a font as a window's display context makes it.
TEXTMETRIC FontMetrics(HWND window, HFONT font);

// The shared default handling: TRUE when the message was handled. System colour changes go to the
// 3-D controls library (and still answer FALSE, so the caller's own handling runs); the library's
// border query is answered "no border".
BOOL DefaultDialogHandling(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// OK and Cancel of a settings dialog: OK has `keep` take (and write) what the dialog shows and ends it
// with 1, Cancel ends it with 0. TRUE when the command was one of the two.
BOOL EndSettingsDialog(HWND dialog, WPARAM command, void (*keep)(HWND dialog));

// The hook of every common dialog the program runs: the 3-D look, then the shared default handling.
UINT CALLBACK COMMDLGHOOK(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Runs one of the platform's common dialogs for `owner` with the program's other top-level windows
// disabled while it is up: `show` puts the hook it is given (a callable instance of COMMDLGHOOK,
// released afterwards) into its request and shows the dialog. Answers what `show` answered.
BOOL RunCommonDialog(HWND owner, const std::function<BOOL(LPOFNHOOKPROC hook)>& show);
