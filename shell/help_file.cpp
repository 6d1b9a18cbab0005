#include "shell/help_file.h"

// The platform's help engine is not there yet: until it is, no help window opens.
void ShowHelpContents(HWND) {}

void QuitHelp(HWND) {}
