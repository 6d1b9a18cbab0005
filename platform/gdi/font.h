// Fonts: a LOGFONT made real as a FreeType face at a pixel size, with Windows' text metrics and a
// cache of rendered glyphs, one per Windows-1252 code, so text is drawn from memory once seen.
//
// Windows face names map to installed faces: the names Windows 3.1 had as raster fonts ("MS Sans
// Serif", "Helv", "System", "Courier", ...) and its TrueType core fonts ("Arial", "Times New Roman",
// "Courier New") to the metric-compatible Liberation faces; other names go to fontconfig as they are.
#pragma once

#include "wingdi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv::gdi {

struct Glyph {
    int advance = 0; // pixels the pen moves
    int left = 0;    // from the pen position to the bitmap's left edge
    int top = 0;     // from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width * height, 0..255
};

class RealizedFont {
public:
    virtual ~RealizedFont() = default;

    const TEXTMETRIC& metrics() const { return metrics_; }
    const std::string& face_name() const { return face_name_; }
    const std::string& file() const { return file_; }
    int face_index() const { return face_index_; } // of the face in its file
    // The size the face is drawn at, in pixels a em: across (which a requested width changes) and
    // down; and whether bold or italic are made from the regular face.
    double em_width() const { return em_width_; }
    double em_height() const { return em_height_; }
    bool synthetic_bold() const { return synthetic_bold_; }
    bool synthetic_italic() const { return synthetic_italic_; }
    bool underline() const { return underline_; }
    bool strike_out() const { return strike_out_; }
    int underline_offset() const { return underline_offset_; } // below the baseline
    int underline_thickness() const { return underline_thickness_; }
    int strike_out_offset() const { return strike_out_offset_; } // above the baseline

    // The glyph of a Windows-1252 character, rendered on first use and kept.
    const Glyph& glyph(unsigned char c) {
        std::unique_ptr<Glyph>& slot = cache_[c];
        if (!slot) slot = render(c);
        return *slot;
    }
    // How far the pen moves past a character: measured without rendering it, so that the metrics of
    // a large font cost no glyph bitmaps.
    int advance(unsigned char c) {
        if (cache_[c]) return cache_[c]->advance;
        if (advances_[c] < 0) advances_[c] = measure(c);
        return advances_[c];
    }

    int rendered_glyphs() const {
        return static_cast<int>(
            std::count_if(cache_.begin(), cache_.end(), [](const auto& g) { return g != nullptr; }));
    }

protected:
    virtual std::unique_ptr<Glyph> render(unsigned char c) = 0;
    virtual int measure(unsigned char c) = 0;
    void forget_glyphs() {
        for (auto& g : cache_)
            g.reset();
        advances_.fill(-1);
    }

    TEXTMETRIC metrics_{};
    std::string face_name_;
    std::string file_;
    int face_index_ = 0;
    double em_width_ = 0;
    double em_height_ = 0;
    bool synthetic_bold_ = false;
    bool synthetic_italic_ = false;
    bool underline_ = false;
    bool strike_out_ = false;
    int underline_offset_ = 1;
    int underline_thickness_ = 1;
    int strike_out_offset_ = 3;

private:
    std::array<std::unique_ptr<Glyph>, 256> cache_;
    std::array<int, 256> advances_ = MakeUnknownAdvances();

    static std::array<int, 256> MakeUnknownAdvances() {
        std::array<int, 256> a;
        a.fill(-1);
        return a;
    }
};

// The font for a LOGFONT whose lfHeight is already in device pixels. Fonts are shared: equal requests
// give the same object. A face that cannot be found falls back to Liberation Sans; null only when no
// face at all can be loaded.
std::shared_ptr<RealizedFont> RealizeFont(const LOGFONT& font);

// The installed family a Windows face name maps to, as fontconfig resolves it ("Liberation Sans").
std::string ResolvedFamily(const std::string& face, bool bold = false, bool italic = false);

// A scalable family installed, as fontconfig names it (in Windows-1252).
struct InstalledFamily {
    std::string name;
    bool fixed_pitch = false; // every face of it is monospaced
};
// Sorted by name, each once.
const std::vector<InstalledFamily>& InstalledFamilies();

// Unicode of a Windows-1252 code.
char32_t UnicodeOf1252(unsigned char c);

} // namespace orv::gdi
