// The file dialogs' lists: the files of the folder shown, the folder tree from the root down to it
// with its subfolders, the file types and the places; the owner-drawn lines of the first two.
#include "commdlg/common.h"
#include "commdlg/file_dialog.h"

#include <dlgs.h>

#include <algorithm>

namespace orv::commdlg {

namespace {

constexpr int kIndent = 8;     // pixels a level of the tree moves right
constexpr int kIconWidth = 16; // the folder pictures
constexpr int kIconHeight = 12;

// The tree's line data: its level, and whether its folder is drawn open (the folder shown and those
// above it) or closed (its subfolders).
constexpr LPARAM TreeData(int level, bool open) {
    return MAKELPARAM(static_cast<WORD>(level), open ? 1 : 0);
}

void AddLine(HWND list, const std::string& text, LPARAM data) {
    const auto index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index >= 0) SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// The folder's path as it fits the label: from the front, whole folders give way to "..." until the
// rest fits, as the name at the end matters most.
std::string FittedPath(HWND label, const std::string& path) {
    RECT r;
    GetClientRect(label, &r);
    const HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)));
    auto fits = [&](const std::string& text) {
        return LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size()))) <= r.right;
    };
    std::string shown = path;
    for (std::size_t cut = path.find('/', 1); !fits(shown) && cut != std::string::npos;
         cut = path.find('/', cut + 1))
        shown = "/..." + path.substr(cut);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return shown;
}

void FillTree(HWND dialog, FileDialog& d, const FolderContents& contents) {
    const HWND list = GetDlgItem(dialog, lst2);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    d.tree = FolderChain(d.folder);
    for (std::size_t level = 0; level < d.tree.size(); ++level) {
        const std::string name = level == 0 ? "/" : std::string(NamePart(d.tree[level]));
        AddLine(list, name, TreeData(static_cast<int>(level), true));
    }
    d.current_line = static_cast<int>(d.tree.size()) - 1;
    const int inner = static_cast<int>(d.tree.size());
    for (const std::string& name : contents.folders) {
        d.tree.push_back(d.folder == "/" ? "/" + name : d.folder + "/" + name);
        AddLine(list, name, TreeData(inner, false));
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(d.current_line), 0);
    // The folders above the one shown stay in view while there is room for them; deeper down, the
    // list scrolls to the folder shown, under its parent, with its subfolders after it.
    RECT r;
    GetClientRect(list, &r);
    const int lines =
        std::max(1, static_cast<int>(r.bottom) /
                        std::max(1, static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0))));
    const int top = d.current_line < lines ? 0 : d.current_line - 1;
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void FillFiles(HWND dialog, const std::vector<std::string>& files) {
    const HWND list = GetDlgItem(dialog, lst1);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : files)
        AddLine(list, name, 0);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void DrawName(HDC dc, const std::string& text, RECT r, bool selected, int colour) {
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : colour));
    ExtTextOut(dc, r.left + 2, r.top + 1, ETO_OPAQUE | ETO_CLIPPED, &r, text.c_str(),
               static_cast<UINT>(text.size()), nullptr);
}

} // namespace

void ShowFolder(HWND dialog, FileDialog& d, std::string folder) {
    d.folder = folder;
    // A folder that cannot be entered is still shown, empty, so the user can go elsewhere.
    ChangeFolder(folder);
    const FolderContents contents = ListFolder(folder, d.patterns);
    FillTree(dialog, d, contents);
    FillFiles(dialog, contents.files);
    SetDlgItemText(dialog, stc1, FittedPath(GetDlgItem(dialog, stc1), folder).c_str());
    const int place = PlaceOf(d.places, folder);
    SendDlgItemMessage(dialog, cmb2, CB_SETCURSEL, static_cast<WPARAM>(static_cast<WORD>(place)), 0);
}

void ListFiles(HWND dialog, const FileDialog& d) {
    FillFiles(dialog, ListFolder(d.folder, d.patterns).files);
}

void FillChoices(HWND dialog, const FileDialog& d, int filter) {
    const HWND types = GetDlgItem(dialog, cmb1);
    for (const Filter& f : d.filters)
        SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.text.c_str()));
    if (!d.filters.empty()) SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(filter), 0);
    EnableWindow(types, !d.filters.empty());
    const HWND places = GetDlgItem(dialog, cmb2);
    for (const Place& p : d.places)
        SendMessage(places, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.label.c_str()));
}

void MeasureLine(HWND dialog, MEASUREITEMSTRUCT& item) {
    item.itemHeight = LineHeight(dialog, kIconHeight) + 1;
}

void DrawLine(const FileDialog* d, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (item.itemID == static_cast<UINT>(-1)) {
        if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
        return;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const std::string text = ListLine(item.hwndItem, static_cast<int>(item.itemID));
    if (item.CtlID == lst1) {
        DrawName(dc, text, r, selected, d && d->save ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
        if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
        return;
    }
    // The tree: the picture at its level, and only the name behind it marked when it is selected.
    const DWORD data = static_cast<DWORD>(SendMessage(item.hwndItem, LB_GETITEMDATA, item.itemID, 0));
    const int x = r.left + 2 + LOWORD(data) * kIndent;
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    const HICON icon = LoadIcon(Module(), HIWORD(data) ? "FOLDER_OPEN_ICON" : "FOLDER_CLOSED_ICON");
    DrawIcon(dc, x, r.top + (r.bottom - r.top - kIconHeight) / 2, icon);
    SIZE extent{};
    GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    RECT name{x + kIconWidth + 2, r.top,
              std::min(x + kIconWidth + 2 + extent.cx + 4, static_cast<int>(r.right)), r.bottom};
    DrawName(dc, text, name, selected, COLOR_WINDOWTEXT);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &name);
}

} // namespace orv::commdlg
