/*
 * Runs nested message loops on the caller's stack, so each entry point returns only once its drag,
 * key session or press has ended. RunMoveSize hands commands without a hit-test part to the
 * keyboard loop; the mouse drag and TrackCaptionButton both draw their messages from NextMouse,
 * which dispatches the rest. Dispatched handlers may destroy the window, hence the repeated Find
 * and IsWindow calls. Button presses are shared with frame painting through two globals, read by
 * PressedCaptionButton.
 */
#include "user/move_size.h"

#include "user/frame.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/window_manager.h"
#include "user/window_menu.h"

#include <algorithm>

namespace orv::user {

namespace {

// Valid only while TrackCaptionButton runs. The window stays set for the whole press, while the
// hit code drops to HTNOWHERE whenever the pointer is off the button.
HWND g_pressed_window = 0;
int g_pressed_hit = HTNOWHERE;

// Waits for the next mouse message of the loop, dispatching everything else (painting, timers) so the
// program keeps drawing meanwhile. False when the loop must end (quit, window gone, Esc).
bool NextMouse(HWND hwnd, MSG& m, bool& cancelled) {
    for (;;) {
        // GetMessage returns 0 for WM_QUIT and has then consumed it, so the quit is posted again
        // with its exit code for the outer loop to find.
        if (!GetMessage(&m, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));
            return false;
        }
        if (!IsWindow(hwnd)) return false;
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            if (m.wParam == VK_ESCAPE) {
                cancelled = true;
                return false;
            }
            continue;
        }
        // Key releases and characters are dropped, so typing during a drag does not reach the
        // program.
        if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) continue;
        // Mouse messages go back to the caller undispatched; the window procedure does not see
        // them.
        if ((m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ||
            (m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCMBUTTONDBLCLK))
            return true;
        DispatchMessage(&m);
    }
}

bool IsButtonUp(UINT m) {
    return m == WM_LBUTTONUP || m == WM_NCLBUTTONUP;
}

// The system menu's Move and Size: the arrow keys move the window (or its bottom-right corner) by
// eight pixels, Enter keeps the new place, Esc goes back to the old one.
void RunKeyboardMoveSize(HWND hwnd, bool sizing) {
    Window* w = Find(hwnd);
    if (!w) return;
    const RECT orig = w->rect;
    const MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    RECT r = orig;
    SetCapture(hwnd);
    MSG m;
    for (;;) {
        if (!GetMessage(&m, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (!IsWindow(hwnd)) return;
        if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) {
            if (m.message < WM_KEYFIRST || m.message > WM_KEYLAST) {
                if (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN) break; // a click keeps it
                // Mouse messages are swallowed here, as the pointer plays no part in this loop.
                if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) DispatchMessage(&m);
            }
            continue;
        }
        if (m.wParam == VK_RETURN) break;
        if (m.wParam == VK_ESCAPE) {
            r = orig;
            SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        const int dx = m.wParam == VK_LEFT ? -8 : m.wParam == VK_RIGHT ? 8 : 0;
        const int dy = m.wParam == VK_UP ? -8 : m.wParam == VK_DOWN ? 8 : 0;
        if (!dx && !dy) continue;
        if (sizing) {
            // The top-left corner stays fixed. With a minimum width of 100 and a width of 104,
            // Left asks for 96 and gets 100. The inner max keeps the upper bound from falling
            // below the lower one, which std::clamp requires.
            r.right = r.left + std::clamp(static_cast<int>(r.right - r.left + dx),
                                          static_cast<int>(mmi.ptMinTrackSize.x),
                                          std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
            r.bottom = r.top + std::clamp(static_cast<int>(r.bottom - r.top + dy),
                                          static_cast<int>(mmi.ptMinTrackSize.y),
                                          std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
        } else {
            r = RectOffset(r, dx, dy);
        }
        SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | (sizing ? 0 : SWP_NOSIZE));
    }
    if (GetCapture() == hwnd) ReleaseCapture();
}

} // namespace

void RunMoveSize(HWND hwnd, WPARAM command, POINT start) {
    Window* w = Find(hwnd);
    if (!w) return;
    // The low four bits are the part, the rest the command: 0xF008 splits into SC_SIZE (0xF000)
    // and part 8.
    const bool sizing = (command & 0xFFF0) == SC_SIZE;
    const int part = static_cast<int>(command & 0x000F);
    if (w->style & WS_MAXIMIZE) return; // a maximized window stays where it is
    if (sizing && (w->style & WS_MINIMIZE)) return;
    if (part == 0) {
        RunKeyboardMoveSize(hwnd, sizing);
        return;
    }

    // A copy, because w may dangle once messages are dispatched. Each step is computed from this
    // rectangle rather than the previous one, so overshoot past a size limit does not accumulate.
    const RECT orig = w->rect;
    const MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    const bool iconic = (w->style & WS_MINIMIZE) != 0;
    SetCapture(hwnd);
    bool moved = false, cancelled = false;
    MSG m;
    while (NextMouse(hwnd, m, cancelled)) {
        const POINT p = m.pt;
        // Stays true once set, so a pointer that returns to its starting point still puts the
        // window back there.
        if (p.x != start.x || p.y != start.y) moved = true;
        const int dx = p.x - start.x, dy = p.y - start.y;
        RECT r = orig;
        if (!sizing) {
            r = RectOffset(orig, dx, dy);
        } else {
            // part: 1 left, 2 right, 3 top, 4 top-left, 5 top-right, 6 bottom, 7 bottom-left, 8 bottom-right
            const bool left = part == 1 || part == 4 || part == 7,
                       right = part == 2 || part == 5 || part == 8;
            const bool top = part == 3 || part == 4 || part == 5,
                       bottom = part == 6 || part == 7 || part == 8;
            const int min_w = mmi.ptMinTrackSize.x,
                      max_w = std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
            const int min_h = mmi.ptMinTrackSize.y,
                      max_h = std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
            // The edge opposite the dragged one is the anchor. With left 100, right 300, min_w 120
            // and dx 150, the wanted width 50 becomes 120, so left stops at 180 and right stays at
            // 300.
            if (left) r.left = orig.right - std::clamp(orig.right - (orig.left + dx), min_w, max_w);
            if (right) r.right = orig.left + std::clamp(orig.right + dx - orig.left, min_w, max_w);
            if (top) r.top = orig.bottom - std::clamp(orig.bottom - (orig.top + dy), min_h, max_h);
            if (bottom) r.bottom = orig.top + std::clamp(orig.bottom + dy - orig.top, min_h, max_h);
        }
        if (moved)
            SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | (sizing ? 0 : SWP_NOSIZE));
        // Tested after the move, so the release point itself counts as the final position.
        if (IsButtonUp(m.message)) break;
    }
    // Released only if still held here, since a dispatched handler may have given the capture to
    // another window.
    if (GetCapture() == hwnd) ReleaseCapture();
    if (!IsWindow(hwnd)) return;
    // Size is passed as well as position, so this undoes either kind of drag.
    if (cancelled)
        SetWindowPos(hwnd, 0, orig.left, orig.top, orig.right - orig.left, orig.bottom - orig.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    else if (iconic && !moved && !PressWaiting() && Menus().system_menu_popup)
        Menus().system_menu_popup(hwnd, start); // a click on an icon opens its system menu, unless
                                                // it is the first of a double click already made
    if (Window* iw = Find(hwnd); iw && iconic && moved) iw->icon_pos = POINT{iw->rect.left, iw->rect.top};
}

bool TrackCaptionButton(HWND hwnd, int hit) {
    g_pressed_window = hwnd;
    g_pressed_hit = hit;
    if (Window* w = Find(hwnd)) w->frame_pending = true;
    SetCapture(hwnd);
    bool over = true, cancelled = false;
    MSG m;
    while (NextMouse(hwnd, m, cancelled)) {
        const bool now_over = FrameHitTest(hwnd, m.pt) == hit;
        // The frame is marked only when the pointer crosses the button's edge, not at every mouse
        // move; the next GetMessage in NextMouse can then have it repainted.
        if (now_over != over) {
            over = now_over;
            g_pressed_hit = over ? hit : HTNOWHERE;
            if (Window* w = Find(hwnd)) w->frame_pending = true;
        }
        // Comes after the hit test, so where the button is released decides the result.
        if (IsButtonUp(m.message)) break;
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    g_pressed_window = 0;
    g_pressed_hit = HTNOWHERE;
    if (Window* w = Find(hwnd)) w->frame_pending = true;
    return over && !cancelled && IsWindow(hwnd);
}

int PressedCaptionButton(HWND hwnd) {
    return hwnd == g_pressed_window ? g_pressed_hit : HTNOWHERE;
}

} // namespace orv::user
