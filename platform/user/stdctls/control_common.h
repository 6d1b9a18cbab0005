// What every standard control shares: its private state kept beside its handle, the notifications
// it sends its parent, the colours its parent chooses through WM_CTLCOLOR, its font, the 3-D look
// flag that the 3-D controls library sets, and the drawing primitives of the Windows 3.1 look.
#pragma once

#include "windows.h"

#include <map>
#include <memory>
#include <string>

namespace orv::stdctls {

// The private states of one control class, one per window, made at WM_NCCREATE and dropped at
// WM_NCDESTROY. A stale handle finds nothing.
template <typename State> class StateTable {
public:
    State* get(HWND hwnd) {
        const auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : it->second.get();
    }
    State& make(HWND hwnd) {
        auto& slot = states_[hwnd];
        slot = std::make_unique<State>();
        return *slot;
    }
    void drop(HWND hwnd) { states_.erase(hwnd); }

private:
    std::map<HWND, std::unique_ptr<State>> states_;
};

// Registers a platform class (global, usable by every module) once.
void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, HCURSOR cursor = 0, int background = 0);

// WM_COMMAND to the parent: wParam = the control's id, lParam = MAKELONG(control, code).
void NotifyParent(HWND control, UINT code);
DWORD ControlStyle(HWND control);

// Asks the parent for the control's colours (WM_CTLCOLOR with the DC and kind); answers its brush,
// after setting the DC's text and background colours. With no answer, Windows' defaults for the kind.
HBRUSH ControlBrush(HWND control, HDC dc, UINT ctlcolor);

// The font a control draws with: the one WM_SETFONT gave it, else the system font.
HFONT ControlFont(HFONT set);
// The cell height (tmHeight, at least 1) of that font as the control's DC shows it.
int FontHeight(HWND control, HFONT set);

// The 3-D look of one control (set by the 3-D controls library): check boxes and radio buttons are
// drawn sunken, and the field gets its sunken frame.
void SetThreeD(HWND control, bool on);
bool ThreeD(HWND control);

// --- drawing ---
void FillColor(HDC dc, const RECT& r, int sys_color);
void FillColorRef(HDC dc, const RECT& r, COLORREF color);
// A frame of width 1 whose top and left take one colour and bottom and right another.
void Bevel(HDC dc, const RECT& r, int top_left_color, int bottom_right_color);
// The text of a control with its "&" mnemonic underlined, clipped to r; greyed when disabled.
void DrawLabel(HDC dc, LPCSTR text, RECT r, UINT format, bool enabled);
// The width and height of a label's text as DrawLabel draws it.
SIZE MeasureLabel(HDC dc, LPCSTR text, UINT format, int width);
// The control's window text.
std::string WindowText(HWND hwnd);
// Signed 16-bit halves of lParam, as mouse messages carry them.
POINT PointOf(LPARAM lparam);

} // namespace orv::stdctls
