// The caret: one for the whole system, owned by the window that made it, blinking by the virtual clock.
#pragma once

#include "wintypes.h"

namespace orv::user {

// A window being destroyed takes its caret with it.
void ForgetCaretOf(HWND hwnd);

void HideCaretWhilePainting(HWND hwnd);
void ShowCaretAfterPainting(HWND hwnd);

// Blinking, with the real clock only (the virtual one keeps the caret steady, so screenshots agree):
// the message wait calls this when it has nothing else to do, and sleeps no longer than the answer of
// CaretBlinkDue (ms, -1 when it need not wake).
void BlinkCaretIfDue();
long CaretBlinkDue();

} // namespace orv::user
