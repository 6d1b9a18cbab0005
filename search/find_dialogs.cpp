// FINDBYPHONEDLGPROC, FINDBYNAMEDLGPROC and FINDBYNOTESDLGPROC: three searches on one template. Each
// walks the card list box from the line after the selection, wrapping round, selects the first card
// that matches, and remembers the text that found it for the rest of the run. A notes find opens the
// notes window on the card and highlights what was found there.
#include "search/find_dialogs.h"

#include "cardlist/card_list.h"
#include "cardlist/line_text.h"
#include "dialing/phone_digits.h"
#include "editing/notes_window.h"
#include "search/find_rules.h"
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
constexpr int kLongTextSize = 200;

// The last text that found a card, offered when the same search opens again; kept in memory only.
char g_phone_text[kPhoneTextSize] = "";
char g_name_text[kLongTextSize] = "";
char g_notes_text[kLongTextSize] = "";

// ---- Walking the card list box ----

// The card on a line of the card list box, or -1 for a line that holds no card of the store.
int CardOfLine(int line) {
    const LRESULT card = SendMessage(g_card_list_box, LB_GETITEMDATA, static_cast<WPARAM>(line), 0);
    return card >= 0 && card < CardCount() ? static_cast<int>(card) : -1;
}

// Walks the lines in find order and answers the first whose card matches.
template <typename Test> int WalkCards(int start, Test matches) {
    const int count = static_cast<int>(SendMessage(g_card_list_box, LB_GETCOUNT, 0, 0));
    return WalkLines(start, count, [&](int line) {
        const int index = CardOfLine(line);
        if (index < 0) return false;
        Card card;
        GetCard(index, &card);
        // The tests read the fields as texts, so they end within their own bytes whatever was stored.
        card.name[sizeof card.name - 1] = '\0';
        card.phone[sizeof card.phone - 1] = '\0';
        return matches(card);
    });
}

// A copy of a text with the letters a to z upper-cased; `upper` holds strlen(text) + 1 bytes.
void UpperCaseCopy(const char* text, char* upper) {
    while ((*upper++ = UpperCaseAZ(*text++)) != '\0') {
    }
}

int FindPhone(const char* text, int start, int*) {
    char wanted[kPhoneTextSize];
    MakePhoneDigits(text, wanted);
    return WalkCards(start, [&](const Card& card) {
        // "n/a" stands for no phone#, not for the keys 6 and 2.
        if (!HasPhone(card)) return false;
        char digits[sizeof card.phone];
        MakePhoneDigits(card.phone, digits);
        return PhoneDigitsMatch(digits, wanted);
    });
}

int FindName(const char* text, int start, int*) {
    char upper[kLongTextSize];
    UpperCaseCopy(text, upper);
    return WalkCards(start, [&](const Card& card) { return FindUpperCased(card.name, upper) >= 0; });
}

// One buffer for the notes of every card a notes search reads; it grows to the longest notes met.
class NotesBuffer {
public:
    NotesBuffer() = default;
    NotesBuffer(const NotesBuffer&) = delete;
    NotesBuffer& operator=(const NotesBuffer&) = delete;
    ~NotesBuffer() {
        if (block_) GlobalFree(block_);
    }
    // Room for `size` bytes; false, the buffer as it was, when memory runs out.
    bool Reserve(DWORD size) {
        if (block_ && size <= size_) return true;
        const HGLOBAL grown =
            block_ ? GlobalReAlloc(block_, size, GMEM_MOVEABLE) : GlobalAlloc(GMEM_MOVEABLE, size);
        if (!grown) return false;
        block_ = grown;
        size_ = size;
        return true;
    }
    HGLOBAL block() const { return block_; }

private:
    HGLOBAL block_ = 0;
    DWORD size_ = 0;
};

// Where the text stands in the card's notes, or -1. A card whose notes do not fit in memory is passed
// over, and the search goes on with the next.
int FindInNotes(const Card& card, std::string_view upper, NotesBuffer& buffer) {
    if (card.notes_length <= 0) return -1;
    const DWORD length = static_cast<DWORD>(card.notes_length);
    if (!buffer.Reserve(length + 1)) return -1;
    char* notes = static_cast<char*>(GlobalLock(buffer.block()));
    if (!notes) return -1;
    const int at = ReadNotes(&card, notes) ? FindUpperCased(std::string_view(notes, length), upper) : -1;
    GlobalUnlock(buffer.block());
    return at;
}

int FindNotes(const char* text, int start, int* offset) {
    char upper[kLongTextSize];
    UpperCaseCopy(text, upper);
    NotesBuffer buffer;
    return WalkCards(start, [&](const Card& card) {
        *offset = FindInNotes(card, upper, buffer);
        return *offset >= 0;
    });
}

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
