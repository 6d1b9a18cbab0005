// DefWindowProc: what a window does with the messages its procedure passes on, as in Windows 3.1.
#include "user/cursor.h"
#include "user/desktop.h"

#include "user/frame.h"
#include "user/move_size.h"
#include "user/paint.h"
#include "user/stdctls/scroll_bars.h"
#include "user/system_colors.h"
#include "user/window.h"
#include "user/window_manager.h"
#include "user/window_menu.h"

#include <algorithm>
#include <cstring>

namespace orv::user {

namespace {

// Armed by the first press of Alt in OnSysKeyDown, cleared by another key there or in
// NoteKeyForAltMenu, and read in OnSysKeyUp. There is one flag for all windows, so the press and
// the release may reach different ones.
bool g_alt_alone = false; // Alt went down and no other key since: its release opens the menu

// Falls back to the window itself when TopLevelOf finds none, so callers always have a target to
// send to.
HWND TopOf(HWND hwnd) {
    const HWND top = TopLevelOf(hwnd);
    return top ? top : hwnd;
}

// A null text is stored as an empty one. The caption is not painted here, only marked in
// frame_pending; a minimized window has its title drawn by the desktop, so that area is
// invalidated as well.
LRESULT SetText(HWND hwnd, LPCSTR text) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    w->text = text ? text : "";
    if (HasCaption(w->style) || (w->style & WS_MINIMIZE)) {
        w->frame_pending = true;
        if (w->style & WS_MINIMIZE) InvalidateIconTitle(IconTitleRect(hwnd));
    }
    return TRUE;
}

// The size counts the terminating zero: with size 5, "Notepad" gives "Note" and the result 4. Size
// 0 must be turned away first, since size - 1 would wrap and lift the limit on the copy.
LRESULT GetText(HWND hwnd, WPARAM size, LPARAM buffer) {
    Window* w = Find(hwnd);
    char* out = reinterpret_cast<char*>(buffer);
    if (!w || !out || size == 0) return 0;
    const std::size_t n = std::min<std::size_t>(w->text.size(), size - 1u);
    std::memcpy(out, w->text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    // A child lets its parent decide first.
    if ((w->style & WS_CHILD) && Send(w->parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
    // The parent's procedure has run in between and may have destroyed this window, so the pointer
    // is looked up anew.
    if (!(w = Find(hwnd))) return FALSE;
    // Asked about a child's area, the default is to let the child choose its own cursor.
    if (wparam != hwnd) return FALSE;
    // Hit codes can be negative: HTERROR is -2 and arrives as 0xFFFE, which matches its case only
    // after sign extension.
    const int hit = static_cast<std::int16_t>(LOWORD(lparam));
    const UINT msg = HIWORD(lparam);
    switch (hit) {
    case HTERROR:
        // A click on a window that a modal box disabled: beep, and bring the box forward.
        if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) {
            MessageBeep(0);
            if (const HWND box = ModalBoxOf(TopOf(hwnd))) SetActiveWindow(box);
        }
        return FALSE;
    case HTCLIENT:
        if (w->cls->cursor) {
            SetCursor(w->cls->cursor);
            return TRUE;
        }
        return FALSE;
    case HTLEFT:
    case HTRIGHT: SetCursor(StandardCursor(kIdcSizeWe)); return TRUE;
    case HTTOP:
    case HTBOTTOM: SetCursor(StandardCursor(kIdcSizeNs)); return TRUE;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: SetCursor(StandardCursor(kIdcSizeNwse)); return TRUE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: SetCursor(StandardCursor(kIdcSizeNesw)); return TRUE;
    default: SetCursor(StandardCursor(kIdcArrow)); return FALSE;
    }
}

// Turns a press on the frame into a system command, so that a program can catch it as
// WM_SYSCOMMAND. The low four bits of most commands carry the hit code along: SC_MOVE + HTCAPTION
// is 0xF010 + 2 = 0xF012.
LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lparam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    const int h = static_cast<std::int16_t>(hit);
    switch (h) {
    case HTCAPTION: Send(TopOf(hwnd), WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lparam); break;
    case HTSYSMENU:
        if (w->style & WS_SYSMENU) Send(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lparam);
        break;
    case HTMENU: Send(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, lparam); break;
    case HTMINBUTTON:
        if (TrackCaptionButton(hwnd, HTMINBUTTON)) Send(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lparam);
        break;
    case HTMAXBUTTON:
        if (TrackCaptionButton(hwnd, HTMAXBUTTON)) // its loop may have ended the window
            Send(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lparam);
        break;
    case HTVSCROLL: Send(hwnd, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, lparam); break;
    case HTHSCROLL: Send(hwnd, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, lparam); break;
    default:
        // The sizing borders are numbered from 1 within the command: HTLEFT (10) gives SC_SIZE +
        // 1, HTBOTTOMRIGHT (17) gives SC_SIZE + 8.
        if (h >= HTSIZEFIRST && h <= HTSIZELAST)
            Send(hwnd, WM_SYSCOMMAND, SC_SIZE + (h - HTSIZEFIRST + 1), lparam);
        break;
    }
    return 0;
}

// The hook may be unset; Close then counts as available.
bool CloseGrayed(HWND hwnd) {
    return Menus().close_grayed && Menus().close_grayed(hwnd);
}

LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lparam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    const int h = static_cast<std::int16_t>(hit);
    if (h == HTCAPTION) {
        // An icon is restored whether or not it has a maximize box; the box matters only for a
        // window that is not minimized.
        if (w->style & WS_MINIMIZE)
            Send(hwnd, WM_SYSCOMMAND, SC_RESTORE, lparam);
        else if (w->style & WS_MAXIMIZEBOX)
            Send(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lparam);
    } else if (h == HTSYSMENU && (w->style & WS_SYSMENU) && !CloseGrayed(hwnd)) {
        Send(hwnd, WM_SYSCOMMAND, SC_CLOSE, lparam);
    }
    return 0;
}

LRESULT OnSysCommand(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    const POINT pt{static_cast<std::int16_t>(LOWORD(lparam)), static_cast<std::int16_t>(HIWORD(lparam))};
    // The low four bits are cut off to find the command, so 0xF012 is handled as SC_MOVE.
    // RunMoveSize still gets the whole wparam, as it needs the part that was hit.
    switch (wparam & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE: RunMoveSize(hwnd, wparam, pt); break;
    case SC_VSCROLL: orv::stdctls::TrackFrameBar(hwnd, SB_VERT, pt); break;
    case SC_HSCROLL: orv::stdctls::TrackFrameBar(hwnd, SB_HORZ, pt); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_CLOSE:
        // WM_CLOSE goes through the window's own procedure, which may keep the window; only the
        // default answer to it destroys.
        if (!(w->cls->style & CS_NOCLOSE)) Send(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MOUSEMENU:
        if (Menus().mouse_menu) Menus().mouse_menu(hwnd, static_cast<int>(wparam & 0x000F), pt);
        break;
    case SC_KEYMENU:
        // The character typed with Alt, or 0 when Alt or F10 alone asked for the menu.
        if (Menus().key_menu) Menus().key_menu(hwnd, LOWORD(lparam));
        break;
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW: {
        const std::vector<HWND> tops = TopLevelWindows();
        // The list is walked from its end, passing over this window and hidden or disabled ones.
        // If no other window remains, the active one stays as it is.
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            Window* t = Find(*it);
            if (*it != hwnd && t && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED)) {
                SetActiveWindow(*it);
                break;
            }
        }
        break;
    }
    default: break;
    }
    return 0;
}

LRESULT OnSysKeyDown(HWND hwnd, WPARAM vk, LPARAM lparam) {
    const bool alt = (lparam & (1 << 29)) != 0;
    if (vk == VK_MENU) {
        // Bit 30 is set when the key was already down. Auto-repeat therefore cannot arm the flag
        // again after another key, such as the F4 of Alt+F4, has cleared it.
        if (!(lparam & (1 << 30))) g_alt_alone = true;
        return 0;
    }
    g_alt_alone = false;
    // The keyboard may be in a child, but the command is meant for its top-level window. The
    // grayed Close is checked here because OnSysCommand itself looks only at CS_NOCLOSE.
    if (vk == VK_F4 && alt && !CloseGrayed(TopOf(hwnd))) Send(TopOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

LRESULT OnSysKeyUp(HWND hwnd, WPARAM vk, LPARAM) {
    // F10 opens the menu by itself, whatever the flag says; Alt does so only if no other key came
    // between.
    if ((vk == VK_MENU && g_alt_alone) || vk == VK_F10) {
        g_alt_alone = false;
        Send(TopOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
    return 0;
}

LRESULT OnSysChar(HWND hwnd, WPARAM ch, LPARAM lparam) {
    if (ch == '\r' && IsIconic(hwnd)) {
        PostMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0); // Enter on an active icon opens it
        return 0;
    }
    if (!(lparam & (1 << 29))) {
        if (ch == VK_ESCAPE) return 0;
        MessageBeep(0); // a system character without Alt: a key typed into an icon
        return 0;
    }
    // These combinations are no menu letters; they end here without a beep and without opening a
    // menu.
    if (ch == VK_RETURN || ch == VK_ESCAPE || ch == VK_TAB) return 0;
    Send(TopOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(ch));
    return 0;
}

} // namespace

// Acts on WM_KEYDOWN alone, so a caller may pass any message. Ordinary keys do not come through
// OnSysKeyDown, which clears the flag only for system keys.
void NoteKeyForAltMenu(UINT message) {
    if (message == WM_KEYDOWN) g_alt_alone = false;
}

} // namespace orv::user

using namespace orv::user;

// A handle that Find does not know gets 0 for every message. Cases that call out to other
// procedures return at once or use only hwnd afterwards, because w may be gone by then.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lparam);
        if (cs && cs->lpszName) w->text = cs->lpszName;
        // TRUE lets the creation go on; 0 would make it fail.
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        RECT* r = reinterpret_cast<RECT*>(lparam); // rgrc[0] is the first member of NCCALCSIZE_PARAMS
        if (r) *r = ClientRectFor(*w, *r);
        return 0;
    }
    case WM_NCHITTEST:
        return FrameHitTest(hwnd, POINT{static_cast<std::int16_t>(LOWORD(lparam)),
                                        static_cast<std::int16_t>(HIWORD(lparam))});
    case WM_NCPAINT: PaintFrame(hwnd); return 0;
    case WM_NCDESTROY: orv::stdctls::ForgetWindowBars(hwnd); return 0;
    case WM_NCACTIVATE: SetFrameActive(hwnd, wparam != 0); return TRUE;
    case WM_SETTEXT: return SetText(hwnd, reinterpret_cast<LPCSTR>(lparam));
    case WM_GETTEXT: return GetText(hwnd, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region even though nothing is drawn; without the pair,
        // WM_PAINT would keep coming.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return EraseWithClassBrush(hwnd, static_cast<HDC>(wparam));
    // An icon lies on the desktop, so its background is erased with the desktop's class brush, not
    // the window's own.
    case WM_ICONERASEBKGND: return EraseWithClassBrush(Desktop(), static_cast<HDC>(wparam));
    case WM_WINDOWPOSCHANGING: ClampToMinMax(hwnd, *reinterpret_cast<WINDOWPOS*>(lparam)); return 0;
    case WM_WINDOWPOSCHANGED: SendMoveAndSize(hwnd, *reinterpret_cast<WINDOWPOS*>(lparam)); return 0;
    case WM_ACTIVATE:
        // A nonzero high word means the window is minimized; an icon is activated without getting
        // the focus.
        if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(lparam)) SetFocus(hwnd);
        return 0;
    case WM_MOUSEACTIVATE:
        if (w->style & WS_CHILD) {
            // The parent is asked first and any nonzero answer stands; MA_ACTIVATE is the answer
            // when it has none.
            const LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR: return OnSetCursor(hwnd, wparam, lparam);
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(hwnd, wparam, lparam);
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(hwnd, wparam, lparam);
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wparam, lparam);
    case WM_SYSKEYDOWN: return OnSysKeyDown(hwnd, wparam, lparam);
    case WM_SYSKEYUP: return OnSysKeyUp(hwnd, wparam, lparam);
    case WM_SYSCHAR: return OnSysChar(hwnd, wparam, lparam);
    case WM_KEYDOWN: NoteKeyForAltMenu(message); return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SHOWWINDOW: ShowWithOwner(hwnd, wparam, lparam); return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    // Only the flag changes; turning it on again paints nothing by itself.
    case WM_SETREDRAW: w->redraw = wparam != 0; return 0;
    case WM_CANCELMODE:
        // Another window's capture is left alone.
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_CTLCOLOR: return DefaultControlColor(static_cast<HDC>(wparam), HIWORD(lparam));
    case WM_QUERYDRAGICON: return w->cls->icon;
    case WM_GETDLGCODE: return 0;
    default: return 0;
    }
}
