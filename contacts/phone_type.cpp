/*
 * Turns label words from other programs into one phone type for a card, and a card's type back
 * into TYPE values. Reading takes word by word through fixed lists that drop, translate or
 * lower-case it. Writing reads its own result back through the same function, so a change to the
 * word lists also changes which types count as exact.
 */
#include "contacts/phone_type.h"

#include "contacts/words.h"

#include <algorithm>
#include <array>

namespace contacts {

namespace {

// Label words that say nothing about the kind of number.
constexpr std::array<std::string_view, 9> kNoKind = {"voice", "tel",      "phone", "telephone", "number",
                                                     "other", "internet", "x400",  "value"};
constexpr std::array<std::string_view, 3> kPreferred = {"pref", "preferred", "primary"};
// The kinds of number and address the vCard standards name, written in lower case when read.
constexpr std::array<std::string_view, 20> kStandard = {
    "home", "work", "car",   "cell", "mobile", "fax",  "pager", "video", "text",   "textphone",
    "msg",  "bbs",  "modem", "isdn", "pcs",    "main", "dom",   "intl",  "postal", "parcel"};
constexpr std::array<std::string_view, 3> kWork = {"business", "office", "company"};

template <std::size_t N> bool In(const std::array<std::string_view, N>& words, std::string_view lower) {
    return std::find(words.begin(), words.end(), lower) != words.end();
}

bool IsToken(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::vector<std::string> SplitBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // end is capped at the text's size, so the last word needs no blank after it; a run of
        // blanks gives no empty words.
        const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
        if (end > pos) words.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

} // namespace

PhoneKind PhoneKindFromWords(const std::vector<std::string>& labels) {
    PhoneKind kind;
    std::vector<std::string> kept;
    for (const std::string& label : labels) {
        for (std::string word : SplitBlanks(label)) {
            // Google marks the main entry with a leading "*"; Apple wraps its own labels as
            // _$!<Mobile>!$_.
            if (word.starts_with("*")) {
                kind.preferred = true;
                // For a word of stars alone the search gives npos, the erase takes the whole word,
                // and the empty rest is skipped below.
                word.erase(0, word.find_first_not_of('*'));
            }
            // The two marks cannot overlap, so a match has at least 8 characters and size() - 8
            // cannot wrap.
            if (word.starts_with("_$!<") && word.ends_with(">!$_")) word = word.substr(4, word.size() - 8);
            const std::string lower = Lower(word);
            // Words of digits alone go too: "Mobile 2" gives "mobile".
            if (word.empty() || In(kNoKind, lower) ||
                std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            if (In(kPreferred, lower)) {
                kind.preferred = true;
                continue;
            }
            if (In(kWork, lower))
                word = "work";
            else if (In(kStandard, lower))
                word = lower;
            // Compared after translation, so "Business" and "Office" together give one "work".
            if (std::find(kept.begin(), kept.end(), word) == kept.end()) kept.push_back(word);
        }
    }
    for (const std::string& word : kept)
        kind.type += (kind.type.empty() ? "" : " ") + word;
    return kind;
}

std::vector<std::string> TypeValuesForPhoneType(std::string_view type, bool* exact) {
    std::vector<std::string> values;
    // An empty type gives no values and *exact false. "home fax" gives home and fax, which read
    // back the same; "Work" reads back as "work", so *exact becomes true.
    if (!type.empty()) {
        values = SplitBlanks(type);
        std::string joined;
        for (const std::string& w : values)
            joined += (joined.empty() ? "" : " ") + w;
        // Blanks of its own, or characters a TYPE value cannot hold bare: the type goes whole.
        if (joined != type || !std::all_of(values.begin(), values.end(), IsToken))
            values = {std::string(type)};
    }
    *exact = PhoneKindFromWords(values).type != type;
    return values;
}

} // namespace contacts
