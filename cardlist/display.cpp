#include "cardlist/display.h"

DisplayFlags g_display_flags;
LOGFONT g_display_font;

int RunDisplaySettings(HWND) {
    return 0; // The display settings dialog is not built yet: nothing changes.
}

BOOL ChooseDisplayFont(HWND) {
    return FALSE; // The font chooser is not built yet: the font stays.
}
