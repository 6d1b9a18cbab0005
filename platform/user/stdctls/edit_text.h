// EditText: the text of one edit control without any drawing: the characters (lines of a multi-line
// field joined by CR LF, as its window text shows them), the selection with its anchor and caret, the
// text limit, the one-step undo that Windows offers, the caret moves by character and word, and the
// division of the text into display lines (hard breaks and word wrap). The edit window procedure
// keeps one and turns keys, mouse and EM_ requests into calls on it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::stdctls {

// One display line: the characters [start, end), its CR LF (if any) not included.
struct EditLine {
    std::size_t start;
    std::size_t end;
};

// Pixel width of a run of text in the field's font.
using TextMeasure = std::function<int(std::string_view)>;

// What a change did: whether the text is different now, and whether the limit cut the insertion.
struct EditChange {
    bool changed = false;
    bool truncated = false;
};

class EditText {
public:
    // Windows' default limit when EM_LIMITTEXT was never sent.
    static constexpr std::size_t kDefaultLimit = 30000;
    // EM_LIMITTEXT 0 asks for the most a 16-bit field can hold.
    static constexpr std::size_t kMaxLimit = 65535;

    explicit EditText(bool multiline);

    const std::string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool multiline() const { return multiline_; }

    // WM_SETTEXT: replaces everything, not bound by the limit; the caret goes to the start, the undo
    // step and the modified flag are cleared.
    void set_text(std::string_view text);
    // WM_GETTEXT into a buffer of `size` bytes: at most size - 1 characters and a zero; the count copied.
    std::size_t copy_text(char* buffer, std::size_t size) const;

    // --- selection: the anchor stays, the caret is the end that moves ---
    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }
    std::size_t sel_start() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t sel_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected() const { return text_.substr(sel_start(), sel_end() - sel_start()); }
    // EM_SETSEL: an end below 0 means the end of the text; a start below 0 removes the selection and
    // leaves the caret where it is.
    void set_sel(long start, long end);
    // Moves the caret to pos; with extend the anchor stays (Shift+key, mouse drag), else it follows.
    void move_to(std::size_t pos, bool extend);

    // --- editing ---
    std::size_t limit() const { return limit_; }
    void set_limit(std::size_t chars) { limit_ = chars == 0 ? kMaxLimit : chars; }
    // Replaces the selection with text, cut to what the limit leaves room for (a single-line field
    // also stops at the first line break); the caret follows the insertion. typing = a typed
    // character, which joins the undo step of the characters typed just before it.
    EditChange replace(std::string_view text, bool typing = false);
    // Backspace and Delete: the selection, or the character (a CR LF pair as one) before/after the caret.
    EditChange erase_back();
    EditChange erase_forward();
    // EM_UNDO: swaps the text with the one before the last change, so a second undo redoes it.
    bool undo();
    bool can_undo() const { return undo_.has_value(); }
    void empty_undo() { undo_.reset(); }
    bool modified() const { return modified_; }
    void set_modified(bool m) { modified_ = m; }

    // --- caret moves; none stops between a CR and its LF ---
    std::size_t char_left(std::size_t pos) const;
    std::size_t char_right(std::size_t pos) const;
    // Ctrl+Left: the start of the word at or before pos; Ctrl+Right: the start of the next word.
    std::size_t word_left(std::size_t pos) const;
    std::size_t word_right(std::size_t pos) const;
    // The nearest position that is not between a CR and its LF, moving back.
    std::size_t snap(std::size_t pos) const;

    // --- display lines ---
    // Word wrap to width pixels (0: break only at CR LF, as a field that scrolls sideways does). The
    // layout is kept and redone after every change.
    void set_wrap(int width, TextMeasure measure);
    const std::vector<EditLine>& lines() const { return lines_; }
    int line_count() const { return static_cast<int>(lines_.size()); }
    // The display line holding pos; a position where a wrapped line ends belongs to the next line.
    int line_of(std::size_t pos) const;
    std::size_t line_start(int line) const { return lines_[static_cast<std::size_t>(line)].start; }
    std::size_t line_length(int line) const {
        return lines_[static_cast<std::size_t>(line)].end - lines_[static_cast<std::size_t>(line)].start;
    }
    // The position in line nearest to x pixels from its left edge, and the x of pos in its line.
    std::size_t pos_at_x(int line, int x) const;
    int x_of(std::size_t pos) const;

private:
    enum class Run { None, Typing, Erasing };
    struct Snapshot {
        std::string text;
        std::size_t anchor;
        std::size_t caret;
    };

    void begin_change(Run run);
    void end_change();
    void relayout();
    void wrap_paragraph(std::size_t from, std::size_t to);
    int measure(std::size_t from, std::size_t to) const;

    std::string text_;                  // all characters; lines joined by CR LF
    bool multiline_;                    // ES_MULTILINE
    std::size_t anchor_ = 0;            // fixed end of the selection
    std::size_t caret_ = 0;             // moving end of the selection, where the caret shows
    std::size_t limit_ = kDefaultLimit; // most characters the user may enter
    bool modified_ = false;             // EM_GETMODIFY: changed by the user since the last WM_SETTEXT
    std::optional<Snapshot> undo_;      // the text before the last change
    Run run_ = Run::None;               // kind of the change the undo step holds, for joining typed runs
    std::size_t run_end_ = 0;           // caret after that change; a move elsewhere starts a new step
    int wrap_width_ = 0;                // pixels to wrap at, 0 = no wrap
    TextMeasure measure_;               // width of text in the field's font
    std::vector<EditLine> lines_;       // display lines, never empty
};

} // namespace orv::stdctls
