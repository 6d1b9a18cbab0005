// Reading the compiler's input files: the .rc, the headers it includes, the pictures it names.
#pragma once

#include <string>

#include "diagnostics.h"

namespace orv::rctool {

// No resource file, header or picture is near this big; a name that leads to something bigger (a
// device, a file of /proc) is a mistake, and reading it whole would never end.
inline constexpr std::size_t kMaxInputFile = 16u << 20;

// The whole content of the plain file at path. Throws CompileError at `where` when it cannot be
// opened, is no plain file (a folder, a device, a pipe) or is larger than kMaxInputFile; `what`
// names it in the message ("the picture").
std::string ReadInputFile(const std::string& path, const Location& where, const std::string& what);

} // namespace orv::rctool
