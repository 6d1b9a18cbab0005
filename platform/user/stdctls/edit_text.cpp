/*
 * Keeps editable text as one flat string together with a table of display lines that index into
 * it. Edits go through replace, erase_back or erase_forward, which put the string change between
 * begin_change, where an undo snapshot may be taken, and end_change, which records the caret and
 * rebuilds the table. set_text and undo replace the string directly and call relayout themselves.
 * Line queries trust the table, so changing text_ without a relayout would leave them with stale
 * offsets.
 */
#include "user/stdctls/edit_text.h"

#include <algorithm>
#include <utility>

namespace orv::stdctls {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

// The first layout gives lines_ an entry even for empty text, which line_of and pos_at_x rely on.
EditText::EditText(bool multiline) : multiline_(multiline) {
    relayout();
}

void EditText::set_text(std::string_view text) {
    text_.assign(text);
    anchor_ = caret_ = 0;
    undo_.reset();
    run_ = Run::None;
    modified_ = false;
    relayout();
}

std::size_t EditText::copy_text(char* buffer, std::size_t size) const {
    // Size 0 has to leave here, since size - 1 would wrap to a huge count. With size 1 only the
    // terminator is written and the result is 0.
    if (size == 0 || buffer == nullptr) return 0;
    const std::size_t n = std::min(size - 1, text_.size());
    std::copy_n(text_.data(), n, buffer);
    buffer[n] = '\0';
    return n;
}

std::size_t EditText::snap(std::size_t pos) const {
    // Clamping first keeps the pair test inside the string. In "a\r\nb" position 2 becomes 1,
    // while 1 and 3 stay.
    pos = std::min(pos, text_.size());
    if (pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n') --pos;
    return pos;
}

void EditText::set_sel(long start, long end) {
    if (start < 0) {
        anchor_ = caret_;
        return;
    }
    // The sign is tested before the cast, as a negative value would turn into a huge offset. start
    // may exceed end: the anchor then lies after the caret, and sel_start and sel_end put them in
    // order.
    const std::size_t e = end < 0 ? text_.size() : snap(static_cast<std::size_t>(end));
    anchor_ = snap(static_cast<std::size_t>(start));
    caret_ = e;
}

void EditText::move_to(std::size_t pos, bool extend) {
    caret_ = snap(pos);
    if (!extend) anchor_ = caret_;
}

void EditText::begin_change(Run run) {
    // A typed character right where the previous one left the caret joins its undo step, as does a
    // run of Backspaces; anything else starts a new step holding the text as it is now.
    const bool joins = run != Run::None && run == run_ && caret_ == run_end_ && !has_selection() && undo_;
    // The snapshot must be taken before the caller touches text_. When a, b and c are typed in a
    // row only a takes one, so a single undo removes all three.
    if (!joins) undo_ = Snapshot{text_, anchor_, caret_};
    run_ = run;
}

void EditText::end_change() {
    run_end_ = caret_;
    modified_ = true;
    relayout();
}

EditChange EditText::replace(std::string_view text, bool typing) {
    EditChange result;
    if (!multiline_) {
        const std::size_t brk = text.find_first_of("\r\n");
        if (brk != std::string_view::npos) text = text.substr(0, brk);
    }
    const std::size_t kept = text_.size() - (sel_end() - sel_start());
    // set_text ignores the limit, so kept can exceed it and the subtraction must not wrap. With a
    // limit of 10 and 9 characters, 2 of them selected, kept is 7 and room is 3.
    const std::size_t room = limit_ > kept ? limit_ - kept : 0;
    if (text.size() > room) {
        text = text.substr(0, room);
        // A line break is one CR LF pair: never keep half of it.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        result.truncated = true;
    }
    // Leaving before begin_change keeps the undo step and the modified flag as they were;
    // truncated may still be set.
    if (text.empty() && !has_selection()) return result;
    begin_change(typing ? Run::Typing : Run::None);
    const std::size_t at = sel_start();
    text_.replace(at, sel_end() - at, text);
    anchor_ = caret_ = at + text.size();
    end_change();
    result.changed = true;
    return result;
}

EditChange EditText::erase_back() {
    // replace runs with typing off here, so removing a selection is an undo step of its own.
    if (has_selection()) return replace({});
    if (caret_ == 0) return {};
    begin_change(Run::Erasing);
    const std::size_t from = char_left(caret_);
    text_.erase(from, caret_ - from);
    anchor_ = caret_ = from;
    end_change();
    return {true, false};
}

EditChange EditText::erase_forward() {
    if (has_selection()) return replace({});
    if (caret_ >= text_.size()) return {};
    begin_change(Run::None);
    text_.erase(caret_, char_right(caret_) - caret_);
    anchor_ = caret_;
    end_change();
    return {true, false};
}

bool EditText::undo() {
    if (!undo_) return false;
    // The current state is copied before text_ is overwritten and becomes the new undo step.
    // Clearing run_ makes the next typed character take a fresh snapshot.
    Snapshot now{text_, anchor_, caret_};
    text_ = std::move(undo_->text);
    anchor_ = undo_->anchor;
    caret_ = undo_->caret;
    undo_ = std::move(now);
    run_ = Run::None;
    modified_ = true;
    relayout();
    return true;
}

std::size_t EditText::char_left(std::size_t pos) const {
    if (pos == 0) return 0;
    if (pos >= 2 && text_[pos - 1] == '\n' && text_[pos - 2] == '\r') return pos - 2;
    return pos - 1;
}

std::size_t EditText::char_right(std::size_t pos) const {
    if (pos >= text_.size()) return text_.size();
    if (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

std::size_t EditText::word_left(std::size_t pos) const {
    pos = std::min(pos, text_.size());
    // CR and LF count as blanks, so the move crosses line breaks. In "one two" 5 goes to 4, and 4
    // goes to 0.
    while (pos > 0 && IsBlank(text_[pos - 1]))
        --pos;
    while (pos > 0 && !IsBlank(text_[pos - 1]))
        --pos;
    return pos;
}

std::size_t EditText::word_right(std::size_t pos) const {
    const std::size_t n = text_.size();
    while (pos < n && !IsBlank(text_[pos]))
        ++pos;
    while (pos < n && IsBlank(text_[pos]))
        ++pos;
    // The loops leave a pos beyond the end untouched; snap brings it back to the text size.
    return snap(pos);
}

void EditText::set_wrap(int width, TextMeasure measure) {
    wrap_width_ = width;
    measure_ = std::move(measure);
    relayout();
}

int EditText::measure(std::size_t from, std::size_t to) const {
    return measure_ ? measure_(std::string_view(text_).substr(from, to - from)) : static_cast<int>(to - from);
}

void EditText::relayout() {
    lines_.clear();
    if (!multiline_) {
        lines_.push_back({0, text_.size()});
        return;
    }
    std::size_t from = 0;
    for (;;) {
        // What follows the last CR LF is a paragraph too, even when empty: "ab\r\n" gives the
        // lines {0, 2} and {4, 4}.
        const std::size_t brk = text_.find("\r\n", from);
        const std::size_t to = brk == std::string::npos ? text_.size() : brk;
        wrap_paragraph(from, to);
        if (brk == std::string::npos) break;
        from = brk + 2;
    }
}

void EditText::wrap_paragraph(std::size_t from, std::size_t to) {
    if (wrap_width_ <= 0 || !measure_) {
        lines_.push_back({from, to});
        return;
    }
    std::size_t start = from;
    for (;;) {
        if (measure(start, to) <= wrap_width_) {
            lines_.push_back({start, to});
            return;
        }
        // The longest run from start that fits, at least one character so that the wrap always ends.
        std::size_t lo = start + 1, hi = to;
        // The midpoint rounds up so that lo = mid still advances when hi is lo + 1. The search
        // relies on a run's width not shrinking as it gets longer.
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo + 1) / 2;
            if (measure(start, mid) <= wrap_width_)
                lo = mid;
            else
                hi = mid - 1;
        }
        // With one unit per character and a width of 5, "one two three" fits up to 5, inside
        // "two"; the scan backs up to 4, giving {0, 4}, then {4, 8} and {8, 13}.
        std::size_t brk = lo;
        // Break after the last blank that fits; a word longer than the line is broken where it must.
        if (text_[brk] != ' ' && text_[brk] != '\t') {
            std::size_t j = brk;
            while (j > start && text_[j - 1] != ' ' && text_[j - 1] != '\t')
                --j;
            if (j > start) brk = j;
        }
        // Blanks at the break hang at the end of the line instead of starting the next one.
        while (brk < to && (text_[brk] == ' ' || text_[brk] == '\t'))
            ++brk;
        lines_.push_back({start, brk});
        if (brk >= to) return;
        start = brk;
    }
}

int EditText::line_of(std::size_t pos) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), pos,
                                        [](std::size_t p, const EditLine& l) { return p < l.start; });
    return static_cast<int>(after - lines_.begin()) - 1;
}

std::size_t EditText::pos_at_x(int line, int x) const {
    const EditLine& l = lines_[static_cast<std::size_t>(std::clamp(line, 0, line_count() - 1))];
    // A wrapped line's last position is the next line's first, so stop one short of it.
    const bool wrapped = l.end < text_.size() && !(text_.compare(l.end, 2, "\r\n") == 0);
    const std::size_t last = wrapped && l.end > l.start ? l.end - 1 : l.end;
    std::size_t best = l.start;
    int prev = 0;
    for (std::size_t p = l.start + 1; p <= last; ++p) {
        const int w = measure(l.start, p);
        // The boundary is the middle of each character: with widths of 10, x = 4 stays at the line
        // start and x = 5 goes past the first character.
        if (x < (prev + w + 1) / 2) break;
        best = p;
        prev = w;
    }
    return best;
}

int EditText::x_of(std::size_t pos) const {
    const int line = line_of(pos);
    return measure(line_start(line), pos);
}

} // namespace orv::stdctls
