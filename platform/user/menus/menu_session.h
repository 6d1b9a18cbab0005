// A menu session: from the moment a menu is opened or the bar selected until an item is chosen or the
// menu is left. It holds the bar selection and the open pop-ups, reads the mouse and keyboard messages
// itself in a loop of its own with the mouse captured, and dispatches the rest, so painting and timers
// go on. The entry points in menu_tracker.cpp start sessions; there is at most one at a time.
#pragma once

#include "user/menus/menu_layout.h"
#include "windows.h"

#include <optional>
#include <vector>

namespace orv::menu {

constexpr int kNone = -2;   // no bar position selected
constexpr int kSystem = -1; // the system-menu box, left of the first bar item

struct Level {
    HMENU menu = 0;
    bool system = false; // the system menu: its items send WM_SYSCOMMAND
    HWND window = 0;
    POINT origin{};
    PopupLayout layout;
    int selected = -1;

    RECT item_screen(int index) const {
        RECT r = layout.items.at(static_cast<std::size_t>(index));
        r = Offset(r, origin.x, origin.y);
        return r;
    }
    const MenuItem* item(int index) const {
        const Menu* m = Find(menu);
        if (!m || index < 0 || static_cast<std::size_t>(index) >= m->items.size()) return nullptr;
        return &m->items[static_cast<std::size_t>(index)];
    }
};

struct Choice {
    UINT id = 0;
    bool system = false;
    bool by_mouse = false;
    POINT at{};
};

// Where the mouse is, as the session sees it.
struct Hit {
    enum Kind { Nothing, Popup, Bar, SystemBox } kind = Nothing;
    std::size_t level = 0;
    int item = -1;
};

// The first item of `menu` after `after` (-1: from the top, wrapping around) whose mnemonic is `key` (upper
// case), or -1; and how many items have it.
int FindMnemonic(const Menu& menu, char key, int after = -1);
int CountMnemonic(const Menu& menu, char key);

// The session's public face is what starts and runs it; the rest answers its own messages.
class Session {
public:
    // Takes the mouse for the owner; the session is the running one until it is destroyed, which closes
    // its pop-ups, releases the mouse and posts the command chosen.
    Session(HWND owner, HMENU bar, HMENU system, bool lone, bool right_button);
    ~Session() { Finish(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    HWND owner() const { return owner_; }
    int bar_selection() const { return bar_sel_; }
    const std::vector<Level>& levels() const { return levels_; }

    // Started by a press of the mouse at `at` (on the system-menu box or an icon when `on_system_box`).
    void SetMouseStart(POINT at, bool on_system_box, bool button_down = true);
    // Selects a bar position (kSystem or an item) and, when `open`, opens its pop-up.
    void SelectBar(int position, bool open, bool select_first);
    void OpenLevel(HMENU menu, RECT anchor, Anchor side, UINT index, bool system, bool select_first);
    // Enter on the selection: opens a pop-up or chooses an item.
    void Enter();
    // The session's message loop, until an item is chosen or the menu is left.
    void Run();

private:
    // --- State changes -------------------------------------------------------------------------------------

    void OpenBarPopup(bool select_first);
    void OpenCascade(std::size_t level, bool select_first);
    void CloseLevels(std::size_t keep);
    void SelectItem(std::size_t level, int index, bool by_mouse);
    void Choose(UINT id, bool system, const POINT* mouse);
    void End() { ended_ = true; }
    const MenuItem* BarItem(int index) const;
    void NotifyBarSelection();
    void Finish();

    // --- Mouse ---------------------------------------------------------------------------------------------

    Hit HitAt(POINT p) const;
    // Over a pop-up: select the item under the mouse (none on a separator) and open its cascade.
    void TrackPopupItem(const Hit& hit);
    void MouseMove(POINT p);
    void ButtonDown(POINT p);
    void ButtonUp(POINT p);

    // --- Keyboard ------------------------------------------------------------------------------------------

    std::vector<int> BarPositions() const;
    void MoveBar(int step);
    void Key(const MSG& msg);
    void Char(char ch, bool with_alt);
    // No item has the letter for its mnemonic: the owner may name one (WM_MENUCHAR answers 2 and the item's
    // position), close the menu (1) or leave it to the beep (0). Answers the item's position, or -1.
    int AskMenuChar(char ch, HMENU menu, UINT flags);

    // --- The loop ------------------------------------------------------------------------------------------

    void Handle(const MSG& msg);

    HWND owner_;
    HMENU bar_;         // the window's menu bar, 0 for none (and for TrackPopupMenu)
    HMENU system_;      // the window's system menu, 0 for none
    bool lone_;         // TrackPopupMenu: one pop-up and its cascades, no bar
    bool right_button_; // the right button chooses too (TPM_RIGHTBUTTON)
    int bar_sel_ = kNone;
    std::vector<Level> levels_; // the open pop-ups, outermost first
    bool ended_ = false;
    std::optional<Choice> choice_;
    bool by_mouse_ = false;      // started by a press on the bar or the system-menu box
    bool on_system_box_ = false; // ... on the system-menu box
    bool button_down_ = false;
    bool pressed_ = false;  // a button went down during the session
    bool alt_down_ = false; // Alt went down during the session and nothing since
    DWORD start_time_ = 0;
    POINT start_at_{};    // where the press that started the session was
    POINT last_at_{};     // where the last mouse message was
    bool placed_ = false; // the mouse was put down where it already was: a click of its own follows
};

// The session running now, or nullptr.
Session* ActiveSession();

} // namespace orv::menu
