#include "commdlg/common.h"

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
    std::string text(static_cast<std::size_t>(GetWindowTextLength(item)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

int Warn(HWND dialog, const std::string& text, LPCSTR caption, UINT type) {
    return MessageBox(dialog, text.c_str(), caption, type);
}

} // namespace orv::commdlg

DWORD CommDlgExtendedError() {
    return orv::commdlg::g_error;
}
