/*
 * Turns a path into a parsed help file, or into one message box and an empty result. The bytes are
 * read whole before the parser sees them, so a file that cannot be read and a file that is damaged
 * end in different messages.
 */
#include "help/help_load.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace orv::help {

namespace {

// The file's bytes, or nothing with `error` set.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    // The size is asked for before the file is opened, so one that is too large is refused before
    // its bytes fill memory. A missing file already fails here.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (size > kMaxHelpFileBytes) {
        error = "it is larger than the 8 MB a help file may have";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file inserts nothing, which sets the fail bit of `bytes` alone; the empty string
    // then goes to the parser like any other content.
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "it could not be read to its end";
        return std::nullopt;
    }
    return bytes.str();
}

} // namespace

void TellUser(HWND owner, const std::string& text, const char* caption) {
    MessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

std::optional<HelpFile> LoadHelpFile(HWND owner, const std::string& path) {
    const std::string shown = ProgramFileName(path); // messages speak the program's code page
    std::string error;
    const std::optional<std::string> bytes = ReadWhole(path, error);
    if (!bytes) {
        TellUser(owner, "Help cannot read the file " + shown + ":\n" + error + ".");
        return std::nullopt;
    }
    ParseResult parsed = ParseHelpFile(*bytes);
    if (!parsed.file) {
        const std::string where = parsed.error.line ? "line " + std::to_string(parsed.error.line) + ": " : "";
        TellUser(owner, "Help cannot show the file " + shown + ", which is damaged:\n" + where +
                            parsed.error.message + ".");
        return std::nullopt;
    }
    return std::move(parsed.file);
}

} // namespace orv::help
