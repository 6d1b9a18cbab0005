/*
 * Turns the modem's byte stream into answers the dial logic can compare. AnswerLines gathers bytes
 * into lines, MakeModemAnswer filters a line down to letters and blanks, and KindOf and IsInitEcho
 * classify the result.
 */
#include "dialing/modem_answers.h"

#include "dialing/phone_digits.h"

#include <strings.h>

std::optional<std::string_view> AnswerLines::Take(char byte) {
    if (byte == '\r' || byte == '\n') {
        if (size_ == 0) return std::nullopt;
        const std::size_t n = size_;
        // Only the count is reset; the returned view still points into line_, which the next
        // stored byte overwrites. For "\r\nOK\r\n", the CR after OK yields the line and the LF
        // finds nothing kept.
        size_ = 0;
        return std::string_view(line_, n);
    }
    line_[size_++] = byte;
    if (size_ < kLongest) return std::nullopt;
    size_ = 0;
    return std::string_view(line_, kLongest);
}

ModemAnswer MakeModemAnswer(std::string_view line) {
    // A zero byte would end the text early; it is no letter or blank anyway.
    char text[AnswerLines::kLongest + 1];
    std::size_t n = 0;
    for (char c : line.substr(0, AnswerLines::kLongest))
        if (c) text[n++] = c;
    text[n] = '\0';
    KeepLettersAndSpaces(text);
    ModemAnswer answer{};
    for (std::size_t i = 0; i < ModemAnswer::kLongest && text[i]; ++i)
        answer.text[i] = text[i];
    return answer;
}

AnswerKind KindOf(const ModemAnswer& answer) {
    struct Entry {
        const char* text;
        AnswerKind kind;
    };
    static constexpr Entry kAnswers[] = {{"OK", AnswerKind::Ok},
                                         {"BUSY", AnswerKind::Busy},
                                         {"NO CARRIER", AnswerKind::NoCarrier},
                                         {"NO DIALTONE", AnswerKind::NoDialtone}};
    for (const Entry& e : kAnswers)
        if (::strcasecmp(answer.text, e.text) == 0) return e.kind;
    // The whole text must match, so "CONNECT 9600", filtered to "CONNECT ", ends here.
    return AnswerKind::Other;
}

bool IsInitEcho(const ModemAnswer& answer, const char* modem_init) {
    return ::strncasecmp(answer.text, modem_init, 3) == 0;
}
