/*
 * Opens, closes, loads and saves the book and deletes its cards, keeping the card store, g_book
 * and the windows in step. Opening a file asks the save question first, then closes the old book
 * and loads the new one by messages to the main window; an answer of -1 to the close request stops
 * the change. The changed flag decides whether the save question appears, and tells afterwards
 * whether the save succeeded.
 */
#include "shell/book.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "shell/book_texts.h"
#include "shell/file_dialogs.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/book_file.h"
#include "store/card_store.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void RefillLists() {
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    if (g_windows.quick_list) SendMessage(g_windows.quick_list, UM_REFILL, 0, 0);
}

int ShowError(HWND main, const std::string& text) {
    return ShowMessageBox(main, text.c_str(), kProductTitle, MB_ICONHAND | MB_TASKMODAL);
}

void DestroyNotesWindow() {
    if (g_windows.notes) DestroyWindow(g_windows.notes);
}

} // namespace

void SetMainTitle(HWND hwnd, LPCSTR file_name, LPCSTR title) {
    const std::string caption = std::string(title) + " - " + CaptionName(file_name);
    SetWindowText(hwnd, caption.c_str());
}

BOOL AskSaveChanges(HWND main) {
    if (!g_book.changed) return TRUE;
    const std::string question = SaveQuestionText(g_book.file_name);
    switch (ShowMessageBox(main, question.c_str(), kProductTitle,
                           MB_ICONQUESTION | MB_YESNOCANCEL | MB_TASKMODAL)) {
    // The save reports back only through the changed flag: it stays set when the file name dialog
    // is cancelled or the write fails, and the caller is then told to stop.
    case IDYES: SendMessage(main, WM_COMMAND, kCmdSave, 0); return g_book.changed ? FALSE : TRUE;
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

// Answers -1 only when the user keeps the book; with no book open it answers 0 and leaves the
// store and the windows alone.
LRESULT CloseBook(HWND main, bool do_not_ask) {
    if (!g_book.open) {
        SetMessageBarText("New file");
        return 0;
    }
    if (!do_not_ask && !AskSaveChanges(main)) return -1;
    // The notes window would go on showing a card that is no longer there.
    DestroyNotesWindow();
    // The store is emptied before the lists are refilled, as the quick list reads its marks and
    // cards afresh from it.
    ClearCardStore();
    g_book = Book{};
    RefillLists();
    SetDeleteButtonPicture(main, "DELETE1_BITMAP");
    SetWindowText(main, kProductTitle);
    return 0;
}

// Answers 0 on failure too; only a success sets the file name and the caption.
LRESULT LoadBook(HWND main, LPCSTR given_name) {
    char name[kFileNameSize];
    // A name too long to hold whole is refused: a cut one would open another file, or none.
    const bool fits = BookFileName(given_name, name);
    // Stays -1 when the name does not fit; the failure text is then made from the name as given.
    int result = -1;
    if (fits) {
        const HCURSOR previous = BeginWait(main);
        SetMessageBarText("Loading file...");
        result = LoadBookFile(name);
        EndWait(previous);
    }
    if (result == 1) {
        RefillLists();
        g_book.open = true;
        std::strcpy(g_book.file_name, name);
        SetMainTitle(main, name, kProductTitle);
        return 0;
    }
    SetMessageBarText("File was not loaded");
    ShowError(main, LoadFailureText(fits ? name : given_name, result));
    return 0;
}

void NewBook(HWND main) {
    if (SendMessage(main, UM_CLOSEFILE, 0, 0) == -1) return;
    // The empty name makes the first save ask for one.
    g_book.file_name[0] = '\0';
    g_book.open = true;
}

namespace {

// The Open command's end, once the save question was answered: the book in place of the open one.
void ReplaceBook(HWND main, LPCSTR name) {
    if (SendMessage(main, UM_CLOSEFILE, 1, 0) == -1) return;
    // CloseBook leaves the notes window alone when no book was open, so it is closed here for that
    // case.
    DestroyNotesWindow();
    SendMessage(main, UM_LOADFILE, 0, reinterpret_cast<LPARAM>(name));
    // Loaded or not, a book is open now (an empty one when the load failed), so that cards added to
    // it are never lost without the save question.
    g_book.open = true;
}

} // namespace

void OpenBookFile(HWND main) {
    if (!AskSaveChanges(main)) return;
    char name[kFileNameSize] = "";
    if (!AskOpenFileName(main, name)) return;
    ReplaceBook(main, name);
}

void OpenDroppedBook(HWND main, LPCSTR name) {
    if (!AskSaveChanges(main)) return;
    ReplaceBook(main, name);
}

void SaveBook(HWND main) {
    if (!g_book.changed) {
        ShowMessageBox(main, "File did not change.", kProductTitle, MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    if (g_book.file_name[0] == '\0') {
        char name[kFileNameSize] = "";
        if (!AskSaveFileName(main, name)) return;
        std::strcpy(g_book.file_name, name);
        SetMainTitle(main, name, kProductTitle);
    }
    const HCURSOR previous = BeginWait(main);
    SetMessageBarText("Saving file...");
    const int result = SaveBookFile(g_book.file_name);
    EndWait(previous);
    if (result == 1) {
        SetMessageBarText("File saved");
        SetDeleteButtonPicture(main, "DELETE1_BITMAP");
        g_book.changed = false;
        return;
    }
    ShowError(main, SaveFailureText(g_book.file_name, result));
    SetMessageBarText("Problem occurred while saving file");
}

void DeleteCardOfBook(HWND main, int card_index) {
    Card card;
    GetCard(card_index, &card);
    std::snprintf(g_text, sizeof g_text, "Are you sure you want to delete entry with %.24s?", card.name);
    if (ShowMessageBox(main, g_text, kProductTitle, MB_ICONEXCLAMATION | MB_YESNO | MB_TASKMODAL) != IDYES)
        return;
    // The notes are released by the offset and length read before DeleteCard, while the index
    // still means this card.
    ReleaseNotes(card.notes_offset, card.notes_length);
    DeleteCard(card_index);
    g_book.changed = true;
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    SetDeleteButtonPicture(main, "DELETE2_BITMAP");
    DestroyNotesWindow();
    // The marks hold card indexes, so they are put right before the quick list, which looks up
    // each marked card by its index, is refilled.
    FixQuickMarksAfterDelete(card_index);
    if (g_windows.quick_list) SendMessage(g_windows.quick_list, UM_REFILL, 0, 0);
}
