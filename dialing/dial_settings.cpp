#include "dialing/dial_settings.h"

DialSettings g_dial_settings;

int RunDialSettings(HWND) {
    return 0; // The dial settings dialog is not built yet: nothing changes.
}
