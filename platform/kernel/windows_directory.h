// The Windows directory: the folder of WIN.INI and of the programs' private profiles.
#pragma once

#include <string>

namespace orv::kernel {

// $XDG_CONFIG_HOME/orvcards, or ~/.config/orvcards when XDG_CONFIG_HOME is unset or empty.
std::string DefaultWindowsDirectory();

// Makes `path` the Windows directory, creating it (and its parents) when missing. The entry point
// calls it with --config DIR or the default; false when the folder cannot be made.
bool SetWindowsDirectory(const std::string& path);

// The Windows directory in force (the default until SetWindowsDirectory was called).
std::string WindowsDirectory();

// Where a profile file named `name` lives: in the Windows directory unless the name has a folder.
std::string ProfilePath(const std::string& name);

// The Windows profile's own file name and path.
inline constexpr const char* kWinIniName = "WIN.INI";
std::string WinIniPath();

} // namespace orv::kernel
