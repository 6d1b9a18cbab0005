// WIN.INI changed by another program, and the printer list changed by the CUPS server: either way the
// top-level windows get WM_WININICHANGE, as Windows sends it when a program changes WIN.INI. Both are
// looked at in the message wait, never by busy polling: the file through inotify on its folder, the
// printers by a check once a minute of the clock (and whenever RefreshPrinterList is called).
#pragma once

#include "wintypes.h"

#include <functional>

namespace orv::user {

// Watches WIN.INI of the Windows directory in force; false when the folder cannot be watched. A
// change this process made through the profile functions is not reported. Called again, it moves the
// watch to the Windows directory now in force.
bool WatchWinIni();
void StopWatchingWinIni();

// The printer list's check: brings WIN.INI [devices] up to date and answers whether it changed it.
// USER cannot see the printer drivers, so the entry point installs theirs; with none there is
// nothing to check. The first regular check comes one interval after this call.
using PrinterListCheck = std::function<bool()>;
void SetPrinterListCheck(PrinterListCheck check);
inline constexpr DWORD kPrinterCheckInterval = 60000; // ms

// The message wait's part: runs the check when it is due; how long until it is (-1: never).
void CheckPrintersIfDue();
long PrinterCheckDue();

} // namespace orv::user
