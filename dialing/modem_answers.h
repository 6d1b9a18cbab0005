// What a modem answers, a line at a time. A modem at 9600 baud delivers "\r\nBUSY\r\n" over several
// receive notifications, and an emulator may deliver its echo of the init command and its "OK" in
// one; so answers are not what one notification brings but the lines the bytes make, kept across
// notifications until a line ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Cuts received bytes into answer lines: CR or LF ends a line, 128 bytes without a line end make one
// line, and empty lines are skipped. At most 128 bytes are ever kept, whatever the modem sends.
class AnswerLines {
public:
    static constexpr std::size_t kLongest = 128;

    // Takes one received byte; the line it completes, valid until the next call.
    std::optional<std::string_view> Take(char byte);
    void Clear() { size_ = 0; }
    std::size_t kept() const { return size_; }

private:
    char line_[kLongest];
    std::size_t size_ = 0;
};

// An answer as the dial dialog compares it: the line's letters and blanks, its first 31 of them.
struct ModemAnswer {
    static constexpr std::size_t kLongest = 31;
    char text[kLongest + 1];
};
ModemAnswer MakeModemAnswer(std::string_view line);

// The answers the dial dialog acts on, compared with the whole answer, letter case ignored.
enum class AnswerKind { Other, Ok, Busy, NoCarrier, NoDialtone };
AnswerKind KindOf(const ModemAnswer& answer);

// The modem's echo of the init command: the answer and the init string as stored (not filtered)
// agree, letter case ignored, in their first three characters (a text that ends earlier agrees only
// where the other ends too). So an init string with a digit or sign among its first three characters
// is never taken for an echo.
bool IsInitEcho(const ModemAnswer& answer, const char* modem_init);
