// The viewer's life, its frame with the button row and the title region, and what it shows.
#include "help/viewer.h"

#include "help/bookmarks.h"
#include "help/help_load.h"
#include "help/search_dialog.h"
#include "help/viewer_ids.h"

#include "commdlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace orv::help {

namespace {

// Runs the help viewers from creation to deletion: a registry owns each one, and window procedures
// find theirs by looking a window handle up in it. Open registers the window classes, adds a
// viewer and builds its windows; destroying the frame takes the viewer out again and so deletes
// it. A new topic goes through Show, which records the place left, then Display, which lays out
// title and text and sets the scroll range. Dialogs run message loops of their own in which a
// viewer can go, so their callers ask Alive before touching members again.
constexpr char kFrameClass[] = "HelpViewer";
constexpr char kTitleClass[] = "HelpTitle";
constexpr char kTextClass[] = "HelpText";
constexpr char kPopupClass[] = "HelpPopup";
constexpr char kHistoryClass[] = "HelpHistory";

constexpr int kPad = 4;           // around and between the buttons
constexpr int kButtonHeight = 22; //
constexpr int kMinButtonWidth = 64;

struct ButtonSpec {
    WORD id;
    const char* text;
};
// The order fixes the indexes of buttons_: UpdateButtons reaches Back as number 2. The buttons_
// array in the class has four places, so a new button here needs one there too.
constexpr ButtonSpec kButtons[] = {
    {kCmdContents, "&Contents"}, {kCmdSearch, "&Search"}, {kCmdBack, "&Back"}, {kCmdHistory, "His&tory"}};

// Where the viewer was left, in WIN.INI: "[Help] position=x,y,width,height".
constexpr char kPlaceSection[] = "Help";
constexpr char kPlaceKey[] = "position";

// Owns the viewers through pointers, so growing the vector moves only the pointers and a Viewer*
// held elsewhere keeps its value.
std::vector<std::unique_ptr<Viewer>>& Registry() {
    static std::vector<std::unique_ptr<Viewer>> viewers;
    return viewers;
}

// Registers the classes once for the process, as RegisterClass refuses a name it already has. The
// flag is set only after the whole table went through.
bool RegisterClasses() {
    static bool registered = false;
    if (registered) return true;
    struct ClassSpec {
        const char* name;
        WNDPROC proc;
        int background;
        UINT style;
    };
    const ClassSpec specs[] = {
        {kFrameClass, Viewer::FrameProc, COLOR_BTNFACE, 0},
        {kTitleClass, Viewer::TitleProc, COLOR_WINDOW, 0},
        {kTextClass, Viewer::TextProc, COLOR_WINDOW, CS_DBLCLKS},
        {kPopupClass, Viewer::PopupProc, COLOR_WINDOW, 0},
        {kHistoryClass, Viewer::HistoryProc, COLOR_WINDOW, 0},
    };
    for (const ClassSpec& s : specs) {
        WNDCLASS wc{};
        wc.style = s.style;
        wc.lpfnWndProc = s.proc;
        wc.hInstance = Viewer::Module();
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        // Windows takes a system colour as a class brush in the form of its index plus one, since
        // index 0 would otherwise read as no brush.
        wc.hbrBackground = static_cast<HBRUSH>(s.background + 1);
        wc.lpszClassName = s.name;
        if (!RegisterClass(&wc)) return false;
    }
    registered = true;
    return true;
}

// The place of a new viewer: where the last one was left, when that is on the screen; else the right
// part of the screen.
RECT StartingPlace() {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    char text[64] = {};
    GetProfileString(kPlaceSection, kPlaceKey, "", text, sizeof text);
    int x = 0, y = 0, w = 0, h = 0;
    // A stored place counts only when all four numbers are read, the size is at least 200 by 150,
    // and more than 40 pixels lie inside the screen at the left, right and bottom. A top edge
    // above the screen is refused, as the caption used to drag the window would be out of reach.
    if (std::sscanf(text, "%d,%d,%d,%d", &x, &y, &w, &h) == 4 && w >= 200 && h >= 150 && x < sw - 40 &&
        y < sh - 40 && x + w > 40 && y >= 0)
        return RECT{x, y, x + w, y + h};
    // On a 1024 by 768 screen this gives w = min(640, 614) = 614 and h = min(560, 576) = 560, so
    // the window runs from x 394 to 1008 and from y 16 to 576.
    w = std::min(640, sw * 3 / 5);
    h = std::min(560, sh * 3 / 4);
    return RECT{sw - w - 16, 16, sw - 16, 16 + h};
}

} // namespace

HINSTANCE Viewer::Module() {
    return GetModuleHandle("ORVHELP");
}

Viewer::Viewer(std::string path, HelpFile file) : path_(std::move(path)), file_(std::move(file)) {}

// Runs from the frame's WM_NCDESTROY once the buttons that use the font are destroyed, or from
// Open when no frame was made and the font is still 0.
Viewer::~Viewer() {
    if (button_font_) DeleteObject(button_font_);
}

// The viewer joins the registry before its windows are made, because the window procedures find it
// only there. On failure it leaves by one of two ways: through the destruction of its frame if
// there is one, else by taking the last entry off.
Viewer* Viewer::Open(std::string path, HelpFile file) {
    if (!Module() || !RegisterClasses()) return nullptr;
    Registry().push_back(std::unique_ptr<Viewer>(new Viewer(std::move(path), std::move(file))));
    Viewer* v = Registry().back().get();
    if (v->MakeWindows()) return v;
    if (v->frame_)
        DestroyWindow(v->frame_); // its WM_NCDESTROY deletes the viewer
    else
        Registry().pop_back();
    return nullptr;
}

// Compares the strings exactly, so a path must be spelled as it was when the viewer got it;
// OpenAnotherFile makes its path canonical first for this reason.
Viewer* Viewer::ForPath(const std::string& path) {
    for (const auto& v : Registry())
        if (v->path_ == path) return v.get();
    return nullptr;
}

// Climbs from the window to its parents until one is a frame, pop-up or History of some viewer.
// GetParent gives the owner of an owned top-level window, so a dialog owned by the frame leads
// here as well.
Viewer* Viewer::ForWindow(HWND hwnd) {
    for (HWND h = hwnd; h; h = GetParent(h))
        for (const auto& v : Registry())
            if (h == v->frame_ || h == v->popup_ || h == v->history_) return v.get();
    return nullptr;
}

// Only compares addresses and never reads through v, so it may be asked about a viewer already
// deleted.
bool Viewer::Alive(const Viewer* v) {
    for (const auto& p : Registry())
        if (p.get() == v) return true;
    return false;
}

// Returns a copy of the list, so a caller can close viewers while walking it without upsetting the
// walk; a pointer to a closed one is dead, though.
std::vector<Viewer*> Viewer::All() {
    std::vector<Viewer*> all;
    for (const auto& v : Registry())
        all.push_back(v.get());
    return all;
}

// users_ is a set: a task that asked several times counts once and one removal takes it away.
// Removing a task that is not in it changes nothing.
bool Viewer::RemoveUser(HTASK task) {
    users_.erase(task);
    return !users_.empty();
}

// On false, whatever was made so far is left for Open to clear up by destroying the frame, which
// takes its children along.
bool Viewer::MakeWindows() {
    const RECT place = StartingPlace();
    const HMENU menu = LoadMenu(Module(), "HELP_MENU");
    // frame_ is set only when CreateWindow returns, so messages sent during creation find no
    // viewer and FrameProc hands them to DefWindowProc.
    frame_ = CreateWindow(kFrameClass, file_.caption.c_str(), WS_OVERLAPPEDWINDOW, place.left, place.top,
                          place.right - place.left, place.bottom - place.top, 0, menu, Module(), nullptr);
    if (!frame_) {
        // A window owns its menu and destroys it at its own end; with no window made, the menu has
        // to be freed here.
        if (menu) DestroyMenu(menu);
        return false;
    }
    button_font_ = CreateFont(-11, 0, 0, 0, 700, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                              "MS Sans Serif");
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        buttons_[i] = CreateWindow("button", kButtons[i].text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0,
                                   0, frame_, static_cast<HMENU>(kButtons[i].id), Module(), nullptr);
        if (!buttons_[i]) return false;
        SendMessage(buttons_[i], WM_SETFONT, button_font_, 0);
    }
    title_ = CreateWindow(kTitleClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_, 0, Module(), nullptr);
    text_ = CreateWindow(kTextClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_, 0, Module(), nullptr);
    if (!title_ || !text_) return false;
    const HDC dc = GetDC(text_);
    // Measured once, as the line height depends on the body font and not on the topic or the
    // window's width.
    line_height_ = DcMeasurer(dc, fonts_).LineHeight(Style::Body);
    ReleaseDC(text_, dc);
    RefreshBookmarkMenu();
    UpdateButtons();
    ShowWindow(frame_, SW_SHOWNORMAL);
    return true;
}

void Viewer::SavePlace() const {
    // The rectangle of a minimised or maximised window is not the place the user chose, so the
    // earlier entry stays.
    if (IsIconic(frame_) || IsZoomed(frame_)) return;
    RECT r;
    GetWindowRect(frame_, &r);
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", r.left, r.top, r.right - r.left, r.bottom - r.top);
    WriteProfileString(kPlaceSection, kPlaceKey, text);
}

void Viewer::BringToFront() {
    if (IsIconic(frame_)) ShowWindow(frame_, SW_RESTORE);
    // With a dialog of the viewer's open (Search, a bookmark's name) the frame is disabled and the
    // dialog is what comes to the front, as at a click on the frame: an active frame would take keys
    // and menu clicks while its dialog waits.
    if (!IsWindowEnabled(frame_)) {
        if (const HWND dialog = GetLastActivePopup(frame_); dialog != frame_ && IsWindowEnabled(dialog)) {
            SetActiveWindow(dialog);
            return;
        }
    }
    SetActiveWindow(frame_);
    SetFocus(text_);
}

// ---- what is shown ----

void Viewer::Show(int topic) {
    // Turns away the -1 of a failed lookup as well as topics marked as pop-ups, so callers can
    // pass the result of Find or Contents unchecked.
    if (topic < 0 || topic >= static_cast<int>(file_.topics.size()) || file_.topics[topic].popup) return;
    // Must come before Display, which overwrites current_ and scroll_. For a file's first topic,
    // the place left has topic -1.
    nav_.Go(Place{current_, scroll_}, topic);
    Display(Place{topic, 0});
}

void Viewer::ShowContents() {
    Show(file_.Contents());
}

void Viewer::GoBack() {
    // Goes straight to Display and not through Show, so stepping back does not record another
    // place to return to.
    if (nav_.CanGoBack()) Display(nav_.Back());
}

// Expects a valid topic index. The focused and pressed hotspots are indexes into the old layout,
// so they are dropped before the new one is made. The scroll position is set after Relayout,
// because ScrollTo clamps it to the range that Relayout puts on the bar.
void Viewer::Display(Place place) {
    ClosePopup();
    current_ = place.topic;
    focused_ = -1;
    pressed_ = -1;
    scroll_ = 0;
    SetWindowText(title_, file_.topics[current_].title.c_str());
    Relayout();
    ScrollTo(place.scroll);
    UpdateButtons();
    RefillHistory();
}

void Viewer::UpdateButtons() {
    EnableWindow(buttons_[2], nav_.CanGoBack());
}

void Viewer::PlaceChildren() {
    RECT c;
    GetClientRect(frame_, &c);
    const HDC dc = GetDC(frame_);
    // The labels are measured in the font the buttons draw with, not in the one a fresh DC starts
    // with.
    const HGDIOBJ old = SelectObject(dc, button_font_);
    int x = kPad;
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        SIZE size{};
        GetTextExtentPoint(dc, kButtons[i].text, static_cast<int>(std::strlen(kButtons[i].text)), &size);
        // A label 50 pixels wide gives a button of 70 and puts the next one at 4 + 70 + 4 = 78; a
        // label of 30 gets the minimum of 64.
        const int w = std::max(kMinButtonWidth, size.cx + 20);
        MoveWindow(buttons_[i], x, kPad, w, kButtonHeight, TRUE);
        x += w + kPad;
    }
    SelectObject(dc, old);
    ReleaseDC(frame_, dc);
    const int strip = kButtonHeight + 2 * kPad;
    // The strip is 22 + 2 * 4 = 30 high. With a title layout 20 high the title region takes 21 and
    // the text starts at 51. Relayout therefore makes title_layout_ before it calls PlaceChildren.
    const int title = current_ >= 0 ? title_layout_.height + 1 : 0; // with the line under it
    MoveWindow(title_, 0, strip, c.right, title, TRUE);
    MoveWindow(text_, 0, strip + title, c.right, std::max(0, c.bottom - strip - title), TRUE);
}

// Works from the top down: the title's height decides where the text window goes, and that
// window's size decides whether the text scrolls.
void Viewer::Relayout() {
    if (current_ < 0 || laying_out_) return;
    laying_out_ = true; // moving the windows and showing the bar send WM_SIZE back here
    const Topic& topic = file_.topics[current_];
    const HDC dc = GetDC(text_);
    const DcMeasurer m(dc, fonts_);
    RECT frame;
    GetClientRect(frame_, &frame);
    title_layout_ = LayOutTitle(topic.title, frame.right, m);
    PlaceChildren();
    // The text takes the whole width when it fits without scrolling, else the width beside the bar.
    RECT c;
    GetClientRect(text_, &c);
    // With a bar showing, the client width leaves it out, so it is added back: 484 beside a bar of
    // 16 gives 500. Without this, a topic that fits at full width would be judged by the narrower
    // one.
    const int full =
        c.right + ((GetWindowLong(text_, GWL_STYLE) & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    text_layout_ = LayOutBlocks(topic.blocks, full, m);
    const bool scrolls = text_layout_.height > c.bottom;
    if (scrolls) text_layout_ = LayOutBlocks(topic.blocks, full - GetSystemMetrics(SM_CXVSCROLL), m);
    // The furthest scroll position puts the last line at the bottom: a layout 900 high in a window
    // of 400 scrolls from 0 to 500. A range of 0 to 0 makes Windows hide the bar.
    const int most = scrolls ? text_layout_.height - c.bottom : 0;
    ReleaseDC(text_, dc);
    SetScrollRange(text_, SB_VERT, 0, most, FALSE);
    scroll_ = std::clamp(scroll_, 0, most);
    SetScrollPos(text_, SB_VERT, scroll_, TRUE);
    laying_out_ = false;
    InvalidateRect(title_, nullptr, TRUE);
    InvalidateRect(text_, nullptr, TRUE);
}

// Takes positions outside the range and clamps them, so callers may overshoot at either end. The
// limits are read from the bar, where Relayout left them.
void Viewer::ScrollTo(int pos) {
    int lo = 0, hi = 0;
    GetScrollRange(text_, SB_VERT, &lo, &hi);
    pos = std::clamp(pos, 0, std::max(0, hi));
    if (pos == scroll_) return;
    scroll_ = pos;
    SetScrollPos(text_, SB_VERT, scroll_, TRUE);
    InvalidateRect(text_, nullptr, TRUE);
}

void Viewer::FocusNext(bool backward) {
    const int n = static_cast<int>(text_layout_.hotspots.size());
    if (n == 0) return;
    // Adding n - 1 modulo n steps back without going negative. With three hotspots, forward from 2
    // gives 3 % 3 = 0 and backward from 0 gives 2 % 3 = 2; with none chosen, Tab starts at 0 and
    // Shift+Tab at 2.
    focused_ = focused_ < 0 ? (backward ? n - 1 : 0) : (focused_ + (backward ? n - 1 : 1)) % n;
    // Scrolled into view.
    const RECT& r = text_layout_.hotspots[focused_].rects.front();
    RECT c;
    GetClientRect(text_, &c);
    if (r.top < scroll_) ScrollTo(r.top - kTopMargin);
    if (r.bottom > scroll_ + c.bottom) ScrollTo(r.bottom - c.bottom + kTopMargin);
    // Needed even after ScrollTo, which repaints nothing when the position stays the same, while
    // the focus mark has moved.
    InvalidateRect(text_, nullptr, TRUE);
}

void Viewer::Follow(int hotspot) {
    if (hotspot < 0 || hotspot >= static_cast<int>(text_layout_.hotspots.size())) return;
    const Hotspot& h = text_layout_.hotspots[hotspot];
    // Looked up before Show, which replaces text_layout_ and with it the hotspot h refers to.
    const int target = file_.Find(h.target);
    if (h.kind == SpanKind::Jump) {
        Show(target);
        return;
    }
    RECT r = h.rects.front();
    // Hotspots are kept in layout coordinates: a top of 500 with scroll_ at 450 is 50 in the
    // window. ShowPopup wants screen coordinates, hence the second conversion.
    OffsetRect(&r, 0, -scroll_);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ClientToScreen(text_, &corners[0]);
    ClientToScreen(text_, &corners[1]);
    ShowPopup(target, RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

// ---- the menu and the buttons ----

void Viewer::Command(WORD id) {
    switch (id) {
    case kCmdExit: DestroyWindow(frame_); return; // the viewer is gone now
    case kCmdCopy: CopyTopic(); return;
    case kCmdPrintTopic: PrintTopic(); return;
    case kCmdOpen: OpenAnotherFile(); return;
    case kCmdDefineBookmark:
        // The dialog's own loop may see the program end, and this viewer with it.
        if (current_ >= 0 && RunBookmarkDialog(frame_, BookmarkKey(path_), file_.topics[current_]) &&
            Alive(this))
            RefreshBookmarkMenu();
        return;
    case kCmdHowToUseHelp: WinHelp(frame_, nullptr, HELP_HELPONHELP, 0); return;
    case kCmdAboutHelp: {
        const std::string text =
            "Help shows the help files of this system's programs.\n\nThis file:\n" + ProgramFileName(path_);
        MessageBox(frame_, text.c_str(), "About Help", MB_OK | MB_ICONINFORMATION);
        return;
    }
    case kCmdContents: ShowContents(); break;
    case kCmdSearch:
        ShowSearch("");
        if (!Alive(this)) return;
        break;
    case kCmdBack: GoBack(); break;
    case kCmdHistory: ShowHistory(); return;
    default:
        // Bookmark numbers run from 121 to 129, so 123 is the entry at index 2. The list is loaded
        // anew at each choice, hence the check against its present size.
        if (id >= kCmdFirstBookmark && id < kCmdFirstBookmark + kMaxBookmarks) {
            const std::vector<Bookmark> marks = LoadBookmarks(BookmarkKey(path_));
            const std::size_t i = id - kCmdFirstBookmark;
            if (i >= marks.size()) return;
            const int topic = file_.Find(marks[i].topic);
            if (topic < 0 || file_.topics[topic].popup)
                MessageBox(frame_, "The topic of this bookmark is no longer in the help file.", "Bookmark",
                           MB_OK | MB_ICONEXCLAMATION);
            else
                Show(topic);
        }
        return;
    }
    if (IsWindow(text_)) SetFocus(text_); // a button keeps no focus: the keys go on moving the text
}

void Viewer::CopyTopic() const {
    if (current_ < 0) return;
    const std::string text = PlainText(file_.topics[current_]);
    // CF_TEXT data must be a movable block ending in a zero byte, which the extra byte holds.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    if (!block) return;
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(frame_)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the block from here on, so it is not freed as it is on the path where the
    // clipboard would not open.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

void Viewer::OpenAnotherFile() {
    char name[1024] = {};
    // The dialog gets the folder through ProgramFileName, and its answer goes back through
    // HostFileName before it is compared with or stored as a path_.
    const std::string folder = ProgramFileName(std::filesystem::path(path_).parent_path().string());
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = frame_;
    ofn.lpstrFilter = "Help Files (*.hlp)\0*.hlp\0All Files (*.*)\0*.*\0";
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrInitialDir = folder.c_str();
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileName(&ofn) || !Alive(this)) return; // the dialog's loop may have closed the viewer
    std::error_code ec;
    const std::string path = std::filesystem::weakly_canonical(HostFileName(name), ec).string();
    if (Viewer* open = ForPath(path)) {
        open->BringToFront(); // each file keeps its one viewer
        return;
    }
    // Loaded before anything of the present file is given up: when loading fails, the viewer goes
    // on showing what it had.
    std::optional<HelpFile> file = LoadHelpFile(frame_, path);
    if (file && Alive(this)) Replace(path, std::move(*file));
}

// History goes and nav_ starts afresh because both hold topic indexes of the old file. current_
// becomes -1 so that Show does not record an old index as the place left. The bookmark menu is
// rebuilt after path_ changes, since bookmarks are keyed by it.
void Viewer::Replace(std::string path, HelpFile file) {
    ClosePopup();
    if (history_) DestroyWindow(history_);
    path_ = std::move(path);
    file_ = std::move(file);
    nav_ = Navigation{};
    current_ = -1;
    SetWindowText(frame_, file_.caption.c_str());
    RefreshBookmarkMenu();
    ShowContents();
}

void Viewer::ShowSearch(std::string_view word) {
    const int topic = RunSearchDialog(frame_, file_, word);
    if (topic >= 0 && Alive(this)) Show(topic); // the dialog's loop may have seen the viewer closed
}

// ---- the frame and the title region ----

LRESULT CALLBACK Viewer::FrameProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    Viewer* v = ForWindow(hwnd);
    if (!v || v->frame_ != hwnd) return DefWindowProc(hwnd, msg, wparam, lparam);
    switch (msg) {
    case WM_SIZE:
        if (wparam == SIZE_MINIMIZED) return 0;
        // Before the first topic there is no title or text to lay out, so only the children are
        // placed.
        if (v->current_ >= 0)
            v->Relayout();
        else
            v->PlaceChildren();
        return 0;
    case WM_SETFOCUS: SetFocus(v->text_); return 0;
    case WM_COMMAND: v->Command(wparam); return 0;
    case WM_GETMINMAXINFO: {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lparam);
        mmi->ptMinTrackSize = POINT{240, 180};
        return 0;
    }
    case WM_DESTROY: v->SavePlace(); return 0; // the pop-up and History, being owned, went before
    // The last message of the window: erasing the entry deletes the viewer, so only hwnd and the
    // message's own values are used after it.
    case WM_NCDESTROY: {
        auto& all = Registry();
        all.erase(std::remove_if(all.begin(), all.end(), [v](const auto& p) { return p.get() == v; }),
                  all.end());
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

LRESULT CALLBACK Viewer::TitleProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    Viewer* v = ForWindow(hwnd);
    if (!v || msg != WM_PAINT) return DefWindowProc(hwnd, msg, wparam, lparam);
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    PaintLayout(dc, v->title_layout_, v->fonts_, 0, -1, ps.rcPaint);
    RECT c;
    GetClientRect(hwnd, &c);
    // The bottom row of pixels is the one PlaceChildren adds to the title's height, so the line
    // does not cross the title's text.
    const RECT line{0, c.bottom - 1, c.right, c.bottom};
    FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWFRAME));
    EndPaint(hwnd, &ps);
    return 0;
}

} // namespace orv::help
