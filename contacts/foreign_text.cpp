#include "contacts/foreign_text.h"

#include "kernel/code_page.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace contacts {

namespace {

using orv::text::CodePointToCp1252;

bool InCodePage(char32_t cp) {
    return cp == 0 || CodePointToCp1252(cp) != 0;
}

// Transliterators are costly to make and safe to keep: one of each for the whole run.
icu::Transliterator* MakeTransliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Transliterator* t = icu::Transliterator::createInstance(id, UTRANS_FORWARD, status);
    return U_SUCCESS(status) ? t : nullptr;
}

icu::Transliterator* ToLatin() {
    static const std::unique_ptr<icu::Transliterator> t(MakeTransliterator("Any-Latin"));
    return t.get();
}

icu::Transliterator* ToAscii() {
    static const std::unique_ptr<icu::Transliterator> t(MakeTransliterator("Latin-ASCII"));
    return t.get();
}

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// The closest Windows-1252 text for one character: the character itself when the code page has
// it (as Any-Latin may give: Ж becomes Ž), else its ASCII form (ł becomes l), else "?". A
// combining mark left over after composing is dropped: the letter it sat on is the closest text.
std::string ClosestForCharacter(UChar32 c) {
    if (InCodePage(static_cast<char32_t>(c)))
        return std::string(1, CodePointToCp1252(static_cast<char32_t>(c)));
    if (u_charType(c) == U_NON_SPACING_MARK || u_charType(c) == U_ENCLOSING_MARK) return "";
    icu::UnicodeString ascii(c);
    if (icu::Transliterator* t = ToAscii()) t->transliterate(ascii);
    std::string out;
    for (int32_t i = 0; i < ascii.length();) {
        const UChar32 a = ascii.char32At(i);
        i += U16_LENGTH(a);
        if (a >= 0x20 && a < 0x7F) out += static_cast<char>(a);
    }
    return out.empty() ? "?" : out;
}

void Note(std::vector<Substitution>* substitutions, std::string character, std::string replacement) {
    if (!substitutions) return;
    Substitution s{std::move(character), std::move(replacement)};
    if (std::find(substitutions->begin(), substitutions->end(), s) == substitutions->end())
        substitutions->push_back(std::move(s));
}

// A run of characters the code page lacks, transliterated as a whole so that a script's own
// rules see whole words (Иван becomes Ivan, not I-v-a-n letter by letter).
std::string ConvertRun(const icu::UnicodeString& run, std::vector<Substitution>* substitutions) {
    icu::UnicodeString latin = run;
    if (icu::Transliterator* t = ToLatin()) t->transliterate(latin);
    std::string out;
    for (int32_t i = 0; i < latin.length();) {
        const UChar32 c = latin.char32At(i);
        i += U16_LENGTH(c);
        out += ClosestForCharacter(c);
    }
    // Reported per character of the original: that is what the user recognises.
    for (int32_t i = 0; i < run.length();) {
        const UChar32 c = run.char32At(i);
        i += U16_LENGTH(c);
        std::string alone;
        icu::UnicodeString one(c);
        if (icu::Transliterator* t = ToLatin()) t->transliterate(one);
        for (int32_t j = 0; j < one.length();) {
            const UChar32 d = one.char32At(j);
            j += U16_LENGTH(d);
            alone += ClosestForCharacter(d);
        }
        Note(substitutions, Utf8(icu::UnicodeString(c)), orv::text::Cp1252ToUtf8(alone));
    }
    return out;
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        if (orv::text::DecodeUtf8(bytes, pos) == 0xFFFD && bytes.substr(start, pos - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::string ToCodePage(std::string_view utf8, std::vector<Substitution>* substitutions) {
    // A malformed sequence stands for one unknown character, U+FFFD, which ends up as "?".
    std::string valid;
    if (!IsUtf8(utf8)) {
        std::size_t pos = 0;
        while (pos < utf8.size()) {
            const std::size_t start = pos;
            const char32_t cp = orv::text::DecodeUtf8(utf8, pos);
            valid += cp == 0xFFFD ? std::string_view("\xEF\xBF\xBD") : utf8.substr(start, pos - start);
        }
        utf8 = valid;
    }
    // Only text beyond ASCII needs ICU; most names and numbers are plain ASCII.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);

    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    if (const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status); U_SUCCESS(status)) {
        icu::UnicodeString composed = nfc->normalize(text, status);
        if (U_SUCCESS(status)) text = composed;
    }
    std::string out;
    out.reserve(utf8.size());
    icu::UnicodeString run;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        if (InCodePage(static_cast<char32_t>(c))) {
            if (!run.isEmpty()) out += ConvertRun(run, substitutions);
            run.remove();
            out += CodePointToCp1252(static_cast<char32_t>(c));
        } else {
            run.append(c);
        }
    }
    if (!run.isEmpty()) out += ConvertRun(run, substitutions);
    return out;
}

std::string DropByteOrderMark(std::string_view bytes, bool* converted) {
    *converted = false;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        *converted = true;
        return std::string(bytes.substr(3));
    }
    const char* set = bytes.starts_with("\xFF\xFE")   ? "UTF-16LE"
                      : bytes.starts_with("\xFE\xFF") ? "UTF-16BE"
                                                      : nullptr;
    std::string utf8;
    if (set && DecodeCharset(bytes.substr(2), set, &utf8)) {
        *converted = true;
        return utf8;
    }
    return std::string(bytes);
}

bool DecodeCharset(std::string_view bytes, std::string_view charset, std::string* utf8) {
    const std::string name(charset);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status) || !converter) return false;
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter, status);
    ucnv_close(converter);
    if (U_FAILURE(status)) return false;
    *utf8 = Utf8(text);
    return true;
}

std::string DecodeGuessing(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : orv::text::Cp1252ToUtf8(bytes);
}

} // namespace contacts
