// The menu functions that concern windows, and the hooks through which the window manager reaches the menu
// layer: the bar's height and painting, and the menu sessions started by mouse and keyboard.
#include "user/menus/menu_window.h"

#include "user/menus/menu_bar.h"
#include "user/menus/menu_object.h"
#include "user/menus/menu_tracker.h"
#include "user/window_menu.h"
#include "windows.h"

#include <unordered_map>

namespace orv::menu {
namespace {

// Each window's copy of the system menu, made when first asked for and freed with the window.
std::unordered_map<HWND, HMENU>& SystemMenus() {
    static std::unordered_map<HWND, HMENU> menus;
    return menus;
}

void DropSystemMenu(HWND window) {
    auto& menus = SystemMenus();
    if (auto it = menus.find(window); it != menus.end()) {
        Destroy(it->second);
        menus.erase(it);
    }
}

} // namespace

void ConnectMenuLayer(orv::user::MenuLayer& hooks) {
    hooks.load_menu = [](HINSTANCE instance, LPCSTR name) { return LoadMenu(instance, name); };
    hooks.destroy_menu = [](HMENU menu) { Destroy(menu); };
    hooks.bar_height = BarHeight;
    hooks.paint_bar = DrawBar;
    hooks.mouse_menu = TrackMouse;
    hooks.key_menu = [](HWND window, UINT ch) { TrackKeyboard(window, static_cast<char>(ch)); };
    hooks.system_menu_popup = TrackIconMenu;
    hooks.window_destroyed = DropSystemMenu;
    hooks.close_grayed = [](HWND window) {
        // Only a copy the program asked for can have been changed; the standard menu's Close is enabled.
        const auto it = SystemMenus().find(window);
        return it != SystemMenus().end() &&
               (GetMenuState(it->second, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
    };
}

HMENU SystemMenuFor(HWND window) {
    if (!IsWindow(window) || !(GetWindowLong(window, GWL_STYLE) & WS_SYSMENU)) return 0;
    return GetSystemMenu(window, FALSE);
}

SystemMenuWindow SystemMenuStateOf(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    SystemMenuWindow w;
    w.thick_frame = (style & WS_THICKFRAME) != 0;
    w.minimize_box = (style & WS_MINIMIZEBOX) != 0;
    w.maximize_box = (style & WS_MAXIMIZEBOX) != 0;
    w.iconic = IsIconic(window) != FALSE;
    w.zoomed = IsZoomed(window) != FALSE;
    return w;
}

RECT SystemBoxRect(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    if (IsIconic(window)) return frame;
    RECT box = orv::user::SystemMenuBoxRect(window);
    box = Offset(box, frame.left, frame.top);
    return box;
}

} // namespace orv::menu

using namespace orv::menu;

HMENU GetMenu(HWND window) {
    return orv::user::WindowMenu(window);
}

BOOL SetMenu(HWND window, HMENU menu) {
    if (menu && !Find(menu)) return FALSE;
    return orv::user::SetWindowMenu(window, menu) ? TRUE : FALSE;
}

void DrawMenuBar(HWND window) {
    orv::user::RedrawMenuBar(window);
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
    if (!IsWindow(window)) return 0;
    if (revert) {
        // Back to the standard menu; the window's changed copy is freed.
        DropSystemMenu(window);
        return 0;
    }
    auto& menus = SystemMenus();
    const SystemMenuWindow state = SystemMenuStateOf(window);
    HMENU menu = 0;
    if (auto it = menus.find(window); it != menus.end() && Find(it->second)) {
        menu = it->second;
    } else {
        menu = MakeSystemMenu(WantsShortSystemMenu(state));
        if (!menu) return 0;
        menus[window] = menu;
    }
    // The states a program reads from it are those of the window as it is now.
    UpdateSystemMenu(menu, state);
    return menu;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
    return TrackPopup(menu, flags, POINT{x, y}, owner) ? TRUE : FALSE;
}
