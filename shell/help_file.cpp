#include "shell/help_file.h"

namespace {

// The file is named bare: the help engine finds it beside the program, or in its data folder.
constexpr char kHelpFile[] = "orvcards.hlp";

} // namespace

void ShowHelpContents(HWND owner) {
    WinHelp(owner, kHelpFile, HELP_CONTENTS, 0);
}

void QuitHelp(HWND owner) {
    WinHelp(owner, kHelpFile, HELP_QUIT, 0);
}
