// The open and save file dialogs (template FILEOPENORD): "File Name:" over the files of the folder
// shown, "Directories:" with the folder tree, "List Files of Type:" with the filters and "Places:"
// where Windows had its drives. OK reads the name field: a pattern there changes what the file list
// shows, a folder moves there, and a file name is checked as the flags ask before the dialog ends.
#include "commdlg/file_dialog.h"
#include "commdlg/common.h"

#include <dlgs.h>

#include <cstring>
#include <map>
#include <utility>

namespace orv::commdlg {

namespace {

constexpr const char* kFileNotFound = "\nFile not found.\nPlease verify the correct filename was given.";
constexpr const char* kPathNotFound = "\nPath not found.\nPlease verify the correct path was given.";
constexpr const char* kReplace = "\nThis file already exists.\n\nReplace existing file?";

// What the names typed can be at most: the file system's limit for a path.
constexpr WPARAM kLongestName = 4095;

std::map<HWND, FileDialog*> g_dialogs;

FileDialog* Of(HWND dialog) {
    const auto it = g_dialogs.find(dialog);
    return it == g_dialogs.end() ? nullptr : it->second;
}

LPOFNHOOKPROC HookOf(const FileDialog& d) {
    return (d.ofn->Flags & OFN_ENABLEHOOK) ? d.ofn->lpfnHook : nullptr;
}

std::string Trimmed(std::string_view text) {
    return std::string(TrimBlanks(text));
}

void SetName(HWND dialog, const std::string& text) {
    SetDlgItemText(dialog, edt1, text.c_str());
    SendDlgItemMessage(dialog, edt1, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// Back to the name field with its text selected, for the user to type again.
void BackToName(HWND dialog) {
    const HWND edit = GetDlgItem(dialog, edt1);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

void Refuse(HWND dialog, const FileDialog& d, const std::string& name, const char* why) {
    Warn(dialog, name + why, d.caption.c_str());
    BackToName(dialog);
}

void MoveTo(HWND dialog, FileDialog& d, std::string folder) {
    ShowFolder(dialog, d, std::move(folder));
    SetName(dialog, d.patterns);
}

void OpenTreeLine(HWND dialog, FileDialog& d) {
    const auto line = SendDlgItemMessage(dialog, lst2, LB_GETCURSEL, 0, 0);
    if (line < 0 || static_cast<std::size_t>(line) >= d.tree.size()) return;
    MoveTo(dialog, d, d.tree[static_cast<std::size_t>(line)]);
}

// A pattern typed, with or without a folder before it: that folder, listed by that pattern.
void TakePattern(HWND dialog, FileDialog& d, const std::string& text) {
    const std::string folder_typed = FolderPart(text);
    if (!folder_typed.empty()) {
        const std::string folder = ResolvePath(folder_typed, d.folder, d.home);
        if (!IsFolder(folder)) return Refuse(dialog, d, text, kPathNotFound);
        ShowFolder(dialog, d, folder);
    }
    d.patterns = NamePart(text);
    ListFiles(dialog, d);
    SetName(dialog, d.patterns);
}

// The name is chosen: into the caller's structure, past the hook, and the dialog ends.
void Accept(HWND dialog, FileDialog& d, const std::string& path) {
    OPENFILENAME& ofn = *d.ofn;
    if (!WriteChosenName(ofn, path)) {
        SetError(FNERR_BUFFERTOOSMALL);
        EndDialog(dialog, 0);
        return;
    }
    if (IsDlgButtonChecked(dialog, chx1))
        ofn.Flags |= OFN_READONLY;
    else
        ofn.Flags &= ~OFN_READONLY;
    const auto filter = SendDlgItemMessage(dialog, cmb1, CB_GETCURSEL, 0, 0);
    if (filter >= 0) ofn.nFilterIndex = static_cast<DWORD>(filter + 1);
    const LPARAM whole = reinterpret_cast<LPARAM>(&ofn);
    if (HookTakes(HookOf(d), dialog, RegisterWindowMessage(FILEOKSTRING), 0, whole)) return;
    EndDialog(dialog, 1);
}

void OnOk(HWND dialog, FileDialog& d) {
    // Enter in the folder tree opens the folder marked there.
    if (GetFocus() == GetDlgItem(dialog, lst2)) return OpenTreeLine(dialog, d);
    const std::string text = Trimmed(ItemText(dialog, edt1));
    if (text.empty()) return;
    if (IsPattern(text)) return TakePattern(dialog, d, text);
    std::string path = ResolvePath(text, d.folder, d.home);
    if (IsFolder(path)) return MoveTo(dialog, d, path);
    if (text.back() == '/') return Refuse(dialog, d, text, kPathNotFound);
    const char* extension = d.ofn->lpstrDefExt ? d.ofn->lpstrDefExt : "";
    path = WithDefaultExtension(path, extension);
    const std::string shown = WithDefaultExtension(text, extension);
    if (IsFolder(path)) return MoveTo(dialog, d, path);
    const DWORD flags = d.ofn->Flags;
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !IsFolder(FolderPart(path)))
        return Refuse(dialog, d, shown, kPathNotFound);
    if ((flags & OFN_FILEMUSTEXIST) && !IsFile(path)) return Refuse(dialog, d, shown, kFileNotFound);
    if (d.save && (flags & OFN_OVERWRITEPROMPT) && IsFile(path) &&
        Warn(dialog, shown + kReplace, d.caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return BackToName(dialog);
    Accept(dialog, d, path);
}

void OnFileSelected(HWND dialog, FileDialog& d) {
    const HWND list = GetDlgItem(dialog, lst1);
    const auto line = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (line < 0) return;
    SetName(dialog, ListLine(list, static_cast<int>(line)));
    HookTakes(HookOf(d), dialog, RegisterWindowMessage(LBSELCHSTRING), lst1,
              MAKELPARAM(static_cast<WORD>(line), CD_LBSELCHANGE));
}

void OnFilterChosen(HWND dialog, FileDialog& d) {
    const auto filter = SendDlgItemMessage(dialog, cmb1, CB_GETCURSEL, 0, 0);
    if (filter < 0 || static_cast<std::size_t>(filter) >= d.filters.size()) return;
    d.patterns = d.filters[static_cast<std::size_t>(filter)].patterns;
    ListFiles(dialog, d);
    const std::string typed = Trimmed(ItemText(dialog, edt1));
    if (typed.empty() || IsPattern(typed)) SetName(dialog, d.patterns);
}

void OnPlaceChosen(HWND dialog, FileDialog& d) {
    const auto place = SendDlgItemMessage(dialog, cmb2, CB_GETCURSEL, 0, 0);
    if (place < 0 || static_cast<std::size_t>(place) >= d.places.size()) return;
    MoveTo(dialog, d, d.places[static_cast<std::size_t>(place)].path);
}

void OnCommand(HWND dialog, FileDialog& d, WORD id, WORD code) {
    switch (id) {
    case IDOK: return OnOk(dialog, d);
    case IDCANCEL: return EndDialog(dialog, 0);
    case psh15: return SendHelp(dialog, d.ofn->hwndOwner, d.ofn);
    case lst1:
        if (code == LBN_SELCHANGE) OnFileSelected(dialog, d);
        if (code == LBN_DBLCLK) OnOk(dialog, d);
        return;
    case lst2:
        if (code == LBN_DBLCLK) OpenTreeLine(dialog, d);
        return;
    case cmb1:
        if (code == CBN_SELCHANGE) OnFilterChosen(dialog, d);
        return;
    case cmb2:
        if (code == CBN_SELCHANGE) OnPlaceChosen(dialog, d);
        return;
    default: return;
    }
}

struct Start {
    std::string folder;
    std::string name;
};

// The folder the dialog opens in and the name field's first text: lpstrInitialDir names the folder,
// and a path in lpstrFile names both.
Start StartOf(const FileDialog& d) {
    const OPENFILENAME& ofn = *d.ofn;
    // The caller's text, which need not end within its buffer.
    Start start{d.started_in, Trimmed(std::string_view(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile)))};
    if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir) {
        const std::string initial = ResolvePath(ofn.lpstrInitialDir, d.started_in, d.home);
        if (IsFolder(initial)) start.folder = initial;
    }
    if (start.name.find('/') != std::string::npos) {
        const std::string path = ResolvePath(start.name, start.folder, d.home);
        if (IsFolder(FolderPart(path))) {
            start.folder = FolderPart(path);
            start.name = NamePart(path);
        }
    }
    return start;
}

void SetUpControls(HWND dialog, const FileDialog& d) {
    const DWORD flags = d.ofn->Flags;
    SetWindowText(dialog, d.caption.c_str());
    if (flags & OFN_HIDEREADONLY) ShowWindow(GetDlgItem(dialog, chx1), SW_HIDE);
    CheckDlgButton(dialog, chx1, (flags & OFN_READONLY) ? 1 : 0);
    if (!(flags & OFN_SHOWHELP)) ShowWindow(GetDlgItem(dialog, psh15), SW_HIDE);
    SendDlgItemMessage(dialog, edt1, EM_LIMITTEXT, kLongestName, 0);
}

BOOL OnInitDialog(HWND dialog, FileDialog& d, WPARAM wparam) {
    g_dialogs[dialog] = &d;
    const std::size_t index = d.ofn->nFilterIndex ? d.ofn->nFilterIndex - 1 : 0;
    const int filter = index < d.filters.size() ? static_cast<int>(index) : 0;
    d.patterns = d.filters.empty() ? "*.*" : d.filters[static_cast<std::size_t>(filter)].patterns;
    Start start = StartOf(d);
    if (IsPattern(start.name)) d.patterns = start.name;
    if (start.name.empty()) start.name = d.patterns;
    SetUpControls(dialog, d);
    FillChoices(dialog, d, filter);
    ShowFolder(dialog, d, start.folder);
    SetName(dialog, start.name);
    const LPOFNHOOKPROC hook = HookOf(d);
    return hook ? static_cast<BOOL>(hook(dialog, WM_INITDIALOG, wparam, reinterpret_cast<LPARAM>(d.ofn)))
                : TRUE;
}

BOOL CALLBACK FileDialogProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_INITDIALOG) return OnInitDialog(dialog, *reinterpret_cast<FileDialog*>(lparam), wparam);
    FileDialog* d = Of(dialog);
    if (d && HookTakes(HookOf(*d), dialog, msg, wparam, lparam)) return TRUE;
    switch (msg) {
    case WM_MEASUREITEM: MeasureLine(dialog, *reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)); return TRUE;
    case WM_DRAWITEM: DrawLine(d, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return TRUE;
    case WM_COMMAND:
        if (d) OnCommand(dialog, *d, wparam, HIWORD(lparam));
        return TRUE;
    default: return FALSE;
    }
}

BOOL Run(OPENFILENAME* ofn, bool save) {
    SetError(0);
    if (!ofn) return SetError(CDERR_INITIALIZATION), FALSE;
    if (ofn->lStructSize != sizeof(OPENFILENAME)) return SetError(CDERR_STRUCTSIZE), FALSE;
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) return SetError(CDERR_INITIALIZATION), FALSE;
    // FIXME: a template of the caller's is not offered yet.
    if (ofn->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE))
        return SetError(CDERR_NOTEMPLATE), FALSE;
    if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) return SetError(CDERR_NOHOOK), FALSE;
    FileDialog d;
    d.ofn = ofn;
    d.save = save;
    d.caption = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
    d.filters = ParseFilters(ofn->lpstrFilter);
    d.home = HomeFolder();
    d.started_in = CurrentFolder();
    d.places = Places(d.home, d.started_in);
    const int result = RunTemplate(FILEOPENORD, ofn->hwndOwner, FileDialogProc, reinterpret_cast<LPARAM>(&d));
    // Forgotten here rather than at WM_DESTROY, which the hook may take.
    std::erase_if(g_dialogs, [&d](const auto& entry) { return entry.second == &d; });
    if (ofn->Flags & OFN_NOCHANGEDIR) ChangeFolder(d.started_in);
    return result == 1 ? TRUE : FALSE;
}

} // namespace

} // namespace orv::commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn) {
    return orv::commdlg::Run(ofn, false);
}

BOOL GetSaveFileName(OPENFILENAME* ofn) {
    return orv::commdlg::Run(ofn, true);
}
