/*
 * Keeps one error code for the dialogs and wraps the window calls they share. RunTemplate and the
 * dialogs set the code through SetError, and CommDlgExtendedError hands it out without clearing
 * it. The text helpers size their buffers from the control itself.
 */
#include "commdlg/common.h"

#include <algorithm>
#include <string>

namespace orv::commdlg {

namespace {

DWORD g_error = 0;

} // namespace

HINSTANCE Module() {
    return GetModuleHandle("COMMDLG");
}

void SetError(DWORD code) {
    g_error = code;
}

void SendHelp(HWND dialog, HWND owner, const void* data) {
    // Without a live owner window there is nobody to tell, and the press has no effect.
    if (owner && IsWindow(owner))
        SendMessage(owner, RegisterWindowMessage(HELPMSGSTRING), dialog, reinterpret_cast<LPARAM>(data));
}

int RunTemplate(WORD template_id, HWND owner, DLGPROC proc, LPARAM param) {
    const int result = DialogBoxParam(Module(), MAKEINTRESOURCE(template_id), owner, proc, param);
    if (result == -1) SetError(CDERR_DIALOGFAILURE);
    return result;
}

std::string ItemText(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    // One byte more than the length, for the terminating NUL: "abc" gets 4 bytes, then shrinks to
    // the 3 reported as copied.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(item)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string ListLine(HWND list, int line) {
    const auto length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    // LB_ERR is negative, so a line that does not exist reads as empty too.
    if (length <= 0) return "";
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

UINT LineHeight(HWND dialog, int least) {
    const HDC dc = GetDC(dialog);
    const HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The DC gets its old font back before it is released.
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return static_cast<UINT>(std::max(static_cast<int>(tm.tmHeight), least));
}

int Warn(HWND dialog, const std::string& text, LPCSTR caption, UINT type) {
    return MessageBox(dialog, text.c_str(), caption, type);
}

} // namespace orv::commdlg

DWORD CommDlgExtendedError() {
    return orv::commdlg::g_error;
}
