/*
 * Reads a whole input file through POSIX calls, checking the opened descriptor rather than the
 * path, so the file checked is the file read.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::rctool {

std::string ReadInputFile(const std::string& path, const Location& where, const std::string& what) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here and never reach the
    // check below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw CompileError(where, "cannot open " + what + " \"" + path + "\"");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw CompileError(where, what + " \"" + path + "\" is not a file");
    }
    // Read to the end rather than to the size the file gives: files of /proc say 0.
    std::string text;
    char buf[64 * 1024];
    ssize_t n;
    // Stops at most one buffer past the limit, enough for the size check below to notice.
    while ((n = ::read(fd, buf, sizeof buf)) > 0 && text.size() <= kMaxInputFile)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0) throw CompileError(where, "cannot read " + what + " \"" + path + "\"");
    if (text.size() > kMaxInputFile) throw CompileError(where, what + " \"" + path + "\" is too large");
    return text;
}

} // namespace orv::rctool
