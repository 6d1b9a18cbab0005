// The dial settings: the one record of dialing options, read from the settings file at start-up and
// changed only by the dial settings dialog, which writes it back at once when the user presses OK.
#pragma once

#include <windows.h>

#include <string_view>

struct DialSettings {
    BYTE com = 2;                           // the modem's serial port, 1 to 4
    BYTE redial_if_busy = 0;                // dial again when the remote telephone is busy
    char prefix[2] = "";                    // dialed before every number: at most 1 character
    char dial_type = 't';                   // 't' tone, 'p' pulse
    char modem_init[35] = "ATQ0V1E0X4S0=0"; // sent before dialing, without its carriage return
    BYTE smart_dial = 1;                    // add or drop the long-distance 1 by the number's length
};

// The record held for the whole run: read at start-up, written back by the dial settings dialog.
extern DialSettings g_dial_settings;

// The dial settings dialog for `owner`: 1 after OK (the record and its keys are written), 0 after
// Cancel.
int RunDialSettings(HWND owner);
BOOL CALLBACK DIALSETUPDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The settings file and its section of dialing keys.
inline constexpr const char* kSettingsFile = "orvcards.ini";
inline constexpr const char* kDialingSection = "Dialing";

// Reads the six keys of section "Dialing" in the order com, prefix, modem_init, redial_if_busy,
// smart_dial, dial_type, absent ones taking the defaults; a com outside 1 to 4 is taken as 2, a dial
// type other than 116 (tone) or 112 (pulse) as tone.
DialSettings ReadDialSettings();

// Writes the six keys in the order com, prefix, modem_init, redial_if_busy, smart_dial, dial_type:
// numbers in decimal, dial_type as its character code (116 tone, 112 pulse), the texts as they are.
void WriteDialSettings(const DialSettings& settings);

// The port speed, read each time a number is dialed (key baud_rate, default 9600; never written).
int ReadBaudRate();

// What the dial settings dialog's controls hold when the user presses OK.
struct DialSetupChoice {
    std::string_view prefix;     // edit 401
    std::string_view modem_init; // edit 406
    bool redial_if_busy;         // check box 403
    bool smart_dial;             // check box 407
    bool tone;                   // radio button 404 ("Tone") checked
    bool com1, com2, com3;       // radio buttons 410, 411, 412 checked (413 is COM4)
};

// The record the choice makes: the prefix cut to 1 character and the init string to 34; an init
// string of 2 characters or fewer becomes "AT"; the port the first of COM1 to COM3 checked, else 4.
DialSettings SettingsFromChoice(const DialSetupChoice& choice);
