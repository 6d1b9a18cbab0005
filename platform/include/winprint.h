// Printing: documents on a printer's device context (GDI), and the list of printers (USER).
//
// A printer's DC comes from CreateDC(driver, device, port) with a printer named in WIN.INI
// [devices] ("name=driver,port"). The platform has two drivers:
//   "PDF"   each document becomes a new PDF file, with real text, in the folder the port names;
//           the port "PDF:" is the user's documents folder. An earlier file is never overwritten:
//           "Title.pdf", "Title (2).pdf", ...
//   "CUPS"  each document is sent as PDF to the CUPS queue that the device names (port "CUPS:").
// Both have 300 dots per inch. Page coordinates start at the top-left corner of the printable area,
// and HORZRES and VERTRES are its size. The printer's default font is Courier New 12 point, as a line
// printer's.
#pragma once

#include "wintypes.h"

struct DOCINFO {
    int cbSize;
    LPCSTR lpszDocName; // the job's title; null or empty gives "Document"
    LPCSTR lpszOutput;  // a file to write the document to instead of the device; null for none
};
using LPDOCINFO = DOCINFO*;

// Called by the driver while it works on each page, with 0 or the SP_ error it met. Answering FALSE
// cancels the job: the escape at work then fails with SP_APPABORT.
using ABORTPROC = BOOL (*)(HDC hdc, int error);

// Results of the document calls
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;  // the abort procedure answered FALSE
inline constexpr int SP_USERABORT = -3; // the user cancelled the job in the print manager
inline constexpr int SP_OUTOFDISK = -4; // no room for the document
inline constexpr int SP_OUTOFMEMORY = -5;

// Printer escapes
inline constexpr int NEWFRAME = 1;        // end the page and start the next
inline constexpr int ABORTDOC = 2;        // abandon the document
inline constexpr int QUERYESCSUPPORT = 8; // input: the escape number (an int); result nonzero if supported
inline constexpr int SETABORTPROC = 9;    // input: the ABORTPROC
inline constexpr int STARTDOC = 10;       // input: the document name, cbInput characters
inline constexpr int ENDDOC = 11;

int StartDoc(HDC hdc, const DOCINFO* info); // > 0 when started, else an SP_ error
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);
int StartPage(HDC hdc); // pages start by themselves; this only checks that a document is open
int EndPage(HDC hdc);   // the same as the NEWFRAME escape
int SetAbortProc(HDC hdc, ABORTPROC proc);
int Escape(HDC hdc, int escape, int input_size, LPCSTR input, void* output);

// The platform's own, not Windows 3.1's: brings WIN.INI [devices] up to date with the CUPS queues
// that can be reached, and sends WM_WININICHANGE ("devices") to the top-level windows when that
// changed the list. A printer dialog calls it as it opens; the platform also does it once a minute.
// TRUE when the list changed.
BOOL RefreshPrinterList();
