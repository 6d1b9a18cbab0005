// GetFileTitle: the name part of a file name, as a caption shows it. Any length is a name here (no
// 8.3 rule); what has no name part (nothing, or a folder ending in "/", ".", "..") has no title.
#include "commdlg/paths.h"

#include <cstring>

int GetFileTitle(LPCSTR file, LPSTR title, UINT size) {
    if (!file) return -1;
    const std::string_view name = orv::commdlg::NamePart(file);
    if (name.empty() || name == "." || name == "..") return -1;
    if (!title || size < name.size() + 1) return static_cast<int>(name.size() + 1);
    std::memcpy(title, name.data(), name.size());
    title[name.size()] = '\0';
    return 0;
}
