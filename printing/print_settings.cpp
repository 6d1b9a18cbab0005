#include "printing/print_settings.h"

PrintFlags g_print_flags;

int RunPrintSettings(HWND) {
    return 0; // The print settings dialog is not built yet: nothing changes.
}

void RunPrinterSetup(HWND) {
    // The printer setup dialog is not built yet: the default printer stays.
}
