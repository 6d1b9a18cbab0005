// The open and save file dialogs for phone book files. The name buffer holds a whole path.
#pragma once

#include "shell/program.h"

// The open dialog: true when the user chose an existing file, whose full name is then in `name`.
BOOL AskOpenFileName(HWND owner, char (&name)[kFileNameSize]);
// The save dialog for a book that has no name yet: true when the user chose a name.
BOOL AskSaveFileName(HWND owner, char (&name)[kFileNameSize]);
