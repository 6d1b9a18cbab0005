// Device: what a DC draws on. The DC keeps all state and does the drawing arithmetic; a device only
// says where raster output goes and what it is capable of, so a printer's DC can reuse every part of
// the DC and add what a printer keeps besides pixels (text as text) by overriding the hooks.
#pragma once

#include "gdi/bitmap.h"
#include "wintypes.h"

#include <array>
#include <optional>
#include <string_view>

namespace orv::gdi {

class DeviceContext;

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

    // Called with every string the DC draws, at its device position, before it is rasterised.
    virtual void text_drawn(const DeviceContext&, POINT /*device_origin*/, std::string_view /*text*/) {}
};

// Draws on a fixed bitmap (the screen, for window DCs).
class BitmapDevice final : public Device {
public:
    explicit BitmapDevice(HBITMAP target) : target_(target) {}
    Bitmap* surface(const DeviceContext& dc) override;

private:
    HBITMAP target_;
};

// Draws on whichever bitmap is selected into the DC.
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
