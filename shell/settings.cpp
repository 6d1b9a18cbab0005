/*
 * Carries settings between the ini file and the program's variables. ReadSettings fills the font,
 * display, print, dialing and button settings, and repairs the main window's place before
 * answering it. The writers for exit take their values from live windows, so they must run while
 * the card list and the tool windows still exist: a tool window already destroyed would be stored
 * as closed.
 */
#include "shell/settings.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "dialing/dial_settings.h"
#include "printing/print_settings.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstring>

namespace {

int ReadInt(LPCSTR section, LPCSTR key, int fallback) {
    return GetPrivateProfileInt(section, key, fallback, kIniFile);
}

void ReadText(LPCSTR section, LPCSTR key, LPCSTR fallback, char* buffer, int size) {
    GetPrivateProfileString(section, key, fallback, buffer, size, kIniFile);
}

// Keeps the low eight bits: a stored 256 becomes 0.
BYTE AsByte(int value) {
    return static_cast<BYTE>(value);
}

void ReadDisplaySettings() {
    // Cleared first, so that the fields not read below are zero, which leaves the choice of width
    // and the like to GDI.
    g_display_font = LOGFONT{};
    // A negative height asks for the height of the characters, not of the line cell.
    g_display_font.lfHeight = ReadInt("Font", "size", -13);
    g_display_font.lfWeight = ReadInt("Font", "weight", 600);
    ReadText("Font", "face", "Arial", g_display_font.lfFaceName, sizeof g_display_font.lfFaceName);
    g_display_font.lfItalic = AsByte(ReadInt("Font", "italic", 0));
    g_display_flags.show_phone_type = AsByte(ReadInt("Display", "show_phone_type", 1));
    g_display_flags.columns = AsByte(ReadInt("Display", "columns", 0));
    g_display_flags.show_notes_icon = AsByte(ReadInt("Display", "show_notes_icon", 1));
}

void ReadButtonSettings() {
    // The slot's present value is the fallback, so a missing key changes nothing.
    for (int i = 0; i < kButtonSlots; ++i) {
        // A value without a button picture leaves the slot as it is.
        const int code = ReadInt("Buttons", kButtonKeys[i], g_bar.slots[i]);
        if (FindButtonAction(code)) g_bar.slots[i] = static_cast<WORD>(code);
    }
    g_bar.double_click = static_cast<WORD>(ReadInt("Buttons", "Double click", 7));
}

constexpr int kDefaultMainSize = 360;

// A main window place that would hide the program: a size smaller than a caption's height takes the
// default, and a window wholly off the screen lets the system place it.
void KeepOnScreen(MainWindowPlace& place) {
    // Sizes are repaired before the position is judged, as PlaceCanBeSeen also refuses small
    // sizes: a stored width of 0 becomes 360 and a good x and y are kept.
    if (place.width < GetSystemMetrics(SM_CYCAPTION)) place.width = kDefaultMainSize;
    if (place.height < GetSystemMetrics(SM_CYCAPTION)) place.height = kDefaultMainSize;
    if (place.x == CW_USEDEFAULT || place.y == CW_USEDEFAULT) return;
    if (!PlaceCanBeSeen(place.x, place.y, place.width, place.height)) place.x = place.y = CW_USEDEFAULT;
}

} // namespace

MainWindowPlace ReadSettings(int started_with) {
    MainWindowPlace place{};
    place.x = ReadInt("Location", "x", CW_USEDEFAULT);
    place.y = ReadInt("Location", "y", CW_USEDEFAULT);
    place.width = ReadInt("Location", "width", kDefaultMainSize);
    place.height = ReadInt("Location", "height", kDefaultMainSize);
    KeepOnScreen(place);
    g_dial_settings = ReadDialSettings();
    ReadDisplaySettings();
    g_print_flags.print_notes = AsByte(ReadInt("Print", "print_notes", 0));
    g_print_flags.continuous = AsByte(ReadInt("Print", "continuous", 1));
    ReadButtonSettings();
    place.show = ShowCommandOrDefault(ReadInt("Location", "state", started_with), started_with);
    return place;
}

void WriteStartupFile(LPCSTR file_name) {
    WritePrivateProfileString("Start-up", "file", file_name, kIniFile);
}

void WriteStartupKeys() {
    // An unnamed book writes an empty value. The key then exists, so the next start opens no book
    // but no longer counts as the first run.
    WriteStartupFile(g_book.file_name);
    const LRESULT line = g_card_list_box ? SendMessage(g_card_list_box, LB_GETCURSEL, 0, 0) : LB_ERR;
    WriteSettingInt("Start-up", "item", line < 0 ? -1 : static_cast<int>(line));
    WriteSettingInt("Start-up", "alphabet_box", g_windows.alphabet ? 1 : 0);
    bool notes_open = false;
    // GetCard does not check its index, so a selected line is required before the card is fetched.
    // A notes window on a card without notes is stored as closed.
    if (g_windows.notes && line >= 0) {
        Card card;
        GetCard(static_cast<int>(SendMessage(g_windows.card_list, UM_GETSELCARD, 0, 0)), &card);
        notes_open = card.notes_length != 0;
    }
    WriteSettingInt("Start-up", "notes_dlg_box", notes_open ? 1 : 0);
    WriteSettingInt("Start-up", "quick_list_box", g_windows.quick_list ? 1 : 0);
}

void WriteMainWindowPlace(HWND main) {
    // The rectangle of a minimized or maximized window is not its normal one, so only the state is
    // written and the last normal place stays in the file.
    if (IsIconic(main)) {
        WriteSettingInt("Location", "state", SW_SHOWMINIMIZED);
        return;
    }
    if (IsZoomed(main)) {
        WriteSettingInt("Location", "state", SW_SHOWMAXIMIZED);
        return;
    }
    WriteWindowPlace(main, {"x", "y", "width", "height"});
    WriteSettingInt("Location", "state", SW_SHOW);
}
