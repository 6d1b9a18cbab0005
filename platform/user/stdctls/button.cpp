// The "button" class: push buttons (plain and default), check boxes, radio buttons, group boxes and
// owner-drawn buttons, as BS_ styles choose. A click is a press and a release inside the button, by
// mouse or Space; it checks auto check boxes and auto radio buttons (unchecking the rest of the
// group) and then tells the parent BN_CLICKED.
#include "user/dialogs/dialog_focus.h"
#include "user/dialogs/dialog_navigation.h"
#include "user/stdctls/control_common.h"
#include "user/stdctls/stdctls.h"

namespace orv::stdctls {

namespace {

// One of these exists per window, from WM_NCCREATE to WM_NCDESTROY. Mouse, Space and BM_SETSTATE
// all share `pushed`, so it says only how the button looks; `tracking` and `space_down` record
// which input began a press, and a release without its own mark is ignored.
struct ButtonState {
    UINT check = BST_UNCHECKED; // check boxes and radio buttons: BST_UNCHECKED, CHECKED or INDETERMINATE
    bool pushed = false;        // drawn pressed: mouse down inside, Space held, or BM_SETSTATE
    bool focus = false;         // has the keyboard focus (a focus rectangle shows)
    bool tracking = false;      // the left button went down here and the button holds the capture
    bool space_down = false;    // Space went down and has not come up
    HFONT font = 0;             // WM_SETFONT's font; 0 = the system font
};

// The handlers below dereference get() without a test, because ButtonWndProc passes every message
// of a window that has no entry to DefWindowProc first.
StateTable<ButtonState> g_states;

constexpr int kBoxSize = 13; // check box and radio button square

// The low four bits hold one type number, not separate flags, so types are compared with == and
// never tested bit by bit. A style of 0x23 is BS_LEFTTEXT (0x20) with type 3, BS_AUTOCHECKBOX.
UINT TypeOf(HWND hwnd) {
    return ControlStyle(hwnd) & 0x0F;
}
bool IsCheckType(UINT t) {
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool IsRadioType(UINT t) {
    return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

// The drawing waits for the next WM_PAINT, so several changes in a row cost one paint. No erase is
// asked for, since WM_ERASEBKGND draws nothing here.
void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- owner draw ----

void SendDrawItem(HWND hwnd, HDC dc, UINT action) {
    const ButtonState& s = *g_states.get(hwnd);
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = action;
    // The flags are read from the state at this moment, so a caller must store the new press or
    // focus before it asks for the drawing.
    dis.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focus ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    GetClientRect(hwnd, &dis.rcItem);
    // The message is sent, not posted: the parent has finished drawing before `dis` goes out of
    // scope and before the caller gives the DC back.
    SendMessage(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// An owner-drawn button redraws at once for a change of its press or focus, as Windows asks it to.
void OwnerDrawChange(HWND hwnd, UINT action) {
    if (TypeOf(hwnd) != BS_OWNERDRAW) return Redraw(hwnd);
    const HDC dc = GetDC(hwnd);
    SendDrawItem(hwnd, dc, action);
    ReleaseDC(hwnd, dc);
}

// ---- drawing ----

void PaintPush(HWND hwnd, HDC dc, const ButtonState& s, const RECT& client, HBRUSH parent_brush) {
    const bool is_default = TypeOf(hwnd) == BS_DEFPUSHBUTTON;
    RECT r = client;
    FillColor(dc, r, COLOR_BTNFACE);
    // The black frame has its corners cut, so the parent's ground shows there.
    const int w = r.right - r.left, h = r.bottom - r.top;
    // With less than two pixels either way, opposite edges of the frame would fall on each other.
    if (w < 2 || h < 2) return;
    // Each edge stops one pixel short of the corners. On a button 75 pixels wide the top line
    // covers x = 1 to 73, as a RECT's right side is exclusive.
    FillColor(dc, RECT{r.left + 1, r.top, r.right - 1, r.top + 1}, COLOR_WINDOWFRAME);
    FillColor(dc, RECT{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, COLOR_WINDOWFRAME);
    FillColor(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, COLOR_WINDOWFRAME);
    FillColor(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, COLOR_WINDOWFRAME);
    // The face fill above covered the corners too, so they are painted over with the parent's
    // brush.
    for (const RECT& c :
         {RECT{r.left, r.top, r.left + 1, r.top + 1}, RECT{r.right - 1, r.top, r.right, r.top + 1},
          RECT{r.left, r.bottom - 1, r.left + 1, r.bottom},
          RECT{r.right - 1, r.bottom - 1, r.right, r.bottom}})
        FillRect(dc, &c, parent_brush);
    InflateRect(&r, -1, -1);
    // The default button gets a second black ring, and `r` shrinks again so that the relief below
    // starts inside it.
    if (is_default) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    if (s.pushed) {
        FillColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, COLOR_BTNSHADOW);
        FillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, COLOR_BTNSHADOW);
    } else {
        // The order matters: the two-pixel shadows overwrite the ends of the outer highlight
        // lines, and the inner highlight is then drawn short of the shadows so that it does not
        // cut into them.
        FillColor(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
        FillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
        FillColor(dc, RECT{r.left, r.bottom - 2, r.right, r.bottom}, COLOR_BTNSHADOW);
        FillColor(dc, RECT{r.right - 2, r.top, r.right, r.bottom}, COLOR_BTNSHADOW);
        FillColor(dc, RECT{r.left + 1, r.top + 1, r.right - 2, r.top + 2}, COLOR_BTNHIGHLIGHT);
        FillColor(dc, RECT{r.left + 1, r.top + 1, r.left + 2, r.bottom - 2}, COLOR_BTNHIGHLIGHT);
    }
    const std::string text = WindowText(hwnd);
    // The label is centred in the whole client area, not in `r`, so it does not move when the
    // button becomes the default one.
    RECT tr = client;
    if (s.pushed) OffsetRect(&tr, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawLabel(dc, text.c_str(), tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE, IsWindowEnabled(hwnd));
    if (s.focus && !text.empty()) {
        const SIZE sz = MeasureLabel(dc, text.c_str(), DT_SINGLELINE, 0);
        const int cx = (tr.left + tr.right) / 2, cy = (tr.top + tr.bottom) / 2;
        // The rectangle leaves two pixels beside the text and one above and below. For a 75 by 23
        // button with text of 30 by 13, cx is 37 and cy is 11, which gives 20, 4, 54, 19. The far
        // sides are start plus size, so an odd height such as 13 loses no pixel to the halving.
        RECT f{cx - sz.cx / 2 - 2, cy - sz.cy / 2 - 1, cx - sz.cx / 2 + sz.cx + 2,
               cy - sz.cy / 2 + sz.cy + 1};
        // A long label would otherwise put the focus rectangle over the frame. DrawFocusRect
        // inverts pixels, so it relies on the face having been filled afresh in this same paint.
        IntersectRect(&f, &f, &r);
        DrawFocusRect(dc, &f);
    }
}

// With the 3-D look `box` is the whole 13-pixel square; without it, only the 11 pixels inside the
// frame. The offsets below are measured from those different origins.
void PaintCheckMark(HDC dc, const RECT& box, bool threed, int color) {
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(color));
    const HGDIOBJ old = SelectObject(dc, pen);
    if (threed) {
        // A tick, three pixels thick.
        for (int d = 0; d < 3; ++d) {
            // LineTo leaves out its end point, so a stroke in a box at 0, 0 runs from 3, 5 down to
            // 5, 7 and up to 9, 3. The three passes reach down to row 9, still within the bevels.
            MoveTo(dc, box.left + 3, box.top + 5 + d);
            LineTo(dc, box.left + 5, box.top + 7 + d);
            LineTo(dc, box.left + 10, box.top + 2 + d);
        }
    } else {
        // In an 11-pixel square at 0, 0 the first line covers 1, 1 to 9, 9 and the second 9, 1 to
        // 1, 9. The different offsets make up for the end point LineTo omits, so the cross is
        // symmetric about 5, 5.
        MoveTo(dc, box.left + 1, box.top + 1);
        LineTo(dc, box.right - 1, box.bottom - 1);
        MoveTo(dc, box.right - 2, box.top + 1);
        LineTo(dc, box.left, box.bottom - 1);
    }
    // A pen must not be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void PaintBox(HWND hwnd, HDC dc, const ButtonState& s, const RECT& box, bool radio) {
    const bool threed = ThreeD(hwnd);
    // A held button shows its press by taking the face colour inside; the mark itself does not
    // change until the click.
    const int inside = s.pushed ? COLOR_BTNFACE : COLOR_WINDOW;
    if (radio) {
        const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(threed ? COLOR_BTNSHADOW : COLOR_WINDOWFRAME));
        const HGDIOBJ old_pen = SelectObject(dc, pen);
        const HGDIOBJ old_brush = SelectObject(dc, GetSysColorBrush(inside));
        Ellipse(dc, box.left, box.top, box.right - 1, box.bottom - 1);
        // Only BST_CHECKED draws the dot. SetCheck also lets a radio button hold
        // BST_INDETERMINATE, which looks the same as unchecked.
        if (s.check == BST_CHECKED) {
            SelectObject(dc, GetSysColorBrush(COLOR_WINDOWTEXT));
            SelectObject(dc, GetStockObject(NULL_PEN));
            Ellipse(dc, box.left + 3, box.top + 3, box.right - 3, box.bottom - 3);
        }
        // `old_brush` and `old_pen` came from the first selections, so they restore the DC whether
        // or not the dot replaced the brush and pen in between.
        SelectObject(dc, old_brush);
        SelectObject(dc, old_pen);
        DeleteObject(pen);
        return;
    }
    RECT inner = box;
    // The two bevels take two pixels from each side, leaving 9 of the 13; the plain frame takes
    // one and leaves 11.
    if (threed) {
        Bevel(dc, inner, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        InflateRect(&inner, -1, -1);
        Bevel(dc, inner, COLOR_WINDOWFRAME, COLOR_BTNFACE);
        InflateRect(&inner, -1, -1);
    } else {
        FrameRect(dc, &inner, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&inner, -1, -1);
    }
    // The third state keeps the face colour even when not pressed, and its mark is in the shadow
    // colour, which tells it from a full check.
    FillColor(dc, inner, s.check == BST_INDETERMINATE ? COLOR_BTNFACE : inside);
    if (s.check != BST_UNCHECKED)
        PaintCheckMark(dc, threed ? box : inner, threed,
                       s.check == BST_INDETERMINATE ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
}

void PaintCheckOrRadio(HWND hwnd, HDC dc, const ButtonState& s, const RECT& client, HBRUSH brush) {
    // The ground has to be laid here, over the whole client area, because nothing was erased
    // before the paint.
    FillRect(dc, &client, brush);
    const bool left_text = (ControlStyle(hwnd) & BS_LEFTTEXT) != 0;
    const int mid = (client.top + client.bottom) / 2;
    const int box_left = left_text ? client.right - kBoxSize : client.left;
    // The bottom is the top plus kBoxSize, so the square stays 13 high despite the halving: in a
    // client area 20 high, mid is 10 and the box runs from 4 to 17.
    const RECT box{box_left, mid - kBoxSize / 2, box_left + kBoxSize, mid - kBoxSize / 2 + kBoxSize};
    PaintBox(hwnd, dc, s, box, IsRadioType(TypeOf(hwnd)));
    RECT tr = client;
    if (left_text)
        tr.right = box.left - 4;
    else
        tr.left = box.right + 4;
    const std::string text = WindowText(hwnd);
    DrawLabel(dc, text.c_str(), tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE, IsWindowEnabled(hwnd));
    if (s.focus && !text.empty()) {
        const SIZE sz = MeasureLabel(dc, text.c_str(), DT_SINGLELINE, 0);
        RECT f{tr.left - 1, mid - sz.cy / 2 - 1, tr.left + sz.cx + 1, mid - sz.cy / 2 + sz.cy + 1};
        IntersectRect(&f, &f, &client);
        DrawFocusRect(dc, &f);
    }
}

// Only the frame and the label are drawn. The area inside is not filled, so what it shows is left
// as it was.
void PaintGroup(HWND hwnd, HDC dc, const RECT& client) {
    const std::string text = WindowText(hwnd);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    RECT frame = client;
    // The top line runs through the middle of the label: with a font 16 high it lies 8 pixels
    // down, while the label starts at the top of the client area.
    frame.top += tm.tmHeight / 2;
    if (ThreeD(hwnd)) {
        // An etched line: shadow, with a highlight one pixel inside.
        RECT outer = frame;
        // The shadow frame gives up its last column and row, so that the highlight, shifted by one
        // pixel, still fits in the client area.
        outer.right -= 1;
        outer.bottom -= 1;
        FrameRect(dc, &outer, GetSysColorBrush(COLOR_BTNSHADOW));
        RECT inner{frame.left + 1, frame.top + 1, frame.right, frame.bottom};
        Bevel(dc, inner, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT);
        FillColor(dc, RECT{inner.left, inner.top, inner.right - 2, inner.top + 1}, COLOR_BTNHIGHLIGHT);
    } else {
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    }
    if (text.empty()) return;
    const SIZE sz = MeasureLabel(dc, text.c_str(), DT_SINGLELINE, 0);
    // The gap in the line is the text plus two pixels on each side: text 40 wide clears x = 8 to
    // 52 and is written from 10. It must be cleared after the frame is drawn, or the line would
    // cross the label.
    RECT tr{client.left + 8, client.top, client.left + 8 + sz.cx + 4, client.top + tm.tmHeight};
    if (tr.right > client.right) tr.right = client.right;
    // The label stands on the ground colour, interrupting the frame line.
    ExtTextOut(dc, 0, 0, ETO_OPAQUE, &tr, "", 0, nullptr);
    OffsetRect(&tr, 2, 0);
    DrawLabel(dc, text.c_str(), tr, DT_LEFT | DT_TOP | DT_SINGLELINE, IsWindowEnabled(hwnd));
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    ButtonState& s = *g_states.get(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    // The font is selected before any branch, as the painters below measure text with it and an
    // owner-drawn button's parent receives this same DC.
    const HGDIOBJ old_font = SelectObject(dc, ControlFont(s.font));
    const HBRUSH brush = ControlBrush(hwnd, dc, CTLCOLOR_BTN);
    const UINT type = TypeOf(hwnd);
    // The last branch also takes every type not named before it, so an unknown type number is
    // drawn as a push button.
    if (type == BS_OWNERDRAW)
        SendDrawItem(hwnd, dc, ODA_DRAWENTIRE);
    else if (type == BS_GROUPBOX)
        PaintGroup(hwnd, dc, client);
    else if (IsCheckType(type) || IsRadioType(type))
        PaintCheckOrRadio(hwnd, dc, s, client, brush);
    else
        PaintPush(hwnd, dc, s, client, brush);
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

// ---- behaviour ----

void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
    // Mouse moves call this for each step, so an unchanged state returns early and an owner-drawn
    // button's parent gets ODA_SELECT only for real changes.
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    OwnerDrawChange(hwnd, ODA_SELECT);
}

// The walk starts after `hwnd` and follows the group round until it comes back to `hwnd` or finds
// no further control.
void UncheckGroupSiblings(HWND hwnd) {
    const HWND parent = GetParent(hwnd);
    for (HWND other = GetNextDlgGroupItem(parent, hwnd, FALSE); other && other != hwnd;
         other = GetNextDlgGroupItem(parent, other, FALSE)) {
        // The low style bits mean something else in other window classes, so the control must
        // first say that it is a radio button before its type is compared. Radio buttons of the
        // non-automatic type are left alone.
        if ((SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
            TypeOf(other) == BS_AUTORADIOBUTTON)
            SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void Click(HWND hwnd) {
    const UINT type = TypeOf(hwnd);
    ButtonState& s = *g_states.get(hwnd);
    // An auto check box in any state but unchecked becomes unchecked. The three-state type cycles
    // 0, 1, 2 and back to 0. Changes go through BM_SETCHECK, so a subclassed window procedure sees
    // them too.
    if (type == BS_AUTOCHECKBOX)
        SendMessage(hwnd, BM_SETCHECK, s.check ? BST_UNCHECKED : BST_CHECKED, 0);
    else if (type == BS_AUTO3STATE)
        SendMessage(hwnd, BM_SETCHECK, (s.check + 1) % 3, 0);
    else if (type == BS_AUTORADIOBUTTON) {
        // The others are cleared first, so the group does not pass through a moment with two
        // checked buttons.
        UncheckGroupSiblings(hwnd);
        SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    }
    // The notice comes last so that the parent already reads the new check. The parent may destroy
    // the button in response, so neither this function nor its callers may use the state after it.
    NotifyParent(hwnd, BN_CLICKED);
}

void MouseDown(HWND hwnd, ButtonState& s, bool double_click) {
    const UINT type = TypeOf(hwnd);
    // The first click of the pair has already run its course through MouseUp. Other types take the
    // second press as an ordinary one, so fast clicking on a check box toggles it each time.
    if (double_click && (IsRadioType(type) || type == BS_OWNERDRAW)) {
        NotifyParent(hwnd, BN_DOUBLECLICKED);
        return;
    }
    if (GetFocus() != hwnd) SetFocus(hwnd);
    // The focus change may have destroyed or disabled the button.
    if (!IsWindow(hwnd) || !IsWindowEnabled(hwnd)) return;
    // With the capture, moves and the release still arrive when the pointer has left the button,
    // which MouseMove and MouseUp depend on.
    SetCapture(hwnd);
    s.tracking = true;
    SetPushed(hwnd, s, true);
}

void MouseMove(HWND hwnd, ButtonState& s, LPARAM lparam) {
    if (!s.tracking) return;
    RECT client;
    GetClientRect(hwnd, &client);
    // Dragging out raises the button and dragging back presses it again. PtInRect excludes the
    // right and bottom sides: with a width of 75, x = 74 is inside and 75 is not.
    SetPushed(hwnd, s, PtInRect(&client, PointOf(lparam)) != 0);
}

void MouseUp(HWND hwnd, ButtonState& s) {
    if (!s.tracking) return;
    s.tracking = false;
    // SetPushed clears the flag next, so it is kept here: it tells whether the pointer was still
    // inside at the release.
    const bool clicked = s.pushed;
    SetPushed(hwnd, s, false);
    // The capture is given up before Click, as the parent may open a dialog in answer to
    // BN_CLICKED and that dialog needs the mouse.
    ReleaseCapture();
    if (clicked) Click(hwnd);
}

void KeyDown(HWND hwnd, ButtonState& s, WPARAM key) {
    // A held key repeats WM_KEYDOWN; `space_down` lets only the first one through.
    if (key != VK_SPACE || s.space_down) return;
    s.space_down = true;
    SetPushed(hwnd, s, true);
}

void KeyUp(HWND hwnd, ButtonState& s, WPARAM key) {
    // A Space that went down in another control, or whose press was cancelled by FocusChange,
    // comes up here without a click.
    if (key != VK_SPACE || !s.space_down) return;
    s.space_down = false;
    SetPushed(hwnd, s, false);
    Click(hwnd);
}

void FocusChange(HWND hwnd, ButtonState& s, bool gained) {
    // Stored before anything is drawn, so the ODA_SELECT drawing that a cancelled press may cause
    // already carries the new focus flag.
    s.focus = gained;
    if (!gained) {
        // Losing the focus cancels a press without clicking.
        s.space_down = false;
        if (s.tracking) {
            s.tracking = false;
            ReleaseCapture();
        }
        SetPushed(hwnd, s, false);
    }
    OwnerDrawChange(hwnd, ODA_FOCUS);
    if (gained) orv::dialog::ControlFocused(hwnd);
}

LRESULT DialogCode(HWND hwnd) {
    const UINT type = TypeOf(hwnd);
    // A group box answers as static text because it takes no input. The radio answer below is also
    // what UncheckGroupSiblings looks for.
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    if (IsRadioType(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON;
}

// This changes one button only: it neither clears the rest of the group nor tells the parent, both
// of which belong to Click. Push buttons, group boxes and owner-drawn buttons ignore it.
LRESULT SetCheck(HWND hwnd, ButtonState& s, WPARAM check) {
    const UINT type = TypeOf(hwnd);
    if (!IsCheckType(type) && !IsRadioType(type)) return 0;
    // Values beyond the three states count as checked, so 5 is stored as 1. GetState relies on the
    // stored value staying within two bits.
    const UINT value = check > 2 ? BST_CHECKED : check;
    if (value != s.check) {
        s.check = value;
        Redraw(hwnd);
    }
    return 0;
}

LRESULT SetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    const DWORD old = ControlStyle(hwnd);
    // Only the low word, which holds the BS_ bits, is replaced; visibility, tab stop and the other
    // WS_ bits stay. Style 0 sent to a button with 0x50010001 gives 0x50010000, a default button
    // made plain.
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>((old & 0xFFFF0000u) | (style & 0xFFFFu)));
    if (redraw) Redraw(hwnd);
    return 0;
}

LRESULT GetState(const ButtonState& s) {
    // The parts do not overlap: the check takes 0 to 2, BST_PUSHED is 4 and BST_FOCUS is 8, so a
    // checked box with the focus gives 9.
    return static_cast<LRESULT>(s.check | (s.pushed ? BST_PUSHED : 0) | (s.focus ? BST_FOCUS : 0));
}

LRESULT CALLBACK ButtonWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCCREATE) {
        g_states.make(hwnd);
        // The cursor belongs to the class, not to the window, so the first button created sets it
        // for all of them and later ones find it there.
        if (!GetClassWord(hwnd, GCW_HCURSOR)) SetClassWord(hwnd, GCW_HCURSOR, LoadCursor(0, IDC_ARROW));
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    ButtonState* s = g_states.get(hwnd);
    // Some messages, such as WM_GETMINMAXINFO, reach a window before WM_NCCREATE has made its
    // state.
    if (!s) return DefWindowProc(hwnd, msg, wparam, lparam);
    switch (msg) {
    case WM_NCDESTROY:
        // From here on `s` points to a dropped entry and must not be used.
        g_states.drop(hwnd);
        SetThreeD(hwnd, false);
        return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_NCHITTEST:
        // A group box encloses other controls, so it lets the mouse through to the windows beneath
        // it.
        if (TypeOf(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
        return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_GETDLGCODE: return DialogCode(hwnd);
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETTEXT: {
        // The default handling stores the text, which has to happen before the redraw reads it.
        const LRESULT r = DefWindowProc(hwnd, msg, wparam, lparam);
        Redraw(hwnd);
        return r;
    }
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wparam);
        if (lparam) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return s->font;
    case WM_SETFOCUS: FocusChange(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: FocusChange(hwnd, *s, false); return 0;
    case WM_LBUTTONDOWN: MouseDown(hwnd, *s, false); return 0;
    case WM_LBUTTONDBLCLK: MouseDown(hwnd, *s, true); return 0;
    case WM_MOUSEMOVE: MouseMove(hwnd, *s, lparam); return 0;
    case WM_LBUTTONUP: MouseUp(hwnd, *s); return 0;
    case WM_KEYDOWN: KeyDown(hwnd, *s, wparam); return 0;
    case WM_KEYUP: KeyUp(hwnd, *s, wparam); return 0;
    case WM_SYSKEYUP:
    case WM_SYSKEYDOWN: return DefWindowProc(hwnd, msg, wparam, lparam);
    case BM_GETCHECK: return (IsCheckType(TypeOf(hwnd)) || IsRadioType(TypeOf(hwnd))) ? s->check : 0;
    case BM_SETCHECK: return SetCheck(hwnd, *s, wparam);
    case BM_GETSTATE: return GetState(*s);
    // This changes the look only: no capture, no check and no notice to the parent.
    case BM_SETSTATE: SetPushed(hwnd, *s, wparam != 0); return 0;
    case BM_SETSTYLE: return SetStyle(hwnd, wparam, lparam);
    // The click takes effect at once, without showing a press or moving the focus.
    case BM_CLICK: Click(hwnd); return 0;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

} // namespace

void RegisterButtonClass() {
    // Without CS_DBLCLKS the second press would arrive as a plain WM_LBUTTONDOWN, and
    // BN_DOUBLECLICKED would never be sent.
    RegisterControlClass("Button", ButtonWndProc, CS_DBLCLKS);
}

} // namespace orv::stdctls
