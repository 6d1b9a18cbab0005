/*
 * Loads, saves and edits the bookmarks of one help file and lists them in the viewer's menu.
 * BookmarkKey turns a path into the profile section name, LoadBookmarks reads that section's
 * numbered entries into a vector, and SaveBookmarks writes the whole vector back, numbered afresh.
 * RunBookmarkDialog keeps a working copy on its stack, which the dialog procedure finds again
 * through a map keyed by window. The dialog saves each addition or deletion at once, so its result
 * only tells whether something was saved. RefreshBookmarkMenu reads the profile again and must run
 * after a change for the menu to show it.
 */
#include "help/bookmarks.h"

#include "help/viewer.h"
#include "help/viewer_ids.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <strings.h>

namespace orv::help {

namespace {

constexpr char kFile[] = "winhelp.ini";
constexpr int kNameLimit = 60;

// Lives on the stack of RunBookmarkDialog while the modal dialog runs. It borrows the topic, which
// must outlive the dialog.
struct Define {
    std::string key;
    const Topic* shown;
    std::vector<Bookmark> marks;
    // Set only after a successful save and not cleared by Cancel, so a deletion followed by Cancel
    // still counts as a change.
    bool changed = false;
};

// The bookmarks of each open dialog (a window word holds 32 bits, too few for a pointer here).
std::map<HWND, Define*>& Defines() {
    static std::map<HWND, Define*> defines;
    return defines;
}

void FillList(HWND dlg, const Define& d) {
    const HWND list = GetDlgItem(dlg, kBookmarkList);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    // Delete uses the row number as an index into marks, so the rows have to stand in the order of
    // the vector.
    for (const Bookmark& b : d.marks)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(b.name.c_str()));
    // Refilling drops the selection; the button comes back with the next LBN_SELCHANGE.
    EnableWindow(GetDlgItem(dlg, kBookmarkDelete), FALSE);
}

void Keep(HWND dlg, Define& d) {
    char name[kNameLimit + 1] = {};
    GetDlgItemText(dlg, kBookmarkName, name, sizeof name);
    std::string text = name;
    // A name of spaces only gives npos here and is erased whole. The next line then gets npos + 1,
    // which wraps to 0, and that erases nothing from an empty string.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) {
        MessageBox(dlg, "Type a name for the bookmark.", "Bookmark Define", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dlg, kBookmarkName));
        return;
    }
    // Letter case is ignored, so "Intro" replaces "intro" in its place and takes over the new
    // spelling. A replacement adds no entry and therefore skips the limit below.
    auto same = std::find_if(d.marks.begin(), d.marks.end(), [&](const Bookmark& b) {
        return strcasecmp(b.name.c_str(), text.c_str()) == 0;
    });
    if (same != d.marks.end()) {
        *same = Bookmark{d.shown->id, text};
    } else if (static_cast<int>(d.marks.size()) >= kMaxBookmarks) {
        MessageBox(dlg, "A help file keeps at most 9 bookmarks. Delete one before you add another.",
                   "Bookmark Define", MB_OK | MB_ICONEXCLAMATION);
        return;
    } else {
        d.marks.push_back(Bookmark{d.shown->id, text});
    }
    if (!SaveBookmarks(d.key, d.marks)) {
        MessageBox(dlg,
                   "The bookmark could not be kept: winhelp.ini in the Windows directory cannot be written.",
                   "Bookmark Define", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    d.changed = true;
    EndDialog(dlg, 1);
}

void Delete(HWND dlg, Define& d) {
    const LRESULT item = SendDlgItemMessage(dlg, kBookmarkList, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR || item >= static_cast<LRESULT>(d.marks.size())) return;
    d.marks.erase(d.marks.begin() + item);
    if (!SaveBookmarks(d.key, d.marks)) {
        MessageBox(
            dlg, "The bookmark could not be deleted: winhelp.ini in the Windows directory cannot be written.",
            "Bookmark Define", MB_OK | MB_ICONEXCLAMATION);
        // The entry has already left the vector, so the list is read again to match what the
        // profile still holds.
        d.marks = LoadBookmarks(d.key);
    } else {
        d.changed = true;
    }
    FillList(dlg, d);
}

BOOL CALLBACK BookmarkDlgProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_INITDIALOG) {
        auto* d = reinterpret_cast<Define*>(lparam);
        Defines()[dlg] = d;
        SendDlgItemMessage(dlg, kBookmarkName, EM_LIMITTEXT, kNameLimit, 0);
        SetDlgItemText(dlg, kBookmarkName, d->shown->title.c_str());
        FillList(dlg, *d);
        return TRUE;
    }
    // Once the entry is gone the lookup below finds nothing, so later messages cannot reach the
    // Define. Messages that come before WM_INITDIALOG end the same way.
    if (msg == WM_DESTROY) Defines().erase(dlg);
    const auto it = Defines().find(dlg);
    Define* d = it == Defines().end() ? nullptr : it->second;
    if (msg != WM_COMMAND || !d) return FALSE;
    // Expects the 16-bit layout of WM_COMMAND: the control id alone in wparam, the notification
    // code in the high word of lparam.
    switch (wparam) {
    case IDOK: Keep(dlg, *d); return TRUE;
    case IDCANCEL: EndDialog(dlg, 0); return TRUE;
    case kBookmarkDelete: Delete(dlg, *d); return TRUE;
    case kBookmarkList:
        if (HIWORD(lparam) == LBN_SELCHANGE) EnableWindow(GetDlgItem(dlg, kBookmarkDelete), TRUE);
        return TRUE;
    default: return FALSE;
    }
}

} // namespace

std::string BookmarkKey(const std::string& path) {
    std::string name =
        ProgramFileName(std::filesystem::path(path).filename().string()); // profiles are in the code page
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::vector<Bookmark> LoadBookmarks(const std::string& key) {
    std::vector<Bookmark> marks;
    for (int i = 1; i <= kMaxBookmarks; ++i) {
        char value[256] = {};
        GetPrivateProfileString(key.c_str(), std::to_string(i).c_str(), "", value, sizeof value, kFile);
        const std::string text = value;
        const std::size_t space = text.find(' ');
        // "INTRO First steps" splits at its first space into the topic INTRO and the name "First
        // steps"; ids hold no spaces, so the name may. A missing or malformed number is skipped
        // without ending the loop, and the next save closes the gap.
        if (space == std::string::npos || space == 0 || space + 1 >= text.size()) continue;
        marks.push_back(Bookmark{text.substr(0, space), text.substr(space + 1)});
    }
    return marks;
}

bool SaveBookmarks(const std::string& key, const std::vector<Bookmark>& marks) {
    std::string section;
    // Each entry ends in a null and the section in one more, as the profile call requires. The
    // call replaces the whole section, so after a deletion no old entry with a higher number stays
    // behind.
    for (std::size_t i = 0; i < marks.size(); ++i)
        section += std::to_string(i + 1) + "=" + marks[i].topic + " " + marks[i].name + '\0';
    section += '\0';
    return WritePrivateProfileSection(key.c_str(), section.c_str(), kFile) != FALSE;
}

bool RunBookmarkDialog(HWND owner, const std::string& key, const Topic& shown) {
    Define d{key, &shown, LoadBookmarks(key)};
    DialogBoxParam(Viewer::Module(), "HELP_BOOKMARK_DIALOG", owner, BookmarkDlgProc,
                   reinterpret_cast<LPARAM>(&d));
    return d.changed;
}

void Viewer::RefreshBookmarkMenu() {
    const HMENU menu = GetSubMenu(GetMenu(frame_), 2);
    if (!menu) return;
    // Item 0 is kept. Position 1 is deleted again and again because the items after it move up.
    while (GetMenuItemCount(menu) > 1)
        DeleteMenu(menu, 1, MF_BYPOSITION);
    const std::vector<Bookmark> marks = LoadBookmarks(BookmarkKey(path_));
    if (marks.empty()) return;
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        std::string text = "&" + std::to_string(i + 1) + " ";
        for (const char c : marks[i].name)
            text += c == '&' ? "&&" : std::string(1, c); // the name's own "&" is no mnemonic
        // The command carries the position among the loaded bookmarks, which differs from the
        // profile's number when the section has gaps.
        AppendMenu(menu, MF_STRING, static_cast<UINT>(kCmdFirstBookmark + i), text.c_str());
    }
}

} // namespace orv::help
