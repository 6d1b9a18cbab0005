#include "search/find_dialogs.h"

// The find dialogs are not built yet: each finds nothing.
int RunFindByName(HWND) {
    return 0;
}
int RunFindByPhone(HWND) {
    return 0;
}
int RunFindByNotes(HWND) {
    return 0;
}
