// SHELL: files dragged from the desktop's file manager and dropped onto a window. A window that takes
// them says so with DragAcceptFiles and is posted WM_DROPFILES, whose wParam is the drop.
#pragma once

#include "wintypes.h"

using HDROP = HANDLE;

// Sets or clears the window's WS_EX_ACCEPTFILES.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// With `file` 0xFFFF: how many files were dropped. With `buffer` null: the length of that file's name,
// without its zero byte. Otherwise copies the name (cut to `size` - 1 characters, always ended with a
// zero byte) and answers the characters copied; 0 for a file that is not there.
UINT DragQueryFile(HDROP drop, UINT file, LPSTR buffer, UINT size);
// Where the files were dropped, in the window's client coordinates; TRUE when in its client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Frees the drop; its handle is no good afterwards.
void DragFinish(HDROP drop);
