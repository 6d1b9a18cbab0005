#include "search/find_window.h"

LRESULT CALLBACK FINDWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The find window's search as the user types is not built yet: the window only shows the letter.
    return DefWindowProc(hwnd, message, wparam, lparam);
}
