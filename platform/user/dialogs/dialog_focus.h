// The dialog manager's part in focus changes: the standard controls call this when they get the
// focus, so that a dialog's default-button look follows the focus (a focused push button looks like
// the default; any other control gives the look back to the dialog's default button), and a dialog
// remembers which control to give the focus back to when it is activated again.
#pragma once

#include "wintypes.h"

namespace orv::dialog {

void ControlFocused(HWND control);

// The dialog that holds a control (its nearest ancestor of the dialog class), or 0.
HWND DialogOf(HWND control);

} // namespace orv::dialog
