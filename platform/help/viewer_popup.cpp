// The pop-up window of a definition: beside its link, as wide as its text needs, gone at the next
// click or key.
#include "help/viewer.h"

#include <algorithm>

namespace orv::help {

namespace {

constexpr int kMinPopupWidth = 160;
constexpr int kMaxPopupWidth = 420;

} // namespace

void Viewer::ShowPopup(int definition, RECT near_screen) {
    ClosePopup();
    if (definition < 0 || definition >= static_cast<int>(file_.topics.size())) return;
    const Topic& topic = file_.topics[definition];
    // As wide as the text's longest line, up to three quarters of the text region.
    RECT c;
    GetClientRect(text_, &c);
    const int most = std::clamp(c.right * 3 / 4, kMinPopupWidth, kMaxPopupWidth);
    const HDC dc = GetDC(text_);
    const DcMeasurer m(dc, fonts_);
    popup_layout_ = LayOutBlocks(topic.blocks, most, m);
    const int width = std::min(most, popup_layout_.widest + kMargin);
    popup_layout_ = LayOutBlocks(topic.blocks, width, m);
    ReleaseDC(text_, dc);
    const int border = GetSystemMetrics(SM_CXBORDER);
    const int w = width + 2 * border, h = popup_layout_.height + 2 * border;
    // Under the link, or over it when there is no room below; always on the screen.
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    int x = std::clamp(near_screen.left, 0, std::max(0, sw - w));
    int y = near_screen.bottom + 2;
    if (y + h > sh) y = std::max(0, near_screen.top - 2 - h);
    popup_ = CreateWindow("HelpPopup", PlainText(topic).c_str(), WS_POPUP | WS_BORDER, x, y, w, h, frame_, 0,
                          Module(), nullptr);
    if (!popup_) return;
    ShowWindow(popup_, SW_SHOW);
    SetFocus(popup_);
}

void Viewer::ClosePopup() {
    if (!popup_) return;
    const HWND p = popup_;
    popup_ = 0;
    DestroyWindow(p);
    // Back to the text, unless the pop-up went because another window came to the front.
    const HWND active = GetActiveWindow();
    if (active == 0 || active == frame_) {
        SetActiveWindow(frame_);
        SetFocus(text_);
    }
}

void Viewer::FollowFromPopup(int hotspot) {
    const Hotspot h = popup_layout_.hotspots[hotspot]; // a copy: closing the pop-up replaces its layout
    const int target = file_.Find(h.target);
    if (h.kind == SpanKind::Jump) {
        ClosePopup();
        Show(target);
        return;
    }
    RECT r = h.rects.front();
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ClientToScreen(popup_, &corners[0]);
    ClientToScreen(popup_, &corners[1]);
    ShowPopup(target, RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

LRESULT CALLBACK Viewer::PopupProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    Viewer* v = ForWindow(hwnd);
    if (!v || v->popup_ != hwnd) return DefWindowProc(hwnd, msg, wparam, lparam);
    return v->PopupMessage(hwnd, msg, wparam, lparam);
}

LRESULT Viewer::PopupMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        PaintLayout(dc, popup_layout_, fonts_, 0, -1, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETCURSOR: {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(hwnd, &p);
        if (LOWORD(lparam) != HTCLIENT || HotspotAt(popup_layout_, p) < 0) break;
        SetCursor(LoadCursor(Module(), "HELP_HAND_CURSOR"));
        return TRUE;
    }
    case WM_LBUTTONDOWN: {
        const int hotspot = HotspotAt(popup_layout_, MAKEPOINT(lparam));
        if (hotspot >= 0)
            FollowFromPopup(hotspot);
        else
            ClosePopup();
        return 0;
    }
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: ClosePopup(); return 0;
    case WM_ACTIVATE:
        // Another window came to the front (a click elsewhere): the pop-up goes.
        if (wparam != WA_INACTIVE) break;
        PostMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE: ClosePopup(); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

} // namespace orv::help
