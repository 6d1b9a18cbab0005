// BuildCommDCB: a port's settings from the text the MODE command takes, "COM2:9600,n,8,1".
#include "comm/port_map.h"
#include "wincomm.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Only spaces go; a tab stays in the field and makes its parser refuse it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Empty fields are kept, so positions hold: "9600,,8" gives "9600", "" and "8". Even empty text
// gives one field, which is why BuildCommDCB may read fields[0] unchecked.
std::vector<std::string_view> Fields(std::string_view s) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = s.find(',');
        fields.push_back(Trim(s.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        s.remove_prefix(comma + 1);
    }
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// MODE takes a speed by its first two digits too: 96 is 9600, 12 is 1200.
struct Abbreviation {
    std::string_view text;
    UINT speed;
};
constexpr Abbreviation kAbbreviations[] = {{"11", 110},  {"15", 150},  {"30", 300},
                                           {"60", 600},  {"12", 1200}, {"24", 2400},
                                           {"48", 4800}, {"96", 9600}, {"19", 19200}};

// The abbreviations are tried first and must match the whole text: "12" is 1200, while "1200"
// falls through to the digits. On failure speed is left as it was.
bool ParseSpeed(std::string_view text, UINT& speed) {
    for (const Abbreviation& a : kAbbreviations) {
        if (text == a.text) {
            speed = a.speed;
            return true;
        }
    }
    // Five digits keep the value below 100000, so the sum cannot overflow before the range check.
    if (text.empty() || text.size() > 5) return false;
    unsigned long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    if (value == 0 || value > 0xFFFF) return false; // the DCB holds a 16-bit speed
    speed = static_cast<UINT>(value);
    return true;
}

bool ParseParity(std::string_view text, BYTE& parity) {
    if (text.size() != 1) return false;
    switch (Lower(text[0])) {
    case 'n': parity = NOPARITY; return true;
    case 'o': parity = ODDPARITY; return true;
    case 'e': parity = EVENPARITY; return true;
    case 'm': parity = MARKPARITY; return true;
    case 's': parity = SPACEPARITY; return true;
    default: return false;
    }
}

bool ParseStopBits(std::string_view text, BYTE& stop) {
    if (text == "1")
        stop = ONESTOPBIT;
    else if (text == "1.5")
        stop = ONE5STOPBITS;
    else if (text == "2")
        stop = TWOSTOPBITS;
    else
        return false;
    return true;
}

// 'x' turns on XON/XOFF both ways with the usual control characters, and 'p' turns on the hardware
// lines; without this field neither is used.
bool ParseHandshake(std::string_view text, DCB& dcb) {
    if (text.size() != 1) return false;
    switch (Lower(text[0])) {
    case 'x':
        dcb.fOutX = dcb.fInX = 1;
        dcb.XonChar = 0x11;
        dcb.XoffChar = 0x13;
        return true;
    case 'p': dcb.fOutxCtsFlow = dcb.fRtsflow = 1; return true;
    default: return false;
    }
}

} // namespace

// Returns 0, or -1 for text it cannot take. The settings are gathered in a local DCB and copied
// out only at the end, so a failure leaves the caller's DCB untouched.
int BuildCommDCB(LPCSTR text, DCB* out) {
    if (!text || !out) return -1;
    const std::string_view all(text);
    const std::size_t colon = all.find(':');
    if (colon == std::string_view::npos) return -1;
    // The colon is cut off with the rest: "COM2:9600,n,8,1" gives the name "COM2", number 2 and so
    // Id 1.
    const std::string name(Trim(all.substr(0, colon)));
    const int number = orv::comm::PortNumber(name.c_str());
    if (!number) return -1;
    const std::vector<std::string_view> fields = Fields(all.substr(colon + 1));
    if (fields.size() > 5) return -1;

    // These values hold for each field left out: "COM1:12" means 1200, even parity, seven data
    // bits and one stop bit.
    DCB dcb{};
    dcb.Id = static_cast<BYTE>(number - 1);
    dcb.fBinary = 1;
    dcb.Parity = EVENPARITY;
    dcb.ByteSize = 7;
    // The speed is the one field that must be there, as an empty one fails to parse.
    if (!ParseSpeed(fields[0], dcb.BaudRate)) return -1;
    // The default depends on the speed, so it is set after the speed is parsed and before a stop
    // bits field can replace it.
    dcb.StopBits = dcb.BaudRate == 110 ? TWOSTOPBITS : ONESTOPBIT;
    // A field that is missing and one that is empty count the same, so "COM1:9600,,8" keeps even
    // parity.
    const auto given = [&](std::size_t i) { return i < fields.size() && !fields[i].empty(); };
    if (given(1) && !ParseParity(fields[1], dcb.Parity)) return -1;
    if (given(2)) {
        if (fields[2].size() != 1 || fields[2][0] < '5' || fields[2][0] > '8') return -1;
        dcb.ByteSize = static_cast<BYTE>(fields[2][0] - '0');
    }
    if (given(3) && !ParseStopBits(fields[3], dcb.StopBits)) return -1;
    if (given(4) && !ParseHandshake(fields[4], dcb)) return -1;
    *out = dcb;
    return 0;
}
