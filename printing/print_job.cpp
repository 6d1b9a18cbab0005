#include "printing/print_job.h"

#include "cardlist/card_list.h"
#include "printing/print_page.h"
#include "printing/print_settings.h"
#include "printing/printer_entries.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <optional>

namespace {

constexpr char kNoPrinter[] = "Default printer could not be found.\nPrinting not started.";
constexpr char kPrintingProblem[] = "A problem occurred during printing.\nPrinting aborted.";

HWND g_print_dialog = 0; // the "Printing..." box; 0 when none exists
WORD g_cancel = 0;       // the user pressed Cancel; cleared as each job starts
// The session's end was asked while the job ran. The job cannot stop halfway with the store and the
// windows under it gone, so the program closes as soon as it is over.
bool g_close_after_job = false;
// A WM_QUIT that the abort procedure took out of the queue, for the program's own loop to end on
// once the job is over.
std::optional<int> g_quit_code;

void Warn(HWND owner, LPCSTR text) {
    ShowMessageBox(owner, text, kProductTitle, MB_TASKMODAL | MB_ICONEXCLAMATION);
}

// ---- What the job prints ----

void CardEntry(int card_index, PrintEntry& entry) {
    Card card{};
    GetCard(card_index, &card);
    ComposeCardHeading(card, entry.heading);
    entry.card = card_index;
}

// Line `line` of the card list: its running number and its text as the list shows it, and its card.
void ListLineEntry(int line, PrintEntry& entry) {
    char text[kTextBufferSize] = {};
    const LRESULT length = SendMessage(g_card_list_box, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    if (length >= 0 && length < kTextBufferSize)
        SendMessage(g_card_list_box, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
    ComposeListHeading(line + 1, text, entry.heading);
    entry.card = static_cast<int>(SendMessage(g_card_list_box, LB_GETITEMDATA, static_cast<WPARAM>(line), 0));
}

// Starts the document, prints the card or every line of the list, and ends it. False when the driver
// failed, or the user cancelled: the document is then abandoned, so that nothing of it is printed
// or kept.
bool RunJob(PrintPage& page, int card_index) {
    const DOCINFO info{sizeof(DOCINFO), kProductTitle, nullptr};
    if (StartDoc(page.dc, &info) <= 0) return false;
    const bool one_card = card_index >= 0;
    const int count = one_card ? 1 : static_cast<int>(SendMessage(g_card_list_box, LB_GETCOUNT, 0, 0));
    const PrintEntrySource source = [one_card, card_index](int position, PrintEntry& entry) {
        if (one_card)
            CardEntry(card_index, entry);
        else
            ListLineEntry(position, entry);
    };
    const JobEnd end = PrintEntries(page, count, source, g_print_flags.print_notes != 0,
                                    g_print_flags.continuous != 0, [] { return g_cancel != 0; });
    // The driver's last work, the send to a CUPS queue, can still fail here.
    if (end == JobEnd::kFinished) return EndDoc(page.dc) > 0;
    AbortDoc(page.dc);
    return false;
}

// What was asked of the program while the job ran, and had to wait for its end.
void AfterJob(HWND owner) {
    if (g_close_after_job) PostMessage(owner, WM_CLOSE, 0, 0);
    if (g_quit_code) PostQuitMessage(*g_quit_code);
}

} // namespace

HDC OpenDefaultPrinter() {
    const std::optional<PrinterEntry> printer =
        ParseDefaultPrinter(ReadProfileText("windows", "device", ",,,"));
    if (!printer) return 0;
    return CreateDC(printer->driver.c_str(), printer->name.c_str(), printer->port.c_str(), nullptr);
}

BOOL CALLBACK PRINTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        EnableWindow(GetWindow(dialog, GW_OWNER), FALSE);
        EnableOwnerSiblings(dialog, FALSE);
        EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        SetWindowText(dialog, kProductTitle);
        return TRUE;
    case WM_COMMAND: // Cancel, Esc or Enter
        g_cancel = 1;
        DestroyWindow(dialog);
        return TRUE;
    case WM_QUERYENDSESSION:
        g_close_after_job = true;
        SetWindowLong(dialog, DWL_MSGRESULT, FALSE); // not yet
        return TRUE;
    case WM_DESTROY:
        EnableWindow(GetWindow(dialog, GW_OWNER), TRUE);
        EnableOwnerSiblings(dialog, TRUE);
        g_print_dialog = 0;
        break;
    default: break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

BOOL CALLBACK print_job::ABORTPROC(HDC, int) {
    MSG msg;
    while (!g_cancel && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            g_quit_code = static_cast<int>(msg.wParam);
            continue;
        }
        if (g_print_dialog && IsDialogMessage(g_print_dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return g_cancel ? FALSE : TRUE;
}

int PrintCards(HWND owner, int card_index) {
    const HDC dc = OpenDefaultPrinter();
    if (!dc) {
        Warn(owner, kNoPrinter);
        return 0;
    }
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    PrintPage page{dc, MeasurePrintPage(tm, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES))};

    g_cancel = 0;
    g_close_after_job = false;
    g_quit_code.reset();
    const FARPROC dialog_proc = MakeProcInstance(reinterpret_cast<FARPROC>(PRINTDLGPROC), g_instance);
    g_print_dialog = CreateDialog(g_instance, "PRINT_DIALOG", owner, reinterpret_cast<DLGPROC>(dialog_proc));
    const FARPROC abort_proc = MakeProcInstance(reinterpret_cast<FARPROC>(print_job::ABORTPROC), g_instance);
    SetAbortProc(dc, reinterpret_cast<ABORTPROC>(abort_proc));

    // Without its box the job would leave the program's windows open to the user under it.
    const bool failed = !g_print_dialog || !RunJob(page, card_index);
    if (g_print_dialog) DestroyWindow(g_print_dialog);
    if (failed && !g_cancel) Warn(owner, kPrintingProblem);

    FreeProcInstance(abort_proc);
    FreeProcInstance(dialog_proc);
    DeleteDC(dc);
    SetActiveWindow(owner);
    AfterJob(owner);
    return failed || g_cancel ? 1 : 0;
}
