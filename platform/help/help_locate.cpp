/*
 * Finds a help file by looking on the disk, in folders derived from the program's own path. Each
 * folder is tried first with the name as spelled, then by comparing its entries with letter case
 * ignored, so an exact match wins within a folder.
 */
#include "help/help_locate.h"

#include <filesystem>
#include <strings.h>
#include <system_error>

namespace orv::help {

namespace fs = std::filesystem;

std::vector<std::string> HelpFolders(const std::string& program_path) {
    // A program at /usr/bin/cards gives /usr/bin and /usr/share/orvcards.
    const fs::path folder = fs::path(program_path).parent_path();
    return {folder.string(), (folder.parent_path() / "share" / "orvcards").string()};
}

std::optional<std::string> LocateHelpFile(std::string_view name, const std::vector<std::string>& folders) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    if (name.find('/') != std::string_view::npos) {
        if (fs::is_regular_file(fs::path(name), ec)) return std::string(name);
        return std::nullopt;
    }
    for (const std::string& folder : folders) {
        const fs::path exact = fs::path(folder) / std::string(name);
        if (fs::is_regular_file(exact, ec)) return exact.string();
        // A folder that cannot be opened sets `ec`, which ends this scan without an exception and
        // lets the next folder be tried.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (strcasecmp(entry.c_str(), std::string(name).c_str()) == 0 &&
                fs::is_regular_file(it->path(), ec))
                return it->path().string();
        }
    }
    return std::nullopt;
}

} // namespace orv::help
