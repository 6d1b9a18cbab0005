/*
 * Provides the windows behind open pop-ups: the class is registered on first use, a window is
 * created hidden, and showing it paints it at once. The window procedure keeps no state and hands
 * the painting to PaintPopupWindow with the window's handle.
 */
#include "user/menus/menu_popup.h"

#include "windows.h"

namespace orv::menu {
namespace {

LRESULT PopupWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE; // the owner stays the active window
    case WM_ERASEBKGND: return 1;                // the paint covers every pixel
    case WM_PAINT: {
        // BeginPaint validates the update region; without it WM_PAINT would keep coming back.
        PAINTSTRUCT paint;
        const HDC hdc = BeginPaint(window, &paint);
        PaintPopupWindow(window, hdc);
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProc(window, message, wparam, lparam);
    }
}

void RegisterPopupClass() {
    // A static initialiser, so registration is attempted once however many pop-ups are opened.
    [[maybe_unused]] static const bool registered = [] {
        WNDCLASS wc{};
        wc.style = CS_SAVEBITS | CS_GLOBALCLASS;
        wc.lpfnWndProc = PopupWindowProc;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.lpszClassName = kPopupClass;
        return RegisterClass(&wc) != 0;
    }();
}

} // namespace

HWND CreatePopupWindow(HWND owner, POINT at, SIZE size) {
    RegisterPopupClass();
    return CreateWindowEx(0, kPopupClass, "", WS_POPUP, at.x, at.y, size.cx, size.cy, owner, 0,
                          GetWindowInstance(owner), nullptr);
}

void ShowPopupWindow(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window, nullptr, FALSE);
    // Sends WM_PAINT directly instead of leaving it until the message queue is empty.
    UpdateWindow(window);
}

} // namespace orv::menu
