// The print settings held for the whole run, their dialog, and the choice of the default printer.
#pragma once

#include <windows.h>

struct PrintFlags {
    BYTE print_notes = 0; // print each card's notes
    BYTE continuous = 1;  // 1: as many cards as fit on a page; 0: at most one card per page
};
extern PrintFlags g_print_flags;

// The print settings dialog: 1 after OK (the keys are written at once), 0 after Cancel.
int RunPrintSettings(HWND owner);
// The printer setup dialog, which sets the system's default printer.
void RunPrinterSetup(HWND owner);
