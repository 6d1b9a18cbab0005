// The platform's entry point: parses the platform's own options, sets up the Windows directory, the
// backend and the libraries, and runs the program's WinMain with the rest of the command line.
#pragma once

#include "wintypes.h"

namespace orv {

using WinMainProc = int (*)(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

// What `main` does; in-process tests call it with a WinMain of their own. Returns the exit status.
int PlatformMain(int argc, char** argv, WinMainProc win_main);

} // namespace orv
