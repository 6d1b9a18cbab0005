/*
 * Reads the host's folders for the file dialogs and works out the places they offer. Paths are
 * held in the program's spelling: HostFileName converts them just before a system call, and
 * ProgramFileName converts what the system returns. Listing and mount search share the same name
 * reader, sorting and stat wrapper. Failures show up as empty lists or false, not as errors.
 */
#include "commdlg/folders.h"

#include "commdlg/paths.h"
#include "winkernel.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace orv::commdlg {

namespace {

// Follows links, so a link to a folder counts as a folder, while a dangling link fails.
bool Stat(const std::string& path, struct stat& st) {
    return ::stat(HostFileName(path).c_str(), &st) == 0;
}

// The casts matter: tolower is undefined for negative char values, which bytes above 127 can be.
bool LessWithoutCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The names in a folder, as the program spells them, dot files left out.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(HostFileName(folder).c_str()), &::closedir);
    // A folder that cannot be opened looks just like an empty one to the callers.
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get()))
        if (entry->d_name[0] != '.') names.push_back(ProgramFileName(entry->d_name));
    return names;
}

// The root already ends in its slash; adding another would give "//name".
std::string Child(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// A mounted file system shows by its device number, which differs from that of the folder holding
// it.
bool IsMountPoint(const std::string& path, const struct stat& parent) {
    struct stat st {};
    return Stat(path, st) && S_ISDIR(st.st_mode) && st.st_dev != parent.st_dev;
}

// Looks at most two levels down: with root "/media", both "/media/disk" and "/media/user/disk" are
// found. A mount point on the first level is added and not searched further.
void AddMounted(const std::string& root, std::vector<Place>& places) {
    struct stat root_stat {};
    if (!Stat(root, root_stat)) return;
    std::vector<std::string> names = Names(root);
    std::sort(names.begin(), names.end(), LessWithoutCase);
    for (const std::string& name : names) {
        const std::string folder = Child(root, name);
        if (IsMountPoint(folder, root_stat)) {
            places.push_back(Place{folder, folder});
            continue;
        }
        struct stat folder_stat {};
        if (!Stat(folder, folder_stat) || !S_ISDIR(folder_stat.st_mode)) continue;
        std::vector<std::string> inner = Names(folder);
        std::sort(inner.begin(), inner.end(), LessWithoutCase);
        for (const std::string& leaf : inner)
            if (IsMountPoint(Child(folder, leaf), folder_stat))
                places.push_back(Place{Child(folder, leaf), Child(folder, leaf)});
    }
}

} // namespace

FolderContents ListFolder(const std::string& folder, std::string_view patterns) {
    FolderContents contents;
    for (std::string& name : Names(folder)) {
        struct stat st {};
        // A name that cannot be looked at (a dangling link) is listed as a file, as it shows.
        const bool is_folder = Stat(Child(folder, name), st) && S_ISDIR(st.st_mode);
        // Patterns apply to files only; folders stay listed whatever the pattern, so the user can
        // still move through them.
        if (is_folder)
            contents.folders.push_back(std::move(name));
        else if (MatchesPatterns(name, patterns))
            contents.files.push_back(std::move(name));
    }
    std::sort(contents.folders.begin(), contents.folders.end(), LessWithoutCase);
    std::sort(contents.files.begin(), contents.files.end(), LessWithoutCase);
    return contents;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return Stat(path, st) && S_ISDIR(st.st_mode);
}

// Anything that exists and is not a folder passes, devices and pipes included.
bool IsFile(const std::string& path) {
    struct stat st {};
    return Stat(path, st) && !S_ISDIR(st.st_mode);
}

std::string CurrentFolder() {
    // With a null buffer getcwd allocates the text itself, hence the release with free. It fails
    // when, for example, the current folder has been deleted.
    const std::unique_ptr<char, void (*)(void*)> here(::getcwd(nullptr, 0), &std::free);
    return here ? ProgramFileName(here.get()) : HomeFolder();
}

// The current folder belongs to the whole process, so relative paths elsewhere in the program
// change meaning too.
bool ChangeFolder(const std::string& path) {
    return ::chdir(HostFileName(path).c_str()) == 0;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user database is asked next, and "/" is the last resort.
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : "/";
    }
    return ProgramFileName(home);
}

std::vector<Place> Places(const std::string& home, const std::string& current,
                          const std::vector<std::string>& mount_roots) {
    std::vector<Place> places;
    places.push_back(Place{home, home + " (home)"});
    // Home and the root have entries of their own, so the current folder is added only when it is
    // neither.
    if (current != home && current != "/") places.push_back(Place{current, current});
    places.push_back(Place{"/", "/ (root)"});
    for (const std::string& root : mount_roots)
        AddMounted(root, places);
    return places;
}

// The longest place containing the folder wins: "/home/me/doc" lies in "/" and in "/home/me", and
// the latter is chosen. The slash test keeps "/home/men" out of "/home/me". The result is -1 when
// no place contains the folder.
int PlaceOf(const std::vector<Place>& places, const std::string& folder) {
    int best = -1;
    std::size_t best_length = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string& path = places[i].path;
        const bool inside =
            folder == path || path == "/" ||
            (folder.starts_with(path) && folder.size() > path.size() && folder[path.size()] == '/');
        // Strictly longer, so of two places with the same path the earlier one is kept.
        if (inside && (best < 0 || path.size() > best_length)) {
            best = static_cast<int>(i);
            best_length = path.size();
        }
    }
    return best;
}

} // namespace orv::commdlg
