// The "edit" class: a single-line field (scrolling sideways with ES_AUTOHSCROLL, else holding only
// what fits) or a multi-line field (word-wrapped, scrolling down with ES_AUTOVSCROLL and WS_VSCROLL,
// its lines joined by CR LF in its text). The characters, selection, undo and line layout live in
// EditText and the view in edit_view.cpp; this file is the window: keys, mouse, clipboard, the EM_
// requests and the EN_ notifications.
#include "user/dialogs/dialog_focus.h"
#include "user/stdctls/control_common.h"
#include "user/stdctls/edit_text.h"
#include "user/stdctls/edit_view.h"
#include "user/stdctls/scroll_bars.h"
#include "user/stdctls/stdctls.h"
#include "user/stdctls/text_fold.h"

#include <cstring>
#include <optional>

namespace orv::stdctls {

namespace {

using namespace edit;

// One state per edit window. The table holds each state by pointer, so a reference to one stays
// valid while other edit windows come and go, until its own WM_NCDESTROY drops it.
StateTable<EditState> g_states;

// Stays silent while the window is being created; Create clears the flag as its last step.
void Notify(HWND hwnd, const EditState& s, UINT code) {
    if (!s.creating) NotifyParent(hwnd, code);
}

// The window text follows the field, so that whoever reads it another way sees the same.
void SyncWindowText(HWND hwnd, const EditState& s) {
    // Goes straight to DefWindowProc: a WM_SETTEXT sent to the window would arrive in SetText,
    // which calls this function again without end.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text->text().c_str()));
}

// After a change: the text fits (or is refused), the window follows, and the parent hears of it.
void AfterChange(HWND hwnd, EditState& s, const EditChange& change, const EditText* before) {
    // Sent even when nothing changed, since text refused entirely at the limit must still be
    // reported.
    if (change.truncated) Notify(hwnd, s, EN_MAXTEXT);
    if (!change.changed) return;
    // Without ES_AUTOHSCROLL a single line holds only what fits in the field; without ES_AUTOVSCROLL a
    // multi-line field holds only the lines that show.
    const DWORD style = Style(hwnd);
    const RECT f = FormatRect(hwnd, s);
    const bool too_wide =
        !(style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL) && Measure(s, s.text->text()) > f.right - f.left;
    // With 5 visible lines, a change that leaves 6 lines is too tall and one that leaves 5 is
    // kept.
    const bool too_tall = (style & ES_MULTILINE) && !(style & (ES_AUTOVSCROLL | WS_VSCROLL)) &&
                          s.text->line_count() > VisibleLines(hwnd, s);
    // The change has already been made when it is measured, so refusing it means copying the whole
    // earlier EditText back, selection and undo included. Undo passes no earlier text and so is
    // never refused here.
    if ((too_wide || too_tall) && before) {
        *s.text = *before;
        Notify(hwnd, s, EN_MAXTEXT);
        return;
    }
    // An edit ends a run of up and down moves, so the next one takes its column from the new caret
    // position.
    s.goal_x = -1;
    SyncWindowText(hwnd, s);
    Refresh(hwnd, s, true);
    // The parent is told last, because its handler may read the field at once and must find the
    // window text already up to date.
    Notify(hwnd, s, EN_UPDATE);
    Notify(hwnd, s, EN_CHANGE);
}

// Replaces the selection with text; empty text therefore just deletes the selection, which Cut and
// Clear rely on. The copy taken first is what AfterChange goes back to if the result does not fit.
// There is no read-only check here, so callers that act for the user make it themselves.
void Insert(HWND hwnd, EditState& s, std::string_view text, bool typing) {
    const EditText before = *s.text;
    AfterChange(hwnd, s, s.text->replace(text, typing), &before);
}

// Deletes before or after the caret, with the same copy and fit check as Insert; KeyDown and
// CharTyped check for read-only first.
void Erase(HWND hwnd, EditState& s, bool back) {
    const EditText before = *s.text;
    AfterChange(hwnd, s, back ? s.text->erase_back() : s.text->erase_forward(), &before);
}

// ---- clipboard ----

void Copy(HWND hwnd, const EditState& s) {
    // A password field never hands its characters to the clipboard.
    if (!s.text->has_selection() || (Style(hwnd) & ES_PASSWORD)) return;
    const std::string text = s.text->selected();
    // CF_TEXT ends with a NUL, hence the extra byte.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
    if (!block) return;
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(hwnd)) {
        // The block still belongs to this function here; once given to SetClipboardData it belongs
        // to the clipboard and must not be freed.
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

void Paste(HWND hwnd, EditState& s) {
    if (ReadOnly(hwnd) || !OpenClipboard(hwnd)) return;
    std::string text;
    if (const HANDLE block = GetClipboardData(CF_TEXT)) {
        // The length is bounded by the block's size, so a block without a terminator is not read
        // past its end.
        if (const char* p = static_cast<const char*>(GlobalLock(block)))
            text = std::string(p, strnlen(p, GlobalSize(block)));
        GlobalUnlock(block);
    }
    // The clipboard is closed before the text goes in, because Insert notifies the parent, whose
    // handler may want to open the clipboard itself.
    CloseClipboard();
    if (!text.empty()) Insert(hwnd, s, text, false);
}

void Cut(HWND hwnd, EditState& s) {
    if (ReadOnly(hwnd)) return;
    Copy(hwnd, s);
    if (s.text->has_selection()) Insert(hwnd, s, {}, false);
}

void Undo(HWND hwnd, EditState& s) {
    if (ReadOnly(hwnd) || !s.text->undo()) return;
    // There is no earlier text to pass, so the undone state stands even if it would not fit the
    // field.
    AfterChange(hwnd, s, EditChange{true, false}, nullptr);
}

// ---- keyboard ----

void MoveCaret(HWND hwnd, EditState& s, std::size_t pos, bool extend, bool keep_goal = false) {
    // Any move but an up or down one forgets the remembered column; only MoveLine asks to keep it.
    if (!keep_goal) s.goal_x = -1;
    s.text->move_to(pos, extend);
    Refresh(hwnd, s, true);
}

// Moves by lines while holding the x position where the run of moves began. Starting at x 80 and
// passing a short line that ends at x 30, the caret aims for 80 again on the next long line.
void MoveLine(HWND hwnd, EditState& s, int delta, bool extend) {
    const int line = s.text->line_of(s.text->caret());
    const int target = std::clamp(line + delta, 0, s.text->line_count() - 1);
    if (s.goal_x < 0) s.goal_x = s.text->x_of(s.text->caret());
    MoveCaret(hwnd, s, s.text->pos_at_x(target, s.goal_x), extend, true);
}

void KeyDown(HWND hwnd, EditState& s, WPARAM key) {
    // GetKeyState sets the top bit of its result while the key is down, which makes the value
    // negative.
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    const std::size_t caret = s.text->caret();
    const int line = s.text->line_of(caret);
    switch (key) {
    case VK_LEFT:
        MoveCaret(hwnd, s, ctrl ? s.text->word_left(caret) : s.text->char_left(caret), shift);
        break;
    case VK_RIGHT:
        MoveCaret(hwnd, s, ctrl ? s.text->word_right(caret) : s.text->char_right(caret), shift);
        break;
    case VK_UP:
        // In a single-line field up and down step one character left and right.
        Multi(hwnd) ? MoveLine(hwnd, s, -1, shift) : MoveCaret(hwnd, s, s.text->char_left(caret), shift);
        break;
    case VK_DOWN:
        Multi(hwnd) ? MoveLine(hwnd, s, 1, shift) : MoveCaret(hwnd, s, s.text->char_right(caret), shift);
        break;
    case VK_PRIOR:
        if (Multi(hwnd)) MoveLine(hwnd, s, -VisibleLines(hwnd, s), shift);
        break;
    case VK_NEXT:
        if (Multi(hwnd)) MoveLine(hwnd, s, VisibleLines(hwnd, s), shift);
        break;
    case VK_HOME: MoveCaret(hwnd, s, ctrl ? 0 : s.text->line_start(line), shift); break;
    case VK_END:
        MoveCaret(hwnd, s, ctrl ? s.text->size() : s.text->line_start(line) + s.text->line_length(line),
                  shift);
        break;
    case VK_DELETE:
        // Erase does not check for read-only itself, so the key is dropped here.
        if (ReadOnly(hwnd)) break;
        if (shift)
            Cut(hwnd, s);
        else
            Erase(hwnd, s, false);
        break;
    // Ctrl+Insert copies from a read-only field too, while Paste turns itself away there.
    case VK_INSERT:
        if (shift)
            Paste(hwnd, s);
        else if (ctrl)
            Copy(hwnd, s);
        break;
    default: break;
    }
}

void CharTyped(HWND hwnd, EditState& s, WPARAM ch) {
    const DWORD style = Style(hwnd);
    // The clipboard and undo characters come before the read-only test so that Ctrl+C works in a
    // read-only field; Paste, Cut and Undo each test for it themselves.
    switch (ch) {
    case 3: Copy(hwnd, s); return;   // Ctrl+C
    case 22: Paste(hwnd, s); return; // Ctrl+V
    case 24: Cut(hwnd, s); return;   // Ctrl+X
    case 26: Undo(hwnd, s); return;  // Ctrl+Z
    default: break;
    }
    if (ReadOnly(hwnd)) return;
    if (ch == VK_BACK) return Erase(hwnd, s, true);
    // Both characters give the same CR LF pair, which is how lines are joined in the text. A
    // single-line field swallows them.
    if (ch == '\r' || ch == '\n') {
        if (style & ES_MULTILINE) Insert(hwnd, s, "\r\n", false);
        return;
    }
    if (ch == '\t' && !(style & ES_MULTILINE)) return;
    // Other control characters are dropped, so they never reach the text.
    if (ch < ' ' && ch != '\t') return;
    char c = static_cast<char>(ch);
    const auto u = static_cast<unsigned char>(c);
    // In both ranges the capital lies 32 below: 0x61 becomes 0x41 and 0xE9 becomes 0xC9. 0xF7 and
    // 0xFF are left out and stay unchanged.
    const bool lower = (u >= 'a' && u <= 'z') || (u >= 0xE0 && u != 0xF7 && u != 0xFF);
    if ((style & ES_UPPERCASE) && lower) c = static_cast<char>(u - 32);
    if ((style & ES_LOWERCASE) && FoldCase(u) != u) c = static_cast<char>(FoldCase(u));
    // Only this call passes typing as true; pastes, line breaks and replacements pass false.
    Insert(hwnd, s, std::string_view(&c, 1), true);
}

// Tells the dialog which keys the field wants. A null lparam is a general question and gets the
// basic flags; with a key message, DLGC_WANTMESSAGE claims that one key.
LRESULT DialogCode(HWND hwnd, LPARAM lparam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* msg = reinterpret_cast<const MSG*>(lparam);
    if (!msg || !Multi(hwnd) || msg->message != WM_KEYDOWN) return code;
    // A multi-line field takes Enter for a new line when it asks for it (and always with Ctrl).
    if (msg->wParam == VK_RETURN && ((Style(hwnd) & ES_WANTRETURN) || GetKeyState(VK_CONTROL) < 0))
        code |= DLGC_WANTMESSAGE;
    // Plain Tab is left to the dialog, which moves the focus with it; only Ctrl+Tab is claimed.
    if (msg->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) code |= DLGC_WANTMESSAGE;
    return code;
}

// ---- mouse ----

void MouseDown(HWND hwnd, EditState& s, LPARAM lparam, WPARAM keys) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    // Changing the focus runs other windows' handlers, which may destroy this one. Its state would
    // be gone with it, so s must not be touched before this test.
    if (!IsWindow(hwnd)) return;
    MoveCaret(hwnd, s, PosAt(hwnd, s, PointOf(lparam)), (keys & MK_SHIFT) != 0);
    s.selecting = true;
    // With the capture, moves and the button's release arrive even when the mouse is outside the
    // field, so a drag can go on there and still ends.
    SetCapture(hwnd);
}

void MouseMove(HWND hwnd, EditState& s, LPARAM lparam) {
    if (s.selecting) MoveCaret(hwnd, s, PosAt(hwnd, s, PointOf(lparam)), true);
}

// Ends a drag, both on button release and on loss of focus; without a drag it does nothing. The
// capture is released only if this window still has it.
void MouseUp(HWND hwnd, EditState& s) {
    if (!s.selecting) return;
    s.selecting = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

// Selects the word at the caret, which the first click has already placed.
void DoubleClick(HWND hwnd, EditState& s) {
    const std::size_t caret = s.text->caret();
    // The step right keeps a caret at the start of a word from jumping to the word before. In "one
    // two" with the caret at 4, going to 5 and back a word gives 4, and the word's end is 7.
    const std::size_t end = s.text->word_right(s.text->word_left(s.text->char_right(caret)));
    s.text->move_to(s.text->word_left(s.text->char_right(caret)), false);
    // The first move set the fixed end of the selection at the word's start; this one extends it
    // to the end.
    s.text->move_to(end, true);
    Refresh(hwnd, s, true);
}

// ---- focus ----

void Focus(HWND hwnd, EditState& s, bool gained) {
    s.focus = gained;
    if (gained) {
        // A new caret starts hidden, so it is created, placed and only then shown.
        CreateCaret(hwnd, 0, 1, s.line_height);
        PlaceCaret(hwnd, s);
        ShowCaret(hwnd);
    } else {
        // A drag must not outlive the focus, or later mouse moves would go on selecting.
        MouseUp(hwnd, s);
        DestroyCaret();
    }
    // The selection shows only while the field has the focus, unless ES_NOHIDESEL.
    if (s.text->has_selection() && !(Style(hwnd) & ES_NOHIDESEL)) InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, s, gained ? EN_SETFOCUS : EN_KILLFOCUS);
    if (gained) orv::dialog::ControlFocused(hwnd);
}

// ---- requests ----

LRESULT GetSel(const EditState& s) {
    // The start goes in the low word and the end in the high word, 16 bits each.
    return static_cast<LRESULT>(
        MAKELONG(static_cast<WORD>(s.text->sel_start()), static_cast<WORD>(s.text->sel_end())));
}

LRESULT SetSel(HWND hwnd, EditState& s, WPARAM no_scroll, LPARAM lparam) {
    // Positions are unsigned words, since a field may hold up to 65535 characters; only 0xFFFF is -1.
    const auto position = [](WORD w) { return w == 0xFFFF ? -1L : static_cast<long>(w); };
    // Low word 0 with high word 0xFFFF gives 0 and -1. A position of 40000 stays 40000, where a
    // signed word would make it -25536.
    s.text->set_sel(position(LOWORD(lparam)), position(HIWORD(lparam)));
    s.goal_x = -1;
    // A zero wParam scrolls the caret into view; any other value leaves the view where it is.
    Refresh(hwnd, s, no_scroll == 0);
    return 0;
}

LRESULT SetText(HWND hwnd, EditState& s, LPARAM lparam) {
    // A null pointer empties the field. Text set by the program does not pass through AfterChange,
    // so it is not refused for being too wide or too tall.
    s.text->set_text(lparam ? reinterpret_cast<LPCSTR>(lparam) : "");
    // The old scroll position belongs to the old text, so the view returns to the start before it
    // is redrawn.
    s.first_line = 0;
    s.scroll_x = 0;
    SyncWindowText(hwnd, s);
    Refresh(hwnd, s, false);
    Notify(hwnd, s, EN_UPDATE);
    Notify(hwnd, s, EN_CHANGE);
    return TRUE;
}

// A line number is read as a signed 16-bit value: 0xFFFF becomes -1, and a negative number means
// the caret's line.
int LineArg(const EditState& s, WPARAM wparam) {
    const int line = static_cast<std::int16_t>(wparam);
    return line < 0 ? s.text->line_of(s.text->caret()) : line;
}

LRESULT LineIndex(const EditState& s, WPARAM wparam) {
    const int line = LineArg(s, wparam);
    // A line past the last one answers -1, not the end of the text.
    return line < s.text->line_count() ? static_cast<LRESULT>(s.text->line_start(line)) : -1;
}

// A character position in a word: unsigned, since a field may hold 65535 characters, with 0xFFFF as -1.
long PositionArg(WPARAM wparam) {
    return static_cast<WORD>(wparam) == 0xFFFF ? -1L : static_cast<long>(static_cast<WORD>(wparam));
}

// The argument is a character position, not a line number: the answer is the length of the line
// holding that character, or of the caret's line for -1.
LRESULT LineLength(const EditState& s, WPARAM wparam) {
    const long pos = PositionArg(wparam);
    const int line =
        pos < 0 ? s.text->line_of(s.text->caret()) : s.text->line_of(static_cast<std::size_t>(pos));
    return static_cast<LRESULT>(s.text->line_length(line));
}

LRESULT GetLine(const EditState& s, WPARAM wparam, LPARAM lparam) {
    const int line = static_cast<std::int16_t>(wparam);
    if (!lparam || line < 0 || line >= s.text->line_count()) return 0;
    char* buffer = reinterpret_cast<char*>(lparam);
    WORD size = 0;
    // The caller puts the buffer's size in its first word, so it must be read before the text
    // overwrites it. The copy avoids assuming that the buffer is aligned.
    std::memcpy(&size, buffer, sizeof size);
    // A size of 10 and a line of 25 characters copies 10. No terminator is written; the caller
    // goes by the returned count.
    const std::size_t n = std::min<std::size_t>(size, s.text->line_length(line));
    std::memcpy(buffer, s.text->text().data() + s.text->line_start(line), n);
    return static_cast<LRESULT>(n);
}

LRESULT LineScroll(HWND hwnd, EditState& s, LPARAM lparam) {
    if (!Multi(hwnd)) return FALSE;
    // The last line may be scrolled up to the top of the field, further than VScroll goes.
    s.first_line = std::clamp(s.first_line + static_cast<std::int16_t>(LOWORD(lparam)), 0,
                              std::max(0, s.text->line_count() - 1));
    // One column counts as half a line height: 3 columns at a height of 16 move the view 24
    // pixels. It never goes left of 0.
    s.scroll_x = std::max(0, s.scroll_x + static_cast<std::int16_t>(HIWORD(lparam)) * s.line_height / 2);
    Refresh(hwnd, s, false);
    return TRUE;
}

void VScroll(HWND hwnd, EditState& s, WPARAM code, LPARAM lparam) {
    const int visible = VisibleLines(hwnd, s);
    int first = s.first_line;
    switch (code) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= visible; break;
    case SB_PAGEDOWN: first += visible; break;
    case SB_TOP: first = 0; break;
    // Overshoots on purpose; the clamp below brings it back to the last full page.
    case SB_BOTTOM: first = s.text->line_count(); break;
    case SB_THUMBTRACK:
    // The thumb position comes in the low word of lParam.
    case SB_THUMBPOSITION: first = static_cast<std::int16_t>(LOWORD(lparam)); break;
    // Other codes, such as the end of scrolling, move nothing and send no EN_VSCROLL.
    default: return;
    }
    // With 100 lines and 10 visible the first line stops at 90; when all the lines fit it stays 0.
    s.first_line = std::clamp(first, 0, std::max(0, s.text->line_count() - visible));
    Refresh(hwnd, s, false);
    Notify(hwnd, s, EN_VSCROLL);
}

LRESULT LineFromChar(const EditState& s, WPARAM wparam) {
    const long pos = PositionArg(wparam);
    // For -1 the answer is the line where the selection starts, not the caret's line as in
    // LineLength.
    return s.text->line_of(pos < 0 ? s.text->sel_start() : static_cast<std::size_t>(pos));
}

LRESULT GetRect(HWND hwnd, const EditState& s, LPARAM lparam) {
    if (lparam) *reinterpret_cast<RECT*>(lparam) = FormatRect(hwnd, s);
    return 0;
}

LRESULT SetReadOnly(HWND hwnd, bool on) {
    const DWORD style = Style(hwnd);
    SetWindowLong(hwnd, GWL_STYLE,
                  static_cast<LONG_PTR>(on ? style | ES_READONLY : style & ~DWORD{ES_READONLY}));
    return TRUE;
}

void SetFont(HWND hwnd, EditState& s, WPARAM font) {
    ApplyFont(hwnd, s, static_cast<HFONT>(font));
    // The caret's height was fixed when it was made, so a focused field needs a new one for the
    // new line height. Without the focus it has no caret to replace.
    if (s.focus) {
        CreateCaret(hwnd, 0, 1, s.line_height);
        ShowCaret(hwnd);
    }
    Refresh(hwnd, s, false);
}

LRESULT SetCursorShape(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    // Borders and scroll bars keep their default cursor; the I-beam is for the text area only.
    if (LOWORD(lparam) != HTCLIENT) return DefWindowProc(hwnd, WM_SETCURSOR, wparam, lparam);
    SetCursor(LoadCursor(0, IDC_IBEAM));
    return TRUE;
}

void Resize(HWND hwnd, EditState& s) {
    // The layout depends on the field's size, so it is redone before the view is refreshed from
    // it.
    Relayout(hwnd, s);
    Refresh(hwnd, s, false);
}

void Clear(HWND hwnd, EditState& s) {
    if (!ReadOnly(hwnd) && s.text->has_selection()) Insert(hwnd, s, {}, false);
}

LRESULT Create(HWND hwnd, EditState& s, const CREATESTRUCT* cs) {
    // The font comes first because laying out the text depends on its measurements. Clearing the
    // creating flag comes last, so the parent hears nothing of the initial text.
    ApplyFont(hwnd, s, 0);
    if (cs->lpszName) s.text->set_text(cs->lpszName);
    Relayout(hwnd, s);
    UpdateScrollBar(hwnd, s);
    s.creating = false;
    return 0;
}

LRESULT Dispatch(HWND hwnd, EditState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_CREATE: return Create(hwnd, s, reinterpret_cast<const CREATESTRUCT*>(lparam));
    case WM_PAINT: Paint(hwnd, s); return 0;
    // Reports the background as erased, so the default erase does not run ahead of Paint.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: Resize(hwnd, s); return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFONT: SetFont(hwnd, s, wparam); return 0;
    case WM_GETFONT: return s.font;
    case WM_SETCURSOR: return SetCursorShape(hwnd, wparam, lparam);
    case WM_GETDLGCODE: return DialogCode(hwnd, lparam);
    case WM_SETFOCUS: Focus(hwnd, s, true); return 0;
    case WM_KILLFOCUS: Focus(hwnd, s, false); return 0;
    case WM_LBUTTONDOWN: MouseDown(hwnd, s, lparam, wparam); return 0;
    case WM_LBUTTONDBLCLK: DoubleClick(hwnd, s); return 0;
    case WM_MOUSEMOVE: MouseMove(hwnd, s, lparam); return 0;
    case WM_LBUTTONUP: MouseUp(hwnd, s); return 0;
    case WM_KEYDOWN: KeyDown(hwnd, s, wparam); return 0;
    case WM_CHAR: CharTyped(hwnd, s, wparam); return 0;
    case WM_VSCROLL: VScroll(hwnd, s, wparam, lparam); return 0;
    case WM_SETTEXT: return SetText(hwnd, s, lparam);
    // Text and length are answered from EditText itself, not from the copy that SyncWindowText
    // keeps in the window.
    case WM_GETTEXT: return static_cast<LRESULT>(s.text->copy_text(reinterpret_cast<char*>(lparam), wparam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s.text->size());
    case WM_CUT: Cut(hwnd, s); return 0;
    case WM_COPY: Copy(hwnd, s); return 0;
    case WM_PASTE: Paste(hwnd, s); return 0;
    case WM_CLEAR: Clear(hwnd, s); return 0;
    case WM_UNDO:
    case EM_UNDO: Undo(hwnd, s); return TRUE;
    case EM_GETSEL: return GetSel(s);
    case EM_SETSEL: return SetSel(hwnd, s, wparam, lparam);
    // Read-only is not tested on this path, so a program can still replace text in a field the
    // user cannot change.
    case EM_REPLACESEL: Insert(hwnd, s, lparam ? reinterpret_cast<LPCSTR>(lparam) : "", false); return 0;
    case EM_GETLINECOUNT: return s.text->line_count();
    case EM_LINEINDEX: return LineIndex(s, wparam);
    case EM_LINELENGTH: return LineLength(s, wparam);
    case EM_LINEFROMCHAR: return LineFromChar(s, wparam);
    case EM_GETLINE: return GetLine(s, wparam, lparam);
    case EM_LIMITTEXT: s.text->set_limit(wparam); return 0;
    case EM_CANUNDO: return s.text->can_undo();
    case EM_EMPTYUNDOBUFFER: s.text->empty_undo(); return 0;
    case EM_GETMODIFY: return s.text->modified();
    case EM_SETMODIFY: s.text->set_modified(wparam != 0); return 0;
    case EM_GETFIRSTVISIBLELINE: return Multi(hwnd) ? s.first_line : 0;
    case EM_LINESCROLL: return LineScroll(hwnd, s, lparam);
    case EM_SCROLLCARET: Refresh(hwnd, s, true); return TRUE;
    case EM_FMTLINES: return wparam;
    case EM_GETRECT: return GetRect(hwnd, s, lparam);
    case EM_SETREADONLY: return SetReadOnly(hwnd, wparam != 0);
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

LRESULT CALLBACK EditWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCCREATE) {
        EditState& s = g_states.make(hwnd);
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
        // The text object must exist before any message reaches Dispatch, which uses it unchecked.
        // Single or multi-line is fixed here from the creation style.
        s.text.emplace((cs->style & ES_MULTILINE) != 0);
        // The class is registered without a cursor; the first edit window made fills it in for the
        // class.
        if (!GetClassWord(hwnd, GCW_HCURSOR)) SetClassWord(hwnd, GCW_HCURSOR, LoadCursor(0, IDC_IBEAM));
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    EditState* s = g_states.get(hwnd);
    // Messages that arrive before WM_NCCREATE or after WM_NCDESTROY find no state and get the
    // default handling.
    if (!s) return DefWindowProc(hwnd, msg, wparam, lparam);
    LRESULT result = 0;
    // The scroll bars see each message first, and one they handle goes no further.
    if (ScrollBarMessage(hwnd, msg, wparam, lparam, &result)) return result;
    if (msg == WM_NCDESTROY) {
        // The DC must go before the state is dropped, since s points nowhere after that.
        if (s->measure_dc) DeleteDC(s->measure_dc);
        g_states.drop(hwnd);
        // Clears the 3-D mark so that a later window given the same handle does not start with it.
        SetThreeD(hwnd, false);
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    return Dispatch(hwnd, *s, msg, wparam, lparam);
}

} // namespace

void RegisterEditClass() {
    // Without CS_DBLCLKS Windows would send a second plain click, and DoubleClick would never run.
    RegisterControlClass("Edit", EditWndProc, CS_DBLCLKS);
}

} // namespace orv::stdctls
