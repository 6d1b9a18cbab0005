// Device: what a DC draws on. The DC keeps all state and does the drawing arithmetic; a device only
// says where raster output goes and what it is capable of, so a printer's DC can reuse every part of
// the DC and add what a printer keeps besides pixels (text as text, lines as lines, documents and
// pages) by overriding the hooks.
#pragma once

#include "gdi/bitmap.h"
#include "wintypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orv::gdi {

class DeviceContext;
class RealizedFont;

// The SP_ results of the document calls (winprint.h has them for programs).
inline constexpr int kSpError = -1;

class Device {
public:
    virtual ~Device() = default;

    // The bitmap raster output goes to; null when there is none (drawing then does nothing).
    virtual Bitmap* surface(const DeviceContext& dc) = 0;
    // GetDeviceCaps for this device; the default answers as a 96-dpi raster display over surface().
    virtual int caps(const DeviceContext& dc, int index);
    // True for memory DCs, whose surface is the bitmap selected into them.
    virtual bool memory() const { return false; }
    // The font a new DC of this device starts with; 0 means the system font. A printer gives the
    // font of its own resolution here.
    virtual HFONT default_font() { return 0; }

    // Called with every run of text the DC draws, before it is rasterised and also when there is no
    // surface: the top-left of the run's cell in surface coordinates, the characters, the font at the
    // device's size, and ExtTextOut's advances in surface pixels (null: the font's own widths plus
    // the DC's character extra).
    virtual void text_drawn(DeviceContext&, RealizedFont& /*font*/, POINT /*at*/, std::string_view /*text*/,
                            const int* /*advances*/) {}
    // Called with every straight line the DC's pen draws (lines, polylines, the edges of shapes), in
    // surface coordinates, before it is rasterised and also when there is no surface.
    virtual void line_drawn(DeviceContext&, POINT /*from*/, POINT /*to*/) {}

    // Documents, which only printers have: StartDoc, the end of a page (the NEWFRAME escape), EndDoc
    // and AbortDoc. Each answers a positive number when it worked, else an SP_ error; a device
    // without documents answers kSpError to all of them.
    virtual int start_doc(DeviceContext&, const std::string& /*name*/, const std::string& /*output*/) {
        return kSpError;
    }
    virtual int end_page(DeviceContext&) { return kSpError; }
    virtual int end_doc(DeviceContext&) { return kSpError; }
    virtual int abort_doc(DeviceContext&) { return kSpError; }
};

// Draws on a fixed bitmap (the screen, for window DCs).
class BitmapDevice final : public Device {
public:
    explicit BitmapDevice(HBITMAP target) : target_(target) {}
    Bitmap* surface(const DeviceContext& dc) override;

private:
    HBITMAP target_;
};

// Draws on whichever bitmap is selected into the DC. Its capabilities are those of the device it was
// made compatible with, as in Windows, whatever bitmap is selected; made compatible with no DC, it
// answers for the screen.
class MemoryDevice final : public Device {
public:
    static constexpr int kCapsCount = 128; // GetDeviceCaps indexes are below this

    MemoryDevice() = default;
    explicit MemoryDevice(const std::array<int, kCapsCount>& reference_caps) : reference_(reference_caps) {}

    Bitmap* surface(const DeviceContext& dc) override;
    int caps(const DeviceContext& dc, int index) override;
    bool memory() const override { return true; }

private:
    std::optional<std::array<int, kCapsCount>> reference_;
};

} // namespace orv::gdi
