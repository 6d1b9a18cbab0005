#include "user/menus/menu_session.h"

#include "user/menus/menu_bar.h"
#include "user/menus/menu_font.h"
#include "user/menus/menu_popup.h"
#include "user/menus/menu_system.h"
#include "user/menus/menu_text.h"
#include "user/menus/menu_window.h"

#include <cctype>
#include <cstdlib>

namespace orv::menu {
namespace {

constexpr WPARAM kMsgfMenu = 2; // WM_ENTERIDLE's wParam while a menu is up

Session* g_session = nullptr;

// The next item from `from` in direction `step` that can be selected (any but a separator), wrapping around;
// -1 when there is none.
int NextSelectable(HMENU handle, int from, int step) {
    const Menu* menu = Find(handle);
    if (!menu || menu->items.empty()) return -1;
    const int n = static_cast<int>(menu->items.size());
    int i = from >= 0 ? from : (step > 0 ? -1 : n);
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        if (!menu->items[static_cast<std::size_t>(i)].is_separator()) return i;
    }
    return -1;
}

SIZE ScreenSize() {
    return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

} // namespace

int FindMnemonic(const Menu& menu, char key, int after) {
    const int n = static_cast<int>(menu.items.size());
    for (int step = 1; step <= n; ++step) {
        const int i = ((after < 0 ? -1 : after) + step) % n;
        const MenuItem& item = menu.items[static_cast<std::size_t>(i)];
        if (!item.is_separator() && Mnemonic(SplitItemText(item.text).label) == key) return i;
    }
    return -1;
}

int CountMnemonic(const Menu& menu, char key) {
    int count = 0;
    for (const MenuItem& item : menu.items)
        count += !item.is_separator() && Mnemonic(SplitItemText(item.text).label) == key;
    return count;
}

Session* ActiveSession() {
    return g_session;
}

Session::Session(HWND owner, HMENU bar, HMENU system, bool lone, bool right_button)
    : owner_(owner), bar_(bar), system_(system), lone_(lone), right_button_(right_button) {
    g_session = this;
    SetCapture(owner_);
}

void Session::SetMouseStart(POINT at, bool on_system_box, bool button_down) {
    by_mouse_ = true;
    button_down_ = button_down;
    on_system_box_ = on_system_box;
    start_time_ = static_cast<DWORD>(GetMessageTime());
    start_at_ = last_at_ = at;
}

void Session::SelectBar(int position, bool open, bool select_first) {
    CloseLevels(0);
    if (position != bar_sel_) {
        const int old = bar_sel_;
        bar_sel_ = position;
        if (old >= 0 || position >= 0) RedrawBar(owner_);
        NotifyBarSelection();
    }
    if (open) OpenBarPopup(select_first);
}

void Session::OpenBarPopup(bool select_first) {
    if (bar_sel_ == kSystem) {
        UpdateSystemMenu(system_, SystemMenuStateOf(owner_));
        OpenLevel(system_, SystemBoxRect(owner_), Anchor::Below, 0, true, select_first);
        return;
    }
    const auto bar = WindowBar(owner_);
    const MenuItem* item = BarItem(bar_sel_);
    if (!bar || !item || !item->is_popup() || !item->is_enabled()) return;
    OpenLevel(item->popup, bar->item_rect(static_cast<std::size_t>(bar_sel_)), Anchor::Below,
              static_cast<UINT>(bar_sel_), false, select_first);
}

void Session::OpenCascade(std::size_t level, bool select_first) {
    const Level& parent = levels_[level];
    const MenuItem* item = parent.item(parent.selected);
    if (!item || !item->is_popup() || !item->is_enabled()) return;
    CloseLevels(level + 1);
    // Raised by the frame, so that the cascade's first item lines up with the item that opened it.
    RECT anchor = parent.item_screen(parent.selected);
    anchor.top -= MenuFont::Get().metrics().popup_border;
    OpenLevel(item->popup, anchor, Anchor::Right, static_cast<UINT>(parent.selected), false, select_first);
}

void Session::OpenLevel(HMENU menu, RECT anchor, Anchor side, UINT index, bool system, bool select_first) {
    // The owner may still change the pop-up (check, gray, add items) before it is measured.
    SendMessage(owner_, WM_INITMENUPOPUP, menu, MAKELPARAM(index, system ? 1 : 0));
    const Menu* m = Find(menu);
    if (ended_ || !m) return;
    Level level;
    level.menu = menu;
    level.system = system;
    level.layout = LayoutPopup(*m, MenuFont::Get().metrics(), MenuFont::Get());
    level.origin = PlacePopup(level.layout.size, anchor, side, ScreenSize());
    levels_.push_back(level);
    const std::size_t at = levels_.size() - 1;
    // Selected before it shows, so that its first paint has the selection.
    if (select_first) SelectItem(at, NextSelectable(menu, -1, 1), false);
    const HWND window = CreatePopupWindow(owner_, level.origin, level.layout.size);
    if (!window) return;
    if (at < levels_.size()) levels_[at].window = window;
    ShowPopupWindow(window);
}

void Session::CloseLevels(std::size_t keep) {
    while (levels_.size() > keep) {
        const HWND window = levels_.back().window;
        levels_.pop_back();
        if (window) DestroyWindow(window);
    }
}

void Session::SelectItem(std::size_t level, int index, bool by_mouse) {
    Level& l = levels_[level];
    if (l.selected == index) return;
    l.selected = index;
    if (l.window) {
        InvalidateRect(l.window, nullptr, FALSE);
        UpdateWindow(l.window);
    }
    const MenuItem* item = l.item(index);
    if (!item) return;
    UINT flags = item->flags | (l.system ? MF_SYSMENU : 0) | (by_mouse ? MF_MOUSESELECT : 0);
    SendMessage(owner_, WM_MENUSELECT, item->is_popup() ? item->popup : item->id,
                MAKELPARAM(static_cast<WORD>(flags), l.menu));
}

void Session::Choose(UINT id, bool system, const POINT* mouse) {
    choice_ = Choice{id, system, mouse != nullptr, mouse ? *mouse : POINT{}};
    ended_ = true;
}

Hit Session::HitAt(POINT p) const {
    for (std::size_t i = levels_.size(); i-- > 0;) {
        const Level& l = levels_[i];
        const RECT frame{l.origin.x, l.origin.y, l.origin.x + l.layout.size.cx,
                         l.origin.y + l.layout.size.cy};
        if (Contains(frame, p))
            return Hit{Hit::Popup, i, HitTest(l.layout.items, {p.x - l.origin.x, p.y - l.origin.y})};
    }
    if (lone_) return {};
    if (bar_) {
        if (const auto bar = WindowBar(owner_); bar && Contains(bar->screen, p))
            return Hit{Hit::Bar, 0,
                       HitTest(bar->layout.items, {p.x - bar->screen.left, p.y - bar->screen.top})};
    }
    if (system_) {
        const RECT box = SystemBoxRect(owner_);
        if (Contains(box, p)) return Hit{Hit::SystemBox};
    }
    return {};
}

void Session::TrackPopupItem(const Hit& hit) {
    const Level& l = levels_[hit.level];
    const MenuItem* item = l.item(hit.item);
    const int index = item && !item->is_separator() ? hit.item : -1;
    const bool cascade_open = levels_.size() > hit.level + 1 && l.selected == index;
    if (!cascade_open) CloseLevels(hit.level + 1);
    SelectItem(hit.level, index, true);
    // Looked up again: the owner may have changed the menu on hearing WM_MENUSELECT.
    if (cascade_open || ended_ || hit.level >= levels_.size()) return;
    const MenuItem* now = levels_[hit.level].item(index);
    if (now && now->is_popup()) OpenCascade(hit.level, false);
}

void Session::MouseMove(POINT p) {
    // A pointing device reports only moves that move; a "move" to where the mouse already is comes from the
    // automation driver placing it for a click of its own, which is then no second click of a double click.
    if (p.x == last_at_.x && p.y == last_at_.y) placed_ = true;
    last_at_ = p;
    const Hit hit = HitAt(p);
    const bool tracking = button_down_ || !levels_.empty();
    switch (hit.kind) {
    case Hit::Popup: TrackPopupItem(hit); break;
    case Hit::Bar:
        if (tracking && hit.item >= 0 && hit.item != bar_sel_) SelectBar(hit.item, true, false);
        break;
    case Hit::SystemBox:
        if (tracking && bar_sel_ != kSystem) SelectBar(kSystem, true, false);
        break;
    case Hit::Nothing:
        // Off the menus the innermost pop-up shows no selection, unless it leads to an open cascade.
        if (!levels_.empty()) SelectItem(levels_.size() - 1, -1, true);
        break;
    }
}

void Session::ButtonDown(POINT p) {
    last_at_ = p;
    pressed_ = true;
    button_down_ = true;
    const Hit hit = HitAt(p);
    switch (hit.kind) {
    case Hit::Popup: TrackPopupItem(hit); break;
    case Hit::Bar:
        // A press on the title of the open menu closes it, as does one on an empty part of the bar.
        if (hit.item < 0 || (hit.item == bar_sel_ && !levels_.empty()))
            End();
        else
            SelectBar(hit.item, true, false);
        break;
    case Hit::SystemBox:
        if (bar_sel_ == kSystem && !levels_.empty()) {
            // The second click of a double click on the system-menu box closes the window; on a minimised
            // window's icon it restores the window.
            const auto since = static_cast<DWORD>(GetMessageTime()) - start_time_;
            const bool near = std::abs(p.x - start_at_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                              std::abs(p.y - start_at_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
            if (on_system_box_ && !placed_ && near && since <= GetDoubleClickTime())
                Choose(IsIconic(owner_) ? SC_RESTORE : SC_CLOSE, true, &p);
            else
                End();
        } else {
            SelectBar(kSystem, true, false);
        }
        break;
    case Hit::Nothing: End(); break;
    }
}

void Session::ButtonUp(POINT p) {
    last_at_ = p;
    button_down_ = false;
    const Hit hit = HitAt(p);
    switch (hit.kind) {
    case Hit::Popup: {
        const MenuItem* item = levels_[hit.level].item(hit.item);
        // Grayed items and separators refuse: the menu stays open.
        if (item && !item->is_popup() && !item->is_separator() && item->is_enabled())
            Choose(item->id, levels_[hit.level].system, &p);
        break;
    }
    case Hit::Bar: {
        const MenuItem* item = BarItem(hit.item);
        if (item && hit.item == bar_sel_ && !item->is_popup() && item->is_enabled())
            Choose(item->id, false, &p);
        break;
    }
    case Hit::SystemBox: break;
    case Hit::Nothing:
        // Releasing off the menus ends a drag that started the session or a press made in it; the release
        // of the click that opened a TrackPopupMenu is not one.
        if (pressed_ || by_mouse_) End();
        break;
    }
}

std::vector<int> Session::BarPositions() const {
    std::vector<int> positions;
    if (system_) positions.push_back(kSystem);
    if (const Menu* bar = Find(bar_))
        for (std::size_t i = 0; i < bar->items.size(); ++i)
            if (!bar->items[i].is_separator()) positions.push_back(static_cast<int>(i));
    return positions;
}

void Session::MoveBar(int step) {
    const std::vector<int> positions = BarPositions();
    if (positions.empty()) return;
    const int n = static_cast<int>(positions.size());
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (positions[static_cast<std::size_t>(i)] == bar_sel_) at = i;
    const bool open = !levels_.empty();
    SelectBar(positions[static_cast<std::size_t>(((at + step) % n + n) % n)], open, true);
}

void Session::Key(const MSG& msg) {
    const int vk = msg.wParam;
    if (vk == VK_MENU) {
        alt_down_ = true;
        return;
    }
    // Alt held with another key is a modifier, not the key that leaves.
    alt_down_ = false;
    switch (vk) {
    case VK_F10: return; // F10 leaves the menu when it comes up (see Handle)
    case VK_ESCAPE:
        if (levels_.size() > 1 || (levels_.size() == 1 && !lone_))
            CloseLevels(levels_.size() - 1);
        else
            End();
        return;
    case VK_LEFT:
        if (levels_.size() > 1)
            CloseLevels(levels_.size() - 1);
        else if (!lone_)
            MoveBar(-1);
        return;
    case VK_RIGHT:
        if (!levels_.empty()) {
            const Level& l = levels_.back();
            const MenuItem* item = l.item(l.selected);
            if (item && item->is_popup() && item->is_enabled()) {
                OpenCascade(levels_.size() - 1, true);
                return;
            }
        }
        if (!lone_) MoveBar(1);
        return;
    case VK_UP:
    case VK_DOWN:
        if (levels_.empty()) {
            if (!lone_ && bar_sel_ != kNone) OpenBarPopup(true);
            return;
        }
        if (const int next =
                NextSelectable(levels_.back().menu, levels_.back().selected, vk == VK_DOWN ? 1 : -1);
            next >= 0)
            SelectItem(levels_.size() - 1, next, false);
        return;
    case VK_RETURN: Enter(); return;
    default: TranslateMessage(&msg); return; // letters come back as WM_CHAR, for the mnemonics
    }
}

void Session::Enter() {
    if (levels_.empty()) {
        const MenuItem* item = BarItem(bar_sel_);
        if (item && !item->is_popup() && item->is_enabled())
            Choose(item->id, false, nullptr);
        else
            OpenBarPopup(true);
        return;
    }
    const Level& l = levels_.back();
    const MenuItem* item = l.item(l.selected);
    if (!item || !item->is_enabled()) return; // a grayed item refuses
    if (item->is_popup())
        OpenCascade(levels_.size() - 1, true);
    else
        Choose(item->id, l.system, nullptr);
}

void Session::Char(char ch, bool with_alt) {
    if (ch == ' ' && with_alt && system_ && !lone_) {
        SelectBar(kSystem, true, true);
        return;
    }
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A letter that several items share only moves the selection to the next of them; a letter that one
    // item has chooses it (or opens its pop-up).
    if (!levels_.empty()) {
        const Level& level = levels_.back();
        const Menu* menu = Find(level.menu);
        int index = menu ? FindMnemonic(*menu, key, level.selected) : -1;
        if (index < 0) index = AskMenuChar(ch, level.menu, MF_POPUP | (level.system ? MF_SYSMENU : 0));
        if (index < 0) return;
        const bool shared = menu && CountMnemonic(*menu, key) > 1;
        SelectItem(levels_.size() - 1, index, false);
        if (!shared) Enter();
        return;
    }
    const Menu* bar = lone_ ? nullptr : Find(bar_);
    int index = bar ? FindMnemonic(*bar, key, bar_sel_) : -1;
    if (index < 0 && bar) index = AskMenuChar(ch, bar_, 0);
    if (index < 0) return;
    SelectBar(index, false, false);
    if (!(bar && CountMnemonic(*bar, key) > 1)) Enter();
}

int Session::AskMenuChar(char ch, HMENU menu, UINT flags) {
    const LRESULT answer =
        SendMessage(owner_, WM_MENUCHAR, static_cast<BYTE>(ch), MAKELPARAM(static_cast<WORD>(flags), menu));
    const Menu* m = Find(menu);
    switch (HIWORD(answer)) {
    case 1: End(); return -1;
    case 2:
        if (m && LOWORD(answer) < m->items.size() && !m->items[LOWORD(answer)].is_separator())
            return LOWORD(answer);
        break;
    default: break;
    }
    MessageBeep(0);
    return -1;
}

void Session::Run() {
    while (!ended_) {
        if (!IsWindow(owner_)) return;
        MSG msg;
        if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE))
            SendMessage(owner_, WM_ENTERIDLE, kMsgfMenu, levels_.empty() ? 0 : levels_.back().window);
        if (ended_) return;
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // for the loop that waits for it
            return;
        }
        Handle(msg);
        // Another window taking the mouse takes the menu away.
        if (!ended_ && GetCapture() != owner_) return;
    }
}

void Session::Handle(const MSG& msg) {
    const bool right_ok = right_button_;
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: MouseMove(msg.pt); return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: ButtonDown(msg.pt); return;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: ButtonUp(msg.pt); return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        if (right_ok) ButtonDown(msg.pt);
        return;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
        if (right_ok) ButtonUp(msg.pt);
        return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: Key(msg); return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // Alt pressed and released leaves the menu, and so does F10. Both act on the key's release, which
        // is also what opens the menu, so the release that closes it cannot open it again.
        if ((msg.wParam == VK_MENU && alt_down_) || msg.wParam == VK_F10) End();
        return;
    case WM_CHAR:
    case WM_SYSCHAR: Char(static_cast<char>(msg.wParam), msg.message == WM_SYSCHAR); return;
    default: DispatchMessage(&msg); return;
    }
}

const MenuItem* Session::BarItem(int index) const {
    const Menu* bar = Find(bar_);
    if (!bar || index < 0 || static_cast<std::size_t>(index) >= bar->items.size()) return nullptr;
    return &bar->items[static_cast<std::size_t>(index)];
}

void Session::NotifyBarSelection() {
    if (bar_sel_ == kSystem) {
        SendMessage(owner_, WM_MENUSELECT, system_, MAKELPARAM(MF_POPUP | MF_SYSMENU, system_));
    } else if (const MenuItem* item = BarItem(bar_sel_)) {
        SendMessage(owner_, WM_MENUSELECT, item->is_popup() ? item->popup : item->id,
                    MAKELPARAM(static_cast<WORD>(item->flags), bar_));
    }
}

void Session::Finish() {
    CloseLevels(0);
    const int old = bar_sel_;
    bar_sel_ = kNone;
    g_session = nullptr;
    if (!IsWindow(owner_)) return;
    if (old >= 0) RedrawBar(owner_);
    if (GetCapture() == owner_) ReleaseCapture();
    SendMessage(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)); // the menu has closed
    if (!choice_) return;
    if (choice_->system) {
        const LPARAM at = choice_->by_mouse
                              ? MAKELPARAM(static_cast<WORD>(choice_->at.x), static_cast<WORD>(choice_->at.y))
                              : 0;
        PostMessage(owner_, WM_SYSCOMMAND, choice_->id, at);
    } else {
        PostMessage(owner_, WM_COMMAND, choice_->id, 0);
    }
}

} // namespace orv::menu
