// The help engine: WinHelp opens a help file in the platform's help viewer, a top-level window of the
// calling program (one for each help file), and tells it what to show.
//
// The file is found by the name given: a name with a directory as it stands; a bare name beside the
// program, else in the installed data folder (../share/orvcards beside the program's folder), with
// its letter case free as Windows file names are. docs/help-format.md describes the files.
//
// One difference from the 16-bit API: `data` is wide enough for a pointer, since HELP_KEY passes the
// address of its keyword; cast it with (LONG_PTR).
#pragma once

#include "wintypes.h"

inline constexpr UINT HELP_CONTEXT = 0x0001;    // the topic whose @context number is `data`
inline constexpr UINT HELP_QUIT = 0x0002;       // the caller needs no help any more
inline constexpr UINT HELP_INDEX = 0x0003;      // the file's contents topic (3.1 calls it the index too)
inline constexpr UINT HELP_CONTENTS = 0x0003;   //
inline constexpr UINT HELP_HELPONHELP = 0x0004; // How to Use Help (winhelp.hlp), whatever `file` says
inline constexpr UINT HELP_KEY = 0x0101;        // the topic with the keyword `data` points at

// TRUE when the viewer shows what was asked for (HELP_QUIT: always). A file that cannot be found or
// read is reported to the user in a message box owned by `hwnd`, and the answer is FALSE.
//
// HELP_QUIT: the caller's top-level window no longer needs the viewers it opened; a viewer that no
// program window needs any more closes. HELP_KEY: a keyword of exactly one topic shows that topic;
// otherwise the Search dialog opens with the keyword typed in. HELP_CONTEXT with a number that no
// topic has shows the contents after a message that says so (and answers FALSE).
BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, LONG_PTR data);
