#include "printers/job_file.h"

#include "winprint.h"

#include <fcntl.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace orv::printers {

namespace {

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The value of XDG_DOCUMENTS_DIR in the user-dirs file: a quoted "$HOME/..." or absolute path.
std::string DocumentsFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file =
        (config && *config ? std::string(config) : Home() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(in, line)) {
        if (line.compare(0, kKey.size(), kKey) != 0) continue;
        std::string value;
        for (std::size_t i = kKey.size(); i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            value += line[i];
        }
        if (value.compare(0, 5, "$HOME") == 0) return Home() + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
        return {};
    }
    return {};
}

// The mode a new file gets under the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int ErrorOf(int error) {
    return error == ENOSPC || error == EDQUOT ? SP_OUTOFDISK : SP_ERROR;
}

// A hidden file beside the final one that takes the final name only when it is complete, and
// is removed when it never is.
class TempFile {
public:
    ~TempFile() { remove(); }

    bool create(const std::string& folder) {
        path_ = folder + "/.orvcards-print-XXXXXX";
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) {
            error_ = errno;
            path_.clear();
        }
        return fd_ >= 0;
    }

    // cairo hands its output over in small pieces; they go to the file in large ones.
    bool write(const unsigned char* data, std::size_t size) {
        if (buffer_.size() + size > kBuffer && !flush()) return false;
        if (size >= kBuffer) return write_out(data, size);
        buffer_.insert(buffer_.end(), data, data + size);
        return error_ == 0;
    }

    bool flush() {
        const bool written = write_out(buffer_.data(), buffer_.size());
        buffer_.clear();
        return written;
    }

    bool write_out(const unsigned char* data, std::size_t size) {
        while (size > 0 && error_ == 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                break;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return error_ == 0;
    }

    // Every byte on the disk, and the file readable as any new file of the user's.
    bool complete() {
        flush();
        if (error_ == 0 && (::fchmod(fd_, NewFileMode()) != 0 || ::fsync(fd_) != 0)) error_ = errno;
        if (::close(fd_) != 0 && error_ == 0) error_ = errno;
        fd_ = -1;
        return error_ == 0;
    }

    // Takes the first of "BASE.pdf", "BASE (2).pdf", ... that no file has, without ever replacing one.
    bool publish_new(const std::string& folder, const std::string& base) {
        for (int n = 1; n < 10000; ++n) {
            const std::string name =
                folder + "/" + base + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".pdf";
            if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
                path_.clear();
                return true;
            }
            if (errno == EEXIST) continue;
            if (errno != EINVAL && errno != ENOSYS) break;
            // A file system without the no-replace rename: a hard link fails just as well on a taken
            // name.
            if (::link(path_.c_str(), name.c_str()) == 0) {
                remove();
                return true;
            }
            if (errno != EEXIST) break;
        }
        error_ = errno;
        return false;
    }

    bool publish_over(const std::string& path) {
        if (::rename(path_.c_str(), path.c_str()) != 0) {
            error_ = errno;
            return false;
        }
        path_.clear();
        return true;
    }

    void remove() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!path_.empty()) ::unlink(path_.c_str());
        path_.clear();
    }

    int error() const { return error_; }

private:
    static constexpr std::size_t kBuffer = 64 * 1024;

    int fd_ = -1;
    std::string path_; // while the file is ours
    std::vector<unsigned char> buffer_;
    int error_ = 0;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

class FileOutput : public JobOutput {
public:
    // folder_output: each document a new file in `place`; else each replaces the file `place`.
    FileOutput(std::string place, bool folder_output) : place_(std::move(place)), folder_(folder_output) {}

    int open(const std::string& title) override {
        title_ = title;
        temp_ = std::make_unique<TempFile>();
        if (temp_->create(folder_ ? place_ : FolderOf(place_))) return 1;
        const int error = ErrorOf(temp_->error());
        temp_.reset();
        return error;
    }

    bool write(const unsigned char* data, std::size_t size) override {
        return temp_ && temp_->write(data, size);
    }

    int close(const std::function<bool()>&) override { // the disk answers at once
        if (!temp_) return SP_ERROR;
        const bool kept = temp_->complete() && (folder_ ? temp_->publish_new(place_, FileNameOfTitle(title_))
                                                        : temp_->publish_over(place_));
        const int result = kept ? 1 : ErrorOf(temp_->error());
        temp_.reset();
        return result;
    }

    void discard() override { temp_.reset(); }

private:
    std::string place_;
    bool folder_;
    std::string title_;
    std::unique_ptr<TempFile> temp_;
};

} // namespace

std::string DocumentsFolder() {
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env == '/') return env;
    if (std::string from_file = DocumentsFromUserDirs(); !from_file.empty()) return from_file;
    if (const std::string documents = Home() + "/Documents"; IsFolder(documents)) return documents;
    return Home();
}

std::string FolderOfPort(const std::string& port) {
    if (::strcasecmp(port.c_str(), "PDF:") == 0) return DocumentsFolder();
    std::string folder = port;
    if (folder == "~" || folder.compare(0, 2, "~/") == 0) folder = Home() + folder.substr(1);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string FileNameOfTitle(const std::string& title) {
    std::string name;
    for (unsigned char c : title) {
        if (c == '/' || c < 0x20 || c == 0x7F)
            name += '_';
        else
            name += static_cast<char>(c);
    }
    // No hidden files, no "." or "..", no blanks at either end.
    const auto start = name.find_first_not_of(". ");
    name = start == std::string::npos ? std::string() : name.substr(start);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // Room for " (9999).pdf" within the 255 bytes of a file name, cut before a UTF-8 continuation.
    constexpr std::size_t kMost = 200;
    if (name.size() > kMost) {
        std::size_t cut = kMost;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return name.empty() ? "Document" : name;
}

std::unique_ptr<JobOutput> MakeFolderOutput(const std::string& folder) {
    return std::make_unique<FileOutput>(folder, true);
}

std::unique_ptr<JobOutput> MakeFileOutput(const std::string& path) {
    return std::make_unique<FileOutput>(path, false);
}

} // namespace orv::printers
