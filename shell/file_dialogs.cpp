#include "shell/file_dialogs.h"

// The platform's common file dialogs are not there yet: until they are, no name is ever chosen, as
// when the user cancels.
BOOL AskOpenFileName(HWND, char (&)[kFileNameSize]) {
    SetMessageBarText("Specify name of the file to open");
    return FALSE;
}

BOOL AskSaveFileName(HWND, char (&)[kFileNameSize]) {
    SetMessageBarText("Give name to the file being saved");
    return FALSE;
}
