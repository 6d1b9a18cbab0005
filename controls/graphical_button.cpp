// "GPBClass": a push button showing a bitmap. The control is a container around an owner-drawn
// "button" of its own size, which does the pressing, focus and keyboard work; the container draws that
// button's face from the bitmap its window text names and reports each press to its own parent as a
// click of its own.
#include <cstring>

#include "library.h"
#include "orvctls.h"

namespace orvctls {

namespace {

constexpr int kChildId = 1;
constexpr int kSavedProcOffset = 0;  // 32 bits: the child button's own procedure (GWL_WNDPROC)
constexpr int kSubclassedOffset = 4; // 16 bits: 1 when the child runs the creator's procedure
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

HWND ChildOf(HWND hwnd) {
    return GetDlgItem(hwnd, kChildId);
}

HBITMAP LoadPicture(HWND hwnd) {
    GetWindowText(hwnd, g_text, kTextBufferSize);
    return LoadBitmap(InstanceOf(hwnd), g_text);
}

LRESULT Create(HWND hwnd, const CREATESTRUCT& cs) {
    // A name that is no bitmap of the module leaves an empty control.
    SIZE size{0, 0};
    if (const HBITMAP picture = LoadPicture(hwnd)) {
        BITMAP info{};
        GetObject(picture, sizeof info, &info);
        size = SIZE{info.bmWidth, info.bmHeight};
        DeleteObject(picture);
    }
    MoveWindow(hwnd, cs.x, cs.y, size.cx, size.cy, FALSE);

    const HWND child =
        CreateWindow("button", "", WS_CHILD | WS_VISIBLE | WS_BORDER | BS_OWNERDRAW, 0, 0, size.cx, size.cy,
                     hwnd, static_cast<HMENU>(kChildId), InstanceOf(hwnd), nullptr);
    if (cs.lpCreateParams && child) {
        // A procedure's GWL_WNDPROC value fits the 32 bits, as a far pointer does in the 16-bit API.
        SetWindowLong(hwnd, kSavedProcOffset, GetWindowLong(child, GWL_WNDPROC));
        const FARPROC instance =
            MakeProcInstance(reinterpret_cast<FARPROC>(cs.lpCreateParams), InstanceOf(hwnd));
        SetWindowLong(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(instance));
        SetWindowWord(hwnd, kSubclassedOffset, 1);
    } else {
        SetWindowWord(hwnd, kSubclassedOffset, 0);
    }
    return 0;
}

void Destroy(HWND hwnd) {
    if (GetWindowWord(hwnd, kSubclassedOffset) != 1) return;
    const HWND child = ChildOf(hwnd);
    const auto instance = reinterpret_cast<FARPROC>(GetWindowLong(child, GWL_WNDPROC));
    DestroyWindow(child);
    FreeProcInstance(instance);
}

void FillWith(HDC dc, const RECT& r, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The face: the picture raised (highlight left and top, shadow right and bottom) or sunken (shadow
// left and top, picture two pixels down and right), and a black frame while focused. With a face colour
// other than the pictures' light grey, the grey of the picture gives way to the face colour.
void DrawFace(HWND hwnd, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    RECT r;
    GetClientRect(hwnd, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const bool pressed = item.itemState == (ODS_SELECTED | ODS_FOCUS);
    const bool focused = item.itemState == ODS_FOCUS;

    const HBITMAP picture = LoadPicture(hwnd);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Without its picture (a name the module lacks) the face is plain.
    const bool grey_face = face == kLightGrey && picture;
    HDC memory = 0;
    HGDIOBJ old_bitmap = 0;
    if (grey_face) {
        memory = CreateCompatibleDC(dc);
        old_bitmap = SelectObject(memory, picture);
    } else {
        FillWith(dc, r, face);
    }

    const HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    const HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
    const auto fill = [dc](int left, int top, int right, int bottom, HBRUSH brush) {
        const RECT band{left, top, right, bottom};
        FillRect(dc, &band, brush);
    };
    if (pressed) {
        if (grey_face)
            BitBlt(dc, 2, 2, w - 2, h - 2, memory, 0, 0, SRCCOPY);
        else if (picture)
            DRAWTRANSPARENTBITMAP(dc, picture, 2, 2, kLightGrey);
        fill(r.left, r.top, r.left + 2, r.bottom, shadow);
        fill(r.left, r.top, r.right, r.top + 2, shadow);
    } else {
        if (grey_face)
            BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
        else if (picture)
            DRAWTRANSPARENTBITMAP(dc, picture, 0, 0, kLightGrey);
        fill(r.right - 4, r.top, r.right, r.bottom, shadow);
        fill(r.left, r.bottom - 4, r.right, r.bottom, shadow);
        fill(r.left, r.top, r.left + 2, r.bottom - 3, highlight);
        fill(r.left, r.top, r.right - 3, r.top + 2, highlight);
    }

    if (memory) {
        SelectObject(memory, old_bitmap);
        DeleteDC(memory);
    }
    DeleteObject(shadow);
    DeleteObject(highlight);
    if (picture) DeleteObject(picture);

    if (focused) {
        const RECT frame{r.left, r.top, r.right - 2, r.bottom - 2};
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
}

void SetText(HWND hwnd, LPCSTR text) {
    GetWindowText(hwnd, g_text, kTextBufferSize);
    if (std::strcmp(g_text, text ? text : "") == 0) return;
    // The face is the child's to paint: it repaints with the new picture.
    InvalidateRect(hwnd, nullptr, FALSE);
    if (const HWND child = ChildOf(hwnd)) InvalidateRect(child, nullptr, FALSE);
}

void Command(HWND hwnd, LPARAM lparam) {
    const HWND child = ChildOf(hwnd);
    if (child && LOWORD(lparam) == child && HIWORD(lparam) == BN_DOUBLECLICKED) {
        // The second press of a double click becomes a press of its own, so it clicks once more.
        SendMessage(child, WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));
        return;
    }
    SendMessage(GetParent(hwnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELPARAM(hwnd, 0));
}

} // namespace

} // namespace orvctls

using namespace orvctls;

HWND GPBCreate(int x, int y, LPCSTR bitmap_name, HWND parent, int id, WNDPROC subclass) {
    return CreateWindow("GPBClass", bitmap_name, WS_CHILD | WS_VISIBLE, x, y, 1, 1, parent,
                        static_cast<HMENU>(id), InstanceOf(parent), reinterpret_cast<void*>(subclass));
}

LRESULT GPBWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE:
        Create(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lparam));
        return DefWindowProc(hwnd, message, wparam, lparam);
    case WM_DESTROY: Destroy(hwnd); return 0;
    case WM_SETFOCUS: SetFocus(ChildOf(hwnd)); return 0;
    case WM_SETTEXT:
        SetText(hwnd, reinterpret_cast<LPCSTR>(lparam));
        return DefWindowProc(hwnd, message, wparam, lparam);
    case WM_DRAWITEM: DrawFace(hwnd, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return 0;
    case WM_COMMAND: Command(hwnd, lparam); return 0;
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}
