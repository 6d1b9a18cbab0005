/*
 * Reads the bytes of a vCard file into cards in layers. The file is cut into numbered lines, a
 * small state machine gathers those between the BEGIN and END markers, and at the END the card's
 * version is found, its folded lines are joined, and each is parsed into a property whose value is
 * then decoded. A card is added only when all of its lines parse; otherwise a notice takes its
 * place. Lines are views into one string held by the reading function. Splitting and unescaping of
 * values is left to separate functions, called later with the card's version.
 */
#include "contacts/vcard_reader.h"

#include "contacts/foreign_text.h"
#include "contacts/words.h"

#include <algorithm>

namespace contacts {

namespace {

// text points into the string given to SplitLines, which must outlive the line.
struct Line {
    int number;
    std::string_view text;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t pos = 0;
    // A line break at the very end adds no empty line, and a last line without one still counts.
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back({number++, line});
        pos = end + 1;
    }
    return lines;
}

// The part of a content line before its value, to look for parameters before it is parsed.
std::string_view Head(std::string_view line) {
    return line.substr(0, std::min(line.find(':'), line.size()));
}

// word must be in lower case, since only the head is lowered before the search.
bool HeadSays(std::string_view line, std::string_view word) {
    return Lower(Head(line)).find(word) != std::string::npos;
}

struct Logical {
    int line;
    std::string text;
};

// Joins folded lines into content lines. 2.1 keeps the blank that starts a continuation (its
// folding may only happen at a blank), 3.0 and 4.0 drop it. A quoted-printable value ending in "="
// goes on in the next line; 2.1 base64 data may run on in lines without a leading blank, up to
// the blank line that ends it.
std::vector<Logical> Unfold(const std::vector<Line>& lines, bool v21) {
    std::vector<Logical> out;
    // True while the last content line is 2.1 base64 and no blank line has ended it; each new
    // content line sets it afresh.
    bool in_base64 = false;
    for (const Line& line : lines) {
        if (line.text.empty()) {
            in_base64 = false;
            continue;
        }
        // After "NOTE:ab", the line " cd" gives "NOTE:ab cd" in 2.1 and "NOTE:abcd" in 3.0. A
        // first line with a leading blank has nothing to continue and stands by itself.
        const bool continues = (line.text[0] == ' ' || line.text[0] == '\t') && !out.empty();
        if (continues) {
            out.back().text += v21 ? line.text : line.text.substr(1);
            continue;
        }
        if (!out.empty()) {
            std::string& last = out.back().text;
            // Base64 padding ends in "=" too, so the head must name quoted-printable before the
            // sign counts as a soft line break.
            if (last.ends_with('=') && HeadSays(last, "quoted-printable")) {
                last.pop_back();
                last += line.text;
                continue;
            }
            // Base64 data holds no colon, so a line with one starts the next property even when
            // the closing blank line is missing.
            if (in_base64 && line.text.find(':') == std::string_view::npos) {
                last += line.text;
                continue;
            }
        }
        out.push_back({line.number, std::string(line.text)});
        in_base64 = v21 && (HeadSays(line.text, "base64") || HeadSays(line.text, "encoding=b"));
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string DecodeQuotedPrintable(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // "=C3=A9" becomes the two bytes C3 and A9. An "=" without two hex digits after it stays
        // as it is.
        if (value[i] == '=' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 &&
            HexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// A parameter value of 4.0 may say ^n for a line break, ^' for a quote and ^^ for a caret.
std::string DecodeCarets(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '^' && i + 1 < value.size()) {
            const char next = value[i + 1];
            // The pair is taken whole, so "^^n" gives "^n" and no line break. A caret before any
            // other character stays.
            if (next == 'n' || next == '\'' || next == '^') {
                out += next == 'n' ? '\n' : next == '\'' ? '"' : '^';
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// What a bare 2.1 parameter is: an encoding, or a type.
std::string BareParameterName(std::string_view value) {
    const std::string lower = Lower(value);
    // NOTE;QUOTED-PRINTABLE is thus stored like NOTE;ENCODING=QUOTED-PRINTABLE, and DecodeValue
    // finds both under one name.
    if (lower == "quoted-printable" || lower == "base64" || lower == "8bit" || lower == "7bit")
        return "ENCODING";
    return "TYPE";
}

// Walks one unfolded line from left to right, with pos_ on the separator that ended the last
// piece. The text is viewed, not copied, so it must outlive the parser. When parse() fails, the
// property may be half filled and should not be used.
class LineParser {
public:
    explicit LineParser(std::string_view text) : s_(text) {}

    // False with *error set when the line is no property.
    bool parse(VCardProperty* p, std::string* error) {
        const std::size_t name_end = std::min(s_.find_first_of(";:"), s_.size());
        std::string_view name = s_.substr(0, name_end);
        // The last dot ends the group: "item1.TEL" gives the group "item1" and the name "TEL".
        if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
            p->group = std::string(name.substr(0, dot));
            name.remove_prefix(dot + 1);
        }
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameCharacter) ||
            name_end == s_.size()) {
            *error = "this line is not a vCard property";
            return false;
        }
        p->name = Upper(name);
        pos_ = name_end;
        while (pos_ < s_.size() && s_[pos_] == ';') {
            ++pos_;
            if (!parameter(p, error)) return false;
        }
        // Something between a closing quote and the next separator, as in TYPE="home"x:1, leaves
        // pos_ on the x and fails here.
        if (pos_ >= s_.size() || s_[pos_] != ':') {
            *error = "this line is not a vCard property";
            return false;
        }
        // Later colons, as in a URL, belong to the value.
        p->value = std::string(s_.substr(pos_ + 1));
        return true;
    }

private:
    bool parameter(VCardProperty* p, std::string* error) {
        // Begins just after a ";" and, on success, leaves pos_ where the parameter ended, so that
        // parse() can look there for another ";" or the ":".
        const std::size_t end = std::min(s_.find_first_of("=;:", pos_), s_.size());
        std::string_view name = Trim(s_.substr(pos_, end - pos_));
        pos_ = end;
        VCardParameter param;
        if (pos_ >= s_.size() || s_[pos_] != '=') {
            if (name.empty()) return true; // an empty parameter (TEL;;HOME) says nothing
            param.name = BareParameterName(name);
            param.values.emplace_back(name);
            p->parameters.push_back(std::move(param));
            return true;
        }
        param.name = Upper(name);
        // TYPE=HOME,VOICE goes round twice and gives the values HOME and VOICE. An "=" with
        // nothing after it gives one empty value.
        do {
            ++pos_; // the "=" or the ","
            // Between quotes, commas, semicolons and colons are plain text, so the search is for
            // the closing quote alone.
            if (pos_ < s_.size() && s_[pos_] == '"') {
                const std::size_t close = s_.find('"', pos_ + 1);
                if (close == std::string_view::npos) {
                    *error = "a quoted parameter value is not closed";
                    return false;
                }
                param.values.push_back(DecodeCarets(s_.substr(pos_ + 1, close - pos_ - 1)));
                pos_ = close + 1;
            } else {
                const std::size_t value_end = std::min(s_.find_first_of(",;:", pos_), s_.size());
                param.values.push_back(DecodeCarets(s_.substr(pos_, value_end - pos_)));
                pos_ = value_end;
            }
        } while (pos_ < s_.size() && s_[pos_] == ',');
        p->parameters.push_back(std::move(param));
        return true;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// Turns the value's bytes into UTF-8 text, or marks it as binary.
void DecodeValue(VCardProperty* p, bool file_is_utf8) {
    const std::vector<std::string> encoding = p->values_of("ENCODING");
    const std::string how = encoding.empty() ? "" : Lower(encoding.front());
    if (how == "base64" || how == "b") {
        // The value stays in its encoded form, so readers of a property must look at binary before
        // they use it as text.
        p->binary = true;
        return;
    }
    // Quoted-printable is undone first, because a character set describes the decoded bytes.
    std::string bytes = how == "quoted-printable" ? DecodeQuotedPrintable(p->value) : p->value;
    const std::vector<std::string> charset = p->values_of("CHARSET");
    // A named character set comes first; when DecodeCharset returns false, the choice falls to
    // what is known of the whole file.
    if (!charset.empty() && DecodeCharset(bytes, charset.front(), &p->value)) return;
    p->value = file_is_utf8 ? std::move(bytes) : DecodeGuessing(bytes);
}

// Holds the state of the card being read: begin() opens it, add() collects its lines, and end() or
// unfinished() closes it. The collected lines are views, so the file's text must outlive the
// reader.
class CardReader {
public:
    CardReader(Notices* notices, bool file_is_utf8) : notices_(notices), file_is_utf8_(file_is_utf8) {}

    void begin(int line) {
        open_ = true;
        card_line_ = line;
        lines_.clear();
    }
    bool open() const { return open_; }
    void add(const Line& line) { lines_.push_back(line); }

    // The card begun at card_line_ and ended (or broken off) here.
    void end(std::vector<VCard>* cards) {
        open_ = false;
        VCard card;
        card.line = card_line_;
        card.version = "3.0";
        // The version is taken from the raw lines, because unfolding already depends on it.
        // Without a VERSION line the card counts as 3.0; with several, the last one wins.
        for (const Line& line : lines_)
            if (Lower(line.text.substr(0, 8)) == "version:")
                card.version = std::string(Trim(line.text.substr(8)));
        for (const Logical& logical : Unfold(lines_, card.version == "2.1")) {
            VCardProperty p;
            p.line = logical.line;
            std::string error;
            if (!LineParser(logical.text).parse(&p, &error)) {
                fail(logical.line,
                     error + "; the card begun on line " + std::to_string(card_line_) + " is left out");
                // The card is added only after the loop, so one bad line leaves out all of it and
                // gives a single notice.
                return;
            }
            DecodeValue(&p, file_is_utf8_);
            card.properties.push_back(std::move(p));
        }
        cards->push_back(std::move(card));
    }

    void unfinished(const char* why) {
        open_ = false;
        fail(card_line_, std::string("the card begun here ") + why + "; it is left out");
    }

    void fail(int line, std::string text) { notices_->push_back({line, "", std::move(text), true}); }

private:
    Notices* notices_;
    bool file_is_utf8_;
    bool open_ = false;
    int card_line_ = 0;
    std::vector<Line> lines_;
};

bool IsMarker(std::string_view line, std::string_view marker) {
    return SameLetters(Trim(line), marker);
}

} // namespace

// Names are stored in upper case and compared exactly, so ask for "TYPE" and not "type". A missing
// parameter gives an empty list.
std::vector<std::string> VCardProperty::values_of(std::string_view parameter) const {
    std::vector<std::string> out;
    for (const VCardParameter& p : parameters)
        if (p.name == parameter) out.insert(out.end(), p.values.begin(), p.values.end());
    return out;
}

bool VCardProperty::has(std::string_view parameter) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const VCardParameter& p) { return p.name == parameter; });
}

bool LooksLikeVCard(std::string_view bytes) {
    bool converted = false;
    // At most 4096 bytes are looked at, and the first line with text in it decides. A file with
    // only blank lines in that stretch gives false.
    const std::string text = DropByteOrderMark(bytes.substr(0, 4096), &converted);
    for (const Line& line : SplitLines(text)) {
        if (Trim(line.text).empty()) continue;
        return IsMarker(line.text, "BEGIN:VCARD");
    }
    return false;
}

std::vector<VCard> ReadVCards(std::string_view bytes, Notices* notices) {
    bool converted = false;
    // The lines, and those the reader collects, point into text, so it must live until the last
    // card is read.
    const std::string text = DropByteOrderMark(bytes, &converted);
    // Settled once for the whole file; text that was converted on the way in counts as UTF-8
    // without the check.
    CardReader reader(notices, converted || IsUtf8(text));
    std::vector<VCard> cards;
    bool stray = false; // within a run of text outside the cards, reported once
    for (const Line& line : SplitLines(text)) {
        if (IsMarker(line.text, "BEGIN:VCARD")) {
            if (reader.open()) reader.unfinished("has no END:VCARD before the next card");
            reader.begin(line.number);
            stray = false;
        } else if (reader.open()) {
            if (IsMarker(line.text, "END:VCARD"))
                reader.end(&cards);
            else
                reader.add(line);
        } else if (!Trim(line.text).empty() && !stray) {
            reader.fail(line.number, "this text is outside the cards; it is left out");
            // Only a new card resets this, so stray lines before and after a card give two
            // notices, however many lines each run has.
            stray = true;
        }
    }
    if (reader.open()) reader.unfinished("has no END:VCARD");
    return cards;
}

namespace {

// No byte equals -1, so Split gives the whole value as one part. This relies on the cast to
// unsigned char there: as a signed char, the byte 0xFF would be -1 as well.
constexpr int kNoSeparator = -1;

// Splits at unescaped separators and unescapes each part. 2.1 escapes only the semicolon.
std::vector<std::string> Split(std::string_view value, int separator, bool v21) {
    // Starts with one empty part, so the result is never empty and callers may use front() even
    // for an empty value.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            // In 2.1 the value C:\new keeps its backslash; in 3.0 and 4.0 its \n is a line break.
            if (v21 && next != ';') {
                parts.back() += c;
                continue;
            }
            ++i;
            // The escaped character is consumed here, so an escaped separator lands in the part
            // and does not split it.
            parts.back() += next == 'n' || next == 'N' ? '\n' : next;
        } else if (static_cast<unsigned char>(c) == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

// Empty parts are kept, so positions hold: "Doe;;Jane" gives three parts with an empty second one.
std::vector<std::string> Components(std::string_view value, const std::string& version) {
    return Split(value, ';', version == "2.1");
}

// In 3.0 "a\,b" is one item, "a,b"; in 2.1 the backslash does not cover a comma, and the items are
// "a\" and "b".
std::vector<std::string> ListValues(std::string_view value, const std::string& version) {
    return Split(value, ',', version == "2.1");
}

std::string Text(std::string_view value, const std::string& version) {
    return Split(value, kNoSeparator, version == "2.1").front();
}

} // namespace contacts
