#include "cardlist/line_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

// The fields are read with their widths as limits, so a Card is never read past its own bytes.
bool HasPhone(const Card& card) {
    // "n/a" in any letter case, spelled out: a find by phone# asks this of every card.
    const char* p = card.phone;
    const bool not_available = (p[0] | 0x20) == 'n' && p[1] == '/' && (p[2] | 0x20) == 'a' && p[3] == '\0';
    return p[0] != '\0' && !not_available;
}

namespace {

// Writes texts one after the other into a buffer, cutting them where the buffer ends, and keeps the
// buffer terminated. A refill composes the line of every card of the book, so this is plain copying
// rather than a formatter.
class LineWriter {
public:
    LineWriter(char* text, std::size_t size) : text_(text), room_(size ? size - 1 : 0) {
        if (size) text_[0] = '\0';
    }
    // A field of a card: up to its terminator, and never past its last character.
    template <std::size_t N> LineWriter& field(const char (&chars)[N]) {
        return add(chars, ::strnlen(chars, N - 1));
    }
    LineWriter& text(std::string_view t) { return add(t.data(), t.size()); }

private:
    LineWriter& add(const char* chars, std::size_t n) {
        n = std::min(n, room_ - used_);
        std::memcpy(text_ + used_, chars, n);
        used_ += n;
        if (room_) text_[used_] = '\0';
        return *this;
    }

    char* text_;
    std::size_t room_; // characters the buffer holds besides the terminator
    std::size_t used_ = 0;
};

constexpr std::string_view kSeparator = ",   ";

} // namespace

void ComposeLineText(const Card& card, bool show_phone_type, char* text, std::size_t size) {
    LineWriter line(text, size);
    line.field(card.name).text(kSeparator);
    if (!HasPhone(card))
        line.text("no phone");
    else if (show_phone_type)
        line.field(card.phone).text(kSeparator).field(card.type);
    else
        line.field(card.phone);
}

void ComposePhoneColumn(const Card& card, bool show_phone_type, char* text, std::size_t size) {
    if (!HasPhone(card))
        std::snprintf(text, size, "no phone");
    else if (show_phone_type)
        std::snprintf(text, size, "%.29s,   (%.9s)", card.phone, card.type);
    else
        std::snprintf(text, size, "%.29s", card.phone);
}
