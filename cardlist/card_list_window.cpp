// LISTCARDSDLGPROC: the card list window. It fills the card list box from the card store, draws its
// lines (the notes icon, one line of text or two columns), keeps the list's font and line height,
// answers which card is selected and selects lines on request.
#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "cardlist/line_text.h"
#include "editing/notes_window.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstdio>

// Stays 0 until Create has made the list box, and is 0 again after Destroy. MakeFont, LineOfCard
// and WM_SIZE test it because they can run without a list.
HWND g_card_list_box = 0;
// The list box's own window procedure, read in Create before the subclass takes its place.
WNDPROC g_listbox_class_proc = nullptr;

namespace {

FARPROC g_subclass_instance = nullptr; // the callable instance of CARDSLISTBOXSUBCLASSWNDPROC
HBITMAP g_notes_icon = 0;              // YESNOTES_BITMAP
SIZE g_icon = {0, 0};                  // its size
HFONT g_list_font = 0;                 // made from the display font; 0 until first made
int g_name_column = 0;                 // where the phone column starts in column mode, in pixels

// LBS_SORT puts lines in text order, so a line number says nothing about the card index; each line
// carries its card index as item data. LBS_OWNERDRAWFIXED gives all lines one height, asked for
// once while the box is being made.
constexpr DWORD kListBoxStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT |
                                LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT |
                                LBS_DISABLENOSCROLL;

LRESULT ListRequest(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SendMessage(g_card_list_box, message, wparam, lparam);
}

// ---- Creation and destruction ----

LRESULT Create(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The icon has to be loaded and measured before the list box is made, since the line height
    // worked out during that call uses g_icon.cy. If loading fails, the size stays 0 by 0.
    g_notes_icon = LoadBitmap(g_instance, "YESNOTES_BITMAP");
    BITMAP info{};
    if (g_notes_icon) GetObject(g_notes_icon, sizeof info, &info);
    g_icon = SIZE{info.bmWidth, info.bmHeight};

    // Making the list asks for its line height (WM_MEASUREITEM), which makes the list font.
    g_card_list_box =
        CreateWindow("listbox", nullptr, kListBoxStyle, 2, 2, client.right - 4, client.bottom - 4, hwnd,
                     static_cast<HMENU>(kCardListBoxId), g_instance, nullptr);
    // A result of -1 from WM_CREATE makes the creation of the whole window fail.
    if (!g_card_list_box) return -1;
    g_listbox_class_proc = reinterpret_cast<WNDPROC>(GetWindowLong(g_card_list_box, GWL_WNDPROC));
    g_subclass_instance =
        MakeProcInstance(reinterpret_cast<FARPROC>(CARDSLISTBOXSUBCLASSWNDPROC), g_instance);
    SetWindowLong(g_card_list_box, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_subclass_instance));
    // The first fill comes last, when the list box exists and its subclass is in place.
    SendMessage(hwnd, UM_REFILL, 0, 0);
    return 0;
}

void Destroy() {
    if (g_list_font) DeleteObject(g_list_font);
    if (g_notes_icon) DeleteObject(g_notes_icon);
    g_list_font = 0;
    g_notes_icon = 0;
    // The list box goes before the procedure instance is freed, because it still receives messages
    // through that instance while it is being destroyed.
    if (g_card_list_box) DestroyWindow(g_card_list_box);
    g_card_list_box = 0;
    if (g_subclass_instance) FreeProcInstance(g_subclass_instance);
    g_subclass_instance = nullptr;
}

// ---- Font and line height ----

void MakeFont(HWND hwnd, WPARAM erase, LPARAM measure) {
    // Reached through UM_SETFONT in two ways: while the list box is being made, with measure
    // pointing to a MEASUREITEMSTRUCT, and later with measure 0 after the display font has
    // changed.
    if (g_list_font) DeleteObject(g_list_font);
    g_list_font = CreateFontIndirect(&g_display_font);
    // Used when the description yields no font: semi-bold Arial with a character height of 13
    // pixels.
    if (!g_list_font) g_list_font = CreateFont(-13, 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");

    const TEXTMETRIC tm = FontMetrics(hwnd, g_list_font);

    // The icon's room decides when the two are equal, whether or not the icon is shown.
    const int height = g_icon.cy + 4 >= tm.tmHeight ? g_icon.cy + 4 : tm.tmHeight;
    // During creation g_card_list_box is still 0, so the height can only go back through the
    // structure. With a 12 pixel icon and a 20 pixel font it is 20; with a 16 pixel font both
    // sides give 16.
    if (measure)
        reinterpret_cast<MEASUREITEMSTRUCT*>(measure)->itemHeight = static_cast<UINT>(height);
    else
        ListRequest(LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
    // Room for 25 average characters and a gap: at 7 pixels a character the phone column starts
    // 195 pixels from the name.
    g_name_column = 25 * tm.tmAveCharWidth + 20;
    if (g_card_list_box) InvalidateRect(g_card_list_box, nullptr, erase != 0);
}

// ---- Refill ----

void ShowCount() {
    const int count = CardCount();
    if (count == 1)
        SetMessageBarText("1 entry");
    else if (count == 0)
        SetMessageBarText("Empty file");
    else {
        std::snprintf(g_text, sizeof g_text, "%d entries", count);
        SetMessageBarText(g_text);
    }
}

void ReportNoRoom(HWND hwnd, int added) {
    // The index of the card that failed is also the number of lines added: if card 3 fails, cards
    // 0 to 2 are in the list.
    std::snprintf(g_text, sizeof g_text,
                  "The listbox of phone book entries can't handle all entries.\n"
                  "Load the file in a text editor, and reduce sizes of names and/or phone#s.\n"
                  "Or divide the file in several files.\n"
                  "Only %d out of %d entries can be displayed now.",
                  added, CardCount());
    ShowMessageBox(hwnd, g_text, kProductTitle, MB_ICONHAND | MB_TASKMODAL);
    SetMessageBarText("All entries could not be displayed");
}

void Refill(HWND hwnd) {
    const HCURSOR previous = BeginWait(hwnd);
    // Keeps the box from repainting for each added line. Both ways out of this function must
    // switch drawing on again, or the list stays frozen.
    ListRequest(WM_SETREDRAW, FALSE);
    // This drops the selection too, and nothing here restores it; a caller that wants it back has
    // to select the card again.
    ListRequest(LB_RESETCONTENT);
    const int count = CardCount();
    for (int i = 0; i < count; ++i) {
        Card card;
        GetCard(i, &card);
        ComposeLineText(card, g_display_flags.show_phone_type != 0, g_text, sizeof g_text);
        // The answer is the line where sorting put the text, or a negative value on failure. The
        // list box keeps its own copy, so g_text can be used again for the next card.
        const LRESULT line = ListRequest(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_text));
        if (line < 0) {
            // The lines added so far stay, and stay usable.
            ListRequest(WM_SETREDRAW, TRUE);
            InvalidateRect(g_card_list_box, nullptr, TRUE);
            EndWait(previous);
            ReportNoRoom(hwnd, i);
            return;
        }
        ListRequest(LB_SETITEMDATA, static_cast<WPARAM>(line), i);
    }
    ListRequest(WM_SETREDRAW, TRUE);
    InvalidateRect(g_card_list_box, nullptr, TRUE);
    ShowCount();
    EndWait(previous);
}

// ---- Drawing a line ----

void DrawNotesIcon(HDC dc, const RECT& line, DWORD card_index) {
    const int x = line.left + 2;
    // Centres the icon: for a line from 100 to 120 and a 12 pixel icon, y is 104, with 4 pixels
    // left above and below.
    const int y = (line.top + line.bottom - g_icon.cy) / 2;
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old_bitmap = SelectObject(memory, g_notes_icon);
    BitBlt(dc, x, y, g_icon.cx, g_icon.cy, memory, 0, 0, SRCCOPY);
    // The bitmap must leave this memory DC, as it can be selected into only one at a time and the
    // next line needs it again.
    SelectObject(memory, old_bitmap);
    DeleteDC(memory);

    Card card;
    GetCard(static_cast<int>(card_index), &card);
    if (card.notes_length != 0) return;
    // No notes: a red cross over the icon.
    const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const HGDIOBJ old_pen = SelectObject(dc, red);
    MoveTo(dc, x + 2, y + 2);
    LineTo(dc, x + g_icon.cx - 2, y + g_icon.cy - 2);
    // LineTo leaves out its end point, so in a 12 by 12 icon the first stroke ends in column 9,
    // which is where this one starts.
    MoveTo(dc, x + g_icon.cx - 3, y + 2);
    LineTo(dc, x + 2, y + g_icon.cy - 2);
    SelectObject(dc, old_pen);
    DeleteObject(red);
}

void DrawLineText(HDC dc, LPCSTR text, RECT* area) {
    // DT_NOPREFIX shows an ampersand in a name as it is, instead of underlining the next
    // character.
    DrawText(dc, text, -1, area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void DrawColumns(HDC dc, DWORD card_index, RECT area) {
    Card card;
    GetCard(static_cast<int>(card_index), &card);
    DrawLineText(dc, card.name, &area);
    // Measured with the font selected in dc, so DrawCardLine must have selected the list font
    // first.
    const unsigned name_width = LOWORD(GetTextExtent(dc, card.name, lstrlen(card.name)));
    // A long name pushes its phone part to the right instead of running into it: with a column at
    // 195, a name 100 wide gives 195 and one 180 wide gives 200.
    area.left += static_cast<int>(PhoneColumnOffset(name_width, static_cast<unsigned>(g_name_column)));
    ComposePhoneColumn(card, g_display_flags.show_phone_type != 0, g_text, sizeof g_text);
    DrawLineText(dc, g_text, &area);
}

void DrawCardLine(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The platform asks an empty list to draw its focus with line -1, which is no line.
    if (item.itemID < static_cast<UINT>(ListRequest(LB_GETCOUNT))) {
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const COLORREF ground = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        SetBkColor(dc, ground);
        const HBRUSH brush = CreateSolidBrush(ground);
        FillRect(dc, &item.rcItem, brush);
        DeleteObject(brush);

        // LB_GETTEXT takes no buffer size; the text fits because Refill composed it in this same
        // buffer. Column mode reads the card itself when drawing.
        if (!g_display_flags.columns) ListRequest(LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(g_text));
        RECT area = item.rcItem;
        area.left += 10;
        if (g_display_flags.show_notes_icon) {
            DrawNotesIcon(dc, item.rcItem, item.itemData);
            // With a 14 pixel icon, drawn from 2 to 16, the text starts at 26, which keeps the 10
            // pixel margin after the icon.
            area.left += g_icon.cx + 2;
        }
        const HGDIOBJ old_font = SelectObject(dc, g_list_font);
        SetBkMode(dc, TRANSPARENT);
        if (g_display_flags.columns)
            DrawColumns(dc, item.itemData, area);
        else
            DrawLineText(dc, g_text, &area);
        SelectObject(dc, old_font);
    }
    // DrawFocusRect inverts pixels, so a second call on the same ground would erase the frame; for
    // a real line the fill above gives a fresh ground each time.
    if (selected) DrawFocusRect(dc, &item.rcItem);
}

// ---- Selection ----

LRESULT SelectedCard() {
    // Gives the card index from the line's item data, or -1 when no line is selected.
    const LRESULT line = ListRequest(LB_GETCURSEL);
    return line < 0 ? -1 : ListRequest(LB_GETITEMDATA, static_cast<WPARAM>(line));
}

// Selects a line that is not selected already; the list box's subclass reports it as a change.
LRESULT SelectLine(LRESULT line) {
    if (line >= 0 && line != ListRequest(LB_GETCURSEL)) ListRequest(LB_SETCURSEL, static_cast<WPARAM>(line));
    return line < 0 ? -1 : line;
}

LRESULT SelectText(WPARAM after, LPARAM text) {
    // Matches the beginning of a line in any letter case, starting after the given line and
    // wrapping round to the top.
    return SelectLine(ListRequest(LB_FINDSTRING, after, text));
}

LRESULT SelectCard(WPARAM card_index) {
    return SelectLine(LineOfCard(static_cast<int>(card_index)));
}

void ListCommand(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    // Here wparam is the control id alone and the high word of lparam is the notification code.
    if (wparam != kCardListBoxId) return;
    switch (HIWORD(lparam)) {
    case LBN_DBLCLK: SendMessage(g_windows.main, WM_COMMAND, g_bar.double_click, 0); break;
    case LBN_SELCHANGE:
        // An open notes window follows the selection; it gets the card index, or -1 when nothing
        // is selected.
        if (g_windows.notes)
            SendMessage(g_windows.notes, UM_SHOWNOTES,
                        static_cast<WPARAM>(SendMessage(hwnd, UM_GETSELCARD, 0, 0)), 0);
        break;
    default: break;
    }
}

} // namespace

// Finds the line that shows a card, first by its composed text and then by item data alone. The
// result is -1 without a list box, for an index out of range, or when no line carries the card.
int LineOfCard(int card_index) {
    if (!g_card_list_box || card_index < 0 || card_index >= CardCount()) return -1;
    Card card;
    GetCard(card_index, &card);
    char text[kTextBufferSize];
    ComposeLineText(card, g_display_flags.show_phone_type != 0, text, sizeof text);
    const auto wanted = reinterpret_cast<LPARAM>(text);
    // The lines of this text (letter case aside) stand together, each found after the one before;
    // the search wraps to the first when they are all seen.
    for (LRESULT line = ListRequest(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), wanted); line >= 0;) {
        // Several cards can share one text, so only the item data tells which line is the right
        // one.
        if (ListRequest(LB_GETITEMDATA, static_cast<WPARAM>(line)) == card_index)
            return static_cast<int>(line);
        const LRESULT next = ListRequest(LB_FINDSTRINGEXACT, static_cast<WPARAM>(line), wanted);
        if (next <= line) break;
        line = next;
    }
    // A card changed since the last refill shows its old text: look at every line.
    const LRESULT count = ListRequest(LB_GETCOUNT);
    for (LRESULT line = 0; line < count; ++line)
        if (ListRequest(LB_GETITEMDATA, static_cast<WPARAM>(line)) == card_index)
            return static_cast<int>(line);
    // Reached, for example, by a card that Refill had no room for.
    return -1;
}

LRESULT CALLBACK LISTCARDSDLGPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return Create(hwnd);
    case WM_DESTROY: Destroy(); return 0;
    case WM_SIZE:
        if (g_card_list_box) MoveWindow(g_card_list_box, 2, 2, LOWORD(lparam) - 4, HIWORD(lparam) - 4, TRUE);
        return 0;
    case WM_SETFOCUS: SetFocus(g_card_list_box); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: ListRequest(message, wparam, lparam); return 0;
    // Passes wparam 0 and the structure on, so MakeFont writes the height into it before this
    // returns.
    case WM_MEASUREITEM: SendMessage(hwnd, UM_SETFONT, 0, lparam); return 1;
    case WM_DRAWITEM: DrawCardLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return 1;
    case WM_COMMAND:
        ListCommand(hwnd, wparam, lparam);
        // A double click is finished here; other notifications go on to the default handling.
        if (HIWORD(lparam) == LBN_DBLCLK) return 0;
        break;
    case UM_GETSELCARD: return SelectedCard();
    case UM_SELECTTEXT: return SelectText(wparam, lparam);
    case UM_SELECTCARD: return SelectCard(wparam);
    case UM_SETFONT: MakeFont(hwnd, wparam, lparam); return 0;
    case UM_REFILL: Refill(hwnd); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}
