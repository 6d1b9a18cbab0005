// The entry points of menu sessions (mouse, keyboard, icon, TrackPopupMenu) and what the rest of the menu
// layer and the automation driver read of the running one.
#include "user/menus/menu_tracker.h"

#include "user/menus/menu_bar.h"
#include "user/menus/menu_font.h"
#include "user/menus/menu_paint.h"
#include "user/menus/menu_popup.h"
#include "user/menus/menu_session.h"
#include "user/menus/menu_text.h"
#include "user/menus/menu_window.h"
#include "windows.h"

#include <cctype>

namespace orv::menu {
namespace {

// Menus belong to top-level windows: keys typed in a child reach the menu of the window it sits in.
HWND TopLevel(HWND window) {
    // Stops at the first window without WS_CHILD, or at 0 when the parents run out; the callers'
    // IsWindow test then turns 0 away.
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

// The bar of a window that can show one, else 0.
HMENU UsableBar(HWND window) {
    return WindowBar(window) ? GetMenu(window) : 0;
}

} // namespace

// A hit other than HTMENU is taken as the system-menu box. Both branches return only once the
// session's loop has ended, and leaving the scope destroys the session, which posts the chosen
// command.
void TrackMouse(HWND window, int hit, POINT screen) {
    window = TopLevel(window);
    // Sessions do not nest: while one is running, a further request is dropped here.
    if (ActiveSession() || !IsWindow(window)) return;
    const HMENU bar = UsableBar(window);
    const HMENU system = SystemMenuFor(window);
    if (hit == HTMENU) {
        const auto geometry = WindowBar(window);
        if (!geometry) return;
        // The item rectangles are relative to the bar's corner, so the screen point is shifted
        // first: with the bar's left edge at 100, a press at x = 130 is tested at 30.
        const int item = HitTest(geometry->layout.items,
                                 {screen.x - geometry->screen.left, screen.y - geometry->screen.top});
        if (item < 0) return;
        // Sent before the session exists, so the owner can change its items before a pop-up is
        // laid out and before the mouse is taken.
        SendMessage(window, WM_INITMENU, bar, 0);
        Session session(window, bar, system, false, false);
        session.SetMouseStart(screen, false);
        session.SelectBar(item, true, false);
        session.Run();
    } else {
        if (!system) return;
        SendMessage(window, WM_INITMENU, system, 0);
        Session session(window, bar, system, false, false);
        session.SetMouseStart(screen, true);
        session.SelectBar(kSystem, true, false);
        session.Run();
    }
}

void TrackIconMenu(HWND window, POINT screen) {
    window = TopLevel(window);
    if (ActiveSession() || !IsWindow(window)) return;
    const HMENU system = SystemMenuFor(window);
    if (!system) return;
    SendMessage(window, WM_INITMENU, system, 0);
    // With 0 for the bar, the session has the system menu alone to work with.
    Session session(window, 0, system, false, false);
    // The click that opened it is over: the button is up already.
    session.SetMouseStart(screen, true, false);
    session.SelectBar(kSystem, true, false);
    session.Run();
}

// Works out the position first and starts a session only if there is something to select, so a
// letter without a match beeps and leaves the owner without a WM_INITMENU.
void TrackKeyboard(HWND window, char key) {
    window = TopLevel(window);
    if (ActiveSession() || !IsWindow(window)) return;
    const HMENU bar = UsableBar(window);
    const HMENU system = SystemMenuFor(window);
    if (!bar && !system) return;
    int position = kNone;
    bool open = false;
    if (key == ' ') {
        if (!system) return MessageBeep(0);
        position = kSystem;
        open = true;
    } else if (key == 0) {
        const Menu* menu = Find(bar);
        // A bar without items counts as no bar here, and the selection falls to the system menu.
        position = menu && !menu->items.empty() ? 0 : kSystem;
        if (position == kSystem && !system) return;
    } else {
        const Menu* menu = Find(bar);
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
        position = menu ? FindMnemonic(*menu, upper) : -1;
        if (position < 0) return MessageBeep(0);
        // With "&File" and "F&ormat" the letter f opens File at once; with "&File" and "&Format"
        // it highlights File and leaves it closed.
        open = CountMnemonic(*menu, upper) == 1; // a shared letter only selects the first title with it
    }
    SendMessage(window, WM_INITMENU, key == ' ' || !bar ? system : bar, 0);
    Session session(window, bar, system, false, false);
    session.SelectBar(position, false, false);
    // Enter acts on the selection just made, so SelectBar must come first. It also covers a bar
    // item that has no pop-up, which is chosen directly.
    if (open) session.Enter();
    session.Run();
}

// True means that the session ran, not that an item was chosen.
bool TrackPopup(HMENU menu, UINT flags, POINT at, HWND owner) {
    if (ActiveSession() || !Find(menu) || !IsWindow(owner)) return false;
    SendMessage(owner, WM_INITMENU, menu, 0);
    Session session(owner, 0, 0, true, (flags & TPM_RIGHTBUTTON) != 0);
    // The anchor is a point; the alignment decides which side of it the pop-up lies on.
    const Menu* m = Find(menu);
    // Measured after WM_INITMENU, so that the width includes what the owner changed in answer to
    // it.
    const SIZE size = LayoutPopup(*m, MenuFont::Get().metrics(), MenuFont::Get()).size;
    int left = at.x;
    // For a pop-up 120 wide at x = 300, centering gives a left edge of 240 and right alignment
    // 180; without either flag it stays at 300.
    if (flags & TPM_CENTERALIGN)
        left -= size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
        left -= size.cx;
    // The anchor has no width or height, so Below puts the pop-up's top at the point itself.
    session.OpenLevel(menu, RECT{left, at.y, left, at.y}, Anchor::Below, 0, false, false);
    session.Run();
    return true;
}

int SelectedBarItem(HWND window) {
    // kNone and kSystem are both negative, so a selected system-menu box is reported as -1 too.
    return ActiveSession() && ActiveSession()->owner() == window && ActiveSession()->bar_selection() >= 0
               ? ActiveSession()->bar_selection()
               : -1;
}

HWND SessionOwner() {
    return ActiveSession() ? ActiveSession()->owner() : 0;
}

std::optional<RECT> SessionPopupItemRect(std::string_view text) {
    if (!ActiveSession() || ActiveSession()->levels().empty()) return std::nullopt;
    const Level& level = ActiveSession()->levels().back();
    const Menu* menu = Find(level.menu);
    if (!menu) return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // Both texts are reduced the same way, so "Open..." and "&Open...\tCtrl+O" name the same
        // item; among equal names the first wins.
        if (!item.is_separator() && PlainText(item.text) == PlainText(text))
            return level.item_screen(static_cast<int>(i));
    }
    return std::nullopt;
}

void PaintPopupWindow(HWND window, HDC hdc) {
    if (!ActiveSession()) return;
    // The level is found by its window, and its menu is looked up again by handle, so a menu that
    // no longer exists is not painted.
    for (const Level& level : ActiveSession()->levels()) {
        if (level.window != window) continue;
        if (const Menu* menu = Find(level.menu)) PaintPopup(hdc, *menu, level.layout, level.selected);
        return;
    }
}

} // namespace orv::menu
