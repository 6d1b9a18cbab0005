// The printer setup dialog: the printers of WIN.INI [devices] as "NAME on PORT", the default printer
// selected; OK makes the chosen one the default printer of [windows] device.
#include "printing/print_settings.h"
#include "printing/printer_entries.h"
#include "shell/helpers.h"
#include "shell/program.h"

#include <strings.h>

namespace {

constexpr int kPrinterList = 797;
constexpr char kCaption[] = "Printer Setup";

// The printer `name` as [devices] has it now; none when it is gone or lacks its driver or its port.
std::optional<PrinterEntry> InstalledPrinter(const std::string& name) {
    return ParseDevicesValue(name, ReadProfileText("devices", name.c_str(), ""));
}

// The text of the selected line, "" when none is selected.
std::string SelectedLine(HWND list) {
    const LRESULT line = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) return "";
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    if (length == LB_ERR) return "";
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

LRESULT FindLine(HWND list, const std::string& text) {
    return SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(text.c_str()));
}

// Lists every printer that can be the default one, and selects the default printer's line; on a
// rebuild, the line the user had chosen when it is still there.
void FillPrinterList(HWND dialog, const std::string& chosen) {
    const HWND list = GetDlgItem(dialog, kPrinterList);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    const std::string entry = ReadProfileText("windows", "device", "");
    const std::string default_name = entry.substr(0, entry.find(','));
    std::string select;
    for (const std::string& name : ReadProfileKeys("devices")) {
        const std::optional<PrinterEntry> printer = InstalledPrinter(name);
        if (!printer || !DefaultPrinterEntry(*printer)) continue;
        const std::optional<std::string> line = PrinterLine(*printer);
        if (!line) continue;
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line->c_str()));
        if (::strcasecmp(name.c_str(), default_name.c_str()) == 0) select = *line;
    }
    if (!chosen.empty() && FindLine(list, chosen) != LB_ERR) select = chosen;
    if (!select.empty()) SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(FindLine(list, select)), 0);
}

void ChoosePrinter(HWND dialog) {
    const std::string line = SelectedLine(GetDlgItem(dialog, kPrinterList));
    std::optional<std::string> entry;
    if (!line.empty())
        if (const std::optional<PrinterEntry> printer =
                InstalledPrinter(std::string(PrinterNameOfLine(line))))
            entry = DefaultPrinterEntry(*printer);
    if (!entry) {
        ShowMessageBox(dialog, "You should select the printer.", kCaption, MB_TASKMODAL | MB_ICONEXCLAMATION);
        return;
    }
    WriteProfileString("windows", "device", entry->c_str());
    EndDialog(dialog, 1);
}

} // namespace

BOOL CALLBACK PRINTERSETUPDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        FillPrinterList(dialog, "");
        DefaultDialogHandling(dialog, message, wparam, lparam);
        return TRUE; // the focus goes to the list
    case WM_WININICHANGE: FillPrinterList(dialog, SelectedLine(GetDlgItem(dialog, kPrinterList))); break;
    case WM_COMMAND:
        switch (wparam) {
        case IDOK: ChoosePrinter(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kPrinterList:
            if (HIWORD(lparam) == LBN_DBLCLK) SendMessage(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        default: break;
        }
        break;
    default: break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

int RunPrinterSetup(HWND owner) {
    SetMessageBarText("Set default printer");
    // The CUPS queues may have changed since the platform last looked.
    RefreshPrinterList();
    return RunModalDialog(owner, "PRINTER_SETUP_DIALOG", PRINTERSETUPDLGPROC);
}
