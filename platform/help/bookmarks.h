// Bookmarks: topics of a help file that the reader named, listed in the Bookmark menu. They are kept
// in winhelp.ini in the Windows directory, a section for each help file (by its file name), a key
// for each bookmark: "1=TOPIC-ID NAME".
#pragma once

#include "help/format/help_file.h"
#include "windows.h"

#include <string>
#include <vector>

namespace orv::help {

struct Bookmark {
    std::string topic; // the topic's id
    std::string name;  // what the menu shows
};

// The section that holds a file's bookmarks: its file name, lower case.
std::string BookmarkKey(const std::string& path);
std::vector<Bookmark> LoadBookmarks(const std::string& key);
bool SaveBookmarks(const std::string& key, const std::vector<Bookmark>& marks);

// The Bookmark Define dialog for the topic shown: OK keeps it under the name typed (a bookmark of that
// name is replaced), Delete removes the one chosen in the list. True when the bookmarks changed.
bool RunBookmarkDialog(HWND owner, const std::string& key, const Topic& shown);

} // namespace orv::help
