/*
 * Turns an MB_ type into its buttons, default index and Esc answer, and turns measured text into
 * client rectangles. DefaultButton and EscapeResult both work from the list ButtonsFor returns, so
 * a change to a button set changes them with it. Arrange needs no window or device context: its
 * caller measures text and labels first and passes the button count in.
 */
#include "user/dialogs/msgbox_layout.h"

#include "winctrl.h"

#include <algorithm>

namespace orv::msgbox {

namespace {
constexpr int kIconSize = 32;
} // namespace

std::vector<Button> ButtonsFor(UINT type) {
    constexpr Button ok{IDOK, "OK"}, cancel{IDCANCEL, "Cancel"}, abort{IDABORT, "&Abort"},
        retry{IDRETRY, "&Retry"}, ignore{IDIGNORE, "&Ignore"}, yes{IDYES, "&Yes"}, no{IDNO, "&No"};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}

int DefaultButton(UINT type) {
    // MB_DEFBUTTON1, 2 and 3 are 0x000, 0x100 and 0x200, so the shift gives a zero-based index.
    // MB_DEFBUTTON2 with a lone OK gives 1, which is not below the size 1, and falls back to 0.
    const int index = static_cast<int>((type & MB_DEFMASK) >> 8);
    return index < static_cast<int>(ButtonsFor(type).size()) ? index : 0;
}

int EscapeResult(UINT type) {
    const std::vector<Button> buttons = ButtonsFor(type);
    for (const Button& b : buttons)
        if (b.id == IDCANCEL) return IDCANCEL;
    return buttons.size() == 1 ? buttons.front().id : 0;
}

Layout Arrange(const Measures& m) {
    Layout l{};
    const int margin = m.char_width * 2;
    const int gap = m.char_width * 2;
    // Buttons are all as wide as the widest label needs, and never narrower than Windows' usual 6.5
    // average characters; their height is 14 dialog units' worth of the font.
    const int button_width =
        std::max(m.char_width * 13 / 2 + margin / 2, m.widest_button_text + 2 * m.char_width);
    const int button_height = m.char_height * 7 / 4;

    int x = margin;
    const int content_top = margin;
    int content_height = std::max(m.text_height, m.char_height);
    if (m.icon) {
        l.icon = RECT{margin, content_top, margin + kIconSize, content_top + kIconSize};
        x = l.icon.right + margin;
        content_height = std::max(content_height, kIconSize);
    }
    // A text shorter than the icon stands centred beside it.
    const int text_top = content_top + (content_height - m.text_height) / 2;
    // With the icon at top 16 and a text 16 high, content_height is 32 and the text starts at 16 +
    // (32 - 16) / 2 = 24. A text taller than the icon sets content_height itself and starts at the
    // margin.
    l.text = RECT{x, text_top, x + m.text_width, text_top + m.text_height};

    const int row_width = m.buttons * button_width + (m.buttons - 1) * gap;
    const int width =
        std::max({l.text.right + margin, row_width + 2 * margin, m.caption_width + 4 * m.char_width});
    const int row_top = content_top + content_height + margin;
    // When the row sets the width, this comes out as the margin: two buttons of 60 with a gap of
    // 16 make 136, the width is 168, and the row starts at 16.
    int bx = (width - row_width) / 2;
    for (int i = 0; i < m.buttons; ++i) {
        l.buttons.push_back(RECT{bx, row_top, bx + button_width, row_top + button_height});
        bx += button_width + gap;
    }
    l.client_width = width;
    l.client_height = row_top + button_height + m.char_height;
    return l;
}

} // namespace orv::msgbox
