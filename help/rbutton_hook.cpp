#include "help/rbutton_hook.h"

#include "shell/program.h"

LRESULT CALLBACK RBUTTONHOOK(int code, WPARAM wparam, LPARAM lparam) {
    // The balloons of the dialogs and controls are not built yet: every click goes on as it came.
    return CallNextHookEx(g_windows.mouse_hook, code, wparam, lparam);
}
