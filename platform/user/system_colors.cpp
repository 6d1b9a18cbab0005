/*
 * Keeps the current system colours in one table that starts as a copy of the defaults, and answers
 * the fixed system measurements. LoadSysColors fills the table from WIN.INI, GetSysColor reads it,
 * and SetSysColors in system_brushes.cpp changes it through SetSysColorInternal. An index outside
 * the table is ignored when setting and gives 0 or null when reading.
 */
#include "user/system_colors.h"

#include "user/window.h"
#include "winkernel.h"

#include <cstdio>

#include <array>

namespace orv::user {

namespace {

// The position in kDefaults is the colour index, so entries must not be reordered.
struct ColorEntry {
    const char* key;
    COLORREF color;
};

// The "Windows Default" scheme of Windows 3.1, in COLOR_ index order.
constexpr std::array<ColorEntry, kSysColorCount> kDefaults{{
    {"Scrollbar", RGB(192, 192, 192)},      // COLOR_SCROLLBAR
    {"Background", RGB(192, 192, 192)},     // COLOR_BACKGROUND
    {"ActiveTitle", RGB(0, 0, 128)},        // COLOR_ACTIVECAPTION
    {"InactiveTitle", RGB(255, 255, 255)},  // COLOR_INACTIVECAPTION
    {"Menu", RGB(255, 255, 255)},           // COLOR_MENU
    {"Window", RGB(255, 255, 255)},         // COLOR_WINDOW
    {"WindowFrame", RGB(0, 0, 0)},          // COLOR_WINDOWFRAME
    {"MenuText", RGB(0, 0, 0)},             // COLOR_MENUTEXT
    {"WindowText", RGB(0, 0, 0)},           // COLOR_WINDOWTEXT
    {"TitleText", RGB(255, 255, 255)},      // COLOR_CAPTIONTEXT
    {"ActiveBorder", RGB(192, 192, 192)},   // COLOR_ACTIVEBORDER
    {"InactiveBorder", RGB(192, 192, 192)}, // COLOR_INACTIVEBORDER
    {"AppWorkspace", RGB(255, 255, 255)},   // COLOR_APPWORKSPACE
    {"Hilight", RGB(0, 0, 128)},            // COLOR_HIGHLIGHT
    {"HilightText", RGB(255, 255, 255)},    // COLOR_HIGHLIGHTTEXT
    {"ButtonFace", RGB(192, 192, 192)},     // COLOR_BTNFACE
    {"ButtonShadow", RGB(128, 128, 128)},   // COLOR_BTNSHADOW
    {"GrayText", RGB(128, 128, 128)},       // COLOR_GRAYTEXT
    {"ButtonText", RGB(0, 0, 0)},           // COLOR_BTNTEXT
    {"InactiveTitleText", RGB(0, 0, 0)},    // COLOR_INACTIVECAPTIONTEXT
    {"ButtonHilight", RGB(255, 255, 255)},  // COLOR_BTNHIGHLIGHT
}};

// The table is built on first use, so a colour asked for before LoadSysColors is already the
// default rather than black.
std::array<COLORREF, kSysColorCount>& Colors() {
    static std::array<COLORREF, kSysColorCount> colors = [] {
        std::array<COLORREF, kSysColorCount> c{};
        for (int i = 0; i < kSysColorCount; ++i)
            c[static_cast<std::size_t>(i)] = kDefaults[static_cast<std::size_t>(i)].color;
        return c;
    }();
    return colors;
}

} // namespace

const char* SysColorKey(int index) {
    return index >= 0 && index < kSysColorCount ? kDefaults[static_cast<std::size_t>(index)].key : nullptr;
}

// The result 0 for a bad index is also the value of black, so a caller can't tell the two apart.
COLORREF DefaultSysColor(int index) {
    return index >= 0 && index < kSysColorCount ? kDefaults[static_cast<std::size_t>(index)].color : 0;
}

// Each colour ends up with either a valid WIN.INI value or its default, so one bad line does not
// affect the others.
void LoadSysColors() {
    char buffer[64];
    // WIN.INI has no [colors] yet on the first start: write the defaults, as Windows' setup did.
    const bool fresh = GetProfileString("colors", nullptr, "", buffer, sizeof buffer) == 0;
    for (int i = 0; i < kSysColorCount; ++i) {
        const ColorEntry& e = kDefaults[static_cast<std::size_t>(i)];
        if (fresh) {
            // The longest value, "255 255 255", takes 11 characters and the terminating zero, so
            // 16 bytes are enough.
            char value[16];
            std::snprintf(value, sizeof value, "%u %u %u", GetRValue(e.color), GetGValue(e.color),
                          GetBValue(e.color));
            WriteProfileString("colors", e.key, value);
            Colors()[static_cast<std::size_t>(i)] = e.color;
            continue;
        }
        // A missing key gives an empty string, which fails the parse below and so leads to the
        // default.
        GetProfileString("colors", e.key, "", buffer, sizeof buffer);
        unsigned r, g, b;
        char extra;
        // The %c catches anything after the third number: "0 0 128" converts 3 items and is taken,
        // "0 0 128 x" converts 4 and is refused. Blanks at the end do no harm. "0 0 300" is
        // refused by the range test, which also keeps the casts to BYTE from cutting a number
        // short.
        if (std::sscanf(buffer, "%u %u %u %c", &r, &g, &b, &extra) == 3 && r < 256 && g < 256 && b < 256)
            Colors()[static_cast<std::size_t>(i)] =
                RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
        else
            Colors()[static_cast<std::size_t>(i)] = e.color; // absent or unreadable: the default
    }
}

// Only the table changes here. The cached brush of the colour and the windows already drawn keep
// the old one until SetSysColors drops the brush and repaints.
void SetSysColorInternal(int index, COLORREF color) {
    if (index >= 0 && index < kSysColorCount) Colors()[static_cast<std::size_t>(index)] = color;
}

} // namespace orv::user

using namespace orv::user;

// Gives the colour in force now, not the default.
DWORD GetSysColor(int index) {
    if (index < 0 || index >= kSysColorCount) return 0;
    return Colors()[static_cast<std::size_t>(index)];
}

// Only the screen size comes from the running state; the rest are constants, and an index not
// listed gives 0.
int GetSystemMetrics(int index) {
    const State& s = GetState();
    switch (index) {
    case SM_CXSCREEN: return s.screen_width;
    case SM_CYSCREEN: return s.screen_height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 17;
    // The thumb is as long as the bar is broad, matching the square thumb of LayoutScrollBar.
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 4;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFULLSCREEN: return s.screen_width;
    // The 20 is the caption height given for SM_CYCAPTION, so the two must change together: a
    // screen 480 high leaves 460.
    case SM_CYFULLSCREEN: return s.screen_height - 20;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK: return 100;
    case SM_CYMIN:
    case SM_CYMINTRACK: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: return 75;
    case SM_CYICONSPACING: return 75;
    default: return 0;
    }
}
