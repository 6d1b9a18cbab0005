// DRAWTRANSPARENTBITMAP: a bitmap laid over a DC with one colour left out, by masks and the standard
// raster operations alone, so that it works on any DC the platform can blit to.
#include "orvctls.h"

namespace {

// A memory DC compatible with the target, with a bitmap selected; puts everything back when done.
class MemoryContext {
public:
    MemoryContext(HDC target, HBITMAP bitmap, bool owns_bitmap)
        : dc_(CreateCompatibleDC(target)), bitmap_(bitmap), owns_(owns_bitmap) {
        old_ = SelectObject(dc_, bitmap_);
    }
    ~MemoryContext() {
        SelectObject(dc_, old_);
        if (owns_) DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    bool owns_; // one of the four working bitmaps, deleted with the context
    HGDIOBJ old_ = 0;
};

} // namespace

void DRAWTRANSPARENTBITMAP(HDC hdc, HBITMAP bitmap, int x, int y, COLORREF transparent) {
    BITMAP info{};
    if (!GetObject(bitmap, sizeof info, &info)) return;

    MemoryContext source(hdc, bitmap, false);
    POINT size{info.bmWidth, info.bmHeight};
    DPtoLP(source.dc(), &size, 1);
    const int w = size.x;
    const int h = size.y;

    // Monochrome masks; the composition and the saved copy in the target's own format.
    MemoryContext inverse_mask(hdc, CreateBitmap(w, h, 1, 1, nullptr), true);
    MemoryContext mask(hdc, CreateBitmap(w, h, 1, 1, nullptr), true);
    MemoryContext composition(hdc, CreateCompatibleBitmap(hdc, w, h), true);
    MemoryContext saved(hdc, CreateCompatibleBitmap(hdc, w, h), true);

    SetMapMode(source.dc(), GetMapMode(hdc));
    BitBlt(saved.dc(), 0, 0, w, h, source.dc(), 0, 0, SRCCOPY);

    // Colour to monochrome: the pixels of the source's background colour become 1, the rest 0.
    const COLORREF old_background = SetBkColor(source.dc(), transparent);
    BitBlt(mask.dc(), 0, 0, w, h, source.dc(), 0, 0, SRCCOPY);
    SetBkColor(source.dc(), old_background);
    BitBlt(inverse_mask.dc(), 0, 0, w, h, mask.dc(), 0, 0, NOTSRCCOPY);

    BitBlt(composition.dc(), 0, 0, w, h, hdc, x, y, SRCCOPY);
    BitBlt(composition.dc(), 0, 0, w, h, mask.dc(), 0, 0, SRCAND);     // black where the picture shows
    BitBlt(source.dc(), 0, 0, w, h, inverse_mask.dc(), 0, 0, SRCAND);  // black where it is transparent
    BitBlt(composition.dc(), 0, 0, w, h, source.dc(), 0, 0, SRCPAINT); // the picture over the target
    BitBlt(hdc, x, y, w, h, composition.dc(), 0, 0, SRCCOPY);

    BitBlt(source.dc(), 0, 0, w, h, saved.dc(), 0, 0, SRCCOPY); // the caller's bitmap as it was
}
