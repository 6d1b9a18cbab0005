#include "printing/printer_entries.h"

#include "shell/program.h"

#include <windows.h>

namespace {

// The token of `text` from `at` on, where commas and blanks both separate tokens; `at` moves past it.
std::string_view NextToken(std::string_view text, std::size_t& at) {
    constexpr std::string_view kSeparators = ", ";
    const std::size_t begin = text.find_first_not_of(kSeparators, at);
    if (begin == std::string_view::npos) {
        at = text.size();
        return {};
    }
    const std::size_t end = std::min(text.find_first_of(kSeparators, begin), text.size());
    at = end;
    return text.substr(begin, end - begin);
}

// Whether a text fits the program's text buffer with its terminating zero.
bool FitsTextBuffer(const std::string& text) {
    return text.size() < static_cast<std::size_t>(kTextBufferSize);
}

// A profile read into a buffer that grows until what comes back no longer fills it: a value fills
// it to size - 1 characters when it was cut, a list of keys to size - 2.
std::string ReadGrowing(const char* section, const char* key, const char* fallback, int full_margin) {
    std::string buffer(kTextBufferSize, '\0');
    for (;;) {
        const int size = static_cast<int>(buffer.size());
        const int length = GetProfileString(section, key, fallback, buffer.data(), size);
        if (length < size - full_margin) {
            buffer.resize(static_cast<std::size_t>(length)); // a list keeps the zero after each name
            return buffer;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
}

} // namespace

std::string ReadProfileText(const char* section, const char* key, const char* fallback) {
    return ReadGrowing(section, key, fallback, 1);
}

std::vector<std::string> ReadProfileKeys(const char* section) {
    const std::string list = ReadGrowing(section, nullptr, "", 2);
    std::vector<std::string> keys;
    for (std::size_t at = 0; at < list.size() && list[at] != '\0';) {
        const std::size_t end = list.find('\0', at);
        keys.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return keys;
}

std::optional<PrinterEntry> ParseDefaultPrinter(std::string_view entry) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    std::size_t at = comma + 1;
    const std::string_view driver = NextToken(entry, at);
    const std::string_view port = NextToken(entry, at);
    if (driver.empty() || port.empty()) return std::nullopt;
    return PrinterEntry{std::string(entry.substr(0, comma)), std::string(driver), std::string(port)};
}

std::optional<PrinterEntry> ParseDevicesValue(std::string_view name, std::string_view value) {
    const std::size_t comma = std::min(value.find(','), value.size());
    if (name.empty() || comma == 0) return std::nullopt;
    std::size_t at = comma;
    const std::string_view port = NextToken(value, at);
    if (port.empty()) return std::nullopt;
    return PrinterEntry{std::string(name), std::string(value.substr(0, comma)), std::string(port)};
}

std::optional<std::string> PrinterLine(const PrinterEntry& printer) {
    std::string line = printer.name + " on " + printer.port;
    if (!FitsTextBuffer(line)) return std::nullopt;
    return line;
}

std::optional<std::string> DefaultPrinterEntry(const PrinterEntry& printer) {
    std::string entry = printer.name + "," + printer.driver + "," + printer.port;
    if (!FitsTextBuffer(entry)) return std::nullopt;
    return entry;
}

std::string_view PrinterNameOfLine(std::string_view line) {
    const std::size_t on = line.rfind(" on ");
    return on == std::string_view::npos ? line : line.substr(0, on);
}
