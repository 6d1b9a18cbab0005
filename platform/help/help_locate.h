// Where a help file that a program names lies on this system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::help {

// The folders a bare file name is looked for in, in order: the program's own folder, then the
// installed data folder (../share/orvcards from the program's folder).
std::vector<std::string> HelpFolders(const std::string& program_path);

// The path of the file `name` names: a name with a directory as it stands, a bare name in the first of
// `folders` that holds it, with its letter case free (ORVCARDS.HLP finds orvcards.hlp). Never the
// current directory, whose files are no part of the program.
std::optional<std::string> LocateHelpFile(std::string_view name, const std::vector<std::string>& folders);

} // namespace orv::help
