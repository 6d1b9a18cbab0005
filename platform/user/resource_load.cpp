// Loading resources as GDI objects: LoadBitmap, LoadIcon, LoadCursor.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "wingdi.h"
#include "winmodule.h"

namespace {

// The standard cursors and icons are the platform module's resources under these names.
struct Standard {
    WORD number;
    const char* name;
};
constexpr Standard kStandardCursors[] = {
    {32512, "IDC_ARROW"},    {32513, "IDC_IBEAM"},  {32514, "IDC_WAIT"},   {32515, "IDC_CROSS"},
    {32516, "IDC_UPARROW"},  {32640, "IDC_SIZE"},   {32641, "IDC_ICON"},   {32642, "IDC_SIZENWSE"},
    {32643, "IDC_SIZENESW"}, {32644, "IDC_SIZEWE"}, {32645, "IDC_SIZENS"},
};
constexpr Standard kStandardIcons[] = {
    {32512, "IDI_APPLICATION"}, {32513, "IDI_HAND"},     {32514, "IDI_QUESTION"},
    {32515, "IDI_EXCLAMATION"}, {32516, "IDI_ASTERISK"},
};

// Instance 0 asks for a standard one: a number becomes its name in the platform's module.
LPCSTR StandardName(LPCSTR name, std::span<const Standard> table) {
    if (!IS_INTRESOURCE(name)) return name;
    const auto number = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    for (const Standard& s : table)
        if (s.number == number) return s.name;
    return name;
}

std::string NameOf(const orv::rc::Name& name) {
    return name.text ? std::string(name.text) : "#" + std::to_string(name.number);
}

HICON Create(const orv::rc::Icon& icon) {
    orv::gdi::IconInfo info;
    info.width = icon.width;
    info.height = icon.height;
    info.is_cursor = icon.cursor;
    info.hot_spot = POINT{icon.hot_x, icon.hot_y};
    info.and_mask.assign(icon.mask.begin(), icon.mask.end());
    info.xor_image.assign(icon.colour.begin(), icon.colour.end());
    info.name = NameOf(icon.name);
    return orv::gdi::CreateIconFromInfo(std::move(info));
}

// One handle per icon or cursor resource, as Windows shares them; made again if someone destroyed it.
HICON Shared(const orv::rc::Icon* icon) {
    if (!icon) return 0;
    static std::map<const orv::rc::Icon*, HICON> loaded;
    HICON& handle = loaded[icon];
    if (!handle || !orv::gdi::IconData(handle)) handle = Create(*icon);
    return handle;
}

} // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const orv::rc::Bitmap* bitmap = orv::FindBitmapResource(instance, name);
    if (!bitmap) return 0;
    return CreateBitmap(bitmap->width, bitmap->height, 1, 32, bitmap->pixels.data());
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (!name) return 0;
    if (instance == 0) {
        instance = orv::PlatformInstance();
        name = StandardName(name, kStandardIcons);
    }
    return Shared(orv::FindIconResource(instance, name));
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (!name) return 0;
    if (instance == 0) {
        instance = orv::PlatformInstance();
        name = StandardName(name, kStandardCursors);
    }
    return Shared(orv::FindCursorResource(instance, name));
}
