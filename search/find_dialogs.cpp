// FINDBYPHONEDLGPROC, FINDBYNAMEDLGPROC and FINDBYNOTESDLGPROC: three searches on one template. Each
// walks the card list box from the line after the selection, wrapping round, selects the first card
// that matches, and remembers the text that found it for the rest of the run. A notes find opens the
// notes window on the card and highlights what was found there.
#include "search/find_dialogs.h"

#include "cardlist/card_list.h"
#include "editing/notes_window.h"
#include "search/find_walks.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr int kTextField = 11;
constexpr int kLabel = -1;

// The longest text a search remembers, with its terminator: a phone# search holds as much as a
// phone#, the others more than a line of notes usually does.
constexpr int kPhoneTextSize = sizeof Card::phone;
constexpr int kLongTextSize = kFindTextSize;

// The last text that found a card, offered when the same search opens again; kept in memory only.
char g_phone_text[kPhoneTextSize] = "";
char g_name_text[kLongTextSize] = "";
char g_notes_text[kLongTextSize] = "";

// ---- The dialogs ----

struct FindKind {
    LPCSTR hint;       // on the message bar while the dialog is up
    LPCSTR caption;    // nullptr: the template's
    LPCSTR label;      // nullptr: the template's
    char* remembered;  // the text that last found a card
    int size;          // of the remembered text: one more than the field takes
    LPCSTR empty_text; // when OK finds the field empty
    LPCSTR not_found;  // a format that may place the text as typed
    bool wait;         // the hourglass while the walk runs
    bool in_notes;     // a find is shown in the notes window too
    int (*find)(const char* text, int start, int* offset);
};

constexpr FindKind kByPhone{"Search for entry by beginning part of phone#",
                            nullptr,
                            nullptr,
                            g_phone_text,
                            kPhoneTextSize,
                            "You should enter the phone# to search for.",
                            "Phone# was not found.",
                            false,
                            false,
                            FindPhone};
constexpr FindKind kByName{"Search for entry by part of name",
                           "Find by Name",
                           "Enter part of name:",
                           g_name_text,
                           kLongTextSize,
                           "You should enter the string to search for.",
                           "No names contained \"%s\".",
                           true,
                           false,
                           FindName};
constexpr FindKind kByNotes{"Search for entry by text from notes",
                            "Find by Notes",
                            "Enter part of notes:",
                            g_notes_text,
                            kLongTextSize,
                            "You should enter the string to search for.",
                            "No notes contained \"%s\".",
                            true,
                            true,
                            FindNotes};

BOOL Open(const FindKind& kind, HWND dialog) {
    if (CardCount() == 0) {
        ShowMessageBox(dialog, "There are no entries to search.", kProductTitle,
                       MB_ICONEXCLAMATION | MB_TASKMODAL);
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (kind.caption) SetWindowText(dialog, kind.caption);
    if (kind.label) SetDlgItemText(dialog, kLabel, kind.label);
    SendDlgItemMessage(dialog, kTextField, EM_LIMITTEXT, static_cast<WPARAM>(kind.size - 1), 0);
    if (kind.remembered[0]) SetDlgItemText(dialog, kTextField, kind.remembered);
    return TRUE;
}

// The notes window comes up on the found card, or switches to it, and highlights the find.
void ShowInNotes(int line, int offset, int length) {
    if (SendMessage(g_card_list_box, LB_GETCURSEL, 0, 0) != line) return;
    SendMessage(g_windows.main, WM_COMMAND, kCmdNotes, 0);
    if (g_windows.notes)
        SendDlgItemMessage(g_windows.notes, kNotesTextId, EM_SETSEL, 0, MAKELPARAM(offset, offset + length));
}

void Search(const FindKind& kind, HWND dialog) {
    char text[kLongTextSize];
    GetDlgItemText(dialog, kTextField, text, kind.size);
    if (text[0] == '\0') {
        ShowMessageBox(dialog, kind.empty_text, kProductTitle, MB_ICONEXCLAMATION | MB_TASKMODAL);
        SetFocus(GetDlgItem(dialog, kTextField));
        return;
    }
    const HCURSOR previous = kind.wait ? BeginWait(dialog) : 0;
    const LRESULT selected = SendMessage(g_card_list_box, LB_GETCURSEL, 0, 0);
    int offset = -1;
    const int line = kind.find(text, static_cast<int>(selected < 0 ? 0 : selected) + 1, &offset);
    if (kind.wait) EndWait(previous);
    if (line < 0) {
        // Nothing changes: the selection and the remembered text stay, the text stays to be changed.
        char message[kTextBufferSize];
        std::snprintf(message, sizeof message, kind.not_found, text);
        ShowMessageBox(dialog, message, kProductTitle, MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    std::strcpy(kind.remembered, text);
    EndDialog(dialog, 1);
    SendMessage(g_card_list_box, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    if (kind.in_notes) ShowInNotes(line, offset, static_cast<int>(std::strlen(text)));
}

BOOL FindDialog(const FindKind& kind, HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: return Open(kind, dialog);
    case WM_COMMAND:
        if (wparam == IDOK) {
            Search(kind, dialog);
            return TRUE;
        }
        if (wparam == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default: return DefaultDialogHandling(dialog, message, wparam, lparam);
    }
}

int RunFind(HWND owner, const FindKind& kind, DLGPROC proc) {
    SetMessageBarText(kind.hint);
    // Modal over the main window alone: the tool windows stay usable beside it.
    return DialogBox(g_instance, "FIND_BY_PHONE_DIALOG", owner, proc) == 1 ? 1 : 0;
}

} // namespace

BOOL CALLBACK FINDBYPHONEDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return FindDialog(kByPhone, dialog, message, wparam, lparam);
}

BOOL CALLBACK FINDBYNAMEDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return FindDialog(kByName, dialog, message, wparam, lparam);
}

BOOL CALLBACK FINDBYNOTESDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return FindDialog(kByNotes, dialog, message, wparam, lparam);
}

int RunFindByPhone(HWND owner) {
    return RunFind(owner, kByPhone, FINDBYPHONEDLGPROC);
}

int RunFindByName(HWND owner) {
    return RunFind(owner, kByName, FINDBYNAMEDLGPROC);
}

int RunFindByNotes(HWND owner) {
    return RunFind(owner, kByNotes, FINDBYNOTESDLGPROC);
}
