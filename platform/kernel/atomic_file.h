// Replacing a file as a whole (declared for programs in winkernel.h: orv::WriteFileAtomically). The
// new content goes to a temporary file in the same folder, which is renamed over the old one only once
// every byte is written, flushed and on the disk. A reader sees either the old file or the new one,
// never half of one, even if the process dies in between.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace orv::kernel {

// orv::WriteFileAtomically for a path already in the file system's form (UTF-8), as the platform's
// own files (the profiles, once their names are converted) have it.
int StreamFileAtomically(const std::string& host_path, const std::function<int(std::FILE*)>& write);

// False when any step fails; the old file is then as it was and no temporary file is left.
bool ReplaceFileAtomically(const std::string& host_path, std::string_view content);

} // namespace orv::kernel
