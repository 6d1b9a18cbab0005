/*
 * Parses one argument into the list of steps of a selector, checking its form without looking up a
 * window. ParseSelector moves a Cursor over the argument's pieces, passes each word and its quoted
 * flag to FirstStep or LaterStep, then reads an optional [n] and expects either a '/' or the end.
 * The quoted flag travels with the word because it decides what the word means.
 */
#include "backend/automation/script_selector.h"

#include <charconv>
#include <optional>

namespace orv::script {

namespace {

// The argument as a stream of characters, each knowing whether it stood inside quotes.
class Cursor {
public:
    // Keeps a reference to the argument's pieces, so the argument must outlive the cursor.
    explicit Cursor(const Argument& arg) : pieces_(arg.pieces) {}

    bool AtEnd() const { return piece_ >= pieces_.size(); }
    bool AtQuoted() const { return !AtEnd() && pieces_[piece_].quoted; }
    // Needs a plain piece under the cursor. The splitter stores no empty plain pieces, but a
    // quoted one may be empty and have no character to give.
    char Peek() const { return pieces_[piece_].text[offset_]; }

    // Takes a whole quoted stretch.
    std::string TakeQuoted() {
        std::string text = pieces_[piece_].text;
        ++piece_;
        offset_ = 0;
        return text;
    }
    char TakeChar() {
        char c = pieces_[piece_].text[offset_++];
        // Moving on as soon as a piece is used up lets AtEnd and AtQuoted describe the next
        // character at any moment.
        if (offset_ >= pieces_[piece_].text.size()) {
            ++piece_;
            offset_ = 0;
        }
        return c;
    }
    // Plain characters up to one of `stops`, a quoted stretch or the end.
    std::string TakeWord(std::string_view stops) {
        std::string word;
        while (!AtEnd() && !AtQuoted() && stops.find(Peek()) == std::string_view::npos)
            word += TakeChar();
        return word;
    }

private:
    const std::vector<Piece>& pieces_;
    std::size_t piece_ = 0;
    std::size_t offset_ = 0;
};

// The whole text must be a number, and a minus sign is allowed, so the id -1 can be written.
std::optional<int> ParseInt(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

Step FirstStep(bool quoted, const std::string& word) {
    if (quoted) {
        // A closing * inside the quotes asks for a prefix: "Capt*" yields the prefix Capt, and "*"
        // alone an empty one.
        if (!word.empty() && word.back() == '*') {
            return Step{Step::Kind::CaptionPrefix, word.substr(0, word.size() - 1)};
        }
        return Step{Step::Kind::Caption, word};
    }
    // These words count only without quotes; "active" in quotes has already been taken as a
    // caption.
    if (word == "active") return Step{Step::Kind::Active, {}};
    if (word == "focus") return Step{Step::Kind::Focus, {}};
    if (word.size() > 1 && word[0] == '@') return Step{Step::Kind::Class, word.substr(1)};
    throw ScriptError("a selector starts with \"Caption\", @Class, active or focus, not '" + word + "'");
}

Step LaterStep(bool quoted, const std::string& word) {
    // Tested first, so "6" is a window text and only a bare 6 reaches the id test. A closing * has
    // no special meaning in later steps.
    if (quoted) return Step{Step::Kind::Text, word};
    if (word.size() > 1 && word[0] == '@') return Step{Step::Kind::Class, word.substr(1)};
    if (auto id = ParseInt(word)) return Step{Step::Kind::Id, {}, *id};
    throw ScriptError("a selector step is a control id, \"Text\" or @Class, not '" + word + "'");
}

} // namespace

Selector ParseSelector(const Argument& arg) {
    Selector sel;
    sel.source = arg.Source();
    Cursor in(arg);
    if (in.AtEnd()) throw ScriptError("empty selector");
    while (true) {
        // Must be read before the word is taken, because taking it moves the cursor on. Within
        // quotes '/' and '[' are part of the text; in a plain word they end it.
        bool quoted = in.AtQuoted();
        std::string word = quoted ? in.TakeQuoted() : in.TakeWord("/[");
        if (!quoted && word.empty()) throw ScriptError("empty step in selector " + sel.source);
        Step step = sel.steps.empty() ? FirstStep(quoted, word) : LaterStep(quoted, word);
        if (!in.AtEnd() && !in.AtQuoted() && in.Peek() == '[') {
            in.TakeChar();
            std::string digits = in.TakeWord("]");
            auto n = ParseInt(digits);
            // The cursor has to stand on the closing bracket here; the end or a quoted piece means
            // there is none. [2] gives index 2, while [] and [-1] are refused.
            if (in.AtEnd() || in.AtQuoted() || !n || *n < 0) {
                throw ScriptError("bad [n] in selector " + sel.source);
            }
            in.TakeChar();
            step.index = *n;
        }
        sel.steps.push_back(std::move(step));
        if (in.AtEnd()) break;
        if (in.AtQuoted() || in.Peek() != '/') throw ScriptError("expected '/' in selector " + sel.source);
        in.TakeChar();
        if (in.AtEnd()) throw ScriptError("empty step in selector " + sel.source);
    }
    // Checked after the loop, when the number of steps is known. An explicit focus[0] passes,
    // since 0 is also the index of a step without brackets.
    if (sel.steps[0].kind == Step::Kind::Focus && (sel.steps.size() > 1 || sel.steps[0].index != 0)) {
        throw ScriptError("focus stands alone in a selector");
    }
    return sel;
}

} // namespace orv::script
