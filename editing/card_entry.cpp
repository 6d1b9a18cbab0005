// FILLCARDDLGPROC: the card entry dialog. One dialog adds cards (several in a row with Next) and edits
// them: it fills its fields from the card, validates what the user typed, moves the notes into the
// notes heap, writes the Card, marks the book changed and has the card list show and select it.
#include "editing/card_entry.h"

#include "cardlist/card_list.h"
#include "editing/card_fields.h"
#include "editing/text_block.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstdint>
#include <cstring>

namespace {

// What a store step came to.
constexpr BYTE kStay = 0;      // validation failed, or the user chose to go back to the fields
constexpr BYTE kStored = 1;    // the card is stored
constexpr BYTE kGiveUp = 0xFF; // the user declined to keep the card without its notes

constexpr char kAddingCard[] = "Adding Card"; // the caption of the memory messages, editing too

struct EntryState {
    int target = 0;                    // the card edited; at or past the card count, the next store adds
    BYTE store_result = kStay;         // the outcome of the last store step
    int notes_limit = kMaxNotesLength; // the notes field's limit, raised to a longer card's own notes
};
EntryState g_entry;

bool Editing() {
    return g_entry.target < CardCount();
}

int LimitOf(HWND dialog, int field, int limit) {
    SendDlgItemMessage(dialog, field, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    return limit;
}

void FocusField(HWND dialog, int field) {
    SetFocus(GetDlgItem(dialog, field));
}

// ---- Opening ----

// Puts the card's fields into the dialog; false when its notes cannot be read for want of memory.
bool FillFromCard(HWND dialog, const Card& card) {
    SetDlgItemText(dialog, kNameField, card.name);
    SetDlgItemText(dialog, kPhoneField, card.phone);
    const int button = PhoneTypeButton(card.type);
    if (button) CheckDlgButton(dialog, button, 1);
    if (button == kOtherButton) SetDlgItemText(dialog, kOtherWordField, card.type);
    if (card.notes_length <= 0) return true;

    TextBlock notes(static_cast<DWORD>(card.notes_length) + 1);
    if (!notes.text()) return false;
    if (!ReadNotes(&card, notes.text())) notes.text()[0] = '\0';
    // Notes another editor wrote may be longer than the field lets the user type; editing the card
    // must not cut them.
    if (card.notes_length > g_entry.notes_limit)
        g_entry.notes_limit = LimitOf(dialog, kNotesField, card.notes_length);
    SetDlgItemText(dialog, kNotesField, notes.text());
    return true;
}

BOOL Open(HWND dialog, LPARAM param) {
    g_entry = EntryState{};
    g_entry.target = static_cast<std::int16_t>(LOWORD(param));
    LimitOf(dialog, kNameField, kNameLimit);
    LimitOf(dialog, kPhoneField, kPhoneLimit);
    LimitOf(dialog, kOtherWordField, kTypeLimit);
    LimitOf(dialog, kNotesField, kMaxNotesLength);

    if (Editing()) {
        Card card;
        GetCard(g_entry.target, &card);
        if (!FillFromCard(dialog, card)) {
            ShowMessageBox(dialog, "There is not enough memory to read and edit notes for this entry.",
                           kProductTitle, MB_ICONHAND | MB_TASKMODAL);
            EndDialog(dialog, 0);
            return FALSE;
        }
        SetWindowText(dialog, "Editing Entry");
        ShowWindow(GetDlgItem(dialog, kNextButton), SW_HIDE);
    } else {
        SetWindowText(dialog, "Adding Entry");
    }
    // From the main window the user starts with the name; from the notes window, with the notes.
    if (GetWindow(dialog, GW_OWNER) == g_windows.main) return TRUE;
    FocusField(dialog, kNotesField);
    return FALSE;
}

// ---- The store step ----

void Refuse(HWND dialog, int field, LPCSTR warning) {
    ShowMessageBox(dialog, warning, kProductTitle, MB_ICONEXCLAMATION | MB_TASKMODAL);
    FocusField(dialog, field);
    g_entry.store_result = kStay;
}

// The phone type of the first checked button; false when Other is checked without its word.
bool ReadPhoneType(HWND dialog, char (&type)[sizeof(Card::type)]) {
    for (const FixedPhoneType& fixed : kFixedPhoneTypes) {
        if (!IsDlgButtonChecked(dialog, fixed.button)) continue;
        std::strcpy(type, fixed.type);
        return true;
    }
    type[0] = '\0';
    if (!IsDlgButtonChecked(dialog, kOtherButton)) return true;
    GetDlgItemText(dialog, kOtherWordField, type, sizeof type);
    return type[0] != '\0';
}

// Name, phone# and phone type from the fields into the card; false (after the warning) when one of
// them cannot be stored.
bool ReadFields(HWND dialog, Card& card) {
    GetDlgItemText(dialog, kNameField, card.name, sizeof card.name);
    if (card.name[0] == '\0') {
        Refuse(dialog, kNameField, "Do not forget to enter the name.");
        return false;
    }
    GetDlgItemText(dialog, kPhoneField, card.phone, sizeof card.phone);
    if (!ReadPhoneType(dialog, card.type)) {
        Refuse(dialog, kOtherWordField, "You forgot to specify the \"other\" phone type.");
        return false;
    }
    const FieldProblem problem = CheckCardFields(card.name, card.phone, card.type);
    if (problem.field) {
        Refuse(dialog, problem.field, problem.warning);
        return false;
    }
    return true;
}

struct PlacedNotes {
    bool placed = false; // the text is in the notes heap
    DWORD offset = 0;
    std::int16_t length = 0;
    FieldProblem problem; // the text cannot go into the phone book file as it stands
};

// The notes field's text, placed in the notes heap.
PlacedNotes PlaceNotes(HWND dialog) {
    PlacedNotes notes;
    const HWND field = GetDlgItem(dialog, kNotesField);
    const int length = GetWindowTextLength(field);
    const HCURSOR previous = BeginWait(dialog);
    TextBlock text(static_cast<DWORD>(length) + 1);
    if (char* const t = text.text()) {
        GetWindowText(field, t, length + 1);
        int n = lstrlen(t);
        if (n > g_entry.notes_limit) {
            n = g_entry.notes_limit;
            if (t[n - 1] == '\r') --n; // never half a line break, which reading would lose
            t[n] = '\0';
        }
        notes.problem = CheckNotes({t, static_cast<std::size_t>(n)});
        if (!notes.problem.field && StoreNotes(t, &notes.offset)) {
            notes.placed = true;
            notes.length = static_cast<std::int16_t>(n);
        }
    }
    EndWait(previous);
    return notes;
}

// The memory question when the notes could not be placed: true when the card is to be stored
// without them (and an empty text is placed in their stead).
bool KeepWithoutNotes(HWND dialog, PlacedNotes& notes) {
    switch (ShowMessageBox(dialog,
                           "There is not enough memory to store the notes.\nDo you want to keep the card "
                           "without the notes?",
                           kAddingCard, MB_ICONQUESTION | MB_YESNOCANCEL | MB_TASKMODAL)) {
    case IDYES:
        notes.length = 0;
        if (StoreNotes("", &notes.offset)) return true;
        ShowMessageBox(dialog, "Could not add notes anyway.", kAddingCard, MB_ICONHAND | MB_TASKMODAL);
        g_entry.store_result = kStay;
        return false;
    case IDNO: g_entry.store_result = kGiveUp; return false;
    default: g_entry.store_result = kStay; return false;
    }
}

bool AppendNewCard(HWND dialog, const Card& card) {
    HCURSOR previous = BeginWait(dialog);
    const BOOL added = AppendCard(&card);
    EndWait(previous);
    if (added) return true;
    ShowMessageBox(dialog, "There is not enough memory to add a card", kAddingCard,
                   MB_ICONHAND | MB_TASKMODAL);
    if (card.notes_length != 0) {
        previous = BeginWait(dialog);
        ReleaseNotes(card.notes_offset, card.notes_length);
        EndWait(previous);
    }
    g_entry.store_result = kStay;
    return false;
}

// The edited card takes its new notes first and gives its old span back only then, so that the store
// never refers to a span it has given back, whatever way the store step ends.
void ReplaceCard(HWND dialog, const Card& card, const Card& old) {
    const HCURSOR previous = BeginWait(dialog);
    PutCard(g_entry.target, &card);
    if (old.notes_length != 0) ReleaseNotes(old.notes_offset, old.notes_length);
    EndWait(previous);
}

void StoreCard(HWND dialog) {
    g_entry.store_result = kStored;
    const bool editing = Editing();
    Card card{};
    if (editing) GetCard(g_entry.target, &card);
    const Card old = card;
    if (!ReadFields(dialog, card)) return;

    PlacedNotes notes = PlaceNotes(dialog);
    if (notes.problem.field) {
        Refuse(dialog, notes.problem.field, notes.problem.warning);
        return;
    }
    if (!notes.placed && !KeepWithoutNotes(dialog, notes)) return;
    card.notes_offset = notes.offset;
    card.notes_length = notes.length;

    if (!editing && !AppendNewCard(dialog, card)) return;
    if (editing) ReplaceCard(dialog, card, old);
    g_book.changed = true;
    if (editing && g_windows.quick_list) SendMessage(g_windows.quick_list, UM_REFILL, 0, 0);
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    // The stored card's own line, also when another card's name begins with its name.
    const int stored = editing ? g_entry.target : CardCount() - 1;
    SendMessage(g_windows.card_list, UM_SELECTCARD, static_cast<WPARAM>(stored), 0);
}

// ---- The buttons ----

void Ok(HWND dialog) {
    SendMessage(dialog, UM_STORECARD, 0, 0);
    if (g_entry.store_result != kStay) EndDialog(dialog, 1);
}

void SetButtonLook(HWND dialog, int button, bool as_default) {
    SendDlgItemMessage(dialog, button, BM_SETSTYLE, as_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void Next(HWND dialog) {
    SendMessage(dialog, UM_STORECARD, 0, 0);
    const bool ok_is_default = LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)) == IDOK;
    if (g_entry.store_result == kStay) {
        // Pressing Next drew it as the default; the dialog's default button takes the look back.
        SetButtonLook(dialog, IDOK, ok_is_default);
        SetButtonLook(dialog, kNextButton, !ok_is_default);
        return;
    }
    if (g_entry.store_result == kGiveUp) {
        EndDialog(dialog, 0);
        return;
    }
    g_entry.target = CardCount();
    SetDlgItemText(dialog, IDCANCEL, "&Close");
    for (int field : {kNameField, kPhoneField, kOtherWordField, kNotesField})
        SetDlgItemText(dialog, field, "");
    // Enter stores the next card too.
    if (ok_is_default) {
        SendMessage(dialog, DM_SETDEFID, kNextButton, 0);
        SetButtonLook(dialog, kNextButton, true);
        SetButtonLook(dialog, IDOK, false);
    }
    FocusField(dialog, kNameField);
}

// Clicking Other leads to its word; going to the word checks Other.
void PhoneTypeConvenience(HWND dialog, int id, WORD notification) {
    if (id == kOtherButton && notification == BN_CLICKED) FocusField(dialog, kOtherWordField);
    if (id != kOtherWordField || notification != EN_SETFOCUS || IsDlgButtonChecked(dialog, kOtherButton))
        return;
    // One by one: a range of ids would reach the group box and the notes field too.
    for (const FixedPhoneType& fixed : kFixedPhoneTypes)
        CheckDlgButton(dialog, fixed.button, 0);
    CheckDlgButton(dialog, kOtherButton, 1);
}

BOOL ButtonCommand(HWND dialog, WPARAM id, LPARAM lparam) {
    switch (id) {
    case IDOK: Ok(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case kNextButton: Next(dialog); return TRUE;
    default: PhoneTypeConvenience(dialog, static_cast<int>(id), HIWORD(lparam)); return FALSE;
    }
}

} // namespace

BOOL CALLBACK FILLCARDDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: return Open(dialog, lparam);
    case WM_COMMAND: return ButtonCommand(dialog, wparam, lparam);
    case UM_STORECARD: StoreCard(dialog); return TRUE;
    default: return DefaultDialogHandling(dialog, message, wparam, lparam);
    }
}

int RunFillCard(HWND owner, int target_index) {
    if (target_index < 0) return 0;
    // Any index past the last card adds, as the card count itself does.
    if (target_index > CardCount()) target_index = CardCount();
    // The program's other top-level windows stay disabled on every way out of the dialog.
    return RunModalDialog(owner, "FILL_CARD_DIALOG", FILLCARDDLGPROC, target_index) == 1 ? 1 : 0;
}

int EditCard(HWND owner, int card_index) {
    if (!RunFillCard(owner, card_index)) return 0;
    g_book.changed = true;
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    // The card's own line, not the first line that begins with its name.
    SendMessage(g_windows.card_list, UM_SELECTCARD, static_cast<WPARAM>(card_index), 0);
    return 1;
}
