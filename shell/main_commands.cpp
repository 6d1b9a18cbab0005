// The main window's commands: one table from command number to what it does, so that every way a
// command comes (menu, button, double click, drop, key, another window) runs the same code.
#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "cardlist/line_text.h"
#include "dialing/dial_settings.h"
#include "dialing/dial_texts.h"
#include "dialing/modem_dial.h"
#include "editing/card_entry.h"
#include "editing/notes_window.h"
#include "printing/print_job.h"
#include "printing/print_settings.h"
#include "search/alphabet_box.h"
#include "search/find_dialogs.h"
#include "search/quick_list.h"
#include "shell/about_boxes.h"
#include "shell/book.h"
#include "shell/help_file.h"
#include "shell/helpers.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstdio>

namespace {

// Takes the caption as an option, so that most callers warn under the product title.
void Warn(HWND main, LPCSTR text, LPCSTR caption = kProductTitle) {
    ShowMessageBox(main, text, caption, MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// ---- Commands on the selected card ----

void Notes(HWND main, int card) {
    // An open notes window is only brought to the front; `card` is not passed to it. The stored
    // handle is what tells open from closed, so it must be zero once the window is gone.
    if (g_windows.notes) {
        if (GetActiveWindow() != g_windows.notes) SetActiveWindow(g_windows.notes);
        return;
    }
    g_windows.notes = OpenNotesWindow(main, card);
}

void Dial(HWND main, int index) {
    Card card;
    GetCard(index, &card);
    if (!HasPhone(card)) {
        // At most 24 characters of the name go into the shared g_text buffer, and snprintf cuts
        // the whole text to its size.
        std::snprintf(g_text, sizeof g_text, "%.24s's phone number is unknown.", card.name);
        Warn(main, g_text, "Dialing");
        return;
    }
    int result;
    // Result 3 dials the same number again, as often as it comes back. After the loop 0 shows the
    // error box, and any other result ends the command silently.
    do
        result = DialNumber(main, card.phone);
    while (result == 3);
    if (result == 0) ShowMessageBox(main, dial_text::kDialError, kProductTitle, MB_ICONHAND | MB_TASKMODAL);
}

void AddToQuickList(HWND main, int card) {
    // The card travels as its index in WPARAM; with no quick list window there is nothing to
    // receive it, so the user is told to open one.
    if (g_windows.quick_list)
        SendMessage(g_windows.quick_list, UM_ADDQUICK, static_cast<WPARAM>(card), 0);
    else
        Warn(main, "You have to open quick list window before adding entries to the quick list.");
}

// ---- Commands on the book and the settings ----

void Find(HWND main, int (*run)(HWND), LPCSTR found) {
    // The message bar changes only when `run` answers nonzero; otherwise its text is left alone
    // here.
    if (run(main)) SetMessageBarText(found);
}

void Font(HWND main) {
    // A cancelled choice ends here, before any setting is written or any window told.
    if (!ChooseDisplayFont(main)) return;
    WriteSettingInt("Font", "size", g_display_font.lfHeight);
    WriteSettingInt("Font", "weight", g_display_font.lfWeight);
    WritePrivateProfileString("Font", "face", g_display_font.lfFaceName, kIniFile);
    WriteSettingInt("Font", "italic", g_display_font.lfItalic);
    // The windows are told after the choice is stored, and a closed one is skipped because its
    // handle is 0.
    for (HWND window : {g_windows.card_list, g_windows.notes, g_windows.quick_list})
        if (window) SendMessage(window, UM_SETFONT, 1, 0);
}

void ButtonConfiguration(HWND main) {
    if (!RunButtonConfiguration(main)) return;
    RebuildButtonBar(main);
    // Gives the keyboard back to the main window, whose WM_SETFOCUS handling calls StepFocusRing
    // with a step of 0 on the rebuilt bar.
    SetFocus(main);
}

// Opens a tool window, or closes it when it is open.
void Toggle(HWND main, HWND& window, HWND (*open)(HWND)) {
    // `window` refers to the handle in g_windows itself, so opening stores the new handle there.
    // Closing does not clear it here: the window has to do so as it is destroyed, or the next
    // command would try to destroy it again instead of opening it.
    if (window)
        DestroyWindow(window);
    else
        window = open(main);
}

struct CommandEntry {
    WPARAM command;
    // When false, `run` receives -1 as its card and must not use it as an index.
    bool needs_card; // runs on the selected card, and only when one is selected
    void (*run)(HWND main, int card);
};

// RunCommand takes the first match, so each command number may stand here only once; the order is
// otherwise free. The lambdas capture nothing, which lets them convert to the plain function
// pointer in `run`. Print and Print All share PrintCards: a selected card's index is 0 or more, so
// -1 cannot be mistaken for one.
constexpr CommandEntry kCommands[] = {
    {kCmdAdd, false, [](HWND main, int) { RunFillCard(main, CardCount()); }},
    {kCmdEdit, true, [](HWND main, int card) { EditCard(main, card); }},
    {kCmdDelete, true, DeleteCardOfBook},
    {kCmdPrint, true, [](HWND main, int card) { PrintCards(main, card); }},
    {kCmdNotes, true, Notes},
    {kCmdDialSettings, false, [](HWND main, int) { RunDialSettings(main); }},
    {kCmdDial, true, Dial},
    {kCmdPrintAll, false, [](HWND main, int) { PrintCards(main, -1); }},
    {kCmdFindByPhone, false, [](HWND main, int) { Find(main, RunFindByPhone, "Phone# found"); }},
    {kCmdFindByName, false, [](HWND main, int) { Find(main, RunFindByName, "Name found"); }},
    {kCmdFindByNotes, false, [](HWND main, int) { Find(main, RunFindByNotes, "Notes found"); }},
    {kCmdFont, false, [](HWND main, int) { Font(main); }},
    {kCmdDisplaySettings, false,
     [](HWND main, int) {
         // The list is refilled only when the dialog answers nonzero, so cancelling costs no
         // redraw.
         if (RunDisplaySettings(main)) SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
     }},
    {kCmdPrintSettings, false, [](HWND main, int) { RunPrintSettings(main); }},
    {kCmdHelpContents, false, [](HWND main, int) { ShowHelpContents(main); }},
    {kCmdPrinterSetup, false, [](HWND main, int) { RunPrinterSetup(main); }},
    {kCmdButtonConfiguration, false, [](HWND main, int) { ButtonConfiguration(main); }},
    {kCmdExit, false, [](HWND main, int) { SendMessage(main, WM_CLOSE, 0, 0); }},
    {kCmdOpen, false, [](HWND main, int) { OpenBookFile(main); }},
    {kCmdSave, false, [](HWND main, int) { SaveBook(main); }},
    {kCmdNew, false, [](HWND main, int) { NewBook(main); }},
    {kCmdAlphabetBox, false, [](HWND main, int) { Toggle(main, g_windows.alphabet, OpenAlphabetBox); }},
    {kCmdQuickList, false, [](HWND main, int) { Toggle(main, g_windows.quick_list, OpenQuickList); }},
    {kCmdAddToQuickList, true, AddToQuickList},
    {kCmdAbout, false, [](HWND main, int) { ShowAbout(main); }},
};

} // namespace

// Looks the number up in kCommands and, where the entry needs one, fetches the selected card
// before running it. The answer says whether the number is known, not whether the command
// succeeded; MAINWNDPROC passes unknown numbers to the default handling.
bool RunCommand(HWND main, WPARAM command) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.command != command) continue;
        int card = -1;
        if (entry.needs_card) {
            // The selection is asked for afresh at each command, so no stale index is kept; a
            // negative answer means that no card is selected.
            card = static_cast<int>(SendMessage(g_windows.card_list, UM_GETSELCARD, 0, 0));
            if (card < 0) {
                Warn(main, "You should first select the list entry.");
                // Still true: the command is known and the user has been told, so the default
                // handling must not see it.
                return true;
            }
        }
        // Exit may have destroyed the main window by the time this returns, so nothing after it
        // may use `main`.
        entry.run(main, card);
        return true;
    }
    return false;
}
