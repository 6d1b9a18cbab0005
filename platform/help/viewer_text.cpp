// The region of the topic's text: painting, scrolling, and the keys and clicks that follow links.
#include "help/viewer.h"
#include "help/viewer_ids.h"

#include <cctype>

namespace orv::help {

namespace {

// Handles the window messages of a help topic's text area. TextProc finds the viewer that owns the
// window and passes each message to TextMessage, which paints, scrolls, runs commands or follows
// links. Mouse positions arrive in client coordinates and need scroll_ added before HotspotAt can
// look them up in text_layout_. A click spans two messages, with pressed_ carrying the link from
// button down to button up.
POINT ClientPoint(LPARAM lparam) {
    return MAKEPOINT(lparam);
}

HCURSOR Hand() {
    return LoadCursor(Viewer::Module(), "HELP_HAND_CURSOR");
}

} // namespace

LRESULT CALLBACK Viewer::TextProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    Viewer* v = ForWindow(hwnd);
    // Messages that come before text_ holds this handle get default handling, so TextMessage runs
    // only for the viewer's own text window.
    if (!v || v->text_ != hwnd) return DefWindowProc(hwnd, msg, wparam, lparam);
    return v->TextMessage(hwnd, msg, wparam, lparam);
}

LRESULT Viewer::TextMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    RECT c;
    GetClientRect(hwnd, &c);
    const int line = LineHeight();
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        PaintLayout(dc, text_layout_, fonts_, scroll_, GetFocus() == hwnd ? focused_ : -1, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SIZE: Relayout(); return 0;
    case WM_SETFOCUS:
    // Painting passes focused_ only while this window has the focus, and -1 otherwise, so a focus
    // change needs a repaint.
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_VSCROLL:
        switch (wparam) {
        case SB_LINEUP: ScrollBy(-line); break;
        case SB_LINEDOWN: ScrollBy(line); break;
        // A page is the client height less one line, which keeps a line of overlap: 300 high with
        // 16-pixel lines moves 284.
        case SB_PAGEUP: ScrollBy(-(c.bottom - line)); break;
        case SB_PAGEDOWN: ScrollBy(c.bottom - line); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(static_cast<std::int16_t>(LOWORD(lparam))); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(text_layout_.height); break;
        default: break;
        }
        return 0;
    case WM_KEYDOWN: {
        const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
        switch (wparam) {
        case VK_UP: ScrollBy(-line); break;
        case VK_DOWN: ScrollBy(line); break;
        case VK_PRIOR: ScrollBy(-(c.bottom - line)); break;
        case VK_NEXT: ScrollBy(c.bottom - line); break;
        case VK_HOME: ScrollTo(0); break;
        case VK_END: ScrollTo(text_layout_.height); break;
        case VK_TAB: FocusNext(shift); break;
        case VK_RETURN: Follow(focused_); break;
        case VK_F1: Command(kCmdHowToUseHelp); break;
        case VK_INSERT:
            if (ctrl) CopyTopic();
            break;
        default: return DefWindowProc(hwnd, msg, wparam, lparam);
        }
        return 0;
    }
    case WM_CHAR:
        // The buttons' underlined letters work without Alt, as nothing is typed into help.
        switch (std::tolower(static_cast<unsigned char>(wparam))) {
        case 'c': Command(kCmdContents); break;
        case 's': Command(kCmdSearch); break;
        case 'b': Command(kCmdBack); break;
        case 't': Command(kCmdHistory); break;
        default: break;
        }
        return 0;
    case WM_SETCURSOR: {
        if (LOWORD(lparam) != HTCLIENT) break;
        POINT p;
        // WM_SETCURSOR carries no mouse position, so it is fetched in screen coordinates and
        // converted.
        GetCursorPos(&p);
        ScreenToClient(hwnd, &p);
        p.y += scroll_;
        if (HotspotAt(text_layout_, p) < 0) break;
        SetCursor(Hand());
        // TRUE ends the handling here; DefWindowProc could set the class cursor over the hand.
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    // In a quick pair of clicks the second press arrives as a double-click, and it must set
    // pressed_ too.
    case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd);
        POINT p = ClientPoint(lparam);
        p.y += scroll_;
        pressed_ = HotspotAt(text_layout_, p);
        return 0;
    }
    case WM_LBUTTONUP: {
        POINT p = ClientPoint(lparam);
        p.y += scroll_;
        const int hotspot = HotspotAt(text_layout_, p);
        // Without the first test, a press and release both off any link would match as -1 == -1.
        const bool same = hotspot >= 0 && hotspot == pressed_;
        pressed_ = -1;
        if (same) Follow(hotspot); // a press that moved off its link and back up elsewhere follows nothing
        return 0;
    }
    default: break;
    }
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

} // namespace orv::help
