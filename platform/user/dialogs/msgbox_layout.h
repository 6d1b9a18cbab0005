// What a message box shows for its MB_ type and where: the buttons of each button set, the default
// button, what Esc answers, and the layout of icon, text and buttons around the measured text.
#pragma once

#include "wintypes.h"

#include <vector>

namespace orv::msgbox {

struct Button {
    int id;           // IDOK ... IDNO: what the box answers when it is pressed
    const char* text; // its label, with its mnemonic
};

// The buttons of MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL, left
// to right; an unknown set shows OK.
std::vector<Button> ButtonsFor(UINT type);
// Which of them is the default (MB_DEFBUTTON1..3; past the last button it is the first).
int DefaultButton(UINT type);
// What Esc (and the system menu's Close) answers: Cancel where the box has it, OK for a lone OK, and
// nothing (0) where the user must choose (Yes/No, Abort/Retry/Ignore), as Windows does.
int EscapeResult(UINT type);

// The measures the layout starts from, all in pixels.
struct Measures {
    int text_width; // the text as drawn, wrapped to max_text_width
    int text_height;
    int char_width;         // average character width of the box's font
    int char_height;        // its line height
    int caption_width;      // the caption's text in the caption bar's font
    bool icon;              // an MB_ICON is shown (32 x 32)
    int buttons;            // how many buttons
    int widest_button_text; // the widest button label
};

struct Layout {
    int client_width;
    int client_height;
    RECT icon;                 // empty when there is none
    RECT text;                 // where the text is drawn (word-wrapped, left-aligned)
    std::vector<RECT> buttons; // left to right
};

// The widest a message's text may grow before it wraps, for a screen of this width.
constexpr int MaxTextWidth(int screen_width) {
    return screen_width * 5 / 8;
}

Layout Arrange(const Measures& m);

} // namespace orv::msgbox
