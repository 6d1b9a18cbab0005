#include "dialing/dial_settings.h"

int RunDialSettings(HWND) {
    return 0; // The dial settings dialog is not built yet: nothing changes.
}
