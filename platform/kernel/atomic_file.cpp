#include "kernel/atomic_file.h"

#include "winkernel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orv::kernel {
namespace {

// Buffered writes of a large file go out in pieces this big.
constexpr std::size_t kStreamBuffer = 64 * 1024;

// The mode the new file gets: the old file's, or what a new file gets under the umask.
mode_t ModeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a name leads to: through a symbolic link the file it points at is replaced, and the link
// stays.
std::string Target(const std::string& path) {
    struct stat link {};
    char resolved[PATH_MAX];
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

} // namespace

int StreamFileAtomically(const std::string& host_path, const std::function<int(std::FILE*)>& write) {
    const std::string path = Target(host_path);
    // A file the user may not write stays as it is, although the rename below would replace it: the
    // folder's permission allows that, whatever the file's own says.
    if (::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return -1;
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return -1;
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    std::vector<char> buffer(kStreamBuffer);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());

    int result = write(out);
    if (result == 1) {
        const bool written = !std::ferror(out) && std::fflush(out) == 0 && ::fchmod(fd, ModeFor(path)) == 0 &&
                             ::fsync(fd) == 0;
        if (!written) result = -1;
    }
    if (std::fclose(out) != 0 && result == 1) result = -1;
    if (result == 1 && std::rename(temp.c_str(), path.c_str()) != 0) result = -1;
    if (result != 1) ::unlink(temp.c_str());
    return result;
}

bool ReplaceFileAtomically(const std::string& host_path, std::string_view content) {
    return StreamFileAtomically(host_path, [content](std::FILE* out) {
               return std::fwrite(content.data(), 1, content.size(), out) == content.size() ? 1 : -1;
           }) == 1;
}

} // namespace orv::kernel

// The program's name is in its code page; the file system's is UTF-8.
int orv::WriteFileAtomically(const char* name, const std::function<int(std::FILE*)>& write) {
    if (!name) return -1;
    return kernel::StreamFileAtomically(HostFileName(name), write);
}
