#include "help/rbutton_hook.h"

#include "help/help_tables.h"
#include "shell/program.h"

#include <orvctls.h>

#include <cstring>

namespace {

// The procedure instance the hook runs through, from its installation to its removal.
FARPROC g_hook_instance = nullptr;

// A balloon is never explained: a right click on it is its own way of closing.
bool IsBalloon(HWND hwnd) {
    char class_name[32];
    GetClassName(hwnd, class_name, sizeof class_name);
    return std::strcmp(class_name, "BaloonHelpClass") == 0;
}

// Shows the balloon for a right click and answers whether the click is dealt with. The texts go into
// buffers of the hook's own: it runs inside any message retrieval, a print job's or a modal box's
// among them, where the program's shared buffer may hold what the interrupted code is composing.
bool Explain(const MOUSEHOOKSTRUCT& click) {
    const HWND clicked = click.hwnd;
    if (!IsWindow(clicked) || IsBalloon(clicked)) return false;
    // The balloon's corner, in the clicked window. The hook data keep the screen point: the hooks
    // after this one are owed it as it came.
    POINT at = click.pt;
    ScreenToClient(clicked, &at);

    char text[kTextBufferSize];
    GetWindowText(clicked, text, sizeof text);
    if (const help::OwnTextHelp* row = help::FindOwnTextHelp(text)) {
        BaloonHelp(clicked, row->help, at.x, at.y, row->width);
        return true;
    }
    // A pop-up's parent is its owner.
    const HWND parent = GetParent(clicked);
    if (!parent) return false;
    GetWindowText(parent, text, sizeof text);
    const help::DialogHelp* row = help::FindDialogHelp(text);
    if (!row) return false;
    // A control the row has nothing for shows nothing, and the click is dealt with all the same.
    if (help::ControlHelpText(*row, GetDlgCtrlID(clicked), text))
        BaloonHelp(clicked, text, at.x, at.y, row->width);
    return true;
}

} // namespace

HHOOK InstallHelpHook() {
    g_hook_instance = MakeProcInstance(reinterpret_cast<FARPROC>(RBUTTONHOOK), g_instance);
    const HHOOK hook =
        SetWindowsHookEx(WH_MOUSE, reinterpret_cast<HOOKPROC>(g_hook_instance), g_instance, GetCurrentTask());
    if (!hook) {
        FreeProcInstance(g_hook_instance);
        g_hook_instance = nullptr;
    }
    return hook;
}

void RemoveHelpHook(HHOOK hook) {
    if (!hook) return;
    UnhookWindowsHookEx(hook);
    FreeProcInstance(g_hook_instance);
    g_hook_instance = nullptr;
}

LRESULT CALLBACK RBUTTONHOOK(int code, WPARAM message, LPARAM hook_data) {
    if (code >= 0 && message == WM_RBUTTONDOWN &&
        Explain(*reinterpret_cast<const MOUSEHOOKSTRUCT*>(hook_data)))
        return 1;
    return CallNextHookEx(g_windows.mouse_hook, code, message, hook_data);
}
