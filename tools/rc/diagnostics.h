// Where a construct of the input stands, and the error the compiler stops with.
#pragma once

#include <stdexcept>
#include <string>

namespace orv::rctool {

struct Location {
    std::string file;
    int line = 0;
};

// Thrown with "file:line: message" as its text; the compiler's main prints it and exits with 1.
class CompileError : public std::runtime_error {
public:
    CompileError(const Location& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

} // namespace orv::rctool
