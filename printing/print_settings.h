// The print settings held for the whole run and their dialog, and the printer setup dialog, which
// chooses the system's default printer.
#pragma once

#include <windows.h>

struct PrintFlags {
    BYTE print_notes = 0; // print each card's notes
    BYTE continuous = 1;  // 1: as many cards as fit on a page; 0: at most one card per page
};
extern PrintFlags g_print_flags;

// The print settings dialog: 1 after OK (the keys are written at once), 0 after Cancel.
int RunPrintSettings(HWND owner);
BOOL CALLBACK PRINTSETTINGSDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The printer setup dialog: 1 after a printer was made the default one, 0 after Cancel.
int RunPrinterSetup(HWND owner);
BOOL CALLBACK PRINTERSETUPDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
