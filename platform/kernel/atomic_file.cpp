#include "kernel/atomic_file.h"

#include "winkernel.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace orv::kernel {
namespace {

// Buffered writes of a large file go out in pieces this big.
constexpr std::size_t kStreamBuffer = 64 * 1024;
// As many symbolic links as the system itself follows in one name.
constexpr int kMaxLinks = 40;
// The temporary file's name is ".NAME.orvtmp-XXXXXX": hidden, and marked as ours so that no file of
// the user's is ever taken for one. NAME is cut so that the whole stays within a file name's length.
constexpr std::string_view kMarker = ".orvtmp-";
constexpr std::size_t kRandomPart = 6; // mkstemp's XXXXXX
constexpr std::size_t kNameRoom = 200;

// The mode the new file gets: the old file's, or what a new file gets under the umask.
mode_t ModeFor(const struct stat* old) {
    if (old) return old->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a name leads to. Through symbolic links (a chain of them, or one whose file does not exist
// yet) it is the file they point at, so that the links stay links.
std::optional<std::string> Target(std::string path) {
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n < 0 || n == static_cast<ssize_t>(sizeof link)) return std::nullopt;
        const std::string to(link, static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    errno = ELOOP;
    return std::nullopt;
}

std::string TempPrefix(const std::string& base) {
    return "." + base.substr(0, kNameRoom) + std::string(kMarker);
}

bool IsRandomPart(std::string_view s) {
    if (s.size() != kRandomPart) return false;
    for (const char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes the temporary files that earlier writes of the same file left when they were cut short (a
// crash, a kill, a power cut). Only provably ours: the name of our pattern, a plain file of this user
// with no other name, and not locked, since a write in progress (another copy of the program saving
// the same file) holds the lock on its temporary file until it is renamed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix) ||
            !IsRandomPart(name.substr(prefix.size())))
            continue;
        const int fd = ::openat(dir_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dir_fd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// After the rename the folder holds the new name only in memory; a power cut could still bring back
// the old file or lose the new one. A file system that cannot sync a folder says EINVAL.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// The new file's owner, group and mode are the old one's, as far as this user may give them: another
// owner, or a group the user is not in, cannot be given, and the file is then the user's own, as any
// new file of theirs would be. The owner goes first, since a change of owner clears set-id bits.
bool TakeOver(int fd, const struct stat* old) {
    if (old && ::fchown(fd, old->st_uid, old->st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0)
        errno = 0;
    return ::fchmod(fd, ModeFor(old)) == 0;
}

} // namespace

int StreamFileAtomically(const std::string& host_path, const std::function<int(std::FILE*)>& write) {
    const std::optional<std::string> target = Target(host_path);
    if (!target) return -1;
    const std::string& path = *target;
    const std::string folder = FolderOf(path), base = BaseOf(path);
    if (base.empty()) {
        errno = EISDIR;
        return -1;
    }
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // Only a plain file is replaced: a folder, or a device such as /dev/null named as a book, is not
    // a file to write whole, and renaming over it would remove it.
    if (exists && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // A file the user may not write stays as it is, though the folder would let us replace it.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return -1;

    const std::string prefix = TempPrefix(base);
    RemoveStaleTemporaries(folder, prefix);
    std::string temp = folder + "/" + prefix + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // Locked for as long as it is being written, so that another copy of the program saving the same
    // file does not take it for a stale one. Between its making and this lock is the one moment that
    // could still happen; the rename below then fails and the save says so.
    ::flock(fd, LOCK_EX);
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = error;
        return -1;
    }
    std::vector<char> buffer(kStreamBuffer);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());

    int result = write(out);
    if (result == 1) {
        const bool written = !std::ferror(out) && std::fflush(out) == 0 &&
                             TakeOver(fd, exists ? &old : nullptr) && ::fsync(fd) == 0;
        if (!written) result = -1;
    }
    // Renamed while still open, so that the lock covers the temporary file until it has its final
    // name. Once every byte is synced, closing cannot lose any.
    if (result == 1 && std::rename(temp.c_str(), path.c_str()) != 0) result = -1;
    int error = errno;
    std::fclose(out);
    if (result != 1) {
        ::unlink(temp.c_str());
    } else if (!SyncFolder(folder)) {
        // The new file is in place, but it may not outlive a power cut: say the save failed, so that
        // the book still counts as changed and is saved again.
        result = -1;
        error = errno;
    }
    errno = error;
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
