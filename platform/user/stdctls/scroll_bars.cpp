/*
 * Keeps the range, position and arrow state of scroll bars, draws them, and turns mouse presses on
 * them into WM_VSCROLL and WM_HSCROLL messages. The same code serves three kinds of bar: the
 * "scrollbar" control, the frame bars of controls that route their messages through
 * ScrollBarMessage, and the frame bars of other windows, which enter by PaintFrameBars and
 * TrackFrameBar. Bar states live in one map keyed by window and bar number, and a single global
 * record holds the press in progress. A press runs from BeginTrack through Repeat or TrackMove to
 * EndTrack. Mouse tracking does not store a new position itself: the thumb moves when the receiver
 * of the message answers with SetScrollPos.
 */
#include "user/stdctls/scroll_bars.h"

#include "user/stdctls/control_common.h"
#include "user/stdctls/scroll_geometry.h"
#include "user/stdctls/stdctls.h"
#include "user/window_scrollbars.h"

#include <algorithm>
#include <map>
#include <set>
#include <strings.h>
#include <utility>

namespace orv::stdctls {

namespace {

// SetScrollPos and SetScrollRange keep pos within min..max, or at min while the range is empty.
// The defaults describe a bar with an empty range, which ignores the mouse until SetScrollRange
// gives it one.
struct BarState {
    int min = 0;       // range start
    int max = 0;       // range end; min == max hides a window's bar (or disables it)
    int pos = 0;       // thumb position within the range
    UINT disabled = 0; // ESB_ flags: arrows that do not work
    bool shown = true; // ShowScrollBar: a window bar takes room only while shown
};

// One press on one bar. While hwnd is set, part is a real part and not None, because BeginTrack
// returns before storing anything else.
struct Tracking {
    HWND hwnd = 0;                      // the window whose bar is pressed, 0 when none
    int bar = SB_VERT;                  // which bar
    ScrollPart part = ScrollPart::None; // the part the press began on
    int grab = 0;                       // thumb: offset of the pointer within the thumb
    int thumb_pos = 0;                  // thumb: the position it was dragged to
};

std::map<std::pair<HWND, int>, BarState>& Bars() {
    static std::map<std::pair<HWND, int>, BarState> bars;
    return bars;
}
// A single record is enough because the mouse is captured by one window at a time. Message
// handlers compare its hwnd with their own window before acting on it.
Tracking g_track;

// Holding the mouse on an arrow or the track repeats the scroll: first after a pause, then quickly.
constexpr UINT kRepeatTimer = 0x5CB0;
constexpr UINT kFirstRepeatMs = 400;
// Repeat sets the timer again under the same id, which replaces the first, longer interval with
// this one.
constexpr UINT kRepeatMs = 50;

// Asking for an unknown bar creates its entry with the defaults. The reference stays good while
// other bars are added, since map entries do not move, but not after the window's entries are
// erased.
BarState& StateOf(HWND hwnd, int bar) {
    return Bars()[{hwnd, bar}];
}

// The controls that draw and track their frame's bars themselves (they pass their messages through
// ScrollBarMessage); every other window's bars are DefWindowProc's.
std::set<HWND>& OwnBars() {
    static std::set<HWND> own;
    return own;
}
// A window joins the set with its first message through ScrollBarMessage and leaves it in
// ForgetWindowBars.
bool HasOwnBars(HWND hwnd) {
    return OwnBars().count(hwnd) != 0;
}

// The buffer holds 15 characters and the zero. A longer class name is cut to 15, which cannot
// equal the nine letters compared here.
bool IsControl(HWND hwnd) {
    char name[16] = {};
    GetClassName(hwnd, name, sizeof name);
    return strcasecmp(name, "scrollbar") == 0;
}

bool Vertical(HWND hwnd, int bar) {
    if (bar == SB_CTL) return (ControlStyle(hwnd) & SBS_VERT) != 0;
    return bar == SB_VERT;
}

// The style bit and the shown flag must both be set. Windows with bars of their own are hidden by
// the flag while the style stays; the others lose the style bit itself.
bool WindowHasBar(HWND hwnd, int bar) {
    const DWORD style = ControlStyle(hwnd);
    if (!(style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) return false;
    return StateOf(hwnd, bar).shown;
}

// The frame around the bars: the window's border, and the sunken ring a 3-D field adds inside it.
int BorderOf(HWND hwnd) {
    const int border = (ControlStyle(hwnd) & (WS_BORDER | WS_DLGFRAME)) ? 1 : 0;
    return border + (border && ThreeD(hwnd) ? 1 : 0);
}

// The bar's rectangle in window coordinates (a control's bar: its client area): inside the frame,
// beside the client area, where the window manager keeps room for it.
RECT BarRect(HWND hwnd, int bar) {
    if (bar == SB_CTL) {
        RECT r;
        GetClientRect(hwnd, &r);
        return r;
    }
    if (!HasOwnBars(hwnd))
        return user::ScrollBarRect(hwnd, bar == SB_VERT ? user::kScrollVert : user::kScrollHorz);
    RECT w;
    GetWindowRect(hwnd, &w);
    const int width = w.right - w.left, height = w.bottom - w.top, b = BorderOf(hwnd);
    const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    // With both bars present each stops short of the corner they would share. For a 100 by 80
    // window with a border of 1 and bars 16 thick, the vertical bar is 83,1 to 99,63 and the
    // horizontal one 1,63 to 83,79, leaving 83,63 to 99,79 to PaintBarsInto.
    const bool both = WindowHasBar(hwnd, SB_VERT) && WindowHasBar(hwnd, SB_HORZ);
    if (bar == SB_VERT) return RECT{width - b - cx, b, width - b, height - b - (both ? cy : 0)};
    return RECT{b, height - b - cy, width - b - (both ? cx : 0), height - b};
}

int Length(const RECT& r, bool vertical) {
    return vertical ? r.bottom - r.top : r.right - r.left;
}
int Breadth(const RECT& r, bool vertical) {
    return vertical ? r.right - r.left : r.bottom - r.top;
}

// Disabling one arrow leaves the thumb, the track and the other arrow working; disabling both
// makes the whole bar dead.
bool Usable(const BarState& s) {
    return s.max > s.min && s.disabled != ESB_DISABLE_BOTH;
}

// ---- drawing ----

void PaintArrow(HDC dc, RECT box, bool vertical, bool toward_start, bool enabled, bool pressed) {
    FillColor(dc, box, COLOR_BTNFACE);
    FrameRect(dc, &box, GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT face = box;
    InflateRect(&face, -1, -1);
    if (pressed)
        Bevel(dc, face, COLOR_BTNSHADOW, COLOR_BTNFACE);
    else {
        // A raised arrow gets a second shadow line inside its lower and right edges; a pressed one
        // has a single sunken edge, and its triangle moves one pixel down and right.
        Bevel(dc, face, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
        InflateRect(&face, -1, -1);
        FillColor(dc, RECT{face.left, face.bottom - 1, face.right, face.bottom}, COLOR_BTNSHADOW);
        FillColor(dc, RECT{face.right - 1, face.top, face.right, face.bottom}, COLOR_BTNSHADOW);
    }
    // A solid triangle pointing away from the track: its broad side toward the track, its point at
    // the bar's end.
    const int cx = (box.left + box.right) / 2 + (pressed ? 1 : 0),
              cy = (box.top + box.bottom) / 2 + (pressed ? 1 : 0);
    const int size = Breadth(box, vertical) / 4;
    const int color = enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW;
    // Draws the triangle row by row from its broad side to its point. For a bar 16 wide, size is 4
    // and the rows are 7, 5, 3 and 1 pixels wide; toward the start they lie at offsets 2, 1, 0, -1
    // from the centre, toward the end at -2, -1, 0, 1.
    for (int i = 0; i < size; ++i) {
        const int half = size - 1 - i;
        const int along = toward_start ? size / 2 - i : -size / 2 + i;
        RECT line = vertical ? RECT{cx - half, cy + along, cx + half + 1, cy + along + 1}
                             : RECT{cx + along, cy - half, cx + along + 1, cy + half + 1};
        FillColor(dc, line, color);
    }
}

void PaintBar(HDC dc, const RECT& r, bool vertical, const BarState& s, ScrollPart pressed) {
    const int length = Length(r, vertical), breadth = Breadth(r, vertical);
    const bool usable = Usable(s);
    // An unusable bar is laid out as if its range were empty, whatever range it really has. A
    // negative thumb_start in the result means there is no thumb to draw.
    const ScrollLayout l = LayoutScrollBar(length, breadth, s.min, usable ? s.max : s.min, s.pos);
    // Turns a stretch along the bar into a rectangle across its full breadth, so the code below
    // need not care about the direction.
    auto span = [&](int from, int to) {
        return vertical ? RECT{r.left, r.top + from, r.right, r.top + to}
                        : RECT{r.left + from, r.top, r.left + to, r.bottom};
    };
    FillColor(dc, span(l.arrow, length - l.arrow), COLOR_SCROLLBAR);
    // The track's long edges are lines of the frame colour.
    if (vertical) {
        FillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, COLOR_WINDOWFRAME);
        FillColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, COLOR_WINDOWFRAME);
    } else {
        FillColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, COLOR_WINDOWFRAME);
        FillColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, COLOR_WINDOWFRAME);
    }
    // Inverting swaps colours back and forth, so it depends on the track and its edges having just
    // been filled afresh; otherwise a second paint during the same press would undo the highlight.
    if (pressed == ScrollPart::PageUp && l.thumb_start > 0) {
        const RECT page = span(l.arrow, l.thumb_start);
        InvertRect(dc, &page);
    }
    if (pressed == ScrollPart::PageDown && l.thumb_start > 0) {
        const RECT page = span(l.thumb_start + l.thumb, length - l.arrow);
        InvertRect(dc, &page);
    }
    // The arrows come after the track because its edge lines run the full length of the bar and
    // would otherwise cross them.
    PaintArrow(dc, span(0, l.arrow), vertical, true, usable && !(s.disabled & ESB_DISABLE_LTUP),
               pressed == ScrollPart::LineUp);
    PaintArrow(dc, span(length - l.arrow, length), vertical, false,
               usable && !(s.disabled & ESB_DISABLE_RTDN), pressed == ScrollPart::LineDown);
    if (l.thumb_start >= 0) {
        RECT thumb = span(l.thumb_start, l.thumb_start + l.thumb);
        FillColor(dc, thumb, COLOR_BTNFACE);
        FrameRect(dc, &thumb, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&thumb, -1, -1);
        Bevel(dc, thumb, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    }
}

// The device context must have its origin at the window's corner, not the client area's, because
// BarRect gives frame bars in window coordinates.
void PaintBarsInto(HWND hwnd, HDC dc) {
    for (int bar : {SB_VERT, SB_HORZ}) {
        if (!WindowHasBar(hwnd, bar)) continue;
        const ScrollPart pressed =
            g_track.hwnd == hwnd && g_track.bar == bar ? g_track.part : ScrollPart::None;
        PaintBar(dc, BarRect(hwnd, bar), bar == SB_VERT, StateOf(hwnd, bar), pressed);
    }
    // Neither bar covers the square between their ends, so it is filled here.
    if (WindowHasBar(hwnd, SB_VERT) && WindowHasBar(hwnd, SB_HORZ)) {
        const RECT v = BarRect(hwnd, SB_VERT), h = BarRect(hwnd, SB_HORZ);
        FillColor(dc, RECT{h.right, v.bottom, v.right, h.bottom}, COLOR_BTNFACE);
    }
}

// Paints at once through a window device context, since invalidating the client area would not
// reach bars that lie in the frame.
void PaintWindowBars(HWND hwnd) {
    const HDC dc = GetWindowDC(hwnd);
    PaintBarsInto(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

void PaintControl(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    const ScrollPart pressed = g_track.hwnd == hwnd ? g_track.part : ScrollPart::None;
    PaintBar(dc, BarRect(hwnd, SB_CTL), Vertical(hwnd, SB_CTL), StateOf(hwnd, SB_CTL), pressed);
    EndPaint(hwnd, &ps);
}

// ---- scrolling by the mouse ----

HWND Receiver(HWND hwnd, int bar) {
    return bar == SB_CTL ? GetParent(hwnd) : hwnd;
}

// The message is sent, not posted, so the receiver may change the range, move the thumb or destroy
// the window before this returns. Only a control's bar names itself in the high word; a frame bar
// passes 0 there.
void SendScroll(HWND hwnd, int bar, UINT code, int pos) {
    const UINT msg = Vertical(hwnd, bar) ? WM_VSCROLL : WM_HSCROLL;
    const HWND from = bar == SB_CTL ? hwnd : 0;
    SendMessage(Receiver(hwnd, bar), msg, static_cast<WPARAM>(code),
                MAKELPARAM(static_cast<WORD>(pos), from));
}

// The thumb has codes of its own, sent by TrackMove and EndTrack; BeginTrack and Repeat keep it
// from getting here.
UINT CodeOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    default: return SB_ENDSCROLL;
    }
}

// `at` is the pointer's offset along the bar from its start.
void BeginTrack(HWND hwnd, int bar, int at) {
    // Starts a press, or does nothing when the bar is unusable, the point hits no part or the
    // arrow hit is disabled. Callers can tell by whether g_track.hwnd has become their window.
    const BarState& s = StateOf(hwnd, bar);
    if (!Usable(s)) return;
    const RECT r = BarRect(hwnd, bar);
    const bool vertical = Vertical(hwnd, bar);
    const ScrollLayout l = LayoutScrollBar(Length(r, vertical), Breadth(r, vertical), s.min, s.max, s.pos);
    const ScrollPart part = HitScrollBar(l, Length(r, vertical), at);
    if (part == ScrollPart::None) return;
    if ((part == ScrollPart::LineUp && (s.disabled & ESB_DISABLE_LTUP)) ||
        (part == ScrollPart::LineDown && (s.disabled & ESB_DISABLE_RTDN)))
        return;
    // The grab offset keeps the thumb from jumping to the pointer: pressed at 46 on a thumb
    // starting at 40 it is 6, so a pointer at 56 asks for the position of a thumb starting at 50.
    // Starting thumb_pos at the current position makes a release without movement report that same
    // position.
    g_track = Tracking{hwnd, bar, part, at - l.thumb_start, s.pos};
    // Capture brings the moves and the release here even when the pointer has left the bar or the
    // window.
    SetCapture(hwnd);
    if (bar == SB_CTL)
        InvalidateRect(hwnd, nullptr, FALSE);
    else
        PaintWindowBars(hwnd);
    // The press is recorded and painted before the first scroll goes out, so a repaint by the
    // receiver already shows the part pressed. The thumb sends nothing until it moves and needs no
    // timer.
    if (part != ScrollPart::Thumb) {
        SendScroll(hwnd, bar, CodeOf(part), 0);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
    }
}

// The part of the pressed bar under the pointer now.
ScrollPart PartUnderCursor() {
    const HWND hwnd = g_track.hwnd;
    POINT p;
    GetCursorPos(&p);
    RECT w;
    GetWindowRect(hwnd, &w);
    RECT r = BarRect(hwnd, g_track.bar);
    // A control's bar is given in client coordinates and a frame bar in window coordinates; both
    // are shifted to the screen, where the pointer was read.
    if (g_track.bar == SB_CTL) {
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        OffsetRect(&r, origin.x, origin.y);
    } else {
        OffsetRect(&r, w.left, w.top);
    }
    if (!PtInRect(&r, p)) return ScrollPart::None;
    const bool vertical = Vertical(hwnd, g_track.bar);
    const BarState& s = StateOf(hwnd, g_track.bar);
    // The layout is worked out anew at each call because the scrolls sent so far may have moved
    // the thumb. Once the thumb arrives under the pointer the part no longer matches the page area
    // pressed, and paging stops there.
    const ScrollLayout l = LayoutScrollBar(Length(r, vertical), Breadth(r, vertical), s.min, s.max, s.pos);
    return HitScrollBar(l, Length(r, vertical), vertical ? p.y - r.top : p.x - r.left);
}

void Repeat() {
    const HWND hwnd = g_track.hwnd;
    if (!hwnd || g_track.part == ScrollPart::Thumb) return;
    // Set again even when the pointer is off the part, so that scrolling resumes when it comes
    // back while the button is still down.
    SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
    // The scroll repeats only while the pointer stays on the part the press began on.
    if (PartUnderCursor() == g_track.part) SendScroll(hwnd, g_track.bar, CodeOf(g_track.part), 0);
}

// Follows a dragged thumb; presses on other parts ignore movement.
void TrackMove(int at) {
    if (g_track.part != ScrollPart::Thumb) return;
    const HWND hwnd = g_track.hwnd;
    const BarState& s = StateOf(hwnd, g_track.bar);
    const RECT r = BarRect(hwnd, g_track.bar);
    const bool vertical = Vertical(hwnd, g_track.bar);
    const int pos = ScrollPosAt(Length(r, vertical), Breadth(r, vertical), s.min, s.max, at - g_track.grab);
    // Small moves often map to the same position, and the receiver is told only when it changes.
    if (pos == g_track.thumb_pos) return;
    g_track.thumb_pos = pos;
    SendScroll(hwnd, g_track.bar, SB_THUMBTRACK, pos);
}

// Finishes a press: a thumb reports its final position first, and then SB_ENDSCROLL follows for
// every part.
void EndTrack() {
    const Tracking t = g_track;
    // Cleared before capture is released and messages are sent, so that anything painted or
    // handled meanwhile sees no press. The copy supplies the details still needed.
    g_track = Tracking{};
    KillTimer(t.hwnd, kRepeatTimer);
    ReleaseCapture();
    if (t.part == ScrollPart::Thumb) SendScroll(t.hwnd, t.bar, SB_THUMBPOSITION, t.thumb_pos);
    SendScroll(t.hwnd, t.bar, SB_ENDSCROLL, 0);
    // The receiver may have destroyed the window while handling the messages above.
    if (!IsWindow(t.hwnd)) return;
    if (t.bar == SB_CTL)
        InvalidateRect(t.hwnd, nullptr, FALSE);
    else
        PaintWindowBars(t.hwnd);
}

// Screen point to offset along a frame bar: with the window's top at 200 and the bar starting 1
// below it, a pointer at 250 gives 49. The result can be negative or past the end while the mouse
// is captured.
int AlongWindow(HWND hwnd, int bar, POINT screen) {
    RECT w;
    GetWindowRect(hwnd, &w);
    const RECT r = BarRect(hwnd, bar);
    return bar == SB_VERT ? screen.y - w.top - r.top : screen.x - w.left - r.left;
}

int AlongClient(HWND hwnd, int bar, POINT client) {
    // A control's bar fills its client area, so the client coordinate is already the offset.
    if (bar == SB_CTL) return Vertical(hwnd, bar) ? client.y : client.x;
    ClientToScreen(hwnd, &client);
    return AlongWindow(hwnd, bar, client);
}

// WM_NCHITTEST carries screen coordinates, so each bar's rectangle is moved there. HTNOWHERE tells
// ScrollBarMessage to ask DefWindowProc instead.
LRESULT HitTest(HWND hwnd, LPARAM lparam) {
    RECT w;
    GetWindowRect(hwnd, &w);
    const POINT p = PointOf(lparam);
    for (int bar : {SB_VERT, SB_HORZ}) {
        if (!WindowHasBar(hwnd, bar)) continue;
        RECT r = BarRect(hwnd, bar);
        OffsetRect(&r, w.left, w.top);
        if (PtInRect(&r, p)) return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    }
    return HTNOWHERE;
}

// The window manager keeps room for WS_VSCROLL and WS_HSCROLL bars; a hidden bar gives it back, and a
// 3-D field's sunken ring takes one pixel all round.
void CalcSize(HWND hwnd, LPARAM lparam) {
    auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam);
    // Must run after DefWindowProc, which has by then reduced this rectangle to the client area.
    // The message passes either a plain RECT or this structure, whose first member is the same
    // RECT, so the first entry is right for both.
    RECT& client = params->rgrc[0];
    const DWORD style = ControlStyle(hwnd);
    if ((style & WS_VSCROLL) && !StateOf(hwnd, SB_VERT).shown) client.right += GetSystemMetrics(SM_CXVSCROLL);
    if ((style & WS_HSCROLL) && !StateOf(hwnd, SB_HORZ).shown)
        client.bottom += GetSystemMetrics(SM_CYHSCROLL);
    // This is the second pixel that BorderOf counts for a 3-D window; the two must agree or the
    // bars would not meet the client area.
    if ((style & WS_BORDER) && ThreeD(hwnd)) InflateRect(&client, -1, -1);
    // In a window too small for its frame the client area becomes empty rather than turned inside
    // out.
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
}

// A 3-D field's frame: sunken, shadow and black above and left, light and grey below and right.
void PaintSunkenFrame(HWND hwnd) {
    if (!(ControlStyle(hwnd) & WS_BORDER) || !ThreeD(hwnd)) return;
    RECT w;
    GetWindowRect(hwnd, &w);
    const HDC dc = GetWindowDC(hwnd);
    RECT r{0, 0, w.right - w.left, w.bottom - w.top};
    Bevel(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    InflateRect(&r, -1, -1);
    Bevel(dc, r, COLOR_WINDOWFRAME, COLOR_BTNFACE);
    ReleaseDC(hwnd, dc);
}

// ---- the "scrollbar" control ----

LRESULT CALLBACK ScrollBarWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    // Starting from a fresh state and erasing it at WM_NCDESTROY keeps a reused window handle from
    // inheriting an old bar's range.
    case WM_NCCREATE: StateOf(hwnd, SB_CTL) = BarState{}; return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_NCDESTROY: Bars().erase({hwnd, SB_CTL}); return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_PAINT: PaintControl(hwnd); return 0;
    // Claims the background as erased, because PaintBar covers the bar itself and erasing first
    // would only make it flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick presses arrives as a double click; it
    // must start a press too, or fast clicking on an arrow would lose every other step.
    case WM_LBUTTONDBLCLK: BeginTrack(hwnd, SB_CTL, AlongClient(hwnd, SB_CTL, PointOf(lparam))); return 0;
    case WM_MOUSEMOVE:
        if (g_track.hwnd == hwnd) TrackMove(AlongClient(hwnd, SB_CTL, PointOf(lparam)));
        return 0;
    case WM_LBUTTONUP:
        if (g_track.hwnd == hwnd) EndTrack();
        return 0;
    case WM_TIMER:
        if (wparam == kRepeatTimer && g_track.hwnd == hwnd) Repeat();
        return 0;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

} // namespace

void RegisterScrollBarClass() {
    RegisterControlClass("ScrollBar", ScrollBarWndProc, CS_DBLCLKS);
}

// Returns true when the message is dealt with and *result holds the answer; on false the control's
// own procedure carries on with it.
bool ScrollBarMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    // Joining the set comes before the DefWindowProc calls below, so PaintFrameBars and
    // TrackFrameBar already leave this window alone.
    if (msg != WM_NCDESTROY) OwnBars().insert(hwnd);
    switch (msg) {
    case WM_NCCALCSIZE:
        *result = DefWindowProc(hwnd, msg, wparam, lparam);
        CalcSize(hwnd, lparam);
        return true;
    case WM_NCPAINT:
        *result = DefWindowProc(hwnd, msg, wparam, lparam);
        // Drawn after DefWindowProc has painted its frame, which would otherwise cover the sunken
        // edge and the bars.
        PaintSunkenFrame(hwnd);
        PaintWindowBars(hwnd);
        return true;
    case WM_NCHITTEST: {
        const LRESULT hit = HitTest(hwnd, lparam);
        *result = hit != HTNOWHERE ? hit : DefWindowProc(hwnd, msg, wparam, lparam);
        return true;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // Presses on other parts of the frame are left to the caller.
        if (wparam != HTVSCROLL && wparam != HTHSCROLL) return false;
        {
            const int bar = wparam == HTVSCROLL ? SB_VERT : SB_HORZ;
            BeginTrack(hwnd, bar, AlongWindow(hwnd, bar, PointOf(lparam)));
        }
        *result = 0;
        return true;
    case WM_MOUSEMOVE:
        if (g_track.hwnd != hwnd) return false;
        TrackMove(AlongClient(hwnd, g_track.bar, PointOf(lparam)));
        *result = 0;
        return true;
    case WM_LBUTTONUP:
        if (g_track.hwnd != hwnd) return false;
        EndTrack();
        *result = 0;
        return true;
    case WM_TIMER:
        if (wparam != kRepeatTimer) return false;
        // A tick without a press on this window stops the timer, which would otherwise keep
        // firing.
        if (g_track.hwnd == hwnd)
            Repeat();
        else
            KillTimer(hwnd, kRepeatTimer);
        *result = 0;
        return true;
    // Returns false so that the control still does its own cleaning up.
    case WM_NCDESTROY: ForgetWindowBars(hwnd); return false;
    default: return false;
    }
}

void PaintFrameBars(HWND hwnd, HDC window_dc) {
    if (!HasOwnBars(hwnd)) PaintBarsInto(hwnd, window_dc);
}

void TrackFrameBar(HWND hwnd, int bar, POINT screen) {
    if (HasOwnBars(hwnd) || !WindowHasBar(hwnd, bar)) return;
    BeginTrack(hwnd, bar, AlongWindow(hwnd, bar, screen));
    // Windows tracks a frame's bar in a loop of its own, so the window procedure never sees the mouse
    // of the press; everything else (painting, the scroll messages' effects) goes on meanwhile.
    MSG m;
    // BeginTrack may have refused the press, and then the loop does not run at all. Otherwise it
    // lasts until EndTrack or ForgetWindowBars clears the record.
    while (g_track.hwnd == hwnd) {
        // WM_QUIT ends the press and is posted again, so that the program's own message loop also
        // sees it and stops.
        if (!GetMessage(&m, 0, 0, 0)) {
            EndTrack();
            PostQuitMessage(static_cast<int>(m.wParam));
            return;
        }
        // The window is gone, so the press is dropped without sending it the closing messages.
        if (!IsWindow(hwnd)) {
            g_track = Tracking{};
            return;
        }
        if (m.message == WM_MOUSEMOVE && m.hwnd == hwnd) {
            TrackMove(AlongClient(hwnd, bar, PointOf(m.lParam)));
            continue;
        }
        // A release ends the press whichever window it is addressed to.
        if (m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP) {
            EndTrack();
            continue;
        }
        if (m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == kRepeatTimer) {
            Repeat();
            continue;
        }
        // Keys and remaining mouse messages are discarded during the press, so the program cannot
        // act on them halfway through a scroll.
        if ((m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ||
            (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST))
            continue;
        DispatchMessage(&m);
    }
}

// Drops everything kept for the window's frame bars without sending messages; a press in progress
// simply ends. A control's SB_CTL entry is erased by its own window procedure.
void ForgetWindowBars(HWND hwnd) {
    Bars().erase({hwnd, SB_VERT});
    Bars().erase({hwnd, SB_HORZ});
    OwnBars().erase(hwnd);
    if (g_track.hwnd == hwnd) g_track = Tracking{};
}

// A control is repainted later by WM_PAINT, while frame bars are painted immediately. A hidden
// window needs nothing now, as its frame is painted when it is shown.
void RepaintBar(HWND hwnd, int bar) {
    if (bar == SB_CTL || IsControl(hwnd))
        InvalidateRect(hwnd, nullptr, FALSE);
    else if (IsWindowVisible(hwnd))
        PaintWindowBars(hwnd);
}

} // namespace orv::stdctls

using namespace orv::stdctls;

namespace {
// For a scroll bar control the bar number passed in is ignored, and its single state is kept under
// SB_CTL.
int BarOf(HWND hwnd, int bar) {
    return IsControl(hwnd) ? SB_CTL : bar;
}

// A window whose frame bars are DefWindowProc's shows a bar by its style, as in Windows: the bar and the
// room it takes come and go with WS_VSCROLL / WS_HSCROLL.
bool FrameOwnsBars(HWND hwnd) {
    return !IsControl(hwnd) && !HasOwnBars(hwnd);
}

void SetFrameBarStyle(HWND hwnd, int bar, bool show) {
    const DWORD bits = bar == SB_VERT ? WS_VSCROLL : bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL | WS_HSCROLL;
    const DWORD style = ControlStyle(hwnd);
    const DWORD wanted = show ? style | bits : style & ~bits;
    // SetScrollRange comes here on each call, so an unchanged style returns before the costly
    // frame recalculation.
    if (wanted == style) return;
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    // SWP_FRAMECHANGED makes the window recompute its client area although neither size nor place
    // changes; the style alone would not do that.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
} // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (!IsWindow(hwnd)) return 0;
    bar = BarOf(hwnd, bar);
    BarState& s = StateOf(hwnd, bar);
    const int old = s.pos;
    // With a range of 0 to 10, a request for 15 stores 10. The test also keeps std::clamp from a
    // maximum below the minimum, for which its result is undefined.
    s.pos = s.max > s.min ? std::clamp(pos, s.min, s.max) : s.min;
    if (redraw && s.pos != old) RepaintBar(hwnd, bar);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    if (!IsWindow(hwnd)) return 0;
    return StateOf(hwnd, BarOf(hwnd, bar)).pos;
}

void SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw) {
    if (!IsWindow(hwnd)) return;
    bar = BarOf(hwnd, bar);
    BarState& s = StateOf(hwnd, bar);
    s.min = min_pos;
    s.max = max_pos;
    // A narrower range pulls the position in with it: at 80 in 0 to 100, a new range of 0 to 50
    // leaves 50.
    s.pos = s.max > s.min ? std::clamp(s.pos, s.min, s.max) : s.min;
    // Windows removes a window's bar whose range is empty and brings it back with a range.
    if (bar != SB_CTL && FrameOwnsBars(hwnd)) SetFrameBarStyle(hwnd, bar, s.max > s.min);
    if (redraw) RepaintBar(hwnd, bar);
}

// Either pointer may be null. A handle that is no window gives 0 and 0.
void GetScrollRange(HWND hwnd, int bar, LPINT min_pos, LPINT max_pos) {
    const BarState s = IsWindow(hwnd) ? StateOf(hwnd, BarOf(hwnd, bar)) : BarState{};
    if (min_pos) *min_pos = s.min;
    if (max_pos) *max_pos = s.max;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!IsWindow(hwnd)) return;
    if (IsControl(hwnd)) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    if (FrameOwnsBars(hwnd)) {
        SetFrameBarStyle(hwnd, bar, show != 0);
        return;
    }
    // A control that draws its own bars keeps its style bits; the flag hides the bar, and
    // WM_NCCALCSIZE then gives its room back through CalcSize.
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != b && bar != SB_BOTH) continue;
        StateOf(hwnd, b).shown = show != 0;
    }
    // The client area changes size with the bars.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
    if (!IsWindow(hwnd)) return FALSE;
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
        // For an ordinary window SB_BOTH selects the horizontal and the vertical bar, and any
        // other value just the bar it names.
        if (BarOf(hwnd, bar) != b && !(bar == SB_BOTH && b != SB_CTL)) continue;
        BarState& s = StateOf(hwnd, b);
        // Arrows already as asked change nothing, and Windows answers FALSE.
        if (s.disabled == arrows) continue;
        changed = true;
        s.disabled = arrows;
        RepaintBar(hwnd, b);
    }
    return changed ? TRUE : FALSE;
}
