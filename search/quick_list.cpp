#include "search/quick_list.h"

HWND OpenQuickList(HWND) {
    return 0; // The quick list window is not built yet: nothing opens.
}
