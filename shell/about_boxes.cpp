/*
 * Runs the About box and the introduction box as modal dialogs. The About box's texts are written
 * once, as it opens, so its memory and resource figures are those of that moment. INTRODLGPROC
 * ends its box with 1 or 0, which ShowIntroduction turns into its answer.
 */
#include "shell/about_boxes.h"

#include "shell/helpers.h"
#include "shell/program.h"

#include <cstdio>

// 1048575 bytes give "1023 KB"; a text longer than size - 1 characters is cut.
void FreeMemoryText(DWORD free_bytes, char* text, std::size_t size) {
    std::snprintf(text, size, "%lu KB", static_cast<unsigned long>(free_bytes / 1024));
}

namespace {

void FillAbout(HWND dialog) {
    // g_text serves one control after another, so each text must be handed over before the next is
    // formatted.
    std::snprintf(g_text, sizeof g_text, "About %s", kProductTitle);
    SetWindowText(dialog, g_text);
    SetDlgItemText(dialog, 130, "Personal telephone directory");
    std::snprintf(g_text, sizeof g_text, "%s Mode",
                  (GetWinFlags() & WF_ENHANCED) ? "386 Enhanced" : "Standard");
    SetDlgItemText(dialog, 124, g_text);
    std::snprintf(g_text, sizeof g_text, "%d%%", GetFreeSystemResources(GFSR_SYSTEMRESOURCES));
    SetDlgItemText(dialog, 121, g_text);
    FreeMemoryText(GetFreeSpace(0), g_text, sizeof g_text);
    SetDlgItemText(dialog, 122, g_text);
}

} // namespace

BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: FillAbout(dialog); return TRUE;
    // No id is checked: any command closes the box, Enter and Esc included.
    case WM_COMMAND: EndDialog(dialog, 1); return TRUE;
    default: return DefaultDialogHandling(dialog, message, wparam, lparam);
    }
}

BOOL CALLBACK INTRODLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // The dialog manager puts the focus on "Help Tour", so that Enter and Esc answer at once.
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (wparam == IDOK || wparam == IDCANCEL)) {
        EndDialog(dialog, wparam == IDOK ? 1 : 0);
        return TRUE;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

void ShowAbout(HWND owner) {
    RunModalDialog(owner, "ABOUT_DIALOG", ABOUTDLGPROC);
}

BOOL ShowIntroduction(HWND owner) {
    return RunModalDialog(owner, "INTRO_DIALOG", INTRODLGPROC) == 1;
}
