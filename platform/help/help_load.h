// Reading a help file for the viewer, and telling the user when it cannot be read or is damaged.
#pragma once

#include "help/format/help_file.h"
#include "windows.h"

#include <optional>
#include <string>

namespace orv::help {

// The file at `path` (the file system's name) read and parsed; when it cannot be, nothing, after a
// message box owned by `owner` that says why (the reason, or the damaged line).
std::optional<HelpFile> LoadHelpFile(HWND owner, const std::string& path);

// A message box of help's own, with the exclamation mark.
void TellUser(HWND owner, const std::string& text, const char* caption = "Help");

} // namespace orv::help
