#include "printing/print_job.h"

int PrintCards(HWND, int) {
    return 0; // Printing is not built yet: nothing is printed.
}
