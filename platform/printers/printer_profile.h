// The printer list of WIN.INI [devices] as the platform keeps it, worked out without the file or the
// server so that every rule can be tried on a table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv::printers {

struct ProfileEntry {
    std::string key;
    std::string value;
};

// The platform's own lines: the PDF printer, and what a CUPS queue's line holds.
inline constexpr const char* kPdfPrinterName = "PDF";
inline constexpr const char* kPdfPrinterValue = "PDF,PDF:";
inline constexpr const char* kCupsQueueValue = "CUPS,CUPS:";

struct DevicesPlan {
    std::vector<ProfileEntry> add;
    std::vector<std::string> remove; // keys
    bool empty() const { return add.empty() && remove.empty(); }
};

// What [devices] needs, given its entries and the CUPS queues (UTF-8; none when the server could not
// be asked, which leaves the queues' lines as they are). A queue whose name cannot be a printer of
// WIN.INI (not Windows-1252; holding "=", ",", ";", brackets, blanks or control characters; a name
// already taken by another line) is left out.
DevicesPlan PlanDevices(const std::vector<ProfileEntry>& current,
                        const std::optional<std::vector<std::string>>& queues);

// The name a CUPS queue has as a printer of WIN.INI (Windows-1252), or none when it cannot have one.
std::optional<std::string> PrinterNameOfQueue(const std::string& queue);

} // namespace orv::printers
