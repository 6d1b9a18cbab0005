// DeviceContext: the state a DC carries, kept as one value (DcState) so SaveDC and RestoreDC copy it
// whole, plus what is not the application's to save: the device, the window origin and the visible
// region that the window manager sets.
#pragma once

#include "gdi/device.h"
#include "gdi/objects.h"
#include "gdi/region.h"
#include "wingdi.h"
#include "winprint.h"

#include <memory>
#include <optional>
#include <vector>

namespace orv::gdi {

struct DcState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0; // memory DCs only
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretch_mode = BLACKONWHITE;
    int poly_fill_mode = ALTERNATE;
    UINT text_align = TA_LEFT | TA_TOP;
    int char_extra = 0; // pixels added after each character
    int map_mode = MM_TEXT;
    POINT window_org{0, 0};
    POINT viewport_org{0, 0};
    SIZE window_ext{1, 1};
    SIZE viewport_ext{1, 1};
    POINT position{0, 0};       // current position, logical
    POINT brush_org{0, 0};      // device units from the DC's origin
    std::optional<Region> clip; // the application's clip, device units from the DC's origin
};

class DeviceContext {
public:
    explicit DeviceContext(std::unique_ptr<Device> device);

    DcState state;
    std::vector<DcState> saved;
    std::unique_ptr<Device> device;
    POINT origin{0, 0};            // where logical (0, 0) of MM_TEXT lands on the surface
    std::optional<Region> visible; // surface coordinates; none means the whole surface
    HDC handle = 0;                // the DC's own handle, for the abort procedure
    ABORTPROC abort_proc = nullptr;
    bool in_document_call = false; // a document call is running (its abort procedure may be too)
    bool delete_pending = false;   // DeleteDC came meanwhile; the DC goes when that call returns

    Bitmap* surface() const { return device->surface(*this); }

    // Logical to surface coordinates and back (surface = device units + origin).
    POINT to_surface(POINT logical) const;
    RECT to_surface(const RECT& logical) const; // ordered so that left <= right, top <= bottom
    POINT to_logical(POINT surface_point) const;
    int to_surface_width(int logical) const;  // a length along x, for pen widths
    int to_surface_height(int logical) const; // a length along y, for font heights

    // Where drawing may go, in surface coordinates: surface ∩ visible ∩ clip. Cached.
    const Region& clip_region();
    void clip_changed() { clip_valid_ = false; }

    // Surface point of the pattern's (0, 0): the DC's origin plus the brush origin.
    POINT pattern_origin() const { return POINT{origin.x + state.brush_org.x, origin.y + state.brush_org.y}; }

private:
    Region clip_cache_;
    bool clip_valid_ = false;
    int cached_width_ = -1, cached_height_ = -1;
};

// a * b / c rounded to the nearest, as the mapping arithmetic of the API rounds.
int MulDivRound(long long a, long long b, long long c);

DeviceContext* FindDC(HDC hdc);
HDC AddDC(std::unique_ptr<DeviceContext> dc);

// The objects a new DC starts with: the stock pen, brush and bitmap, and the device's font.
void SelectDefaults(DcState& state, Device& device);

} // namespace orv::gdi
