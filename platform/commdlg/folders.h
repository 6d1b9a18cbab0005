// The file system as the file dialogs see it: what a folder holds, what a name is, the current folder,
// and the places offered where Windows offered drives. Names go in and come out in the program's code
// page; the conversion to the file system's happens here and nowhere else in the dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::commdlg {

struct FolderContents {
    std::vector<std::string> files;   // names of what is not a folder, matching the patterns
    std::vector<std::string> folders; // names of the folders in it, sorted without regard to case
};

// The names in a folder, dot files left out. A folder that cannot be read holds nothing.
FolderContents ListFolder(const std::string& folder, std::string_view patterns);

bool IsFolder(const std::string& path);
// Something that is not a folder is there (a file, a device, a link to one).
bool IsFile(const std::string& path);

// The process's current folder, and moving it; false when the folder cannot be entered.
std::string CurrentFolder();
bool ChangeFolder(const std::string& path);
std::string HomeFolder();

// A place of the places list: a folder and what the list shows for it.
struct Place {
    std::string path;
    std::string label;
};

// Home, the folder the dialog opened in (when it is none of the others), the root, and the media
// mounted under `mount_roots` (by default /media and /mnt): each folder there that is a mount point,
// or else the folders one level down that are (/media/USER/LABEL, as desktops mount them).
std::vector<Place> Places(const std::string& home, const std::string& current,
                          const std::vector<std::string>& mount_roots = {"/media", "/mnt"});

// The place a folder lies in: the one whose path begins it for the most folders. Its index.
int PlaceOf(const std::vector<Place>& places, const std::string& folder);

} // namespace orv::commdlg
