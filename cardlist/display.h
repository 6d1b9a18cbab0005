// How cards are shown: the display flags and the display font description, held for the whole run,
// with the dialogs that change them.
#pragma once

#include <windows.h>

struct DisplayFlags {
    BYTE show_phone_type = 1; // line texts include the phone type
    BYTE columns = 0;         // name and phone part are drawn in two columns
    BYTE show_notes_icon = 1; // the notes icon stands before each line
};
extern DisplayFlags g_display_flags;

// The font every window showing cards makes its own font from. Only height, weight, italic and face
// are kept in the settings file; what else the font dialog fills in lasts until the program ends.
extern LOGFONT g_display_font;

// The display settings dialog: 1 when the user confirmed the flags (the keys are written; the caller
// refills the card list), else 0.
BOOL CALLBACK DISPLAYSETTINGSDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
int RunDisplaySettings(HWND owner);
// The font dialog on the display font description: non-zero when the user confirmed a font, which is
// then in the description; the caller writes the Font keys and has the windows remake their fonts.
BOOL ChooseDisplayFont(HWND owner);
