#include "cardlist/line_text.h"

#include <cstdio>
#include <strings.h>

// The fields are read with their widths as limits, so a Card is never read past its own bytes.
bool HasPhone(const Card& card) {
    return card.phone[0] != '\0' && ::strncasecmp(card.phone, "n/a", sizeof card.phone) != 0;
}

void ComposeLineText(const Card& card, bool show_phone_type, char* text, std::size_t size) {
    if (!HasPhone(card))
        std::snprintf(text, size, "%.24s,   no phone", card.name);
    else if (show_phone_type)
        std::snprintf(text, size, "%.24s,   %.29s,   %.9s", card.name, card.phone, card.type);
    else
        std::snprintf(text, size, "%.24s,   %.29s", card.name, card.phone);
}

void ComposePhoneColumn(const Card& card, bool show_phone_type, char* text, std::size_t size) {
    if (!HasPhone(card))
        std::snprintf(text, size, "no phone");
    else if (show_phone_type)
        std::snprintf(text, size, "%.29s,   (%.9s)", card.phone, card.type);
    else
        std::snprintf(text, size, "%.29s", card.phone);
}
