#include "editing/notes_window.h"

HWND OpenNotesWindow(HWND, int) {
    return 0; // The notes window is not built yet: nothing opens.
}
