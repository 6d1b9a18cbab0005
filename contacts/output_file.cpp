/*
 * Turns a failed file replacement into a readable reason, with errno cleared first so that no
 * stale code is reported.
 */
#include "contacts/output_file.h"

#include "kernel/atomic_file.h"

#include <cerrno>
#include <cstring>

namespace contacts {

bool WriteOutputFile(const std::string& path, std::string_view content, std::string* why) {
    errno = 0;
    if (orv::kernel::ReplaceFileAtomically(path, content)) return true;
    *why = errno ? std::strerror(errno) : "the file could not be replaced";
    return false;
}

} // namespace contacts
