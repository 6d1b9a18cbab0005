#include "search/alphabet_box.h"

HWND OpenAlphabetBox(HWND) {
    return 0; // The alphabet box is not built yet: nothing opens.
}
