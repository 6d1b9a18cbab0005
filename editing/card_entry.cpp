#include "editing/card_entry.h"

int RunFillCard(HWND, int) {
    return 0; // The card entry dialog is not built yet: nothing is stored.
}
