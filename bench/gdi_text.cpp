// A 1024 x 768 screen of 8-point text (60 lines of 120 characters, glyphs cached) drawn with TextOut,
// against the same glyphs rendered once by FreeType and blended straight into a buffer.
// bench-libs: orv_gdi Freetype::Freetype
#include "gdi/font.h"
#include "windows.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Times drawing one screen of text in two ways that share the text from ScreenText and the face
// and size of the font. The first goes through a memory DC; the second renders the characters into
// a table of Cached glyphs, then places them by pen and baseline and mixes them in with Blend.
// Both do their glyph rendering before the timed loop, so the loops measure drawing alone.
constexpr int kWidth = 1024, kHeight = 768, kLines = 60, kColumns = 120, kLineStep = 12;

// Line i starts at character i of the sentence and wraps round at its end, so neighbouring lines
// differ. Every line has exactly kColumns characters, the count TextOut is given without looking
// at the string's length.
std::vector<std::string> ScreenText() {
    const std::string words =
        "Orvane Contalo keeps names, phone numbers, types and notes; dial, find, print. ";
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) {
        std::string line;
        for (int k = i; static_cast<int>(line.size()) < kColumns; ++k)
            line += words[static_cast<std::size_t>(k) % words.size()];
        lines.push_back(line);
    }
    return lines;
}

HFONT DialogFont() {
    // A negative height asks for the em size, not the cell height: 8 points at 96 dots per inch
    // are 10.67, rounded to 11.
    return CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
}

void BM_TextOutScreen(benchmark::State& state) {
    const auto lines = ScreenText();
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bm = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    HGDIOBJ old_bm = SelectObject(dc, bm);
    HFONT font = DialogFont();
    HGDIOBJ old_font = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // An untimed first pass, so that the glyphs are already cached when timing starts.
    for (int i = 0; i < kLines; ++i)
        TextOut(dc, 0, i * kLineStep, lines[static_cast<std::size_t>(i)].data(), kColumns);
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i)
            TextOut(dc, 0, i * kLineStep, lines[static_cast<std::size_t>(i)].data(), kColumns);
        benchmark::ClobberMemory();
    }
    SelectObject(dc, old_font);
    SelectObject(dc, old_bm);
    DeleteObject(font);
    DeleteObject(bm);
    DeleteDC(dc);
}
BENCHMARK(BM_TextOutScreen);

// Coverage holds width * height bytes, row after row with no padding. A default entry has no
// pixels and no advance, so characters below 32 draw nothing.
struct Cached {
    int advance = 0, left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

// Mixes f over d with weight a of 255. Red and blue share one word, as a product of at most 255 *
// 255 = 65025 fits its 16 bits; green goes alone. Adding 128 and the high byte before the shift
// divides by 255 with rounding: black over white at a = 128 gives 255 * 127 = 32385, then (32385 +
// 128 + 126) >> 8 = 127.
inline std::uint32_t Blend(std::uint32_t d, std::uint32_t f, unsigned a) {
    const unsigned na = 255 - a;
    unsigned rb = (f & 0xFF00FF) * a + (d & 0xFF00FF) * na;
    unsigned g = (f & 0x00FF00) * a + (d & 0x00FF00) * na;
    rb = ((rb + 0x800080 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    g = ((g + 0x008000 + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
    return rb | g;
}

// The same face at the same size, rendered once per character by FreeType, blended with no clipping
// beyond the buffer's edges.
void BM_FreeTypeDirectScreen(benchmark::State& state) {
    const auto lines = ScreenText();
    LOGFONT lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "MS Sans Serif");
    const std::string file = orv::gdi::RealizeFont(lf)->file();
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, file.c_str(), 0, &face);
    // Sizes are in 64ths of a point, and at 72 dots per inch a point is a pixel, so this matches
    // lfHeight -11.
    FT_Set_Char_Size(face, 0, 11 * 64, 72, 72);
    std::array<Cached, 256> glyphs;
    for (int c = 32; c < 256; ++c) {
        FT_Load_Char(face, orv::gdi::UnicodeOf1252(static_cast<unsigned char>(c)),
                     FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL);
        const FT_GlyphSlot slot = face->glyph;
        Cached& g = glyphs[static_cast<std::size_t>(c)];
        // Rounds 64ths to whole pixels: 416 (6.5) becomes 448 >> 6 = 7.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        // Rows in the slot lie pitch bytes apart, which can exceed the width. They are copied out
        // because the next load reuses the slot.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
    }
    const int ascent = 11;
    // Never cleared between passes; the branches depend on coverage and position, not on the
    // pixels beneath, so the work stays the same.
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(kWidth) * kHeight, 0xFFFFFF);
    // The text colour is a value known only at run time, as a DC's is.
    volatile std::uint32_t text_colour = 0;
    const std::uint32_t colour = text_colour;
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            int pen = 0;
            const int baseline = i * kLineStep + ascent;
            for (unsigned char c : lines[static_cast<std::size_t>(i)]) {
                const Cached& g = glyphs[c];
                for (int y = 0; y < g.height; ++y) {
                    const int sy = baseline - g.top + y;
                    if (sy < 0 || sy >= kHeight) continue;
                    std::uint32_t* row = screen.data() + static_cast<std::ptrdiff_t>(sy) * kWidth;
                    for (int x = 0; x < g.width; ++x) {
                        const int sx = pen + g.left + x;
                        const unsigned a = g.coverage[static_cast<std::size_t>(y * g.width + x)];
                        if (a == 0 || sx < 0 || sx >= kWidth) continue;
                        row[sx] = a == 255 ? colour : Blend(row[sx], colour, a);
                    }
                }
                pen += g.advance;
            }
        }
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeDirectScreen);

} // namespace
