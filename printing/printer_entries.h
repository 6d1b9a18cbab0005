// The printers of WIN.INI as the print job and the printer setup read and write them, worked out
// without a window: the default printer's entry "[windows] device=NAME,DRIVER,PORT", the values of
// [devices] ("NAME=DRIVER,PORT,PORT..."), and the texts the printer setup makes of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A printer as CreateDC takes it.
struct PrinterEntry {
    std::string name; // the printer's name, its key in [devices]
    std::string driver;
    std::string port;
};

// A value of WIN.INI read whole, however long (the profile functions cut what does not fit).
std::string ReadProfileText(const char* section, const char* key, const char* fallback);
// The keys of a section of WIN.INI, in the file's order, however many.
std::vector<std::string> ReadProfileKeys(const char* section);

// "[windows] device": the name up to the first comma (blanks belong to it), then the driver and the
// port, commas and blanks both separating them. None when any of the three is missing.
std::optional<PrinterEntry> ParseDefaultPrinter(std::string_view entry);

// The printer `name` from its value in [devices]: the driver is the text before the first comma, the
// port the next token, commas and blanks separating. None without a name, a driver or a port, as
// neither the list line nor the default printer's entry may be made of a missing part.
std::optional<PrinterEntry> ParseDevicesValue(std::string_view name, std::string_view value);

// The texts made of a printer, each held in a buffer of the program's 250 bytes: the printer setup's
// line "NAME on PORT" and the default printer's entry "NAME,DRIVER,PORT". None when the text would
// not fit, so that no printer is listed, or chosen, under a cut name or port.
std::optional<std::string> PrinterLine(const PrinterEntry& printer);
std::optional<std::string> DefaultPrinterEntry(const PrinterEntry& printer);

// The printer's name in a list line: the text before its last " on ". A port holds no blank, so the
// last " on " is the one the line was made with, even for a name that holds " on " itself.
std::string_view PrinterNameOfLine(std::string_view line);
