#include "gdi/font.h"

#include "kernel/code_page.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace orv::gdi {

char32_t UnicodeOf1252(unsigned char c) {
    // 0x80-0x9F are the printable additions of Windows-1252; the rest is Latin-1.
    static constexpr char16_t k80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (c >= 0x80 && c <= 0x9F) return k80[c - 0x80];
    return c;
}

namespace {

// Windows faces and what stands in for them. The raster ones were bitmap fonts in Windows 3.1 with
// cells taller than their TrueType namesakes; they keep those cells here (see RasterCell).
struct Substitute {
    const char* name;
    const char* family;
    bool raster;
};

constexpr Substitute kSubstitutes[] = {
    {"System", "Liberation Sans", true},
    {"MS Sans Serif", "Liberation Sans", true},
    {"Helv", "Liberation Sans", true},
    {"MS Shell Dlg", "Liberation Sans", true},
    {"Arial", "Liberation Sans", false},
    {"Helvetica", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Tms Rmn", "Liberation Serif", true},
    {"MS Serif", "Liberation Serif", true},
    {"Times", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
    {"Courier", "Liberation Mono", true},
    {"Terminal", "Liberation Mono", true},
    {"Fixedsys", "Liberation Mono", true},
};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const Substitute* FindSubstitute(std::string_view face) {
    for (const Substitute& s : kSubstitutes)
        if (SameName(face, s.name)) return &s;
    return nullptr;
}

// The cell heights of the Windows 3.1 raster faces at 96 dpi, by character height: 8, 10, 12, 14,
// 18 and 24 point. Sizes between scale like their neighbours.
constexpr std::pair<int, int> kRasterCells[] = {{11, 13}, {13, 16}, {16, 20}, {19, 24}, {24, 29}, {32, 37}};

int RasterCell(int char_height) {
    for (auto [ch, cell] : kRasterCells)
        if (ch == char_height) return cell;
    return static_cast<int>(std::lround(char_height * 1.2));
}

int RasterCharHeight(int cell) {
    for (auto [ch, c] : kRasterCells)
        if (c == cell) return ch;
    return static_cast<int>(std::lround(cell / 1.2));
}

std::string AliasConfig() {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>";
    for (const Substitute& s : kSubstitutes)
        xml += std::string("<alias binding=\"same\"><family>") + s.name + "</family><prefer><family>" +
               s.family + "</family></prefer></alias>";
    return xml + "</fontconfig>";
}

struct Match {
    std::string file;
    int index = 0;
    std::string family;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

class FontLibrary {
public:
    static FontLibrary& Get() {
        // Never destroyed: faces held by static objects (the font cache, fonts selected in DCs at
        // exit) are released after every destructor of this file could run, and need the library.
        static FontLibrary* library = new FontLibrary;
        return *library;
    }

    FT_Library freetype() const { return freetype_; }

    // The scalable families fontconfig knows, listed once: a list of every face would take as long
    // again on each font dialog.
    const std::vector<InstalledFamily>& families() {
        if (!families_ && config_) families_ = ListFamilies();
        static const std::vector<InstalledFamily> none;
        return families_ ? *families_ : none;
    }

    std::optional<Match> match(const std::string& family, bool bold, bool italic) {
        if (!config_) return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(config_, pattern, &result);
        FcPatternDestroy(pattern);
        if (!found) return std::nullopt;
        Match m;
        FcChar8* text = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch)
            m.file = reinterpret_cast<char*>(text);
        if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch)
            m.family = reinterpret_cast<char*>(text);
        FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
        FcPatternGetInteger(found, FC_WEIGHT, 0, &m.weight);
        FcPatternGetInteger(found, FC_SLANT, 0, &m.slant);
        FcPatternDestroy(found);
        if (m.file.empty()) return std::nullopt;
        return m;
    }

private:
    FontLibrary() {
        FT_Init_FreeType(&freetype_);
        config_ = FcInitLoadConfigAndFonts();
        // fontconfig knows Arial and the other TrueType names, but not the raster faces of Windows;
        // our aliases bind them like the face itself ("same"), so they outrank generic fallbacks.
        if (config_) {
            const std::string xml = AliasConfig();
            FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
            // Ours becomes fontconfig's current configuration, so FcFini at exit frees it along with
            // the caches fontconfig keeps behind it (languages, program name).
            FcConfigSetCurrent(config_);
            FcConfigDestroy(config_); // the current configuration keeps its own reference
            std::atexit([] { FcFini(); });
        }
    }

    // Each family by its first name, in Windows-1252; a name that the code page cannot spell could
    // not be asked for again through a LOGFONT, so it is left out.
    std::vector<InstalledFamily> ListFamilies() const {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr);
        FcFontSet* set = FcFontList(config_, pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        std::map<std::string, bool> fixed; // by name: every face of the family is monospaced
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
            const std::string utf8 = reinterpret_cast<const char*>(family);
            const std::string name = text::Utf8ToCp1252(utf8);
            if (name.empty() || name.size() >= LF_FACESIZE || text::Cp1252ToUtf8(name) != utf8) continue;
            int spacing = FC_PROPORTIONAL;
            FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing);
            const bool mono = spacing >= FC_MONO;
            const auto [it, added] = fixed.emplace(name, mono);
            if (!added) it->second = it->second && mono;
        }
        if (set) FcFontSetDestroy(set);
        std::vector<InstalledFamily> families;
        for (const auto& [name, mono] : fixed)
            families.push_back(InstalledFamily{name, mono});
        return families;
    }

    FT_Library freetype_ = nullptr;
    FcConfig* config_ = nullptr;
    std::optional<std::vector<InstalledFamily>> families_;
};

// Where the request goes: the family to ask for and the family it must come back as.
struct Request {
    std::string ask;
    std::string expect; // empty when any answer will do
    bool raster = false;
};

Request RequestOf(const LOGFONT& lf) {
    const std::string face = lf.lfFaceName;
    if (const Substitute* s = FindSubstitute(face)) return Request{s->name, s->family, s->raster};
    if (!face.empty()) return Request{text::Cp1252ToUtf8(face), "", false}; // fontconfig speaks UTF-8
    // No face: the family bits choose.
    const int family = lf.lfPitchAndFamily & 0xF0;
    if (family == FF_ROMAN) return Request{"Liberation Serif", "Liberation Serif", false};
    if (family == FF_MODERN || (lf.lfPitchAndFamily & 0x3) == FIXED_PITCH)
        return Request{"Liberation Mono", "Liberation Mono", false};
    return Request{"Liberation Sans", "Liberation Sans", false};
}

Match Resolve(const LOGFONT& lf, bool bold, bool italic) {
    FontLibrary& lib = FontLibrary::Get();
    const Request request = RequestOf(lf);
    std::optional<Match> m = lib.match(request.ask, bold, italic);
    // Check what came back: a substitute that fontconfig did not honour is asked for by its own name.
    if (!request.expect.empty() && (!m || m->family != request.expect))
        m = lib.match(request.expect, bold, italic);
    if (!m) m = lib.match("Liberation Sans", bold, italic);
    return m.value_or(Match{});
}

class FreeTypeFont final : public RealizedFont {
public:
    FreeTypeFont(const LOGFONT& lf, const Match& m, bool raster, FT_Face face) : face_(face) {
        const bool bold = lf.lfWeight >= FW_SEMIBOLD;
        embolden_ = bold && m.weight < FC_WEIGHT_DEMIBOLD;
        oblique_ = lf.lfItalic && m.slant == FC_SLANT_ROMAN;
        file_ = m.file;
        face_index_ = m.index;
        synthetic_bold_ = embolden_;
        synthetic_italic_ = oblique_;
        face_name_ = lf.lfFaceName[0] ? std::string(lf.lfFaceName) : m.family;
        underline_ = lf.lfUnderline != 0;
        strike_out_ = lf.lfStrikeOut != 0;

        const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
        const double upem = face->units_per_EM ? face->units_per_EM : 2048;
        const double win_ascent = os2 ? os2->usWinAscent : face->ascender;
        const double win_descent = os2 ? os2->usWinDescent : -face->descender;

        // lfHeight < 0 asks for a character height (the em), > 0 for a cell height (ascent + descent).
        int height = lf.lfHeight == 0 ? -13 : lf.lfHeight;
        double ppem;
        int cell = 0;
        if (height < 0) {
            ppem = -height;
            if (raster) cell = RasterCell(-height);
        } else if (raster) {
            cell = height;
            ppem = RasterCharHeight(height);
        } else {
            ppem = height * upem / (win_ascent + win_descent);
        }
        ppem = std::max(ppem, 1.0);
        const double scale = ppem / upem;
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72);
        em_width_ = em_height_ = std::lround(ppem * 64) / 64.0;

        TEXTMETRIC& tm = metrics_;
        tm.tmDescent = static_cast<int>(std::lround(win_descent * scale));
        if (raster) {
            tm.tmHeight = cell;
            tm.tmAscent = cell - tm.tmDescent;
            tm.tmInternalLeading = cell - static_cast<int>(std::lround(ppem));
            tm.tmExternalLeading = 0;
        } else {
            tm.tmAscent = static_cast<int>(std::lround(win_ascent * scale));
            tm.tmHeight = tm.tmAscent + tm.tmDescent;
            tm.tmInternalLeading = tm.tmHeight - static_cast<int>(std::lround(ppem));
            // What the face asks for between lines beyond its Windows ascent and descent.
            double gap = 0;
            if (hhea)
                gap = hhea->Line_Gap - ((win_ascent + win_descent) - (hhea->Ascender - hhea->Descender));
            tm.tmExternalLeading = std::max(0, static_cast<int>(std::lround(gap * scale)));
        }
        // Windows gives the TrueType average width from the face's own figure; for its raster fonts
        // the average is the width of "x".
        if (raster || !os2)
            tm.tmAveCharWidth = advance('x');
        else
            tm.tmAveCharWidth =
                static_cast<int>(std::lround(os2->xAvgCharWidth * scale)) + (embolden_ ? 1 : 0);
        if (lf.lfWidth > 0 && tm.tmAveCharWidth > 0 && lf.lfWidth != tm.tmAveCharWidth) {
            // A requested width scales the face horizontally.
            const double x_ppem = ppem * lf.lfWidth / tm.tmAveCharWidth;
            FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(x_ppem * 64)),
                             static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72);
            em_width_ = std::lround(x_ppem * 64) / 64.0;
            forget_glyphs();
            tm.tmAveCharWidth = lf.lfWidth;
        }
        tm.tmMaxCharWidth =
            hhea ? static_cast<int>(std::lround(hhea->advance_Width_Max * scale)) : tm.tmAveCharWidth;
        for (int c = 0x20; c < 0x100; ++c)
            tm.tmMaxCharWidth = std::max(tm.tmMaxCharWidth, advance(static_cast<unsigned char>(c)));
        tm.tmWeight = bold ? FW_BOLD : FW_NORMAL;
        if (lf.lfWeight > 0) tm.tmWeight = lf.lfWeight;
        tm.tmItalic = lf.lfItalic ? 1 : 0;
        tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
        tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
        tm.tmFirstChar = 0x20;
        tm.tmLastChar = 0xFF;
        tm.tmDefaultChar = 0x80;
        tm.tmBreakChar = 0x20;
        const bool fixed = FT_IS_FIXED_WIDTH(face);
        BYTE family = FF_SWISS;
        if (m.family.find("Serif") != std::string::npos) family = FF_ROMAN;
        if (fixed) family = FF_MODERN;
        tm.tmPitchAndFamily = static_cast<BYTE>(family | (fixed ? 0 : TMPF_FIXED_PITCH) |
                                                (raster ? 0 : TMPF_TRUETYPE | TMPF_VECTOR));
        tm.tmCharSet = ANSI_CHARSET;
        tm.tmOverhang = 0;
        tm.tmDigitizedAspectX = 96;
        tm.tmDigitizedAspectY = 96;

        underline_offset_ = std::max(1, static_cast<int>(std::lround(-face->underline_position * scale)));
        underline_thickness_ = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
        strike_out_offset_ =
            os2 ? static_cast<int>(std::lround(os2->yStrikeoutPosition * scale)) : tm.tmAscent / 3;
    }

    ~FreeTypeFont() override { FT_Done_Face(face_); }

private:
    // The outline of a character loaded into the face's slot, slanted and emboldened as the font is;
    // nothing when the face has none.
    FT_GlyphSlot load(unsigned char c) {
        const FT_UInt index = FT_Get_Char_Index(face_, UnicodeOf1252(c));
        if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return nullptr;
        FT_GlyphSlot slot = face_->glyph;
        if (oblique_) FT_GlyphSlot_Oblique(slot);
        if (embolden_) FT_GlyphSlot_Embolden(slot);
        return slot;
    }

    int measure(unsigned char c) override {
        const FT_GlyphSlot slot = load(c);
        return slot ? static_cast<int>((slot->advance.x + 32) >> 6) : 0;
    }

    std::unique_ptr<Glyph> render(unsigned char c) override {
        auto g = std::make_unique<Glyph>();
        const FT_GlyphSlot slot = load(c);
        if (!slot) return g;
        g->advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
        const FT_Bitmap& bm = slot->bitmap;
        g->left = slot->bitmap_left;
        g->top = slot->bitmap_top;
        g->width = static_cast<int>(bm.width);
        g->height = static_cast<int>(bm.rows);
        g->coverage.resize(static_cast<std::size_t>(g->width) * g->height);
        for (int y = 0; y < g->height; ++y) {
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < g->width; ++x) {
                std::uint8_t a = row[x];
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO) a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                g->coverage[static_cast<std::size_t>(y * g->width + x)] = a;
            }
        }
        return g;
    }

    FT_Face face_;
    bool embolden_ = false;
    bool oblique_ = false;
};

std::string KeyOf(const LOGFONT& lf) {
    std::string face = lf.lfFaceName;
    for (char& c : face)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return face + '#' + std::to_string(lf.lfHeight) + '#' + std::to_string(lf.lfWidth) + '#' +
           std::to_string(lf.lfWeight) + '#' + std::to_string(lf.lfItalic != 0) +
           std::to_string(lf.lfUnderline != 0) + std::to_string(lf.lfStrikeOut != 0) + '#' +
           std::to_string(lf.lfPitchAndFamily);
}

} // namespace

const std::vector<InstalledFamily>& InstalledFamilies() {
    return FontLibrary::Get().families();
}

std::string ResolvedFamily(const std::string& face, bool bold, bool italic) {
    LOGFONT lf{};
    std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return Resolve(lf, bold, italic).family;
}

std::shared_ptr<RealizedFont> RealizeFont(const LOGFONT& lf) {
    // Requests are cached by the LOGFONT itself, so fontconfig is asked once per distinct font.
    static std::map<std::string, std::shared_ptr<RealizedFont>> cache;
    const std::string key = KeyOf(lf);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    const Match m = Resolve(lf, bold, lf.lfItalic != 0);
    const bool raster = RequestOf(lf).raster;
    FT_Face face = nullptr;
    if (m.file.empty() || FT_New_Face(FontLibrary::Get().freetype(), m.file.c_str(), m.index, &face) != 0)
        return nullptr;
    auto font = std::make_shared<FreeTypeFont>(lf, m, raster, face);
    cache.emplace(key, font);
    return font;
}

} // namespace orv::gdi
