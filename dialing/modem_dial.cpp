#include "dialing/modem_dial.h"

int DialNumber(HWND, LPCSTR) {
    return 1; // Modem dialing is not built yet: the dial ends at once, with nothing to report.
}
