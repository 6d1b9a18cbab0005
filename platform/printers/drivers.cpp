// The drivers CreateDC knows for printers: "PDF" (the port names the folder) and "CUPS" (the device
// names the queue). A CUPS queue that cannot be found makes CreateDC fail; a PDF folder that cannot
// be written makes StartDoc fail, so the user hears of it when printing starts.
#include "gdi/driver.h"
#include "kernel/code_page.h"
#include "printers/cups_client.h"
#include "printers/job_file.h"
#include "printers/printer_device.h"
#include "printers/printers.h"

namespace orv::printers {

namespace {

// The PDF printer's margin: half an inch on every side, as most printers need.
constexpr int kPdfMargin = kDotsPerInch / 2;

std::unique_ptr<gdi::Device> MakePdfPrinter(const std::string&, const std::string& port) {
    return std::make_unique<PrinterDevice>(WithMargin(SystemPaperSize(), kPdfMargin),
                                           MakeFolderOutput(FolderOfPort(text::Cp1252ToUtf8(port))));
}

std::unique_ptr<gdi::Device> MakeCupsPrinter(const std::string& device, const std::string&) {
    const std::string queue = text::Cp1252ToUtf8(device);
    const auto page = CupsQueuePage(queue);
    if (!page) return nullptr;
    return std::make_unique<PrinterDevice>(*page, MakeCupsOutput(queue));
}

} // namespace

void RegisterPrinterDrivers() {
    gdi::RegisterDriver("PDF", MakePdfPrinter);
    gdi::RegisterDriver("CUPS", MakeCupsPrinter);
}

} // namespace orv::printers
