// The caret: one for the whole system, owned by the window that made it, blinking by the virtual clock.
#pragma once

#include "wintypes.h"

namespace orv::user {

void HideCaretWhilePainting(HWND hwnd);
void ShowCaretAfterPainting(HWND hwnd);

} // namespace orv::user
