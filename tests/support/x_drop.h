// Files dropped onto a window of the display as a file manager drops them: the drag-and-drop protocol
// of X (XDND) played from the source's side, with the files offered as text/uri-list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::test {

// Drags the files over the top-level window `target` with the pointer at root point (x, y) and drops
// them there; the pointer itself is not moved. Returns "" once the target said it took them, else
// what went wrong.
std::string DropFiles(unsigned long target, const std::vector<std::filesystem::path>& files, int x, int y);

} // namespace orv::test
