// The printers of the platform: the "PDF" and "CUPS" drivers of CreateDC, and the printers listed in
// WIN.INI [devices]. The entry point installs them as the platform starts; USER runs the list's
// check again now and then (see RefreshPrinterList in winprint.h).
#pragma once

namespace orv::printers {

// Makes CreateDC know the drivers "PDF" and "CUPS".
void RegisterPrinterDrivers();

// Brings WIN.INI [devices] up to date: the PDF printer ("PDF=PDF,PDF:") when it is missing, a line
// "QUEUE=CUPS,CUPS:" for each CUPS queue that can be reached, and none for a queue that is gone
// (entries the user wrote otherwise stay). With set_default, [windows] device is also set when the key
// is absent (an empty value is the user's: no default printer): to the CUPS default queue, else the
// PDF printer. True when [devices] changed.
bool SyncPrinterProfile(bool set_default);

} // namespace orv::printers
