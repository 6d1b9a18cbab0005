// The inspection queries that gather what other parts of USER and GDI know.
#include "user/host/inspection.h"

#include "gdi/surface.h"
#include "user/menus/menu_query.h"
#include "user/window_surface.h"

namespace orv::user {

// Measured from the bitmap itself, so the answer agrees with what is drawn on.
SIZE ScreenSize() {
    const gdi::PixelView screen = gdi::BitmapPixels(ScreenBitmap());
    return SIZE{screen.width, screen.height};
}

// Saves ComposedScreen(), not the ScreenBitmap() that ScreenSize measures.
bool WriteScreenPng(const std::string& path) {
    return gdi::WritePng(ComposedScreen(), path);
}

std::string CursorName(HCURSOR cursor) {
    return gdi::IconName(cursor);
}

bool MenuItemTextMatches(std::string_view item_text, std::string_view wanted) {
    return menu::ItemTextMatches(item_text, wanted);
}

// The optional comes straight from the menu code; test it before using the rectangle to click.
std::optional<RECT> MenuBarItemRect(HWND window, std::string_view text) {
    return menu::BarItemRect(window, text);
}

std::optional<RECT> OpenPopupItemRect(std::string_view text) {
    return menu::OpenPopupItemRect(text);
}

} // namespace orv::user
