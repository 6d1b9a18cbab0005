// The edit control's state and its view: where the text stands in the window, the scrolling that keeps
// the caret in sight, the vertical scroll bar, and the drawing. edit.cpp turns input and requests
// into changes of the state; this half shows it.
#pragma once

#include "user/stdctls/control_common.h"
#include "user/stdctls/edit_text.h"

#include <optional>
#include <string_view>

namespace orv::stdctls::edit {

constexpr int kMargin = 1; // pixels between the client edge and the text

struct EditState {
    std::optional<EditText> text; // characters, selection, undo and display lines (made at WM_NCCREATE)
    HFONT font = 0;               // WM_SETFONT's font; 0 = the system font
    HDC measure_dc = 0;           // a memory DC holding the font, for measuring text
    int line_height = 16;         // pixels per display line
    bool focus = false;           // has the keyboard focus and the caret
    bool selecting = false;       // the left button is down and drags the selection
    int first_line = 0;           // multi-line: the display line at the top
    int scroll_x = 0;             // pixels the text is scrolled to the left
    int goal_x = -1;              // Up/Down keep this x; -1 = take the caret's
    bool creating = true;         // WM_CREATE has not finished: changes tell the parent nothing
};

inline DWORD Style(HWND hwnd) {
    return ControlStyle(hwnd);
}
inline bool Multi(HWND hwnd) {
    return (Style(hwnd) & ES_MULTILINE) != 0;
}
inline bool ReadOnly(HWND hwnd) {
    return (Style(hwnd) & ES_READONLY) != 0;
}

// The rectangle the text is laid out in (a single line stands in the middle of the field).
RECT FormatRect(HWND hwnd, const EditState& s);
int VisibleLines(HWND hwnd, const EditState& s);
// Pixel width of text in the field's font.
int Measure(const EditState& s, std::string_view text);
// Lays the text out again for the field's width (multi-line fields wrap unless they scroll sideways).
void Relayout(HWND hwnd, EditState& s);
void ApplyFont(HWND hwnd, EditState& s, HFONT font);
void UpdateScrollBar(HWND hwnd, const EditState& s);
void PlaceCaret(HWND hwnd, const EditState& s);
// Scrolls so that the caret shows; answers whether anything moved.
bool ScrollToCaret(HWND hwnd, EditState& s);
// After any change: scroll (when asked) to the caret, set the bar, repaint, move the caret.
void Refresh(HWND hwnd, EditState& s, bool scroll);
// The text position under a client point.
std::size_t PosAt(HWND hwnd, const EditState& s, POINT p);
void Paint(HWND hwnd, EditState& s);

} // namespace orv::stdctls::edit
