/*
 * Moves the dialing options between the settings file, a DialSettings record and the setup
 * dialog's choices. ReadDialSettings replaces unusable numbers while reading, SettingsFromChoice
 * builds a record from the controls, and WriteDialSettings stores the record it is given as it
 * stands. None of them touches g_dial_settings; the setup dialog assigns it after OK.
 */
#include "dialing/dial_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

DialSettings g_dial_settings;

namespace {

constexpr char kTone = 't';
constexpr char kPulse = 'p';

// Cuts a text to its field and terminates it. The size must be at least 1, because size - 1 would
// wrap around at 0.
void CopyCut(std::string_view text, char* out, std::size_t size) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

void WriteNumber(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileString(kDialingSection, key, text, kSettingsFile);
}

int ReadNumber(const char* key, int fallback) {
    return GetPrivateProfileInt(kDialingSection, key, fallback, kSettingsFile);
}

} // namespace

DialSettings ReadDialSettings() {
    const DialSettings defaults;
    DialSettings s;
    const int com = ReadNumber("com", defaults.com);
    // The range is tested on the int, before narrowing: 257 cast to BYTE first would become 1 and
    // pass.
    s.com = static_cast<BYTE>(com >= 1 && com <= 4 ? com : defaults.com);
    // The size passed counts the terminator, so the two-byte prefix receives at most one
    // character.
    GetPrivateProfileString(kDialingSection, "prefix", defaults.prefix, s.prefix, sizeof s.prefix,
                            kSettingsFile);
    GetPrivateProfileString(kDialingSection, "modem_init", defaults.modem_init, s.modem_init,
                            sizeof s.modem_init, kSettingsFile);
    s.redial_if_busy = ReadNumber("redial_if_busy", defaults.redial_if_busy) != 0;
    s.smart_dial = ReadNumber("smart_dial", defaults.smart_dial) != 0;
    const int type = ReadNumber("dial_type", defaults.dial_type);
    s.dial_type = type == kPulse ? kPulse : kTone;
    return s;
}

void WriteDialSettings(const DialSettings& s) {
    WriteNumber("com", s.com);
    WritePrivateProfileString(kDialingSection, "prefix", s.prefix, kSettingsFile);
    WritePrivateProfileString(kDialingSection, "modem_init", s.modem_init, kSettingsFile);
    WriteNumber("redial_if_busy", s.redial_if_busy);
    WriteNumber("smart_dial", s.smart_dial);
    WriteNumber("dial_type", s.dial_type);
}

int ReadBaudRate() {
    return ReadNumber("baud_rate", 9600);
}

DialSettings SettingsFromChoice(const DialSetupChoice& c) {
    DialSettings s;
    CopyCut(c.prefix, s.prefix, sizeof s.prefix);
    CopyCut(c.modem_init, s.modem_init, sizeof s.modem_init);
    if (std::strlen(s.modem_init) <= 2) std::strcpy(s.modem_init, "AT");
    s.redial_if_busy = c.redial_if_busy;
    s.smart_dial = c.smart_dial;
    s.dial_type = c.tone ? kTone : kPulse;
    s.com = c.com1 ? 1 : c.com2 ? 2 : c.com3 ? 3 : 4;
    return s;
}
