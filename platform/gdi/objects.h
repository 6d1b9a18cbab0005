// The GDI objects behind HGDIOBJ handles: pens, brushes, fonts, bitmaps, regions, icons and cursors,
// all in one handle table so that a handle of one kind is never mistaken for another.
#pragma once

#include "gdi/bitmap.h"
#include "gdi/region.h"
#include "gdi/surface.h"
#include "wingdi.h"

#include <array>
#include <memory>
#include <variant>

namespace orv::gdi {

struct PenObject {
    LOGPEN log;
};

struct BrushObject {
    LOGBRUSH log;
    // BS_PATTERN and BS_HATCHED: the 8 x 8 pixels, rows from the top. A monochrome pattern takes the
    // DC's text colour for black and background colour for white when drawn on colour, as in Windows.
    std::array<Px, 64> pattern{};
    bool pattern_monochrome = false;
};

class RealizedFont;

struct FontObject {
    LOGFONT log;
    // The face last made for this font and the device height it was made for, so drawing text does
    // not look the font up again.
    std::shared_ptr<RealizedFont> realized = nullptr;
    int realized_height = 0;
};

struct RegionObject {
    Region region;
};

struct IconObject {
    IconInfo info;
};

using ObjectValue = std::variant<PenObject, BrushObject, FontObject, Bitmap, RegionObject, IconObject>;

struct GdiObject {
    ObjectValue value;
    bool stock = false; // never deleted
    int selections = 0; // DCs that have it selected now; such an object is not deleted
};

GdiObject* FindObject(HGDIOBJ handle);
HGDIOBJ AddObject(ObjectValue value);
bool RemoveObject(HGDIOBJ handle);
// How much of the object table is still free, in percent (what the system's GDI resources are here).
int FreeObjectPercent();

template <typename T> T* FindAs(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    return object ? std::get_if<T>(&object->value) : nullptr;
}

// The 1 x 1 monochrome bitmap every new memory DC starts with.
HBITMAP StockBitmap();

} // namespace orv::gdi
