// What identifies one version of a file: its device, inode, size and time of change. Profiles are
// replaced whole through a new file, so each write gives a new stamp. The profile functions note the
// stamp each of their writes leaves, so that a watcher of WIN.INI can tell this process's own
// changes from those of other programs.
#pragma once

#include <optional>
#include <string>

namespace orv::kernel {

struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file's stamp now; none when it does not exist.
std::optional<FileStamp> StampOf(const std::string& path);

// Notes the stamp the file has now as this process's own last write of it.
void NoteOwnWrite(const std::string& path);
// The stamp that this process's last write of the file left; none before any.
std::optional<FileStamp> OwnWriteStamp(const std::string& path);

} // namespace orv::kernel
