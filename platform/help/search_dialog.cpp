/*
 * Runs the modal keyword search and hands back the topic chosen. `RunSearchDialog` collects the
 * keywords into a `Search` on its own stack, and the dialog procedure finds that object again
 * through a map keyed by window. Typing moves the list's selection, and the selection fills the
 * word field; `ShowTopics` then lists the topics of the selected keyword, and `GoTo` closes the
 * dialog with one of them. Items in both lists carry an index as item data, which leads back to
 * the keyword or the topic.
 */
#include "help/search_dialog.h"

#include "help/viewer.h"
#include "help/viewer_ids.h"

#include <map>
#include <strings.h>

namespace orv::help {

namespace {

struct Search {
    // Borrowed from the caller of `RunSearchDialog`, which does not return before the dialog is
    // closed.
    const HelpFile* file;
    std::string word;
    std::vector<Keyword> keywords;
    bool typing = false; // the word field is being set from the list: no lookup
};

// The search of each open dialog (a window word holds 32 bits, too few for a pointer here).
std::map<HWND, Search*>& Searches() {
    static std::map<HWND, Search*> searches;
    return searches;
}

Search* SearchOf(HWND dlg) {
    const auto it = Searches().find(dlg);
    return it == Searches().end() ? nullptr : it->second;
}

std::string ItemText(HWND list, LRESULT item) {
    // The length leaves out the closing null that LB_GETTEXT writes, so the buffer gets one
    // character more and is cut back afterwards. A bad item answers a negative length and gives an
    // empty string.
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(item), 0);
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Typing a word selects the first keyword that begins with it.
void FollowTyping(HWND dlg, Search& s) {
    if (s.typing) return;
    char word[256] = {};
    GetDlgItemText(dlg, kSearchWord, word, sizeof word);
    const HWND list = GetDlgItem(dlg, kSearchKeywords);
    // The search starts at the top (-1) and matches beginnings, letter case aside. An empty field
    // counts as not found, and LB_ERR passed to LB_SETCURSEL clears the selection.
    const LRESULT found =
        word[0] ? SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(word))
                : LB_ERR;
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    if (found != LB_ERR) SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(found), 0);
}

// Choosing a keyword in the list puts it into the word field.
void FollowList(HWND dlg, Search& s) {
    const HWND list = GetDlgItem(dlg, kSearchKeywords);
    const LRESULT item = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR) return;
    // Setting the text sends EN_CHANGE before the call returns. Without the flag `FollowTyping`
    // would run in the middle of this and could move the selection away from the item just chosen.
    s.typing = true;
    SetDlgItemText(dlg, kSearchWord, ItemText(list, item).c_str());
    s.typing = false;
}

void ShowTopics(HWND dlg, Search& s) {
    const HWND list = GetDlgItem(dlg, kSearchKeywords);
    const LRESULT item = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR) {
        MessageBeep(0);
        return;
    }
    // The index comes from the item data because a list box that sorts holds its strings in
    // another order than `keywords`.
    const Keyword& k =
        s.keywords[static_cast<std::size_t>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(item), 0))];
    const HWND topics = GetDlgItem(dlg, kSearchTopics);
    SendMessage(topics, LB_RESETCONTENT, 0, 0);
    for (const int t : k.topics) {
        const LRESULT at =
            SendMessage(topics, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.file->topics[t].title.c_str()));
        SendMessage(topics, LB_SETITEMDATA, static_cast<WPARAM>(at), t);
    }
    SendMessage(topics, LB_SETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(dlg, kSearchGoTo), TRUE);
    // Go To is now what Enter does.
    SendMessage(dlg, DM_SETDEFID, kSearchGoTo, 0);
    // DM_SETDEFID changes the id that Enter answers to; the button styles are set as well so that
    // the heavy border moves along with it.
    SendMessage(GetDlgItem(dlg, kSearchShowTopics), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessage(GetDlgItem(dlg, kSearchGoTo), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SetFocus(topics);
}

void GoTo(HWND dlg) {
    const HWND topics = GetDlgItem(dlg, kSearchTopics);
    const LRESULT item = SendMessage(topics, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR) {
        MessageBeep(0);
        return;
    }
    // The topic is passed on plus one, since 0 is the result of Cancel: topic 0 ends the dialog
    // with 1.
    EndDialog(dlg, static_cast<int>(SendMessage(topics, LB_GETITEMDATA, static_cast<WPARAM>(item), 0)) + 1);
}

void Init(HWND dlg, Search& s) {
    // Registered before the controls are filled, because setting the word sends EN_CHANGE to the
    // dialog procedure, which looks the search up here.
    Searches()[dlg] = &s;
    const HWND list = GetDlgItem(dlg, kSearchKeywords);
    for (std::size_t i = 0; i < s.keywords.size(); ++i) {
        const LRESULT at =
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.keywords[i].text.c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
    }
    SetDlgItemText(dlg, kSearchWord, s.word.c_str());
    FollowTyping(dlg, s);
    // A word that is a keyword shows its topics at once, as a program's keyword search asks.
    const LRESULT item = SendMessage(list, LB_GETCURSEL, 0, 0);
    // The selection may match only the beginning of the word field's keyword: "pri" selects
    // "Printing" but is not equal to it, so the focus stays in the word field.
    if (!s.word.empty() && item != LB_ERR && strcasecmp(ItemText(list, item).c_str(), s.word.c_str()) == 0)
        ShowTopics(dlg, s);
    else
        SetFocus(GetDlgItem(dlg, kSearchWord));
}

BOOL CALLBACK SearchDlgProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_INITDIALOG) {
        Init(dlg, *reinterpret_cast<Search*>(lparam));
        return FALSE; // Init chose the focus
    }
    // The entry goes with the window, so the map keeps no pointer to a `Search` whose stack frame
    // has ended. Messages after this, like those before WM_INITDIALOG, find no search and are left
    // to the default handling.
    if (msg == WM_DESTROY) Searches().erase(dlg);
    Search* s = SearchOf(dlg);
    if (msg != WM_COMMAND || !s) return FALSE;
    // WM_COMMAND carries the control's id alone in `wparam` here, and the notification code in the
    // high word of `lparam`.
    const WORD note = HIWORD(lparam);
    switch (wparam) {
    case kSearchWord:
        if (note == EN_CHANGE) FollowTyping(dlg, *s);
        return TRUE;
    case kSearchKeywords:
        if (note == LBN_SELCHANGE) FollowList(dlg, *s);
        if (note == LBN_DBLCLK) ShowTopics(dlg, *s);
        return TRUE;
    case kSearchTopics:
        if (note == LBN_DBLCLK) GoTo(dlg);
        return TRUE;
    case kSearchShowTopics: ShowTopics(dlg, *s); return TRUE;
    case kSearchGoTo: GoTo(dlg); return TRUE;
    case IDOK: // Enter: the default button's work
        // The answer holds the default id in its low word and DC_HASDEFID in its high word, so one
        // comparison checks both.
        if (SendMessage(dlg, DM_GETDEFID, 0, 0) == MAKELONG(kSearchGoTo, DC_HASDEFID))
            GoTo(dlg);
        else
            ShowTopics(dlg, *s);
        return TRUE;
    case IDCANCEL: EndDialog(dlg, 0); return TRUE;
    default: return FALSE;
    }
}

} // namespace

std::vector<Keyword> CollectKeywords(const HelpFile& file) {
    std::vector<Keyword> keywords;
    for (std::size_t t = 0; t < file.topics.size(); ++t)
        for (const std::string& k : file.topics[t].keywords) {
            Keyword* same = nullptr;
            for (Keyword& existing : keywords)
                if (strcasecmp(existing.text.c_str(), k.c_str()) == 0) same = &existing;
            if (!same) same = &keywords.emplace_back(Keyword{k, {}});
            // Topics are visited in rising order, so looking at the last one is enough to keep
            // each topic once: topic 3 with both "Undo" and "undo" is added a single time.
            if (same->topics.empty() || same->topics.back() != static_cast<int>(t))
                same->topics.push_back(static_cast<int>(t));
        }
    return keywords;
}

std::vector<int> TopicsWithKeyword(const HelpFile& file, std::string_view keyword) {
    for (const Keyword& k : CollectKeywords(file))
        if (strcasecmp(k.text.c_str(), std::string(keyword).c_str()) == 0) return k.topics;
    return {};
}

int RunSearchDialog(HWND owner, const HelpFile& file, std::string_view word) {
    Search s{&file, std::string(word), CollectKeywords(file)};
    const int result = DialogBoxParam(Viewer::Module(), "HELP_SEARCH_DIALOG", owner, SearchDlgProc,
                                      reinterpret_cast<LPARAM>(&s));
    // Cancel (0) and a dialog that could not be created (-1) both become -1; a result of 1 becomes
    // topic 0.
    return result > 0 ? result - 1 : -1;
}

} // namespace orv::help
