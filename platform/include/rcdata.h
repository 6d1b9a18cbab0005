// Compiled resources: the tables that tools/rc writes for each module from its .rc file and pictures,
// and that the loaders (LoadBitmap, LoadIcon, LoadCursor, LoadMenu, the dialog functions) read.
//
// Everything here is constant data with static storage: the generated source defines the arrays and
// hands the module's table to orv::RegisterModule at static-initialisation time, so the tables are
// complete before any code can look into them and never change afterwards.
#pragma once

#include <cstdint>
#include <span>

#include "winstyles.h"
#include "wintypes.h"

namespace orv::rc {

// A resource's name as the .rc wrote it: a text ("FILL_CARD_DIALOG", matched without regard to letter
// case, as Windows matches resource names) or a number (what MAKEINTRESOURCE asks for).
struct Name {
    const char* text = nullptr; // nullptr for a numbered resource
    WORD number = 0;            // the number when text is nullptr
};

// A BITMAP resource: a colour picture.
struct Bitmap {
    Name name;
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels; // width * height, rows from the top, 0x00RRGGBB each
    // Empty when no pixel of the picture is "None"; otherwise one byte per pixel, 1 where it is. A
    // bitmap has no transparency of its own, so those pixels hold kNoneColour in `pixels`.
    std::span<const std::uint8_t> none;
};

// The colour a bitmap's "None" pixels take: the light grey of button faces, which is the ground the
// program's button pictures are drawn on and treat as transparent.
inline constexpr std::uint32_t kNoneColour = 0x00C0C0C0;

// An ICON or CURSOR resource. Drawing one ANDs the mask onto the screen and then XORs the colour image,
// so a mask of 1 with colour 0 leaves the screen as it was ("None" in the picture).
struct Icon {
    Name name;
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> colour; // the XOR image, width * height, 0x00RRGGBB, 0 where None
    std::span<const std::uint8_t> mask;    // the AND mask, one byte per pixel: 1 = the screen shows
    int hot_x = 0;                         // the hot spot (cursors; 0,0 when the picture names none)
    int hot_y = 0;
    bool cursor = false; // a CURSOR statement made it
};

// One item of a MENU, as its MENUITEM, SEPARATOR or POPUP statement gave it.
struct MenuItem {
    const char* text = "";           // with "&" and "\t" as written; "" for a separator
    WORD id = 0;                     // the WM_COMMAND identifier; 0 for pop-ups and separators
    UINT flags = 0;                  // winmenu.h MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, ...
    const MenuItem* items = nullptr; // a pop-up's items (MF_POPUP), else nullptr
    int count = 0;                   // how many items `items` holds
};

struct Menu {
    Name name;
    std::span<const MenuItem> items; // the menu bar's items (or the items of a menu used as a pop-up)
};

// One control of a DIALOG template.
struct DialogItem {
    // "button", "edit", "static", "listbox", "scrollbar", "combobox" for the predefined classes (the
    // classic statements always give one of these), or the name of a registered class (CONTROL).
    const char* class_name = "";
    const char* text = ""; // the window text; for an ICON statement the icon's resource name
    int id = 0;            // signed 16 bits as written: -1 for controls the program never asks for
    int x = 0;             // position and size in dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;    // complete: WS_CHILD | WS_VISIBLE, the statement's implied bits, then the
                        // template's own expression (its NOT terms take bits away)
    DWORD ex_style = 0; // extended style
};

struct Dialog {
    Name name;
    DWORD style = 0;    // complete, DS_SETFONT when a FONT statement is present
    DWORD ex_style = 0; // EXSTYLE statement
    int x = 0;          // position and size in dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    const char* caption = "";          // CAPTION; "" when none
    int point_size = 0;                // FONT point size; 0 when the template names no font
    const char* face = "";             // FONT face name; "" when none
    const char* class_name = "";       // CLASS; "" for the dialog class
    const char* menu = "";             // MENU; "" for none (a numbered menu is written "#n")
    std::span<const DialogItem> items; // in template order, which is also the tab order
};

// What a module is, which decides who starts it.
enum class ModuleKind {
    Program,  // the program whose WinMain runs; its instance is orv::ProgramInstance()
    Library,  // a library loaded with the program; its start-up routine runs before WinMain
    Platform, // the platform's own module: the standard cursors and icons
};

// A module's whole resource table.
struct Module {
    const char* name = ""; // the module name, upper case ("ORVCARDS", "ORVCTLS")
    ModuleKind kind = ModuleKind::Library;
    std::span<const Bitmap> bitmaps;
    std::span<const Icon> icons;
    std::span<const Icon> cursors;
    std::span<const Menu> menus;
    std::span<const Dialog> dialogs;
};

} // namespace orv::rc
