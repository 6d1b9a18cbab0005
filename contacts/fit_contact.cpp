/*
 * Turns one contact's UTF-8 text into a book entry in the code page, adding notices about what
 * changes on the way. fit() settles the name first because the notices carry it, then passes name,
 * phone and type through field() before it calls notes(): field() leaves the uncut text of what it
 * shortens in kept_whole_, and notes() opens with that list. Substitutions gather across the
 * conversions and are reported together at the end. The lists are not cleared, so a Fitter serves
 * one contact and one call of fit().
 */
#include "contacts/fit_contact.h"

#include "contacts/foreign_text.h"
#include "contacts/words.h"

namespace contacts {

namespace {

constexpr char kCtrlZ = 0x1A;

class Fitter {
public:
    Fitter(const Contact& contact, Notices* notices) : contact_(contact), notices_(notices) {}

    std::optional<BookEntry> fit();

private:
    // The false marks the notice as no error, so a card that was merely adjusted does not by
    // itself turn the import's exit status to 1.
    void tell(std::string text) { notices_->push_back({contact_.line, shown_name_, std::move(text), false}); }
    std::string convert(std::string_view utf8) { return ToCodePage(utf8, &substitutions_); }
    std::string one_line(std::string text, std::string_view field);
    std::string field(const std::string& utf8, std::string_view what, std::string_view label,
                      std::size_t limit, bool guard_bracket, bool guard_mark);
    std::string notes();

    const Contact& contact_;
    Notices* notices_;
    std::string shown_name_;
    std::vector<Substitution> substitutions_;
    std::vector<std::string> kept_whole_; // lines for the notes: fields too long for the Card
};

// A field of one line: line breaks, zero bytes and Ctrl-Z (which would end the book file there)
// become blanks.
std::string Fitter::one_line(std::string text, std::string_view what) {
    bool changed = false;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n' || c == '\0' || c == kCtrlZ) {
            // CR LF counts as one break: "a\r\nb" becomes "a b", with a single blank.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
            changed = true;
        } else {
            out += c;
        }
    }
    if (changed)
        tell("a line break or control character in the " + std::string(what) + " is written as a blank");
    return out;
}

// Conversion comes first so that the limit counts code page characters, one byte apiece. The
// guarding blank goes in before the length check because it uses up room: a name of 24 characters
// beginning with "!" grows to 25 and is cut to 24.
std::string Fitter::field(const std::string& utf8, std::string_view what, std::string_view label,
                          std::size_t limit, bool guard_bracket, bool guard_mark) {
    std::string text = one_line(convert(utf8), what);
    // Copied before the blank is put in, so the notes keep the field without it.
    const std::string whole = text;
    if (!text.empty() && ((guard_mark && text[0] == '!') || (guard_bracket && text[0] == '['))) {
        tell("the " + std::string(what) + " begins with \"" + text.substr(0, 1) + "\", which the book file " +
             "would read as " + (text[0] == '!' ? "a quick-list mark" : "the start of notes") +
             "; a blank is put before it");
        text.insert(0, " ");
    }
    if (text.size() > limit) {
        tell("the " + std::string(what) + " is longer than " + std::to_string(limit) +
             " characters; it is cut there and kept whole in the notes");
        text.resize(limit);
        kept_whole_.push_back(std::string(label) + ": " + whole);
    }
    return text;
}

// Line breaks as CR LF, the one form the book file keeps.
std::string CrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Fitter::notes() {
    std::string text;
    // The fields that were cut lead the notes, out of reach of the cut at the end. They are in the
    // code page already; converting them again would read their bytes as UTF-8.
    std::vector<std::string> pieces = kept_whole_;
    for (const std::string& piece : contact_.notes)
        pieces.push_back(convert(piece));
    for (const std::string& piece : pieces)
        text += (text.empty() ? "" : "\r\n") + CrLf(piece);

    bool controls = false;
    for (char& c : text) {
        if (c == '\0' || c == kCtrlZ) {
            c = ' ';
            controls = true;
        }
    }
    if (controls) tell("a control character in the notes is written as a blank");

    // The book file ends the notes at the first line ending with "]".
    int guarded = 0;
    // Only a "]" with a line break after it matches, so the last line stays as it is: "a]\r\nb]"
    // becomes "a] \r\nb]". After the insertion pos + 2 is the CR, past the bracket just handled.
    for (std::size_t pos = text.find("]\r\n"); pos != std::string::npos; pos = text.find("]\r\n", pos + 2)) {
        text.insert(pos + 1, " ");
        ++guarded;
    }
    if (guarded > 0)
        tell(std::to_string(guarded) + " line" + (guarded == 1 ? "" : "s") +
             " of the notes other than the last " + (guarded == 1 ? "ends" : "end") +
             " with \"]\", which the book file would read as the " +
             "end of the notes; a blank is put after " + (guarded == 1 ? "it" : "each"));

    // Measured after the guarding, since the blanks put in lengthen the text.
    if (text.size() > kNotesLimit) {
        tell("the notes are longer than " + std::to_string(kNotesLimit) +
             " characters, more than a card holds; " + "they are cut there");
        text.resize(kNotesLimit);
        if (text.ends_with('\r')) text.pop_back(); // half a line break would be lost on reading
    } else if (text.size() > kEditableNotes) {
        tell("the notes are longer than the " + std::to_string(kEditableNotes) +
             " characters that the card entry dialog edits; they are kept whole, but editing the card cuts "
             "them");
    }
    return text;
}

std::optional<BookEntry> Fitter::fit() {
    std::string name = contact_.name;
    // Trim only tests for blankness here; the name chosen keeps its outer blanks.
    if (Trim(name).empty()) name = contact_.fallback_name;
    if (Trim(name).empty()) name = contact_.phone;
    shown_name_ = Trim(name).empty() ? "" : name;
    if (shown_name_.empty()) {
        if (contact_.notes.empty()) {
            tell("the card holds nothing; it is left out");
            return std::nullopt;
        }
        tell(std::string("the card has no name; it is called \"") + kNoName + "\"");
        name = kNoName;
    }

    BookEntry entry;
    entry.name = field(name, "name", "name", kNameLimit, true, true);
    entry.phone = field(contact_.phone, "phone#", "phone", kPhoneLimit, false, false);
    entry.type = field(contact_.type, "phone type", "type", kTypeLimit, true, false);
    entry.notes = notes();
    entry.quick = contact_.quick;

    // Waits until notes() has converted the last text, so that one notice covers the whole card.
    if (!substitutions_.empty()) {
        std::string list;
        for (const Substitution& s : substitutions_)
            list += (list.empty() ? "" : ", ") + ("\"" + s.character + "\" as \"" + s.replacement + "\"");
        tell("characters that the book's code page lacks are written as the closest it has: " + list);
    }
    return entry;
}

} // namespace

std::optional<BookEntry> FitContact(const Contact& contact, Notices* notices) {
    return Fitter(contact, notices).fit();
}

} // namespace contacts
