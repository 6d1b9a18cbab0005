// The dial settings: the one record of dialing options held for the whole run, and its dialog.
#pragma once

#include <windows.h>

struct DialSettings {
    BYTE com = 2;                           // the serial port of the modem, 1 to 4
    BYTE redial_if_busy = 0;                // dial again when the line is busy
    char prefix[2] = "";                    // dialed before every number; at most one character
    char dial_type = 't';                   // 't' tone, 'p' pulse
    char modem_init[35] = "ATQ0V1E0X4S0=0"; // sent to the modem before dialing, without the CR
    BYTE smart_dial = 1;                    // add or drop the long-distance 1 by the number's length
};
extern DialSettings g_dial_settings;

// The dial settings dialog: 1 after OK (the keys are written at once), 0 after Cancel.
int RunDialSettings(HWND owner);
