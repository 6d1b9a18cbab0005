// The help viewer: a top-level window for one help file, with its menu, the button row (Contents,
// Search, Back, History), the topic's title in a region that stays put, and the topic's text below it,
// which scrolls. Links are followed with the mouse or with Tab and Enter; a pop-up definition shows in
// a small window of its own.
//
// One Viewer lives for each open file, from WinHelp's first call for it until its window is destroyed
// (by the user, or by HELP_QUIT); the window's destruction deletes the Viewer, so code that destroys
// the window does not touch the Viewer afterwards.
#pragma once

#include "help/format/help_file.h"
#include "help/navigation.h"
#include "help/topic_layout.h"
#include "help/topic_paint.h"
#include "windows.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orv::help {

class Viewer {
public:
    // A viewer for the file at `path` (read already): its window, shown at the place the last viewer
    // was left, or nullptr when it cannot be made.
    static Viewer* Open(std::string path, HelpFile file);
    static Viewer* ForPath(const std::string& path);
    // The viewer that a window of it belongs to (its frame, a child, the pop-up, History), or nullptr.
    static Viewer* ForWindow(HWND hwnd);
    static std::vector<Viewer*> All();
    // Whether a viewer still lives: code that ran a modal loop asks before it touches its viewer again.
    static bool Alive(const Viewer* v);
    // The module whose resources the viewer uses (its menu, dialogs and cursor).
    static HINSTANCE Module();

    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    HWND frame() const { return frame_; }
    HWND title_window() const { return title_; }
    HWND text_window() const { return text_; }
    HWND popup_window() const { return popup_; }
    HWND history_window() const { return history_; }
    const std::string& path() const { return path_; }
    const HelpFile& file() const { return file_; }
    const TopicFonts& fonts() const { return fonts_; }
    const Navigation& navigation() const { return nav_; }
    int current() const { return current_; } // the topic shown
    const Layout& text_layout() const { return text_layout_; }
    const Layout& title_layout() const { return title_layout_; }
    const Layout& popup_layout() const { return popup_layout_; }
    int scroll() const { return scroll_; }
    int focused() const { return focused_; } // the hotspot Tab chose, or -1

    // The programs (tasks) that asked for this file; HELP_QUIT takes one away.
    void AddUser(HTASK task) { users_.insert(task); }
    bool RemoveUser(HTASK task); // true while another still needs the viewer

    // Showing topics. Show keeps the place it leaves for Back.
    void Show(int topic);
    void ShowContents();
    void GoBack();
    void ShowSearch(std::string_view word); // the Search dialog; shows the topic chosen there
    void ShowHistory();
    void ShowPopup(int definition, RECT near_screen); // beside that screen rectangle
    void ClosePopup();
    void Follow(int hotspot); // a hotspot of the text: its jump or its pop-up
    void FollowFromPopup(int hotspot);
    void BringToFront();

    // The text region.
    void ScrollTo(int pos);
    void ScrollBy(int delta) { ScrollTo(scroll_ + delta); }
    int LineHeight() const { return line_height_; }
    void FocusNext(bool backward); // Tab, Shift+Tab
    void Relayout(); // the title and the text for the windows' sizes, after a resize or a new topic
    void PlaceChildren();

    // The menu's commands.
    void Command(WORD id);
    void CopyTopic() const;
    void PrintTopic();
    void OpenAnotherFile(); // File > Open: another help file in this window

    // The window procedures, which ForWindow leads to their viewer.
    static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK TitleProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK TextProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK HistoryProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

private:
    Viewer(std::string path, HelpFile file);
    bool MakeWindows();
    void Display(Place place);
    void UpdateButtons();
    void RefillHistory();
    void RefreshBookmarkMenu();
    LRESULT TextMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    LRESULT PopupMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    void SavePlace() const;
    void Replace(std::string path, HelpFile file);

    std::string path_;
    HelpFile file_;
    TopicFonts fonts_;
    Navigation nav_;
    std::set<HTASK> users_;
    HWND frame_ = 0, title_ = 0, text_ = 0, popup_ = 0, history_ = 0;
    HWND buttons_[4] = {};
    HFONT button_font_ = 0;
    int current_ = -1;
    orv::help::Layout text_layout_, title_layout_, popup_layout_;
    int scroll_ = 0;
    int focused_ = -1;
    int pressed_ = -1; // the hotspot the left button went down on
    bool laying_out_ = false;
    int line_height_ = 0; // of the body text, for scrolling by lines
};

} // namespace orv::help
