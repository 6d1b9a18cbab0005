// Writing an exported file as a whole.
#pragma once

#include <string>
#include <string_view>

namespace contacts {

// Replaces the file at once through the kernel's atomic replacement, so that a failed export
// (a full disk) leaves no half file and an old file as it was. False with *why on failure.
bool WriteOutputFile(const std::string& path, std::string_view content, std::string* why);

} // namespace contacts
