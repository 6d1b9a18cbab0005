/*
 * Reads a file's stamp through stat and remembers, in one map for the whole process, the last
 * stamp noted for each path. NoteOwnWrite must follow the finished write, as it records the file
 * as it is then. Paths are compared as text, so another spelling finds nothing.
 */
#include "kernel/file_stamp.h"

#include <sys/stat.h>

#include <map>

namespace orv::kernel {

namespace {

std::map<std::string, FileStamp>& OwnWrites() {
    static std::map<std::string, FileStamp> writes;
    return writes;
}

} // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                     static_cast<long long>(st.st_size),
                     static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec};
}

void NoteOwnWrite(const std::string& path) {
    // When stat fails, an earlier entry for the path stays as it was.
    if (const auto stamp = StampOf(path)) OwnWrites()[path] = *stamp;
}

std::optional<FileStamp> OwnWriteStamp(const std::string& path) {
    const auto& writes = OwnWrites();
    const auto it = writes.find(path);
    if (it == writes.end()) return std::nullopt;
    return it->second;
}

} // namespace orv::kernel
