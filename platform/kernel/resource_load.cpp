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

// 1-bit rows as CreateIcon and CreateCursor take them: most significant bit first, each row padded to
// an even number of bytes.
template <typename BitOf> std::vector<BYTE> PackBits(int width, int height, BitOf bit_of) {
    const int row_bytes = ((width + 15) / 16) * 2;
    std::vector<BYTE> bits(static_cast<std::size_t>(row_bytes * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bit_of(static_cast<std::size_t>(y * width + x)))
                bits[static_cast<std::size_t>(y * row_bytes + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    return bits;
}

HICON Create(HINSTANCE owner, const orv::rc::Icon& icon) {
    const std::vector<BYTE> and_bits =
        PackBits(icon.width, icon.height, [&](std::size_t i) { return icon.mask[i] != 0; });
    HICON handle;
    if (icon.cursor) {
        // Cursors are monochrome: light pixels are white, dark ones black.
        const std::vector<BYTE> xor_bits = PackBits(icon.width, icon.height, [&](std::size_t i) {
            const std::uint32_t c = icon.colour[i];
            const unsigned luminance = ((c >> 16) & 0xFF) * 30 + ((c >> 8) & 0xFF) * 59 + (c & 0xFF) * 11;
            return !icon.mask[i] && luminance >= 128 * 100;
        });
        handle = CreateCursor(owner, icon.hot_x, icon.hot_y, icon.width, icon.height, and_bits.data(),
                              xor_bits.data());
    } else {
        handle = CreateIcon(owner, icon.width, icon.height, 1, 32, and_bits.data(), icon.colour.data());
    }
    if (handle) orv::gdi::SetIconName(handle, NameOf(icon.name));
    return handle;
}

// One handle per icon or cursor resource, as Windows shares them; made again if someone destroyed it.
HICON Shared(HINSTANCE owner, const orv::rc::Icon* icon) {
    if (!icon) return 0;
    static std::map<const orv::rc::Icon*, HICON> loaded;
    HICON& handle = loaded[icon];
    if (!handle || !orv::gdi::IconData(handle)) handle = Create(owner, *icon);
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
    return Shared(instance, orv::FindIconResource(instance, name));
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (!name) return 0;
    if (instance == 0) {
        instance = orv::PlatformInstance();
        name = StandardName(name, kStandardCursors);
    }
    return Shared(instance, orv::FindCursorResource(instance, name));
}
