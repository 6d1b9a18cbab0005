#include "shell/file_dialogs.h"

#include "shell/helpers.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The filters, with the default extension put in for both "%s" and each byte 1 ending a text or a
// pattern, as a filter list's zero bytes.
constexpr char kOpenFilters[] = "Contalo files (*%s)\1*%s\1Text files (*.txt)\1*.txt\1All files (*.*)\1*.*\1";
constexpr char kSaveFilters[] = "Contalo files (*%s)\1*%s\1";
constexpr char kExtension[] = ".ocf";

std::string FilterList(const char* format) {
    char text[128];
    std::snprintf(text, sizeof text, format, kExtension, kExtension);
    std::string list = text;
    std::replace(list.begin(), list.end(), '\1', '\0');
    return list; // its own terminating zero ends the list
}

// The platform's open or save dialog for phone book files, with the other windows kept out of the way
// while it is up.
BOOL AskFileName(HWND owner, char (&name)[kFileNameSize], bool save) {
    const std::string filters = FilterList(save ? kSaveFilters : kOpenFilters);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name;
    ofn.nMaxFile = kFileNameSize;
    ofn.lpstrTitle = save ? "Save New File" : "Open Contalo File";
    ofn.lpstrDefExt = kExtension + 1;
    ofn.Flags = OFN_HIDEREADONLY | OFN_ENABLEHOOK | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    SetMessageBarText(save ? "Give name to the file being saved" : "Specify name of the file to open");
    return RunCommonDialog(owner, [&ofn, save](LPOFNHOOKPROC hook) {
        ofn.lpfnHook = hook;
        return save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
    });
}

} // namespace

BOOL AskOpenFileName(HWND owner, char (&name)[kFileNameSize]) {
    return AskFileName(owner, name, false);
}

BOOL AskSaveFileName(HWND owner, char (&name)[kFileNameSize]) {
    return AskFileName(owner, name, true);
}
