// NOTESDLGPROC: the notes window. A read-only, resizable, modeless window beside the main window that
// shows the notes of the card selected in the card list and follows the selection; Edit opens the
// card entry dialog on the card, Dial dials a number selected in the notes. It keeps its place in the
// settings file.
#include "editing/notes_window.h"

#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "dialing/dial_texts.h"
#include "dialing/modem_dial.h"
#include "editing/card_entry.h"
#include "editing/notes_view.h"
#include "editing/text_block.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int kEditButton = 1;
constexpr int kDialButton = 7;

struct NotesState {
    int card = -1;          // the card whose notes are shown; -1 while none is
    HFONT font = 0;         // made from the display font; the window's own
    RECT previous_client{}; // the client area before the last resize, from which the children move
};
NotesState g_notes;

bool IsCard(int index) {
    return index >= 0 && index < CardCount();
}

int ReadPlace(LPCSTR key, int fallback) {
    return GetPrivateProfileInt("Location", key, fallback, kIniFile);
}

// ---- Opening and closing ----

void Open(HWND hwnd, LPARAM param) {
    g_windows.notes = hwnd;
    g_notes = NotesState{};
    GetClientRect(hwnd, &g_notes.previous_client);
    const int width = ReadPlace("notes_width", -1), x = ReadPlace("notes_x", -32768),
              y = ReadPlace("notes_y", -32768), height = ReadPlace("notes_height", 200);
    if (width != -1 && PlaceCanBeSeen(x, y, width, height)) MoveWindow(hwnd, x, y, width, height, FALSE);
    SendMessage(hwnd, UM_SETFONT, 0, 0);
    SendMessage(hwnd, UM_SHOWNOTES, LOWORD(param), 0);
    SetFocus(GetDlgItem(hwnd, IDCANCEL));
}

void Destroy(HWND hwnd) {
    if (g_notes.font) DeleteObject(g_notes.font);
    g_notes.font = 0;
    if (g_windows.notes == hwnd) g_windows.notes = 0;
    WriteWindowPlace(hwnd, {"notes_x", "notes_y", "notes_width", "notes_height"});
}

// ---- What it shows ----

// A font that cannot be made leaves the one there is.
void SetNotesFont(HWND hwnd, WPARAM redraw) {
    const HFONT font = CreateFontIndirect(&g_display_font);
    if (!font) return;
    SendDlgItemMessage(hwnd, kNotesTextId, WM_SETFONT, font, MAKELPARAM(redraw != 0, 0));
    if (g_notes.font) DeleteObject(g_notes.font);
    g_notes.font = font;
}

void SetNotesText(HWND hwnd, const Card& card) {
    if (card.notes_length <= 0) {
        SetDlgItemText(hwnd, kNotesTextId, "");
        return;
    }
    // Without memory for the text the field stays empty rather than showing another card's notes.
    TextBlock notes(static_cast<DWORD>(card.notes_length) + 1);
    const bool read = notes.text() && ReadNotes(&card, notes.text());
    SetDlgItemText(hwnd, kNotesTextId, read ? notes.text() : "");
}

void ShowNotes(HWND hwnd, WPARAM wparam) {
    const int index = static_cast<std::int16_t>(wparam);
    const HCURSOR previous = BeginWait(hwnd);
    // The list reports "no line" as a selection change too; a book closed under the window has none.
    g_notes.card = IsCard(index) ? index : -1;
    if (g_notes.card < 0) {
        SetDlgItemText(hwnd, kNotesTextId, "");
        SetWindowText(hwnd, "Notes");
    } else {
        Card card;
        GetCard(index, &card);
        SetNotesText(hwnd, card);
        char caption[48];
        std::snprintf(caption, sizeof caption, "Notes for %.24s", card.name);
        SetWindowText(hwnd, caption);
    }
    EndWait(previous);
}

// ---- The buttons ----

void Edit(HWND hwnd) {
    if (!IsCard(g_notes.card)) {
        ShowMessageBox(hwnd, "You should first select the list entry.", kProductTitle,
                       MB_ICONEXCLAMATION | MB_TASKMODAL);
        return;
    }
    // The card list's new selection brings the edited notes back here.
    EditCard(hwnd, g_notes.card);
}

void Tell(HWND hwnd, LPCSTR text, UINT icon) {
    ShowMessageBox(hwnd, text, kProductTitle, icon | MB_TASKMODAL);
}

void Dial(HWND hwnd) {
    const HWND field = GetDlgItem(hwnd, kNotesTextId);
    const int length = GetWindowTextLength(field);
    TextBlock text(static_cast<DWORD>(length) + 1);
    if (!text.text()) return Tell(hwnd, "Not enough memory to process the notes.", MB_ICONHAND);
    GetWindowText(field, text.text(), length + 1);
    const DWORD selection = static_cast<DWORD>(SendMessage(field, EM_GETSEL, 0, 0));
    const DWORD start = LOWORD(selection), end = HIWORD(selection);
    switch (PickForDial(start, end)) {
    case DialPick::kNothingSelected:
        return Tell(hwnd, "You must select the text you want to use as a phone#.", MB_ICONINFORMATION);
    case DialPick::kTooLong: return Tell(hwnd, dial_text::kNumberTooLong, MB_ICONINFORMATION);
    case DialPick::kNumber: break;
    }
    const char* number = CutToSelection(text.text(), static_cast<DWORD>(lstrlen(text.text())), start, end);
    char question[48];
    std::snprintf(question, sizeof question, "Dial %s?", number);
    if (ShowMessageBox(hwnd, question, kProductTitle, MB_ICONQUESTION | MB_YESNO | MB_TASKMODAL) != IDYES)
        return;
    // One call: no redial from here, and the dial dialog reports what it can itself.
    if (DialNumber(hwnd, number) == 0 && IsWindow(hwnd)) Tell(hwnd, dial_text::kDialError, MB_ICONHAND);
}

BOOL ButtonCommand(HWND hwnd, WPARAM id) {
    switch (id) {
    case kEditButton: Edit(hwnd); return TRUE;
    case kDialButton: Dial(hwnd); return TRUE;
    case IDCANCEL: DestroyWindow(hwnd); return TRUE;
    default: return FALSE;
    }
}

// ---- Sizing ----

BOOL Answer(HWND hwnd, LRESULT result) {
    SetWindowLong(hwnd, DWL_MSGRESULT, result);
    return TRUE;
}

} // namespace

BOOL CALLBACK NOTESDLGPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: Open(hwnd, lparam); return FALSE; // the focus stays on Close
    case WM_DESTROY: Destroy(hwnd); return FALSE;
    case UM_SETFONT: SetNotesFont(hwnd, wparam); return TRUE;
    case UM_SHOWNOTES: ShowNotes(hwnd, wparam); return Answer(hwnd, 1);
    case WM_COMMAND: return ButtonCommand(hwnd, wparam);
    case WM_SIZE:
        // Minimized, the window has no client area to lay its children out in.
        if (wparam == SIZE_MINIMIZED) return FALSE;
        FollowResize(hwnd, &g_notes.previous_client, LOWORD(lparam), HIWORD(lparam), "edit");
        return Answer(hwnd, 1);
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = POINT{kNotesMinWidth, kNotesMinHeight};
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wparam) != WA_INACTIVE)
            SetMessageBarText("View notes, edit entry, dial phone# in notes, if any");
        return FALSE; // the dialog manager still puts the focus back
    default: return DefaultDialogHandling(hwnd, message, wparam, lparam);
    }
}

HWND OpenNotesWindow(HWND owner, int card_index) {
    if (!IsCard(card_index)) return 0;
    // One notes window at most: an open one shows the card asked for.
    if (g_windows.notes) {
        SendMessage(g_windows.notes, UM_SHOWNOTES, static_cast<WPARAM>(card_index), 0);
        return g_windows.notes;
    }
    Card card;
    GetCard(card_index, &card);
    if (card.notes_length == 0) {
        std::snprintf(g_text, sizeof g_text, "There are no notes for %.24s.", card.name);
        ShowMessageBox(owner, g_text, "Notes", MB_ICONINFORMATION | MB_TASKMODAL);
        return 0;
    }
    return CreateDialogParam(g_instance, "NOTES_DIALOG", owner, NOTESDLGPROC, card_index);
}
