// Fonts and text: face substitution, metrics as Windows defines them, extents, DrawText layouts.
#include "canvas.h"

#include "gdi/dc.h"
#include "gdi/font.h"
#include "gdi/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// A negative height asks CreateFont for a character (em) height and a positive one for a whole
// cell height; the tests below use both. The caller owns the returned handle and usually hands it
// to Selected, which deletes it.
HFONT MakeFont(int height, int weight, const char* face) {
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

// Puts a font into a canvas of its own for the length of a scope. The canvas member is built
// before the constructor body runs, so its DC exists when the font is selected. The destructor
// must select the old font back before deleting this one, because DeleteObject refuses an object
// that is still selected.
struct Selected {
    Canvas canvas{400, 200};
    HFONT font;
    HGDIOBJ old;
    explicit Selected(HFONT f) : font(f) { old = SelectObject(canvas.dc, f); }
    ~Selected() {
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    }
    TEXTMETRIC metrics() const {
        TEXTMETRIC tm{};
        GetTextMetrics(canvas.dc, &tm);
        return tm;
    }
    // The extent packs the width in its low word and the height in its high word. The length comes
    // from strlen, so the text ends at its first zero byte.
    int width(const char* text) const {
        return LOWORD(GetTextExtent(canvas.dc, text, static_cast<int>(std::strlen(text))));
    }
};

struct FaceCase {
    const char* face;
    const char* family;
};

const FaceCase kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},
};

TEST(Fonts, WindowsFacesMapToTheLiberationFaces) {
    for (const FaceCase& c : kFaces)
        EXPECT_EQ(orv::gdi::ResolvedFamily(c.face), c.family) << c.face;
    EXPECT_EQ(orv::gdi::ResolvedFamily("times new roman", true), "Liberation Serif"); // names are case-blind
}

// The TrueType faces' metrics follow from the face's own tables at the requested em: ascent and
// descent are usWinAscent and usWinDescent scaled, internal leading is the cell less the em, the
// average width is xAvgCharWidth scaled.
TEST(Fonts, TrueTypeMetricsMatchTheFaceTables) {
    // The negative heights fix the em and let the cell follow from it; the one positive height
    // fixes the cell, so its em has to be worked out below.
    struct Case {
        const char* face;
        int height;
        int weight;
    };
    const Case cases[] = {{"Arial", -12, FW_NORMAL},
                          {"Arial", -13, FW_SEMIBOLD},
                          {"Times New Roman", -14, FW_BOLD},
                          {"Courier New", -12, FW_NORMAL},
                          {"Arial", 20, FW_NORMAL}};
    // FreeType is opened here a second time, apart from the code under test, so that the expected
    // numbers come straight from the font file.
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const Case& c : cases) {
        Selected s(MakeFont(c.height, c.weight, c.face));
        // The font is selected by now, so the DC can name the realized font and, through it, the
        // file that the mapper picked for the face and weight.
        orv::gdi::RealizedFont* font = orv::gdi::CurrentFont(*orv::gdi::FindDC(s.canvas.dc));
        ASSERT_NE(font, nullptr);
        FT_Face face;
        ASSERT_EQ(FT_New_Face(library, font->file().c_str(), 0, &face), 0) << font->file();
        // The table belongs to the face and is valid only until FT_Done_Face, so every use of it
        // stays inside this loop pass.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        ASSERT_NE(os2, nullptr);
        const double upem = face->units_per_EM;
        // Pixels per em. A height of -12 gives 12 directly. A positive height is a cell, so it is
        // divided by the cell's size in ems: if ascent and descent came to 1.25 em, a cell of 20
        // would give 16.
        const double ppem =
            c.height < 0 ? -c.height : c.height * upem / (os2->usWinAscent + os2->usWinDescent);
        const TEXTMETRIC tm = s.metrics();
        // Half a pixel of tolerance allows for rounding a scaled table value to a whole pixel, but
        // not for being off by one.
        EXPECT_NEAR(tm.tmAscent, os2->usWinAscent * ppem / upem, 0.5) << c.face << " " << c.height;
        EXPECT_NEAR(tm.tmDescent, os2->usWinDescent * ppem / upem, 0.5) << c.face << " " << c.height;
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - static_cast<int>(std::lround(ppem)));
        EXPECT_NEAR(tm.tmAveCharWidth, os2->xAvgCharWidth * ppem / upem, 1.0) << c.face;
        if (c.height > 0) {
            EXPECT_EQ(tm.tmHeight, c.height);
        }
        // Only the side of the semibold line is compared, not the exact weight: a request for
        // FW_SEMIBOLD has to come back at least that heavy, and one for FW_NORMAL has to stay
        // below it.
        EXPECT_EQ(tm.tmWeight >= FW_SEMIBOLD, c.weight >= FW_SEMIBOLD);
        // TMPF_FIXED_PITCH reads backwards: the bit is set for a variable-pitch font and clear for
        // a fixed one, so a zero here has to go with Courier New.
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, std::strcmp(c.face, "Courier New") == 0);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

// The raster faces of Windows 3.1 keep their cells: MS Sans Serif 8 point (character height 11) in
// 13 pixels, the system font in 16.
TEST(Fonts, RasterFacesKeepWindowsCells) {
    struct Case {
        HGDIOBJ font;
        int height, ascent, internal;
        bool bold;
    };
    // The columns depend on each other: cell less internal leading is the character height, 13 - 2
    // = 11 for the first font and 16 - 3 = 13 for the second.
    const Case cases[] = {
        {GetStockObject(ANSI_VAR_FONT), 13, 11, 2, false},
        {GetStockObject(SYSTEM_FONT), 16, 13, 3, true},
    };
    for (const Case& c : cases) {
        // The fonts in this table are stock objects, so a plain Canvas is used; Selected would
        // call DeleteObject on them.
        Canvas canvas(10, 10);
        SelectObject(canvas.dc, c.font);
        TEXTMETRIC tm{};
        ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
        EXPECT_EQ(tm.tmHeight, c.height);
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmInternalLeading, c.internal);
        EXPECT_EQ(tm.tmWeight >= FW_BOLD, c.bold);
        EXPECT_EQ(tm.tmAveCharWidth, LOWORD(GetTextExtent(canvas.dc, "x", 1))); // the width of "x"
        EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);                   // proportional
    }
    // Asking by name for a character height of 11 has to reach the same cell as the stock font: 11
    // plus 2 of internal leading is 13.
    Selected dialog(MakeFont(-11, FW_NORMAL, "MS Sans Serif"));
    EXPECT_EQ(dialog.metrics().tmHeight, 13);
    Canvas fixed(10, 10);
    SelectObject(fixed.dc, GetStockObject(SYSTEM_FIXED_FONT));
    // The narrowest and the widest letters take the same room only if every advance is equal.
    EXPECT_EQ(LOWORD(GetTextExtent(fixed.dc, "iiii", 4)), LOWORD(GetTextExtent(fixed.dc, "MMMM", 4)));
}

// INT_MIN has no positive counterpart in an int, so it tests how the height's magnitude is taken
// as well as the cap on it. The limits are loose on purpose: large requests must stay large, yet
// bounded.
TEST(Fonts, AbsurdHeightsAreBounded) {
    for (int height : {INT_MIN, -100000, 100000}) {
        Selected s(MakeFont(height, FW_NORMAL, "Arial"));
        const TEXTMETRIC tm = s.metrics();
        EXPECT_GT(tm.tmHeight, 100);
        EXPECT_LE(tm.tmHeight, 1200);
    }
}

// The metrics of a font at the largest height take the widths of all its characters; they are
// measured, not drawn: drawing them all would hold a glyph bitmap of a megabyte for each.
TEST(Fonts, TheMetricsOfAHugeFontDrawNoGlyphs) {
    Selected huge(MakeFont(INT_MIN, FW_NORMAL, "Arial"));
    // The metrics have to be asked for before the glyph count is read, since a count of zero would
    // otherwise say nothing about them.
    const TEXTMETRIC tm = huge.metrics();
    const orv::gdi::RealizedFont* font = orv::gdi::CurrentFont(*orv::gdi::FindDC(huge.canvas.dc));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->rendered_glyphs(), 0);
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(huge.width("W"), LOWORD(GetTextExtent(huge.canvas.dc, "WW", 2)) / 2);
}

TEST(Text, ExtentIsWidthAndCellHeight) {
    Selected s(MakeFont(-12, FW_NORMAL, "Arial"));
    const DWORD extent = GetTextExtent(s.canvas.dc, "Hello", 5);
    EXPECT_EQ(HIWORD(extent), s.metrics().tmHeight);
    // Advances are whole pixels that simply add up, so splitting a string anywhere leaves its
    // total width unchanged. Other tests rely on this to find positions inside a text.
    EXPECT_EQ(LOWORD(extent), s.width("He") + s.width("llo"));
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint(s.canvas.dc, "Hello", 5, &size));
    EXPECT_EQ(size.cx, LOWORD(extent));
    // An empty string has no width but still reports the full cell height.
    EXPECT_EQ(GetTextExtent(s.canvas.dc, "", 0), MAKELONG(0, static_cast<WORD>(s.metrics().tmHeight)));
}

// Text is Windows-1252: 0x80 is the euro sign, drawn with its own glyph, not a missing-glyph box.
TEST(Text, Windows1252Glyphs) {
    // The first two codes lie in 0x80 to 0x9F, where Windows-1252 departs from Latin-1 and needs a
    // table; 0xE9 lies outside it and keeps its number.
    EXPECT_EQ(orv::gdi::UnicodeOf1252(0x80), U'\u20AC');
    EXPECT_EQ(orv::gdi::UnicodeOf1252(0x93), U'\u201C');
    EXPECT_EQ(orv::gdi::UnicodeOf1252(0xE9), U'\u00E9');
    Selected s(MakeFont(-20, FW_NORMAL, "Arial"));
    EXPECT_NE(s.width("\x80"), s.width("\x01")); // the control character is the missing-glyph box
}

TEST(Text, TextOutDrawsInTextColourAndOpaqueFillsTheCell) {
    Selected s(MakeFont(-16, FW_NORMAL, "Arial"));
    HDC dc = s.canvas.dc;
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    TextOut(dc, 10, 10, "I", 1);
    const TEXTMETRIC tm = s.metrics();
    const int w = s.width("I");
    int red = 0, blue = 0; // glyph pixels (mostly red) and background pixels (pure blue) in the cell
    for (int y = 10; y < 10 + tm.tmHeight; ++y)
        for (int x = 10; x < 10 + w; ++x) {
            const COLORREF p = s.canvas.at(x, y);
            // Neither the text colour nor the background has any green, so a blend of the two has
            // none either. Red above 128 then means a pixel more than about half covered by the
            // glyph, and the green test keeps out untouched white.
            red += GetRValue(p) > 128 && GetGValue(p) == 0;
            blue += p == RGB(0, 0, 255);
        }
    EXPECT_GT(red, 5);
    EXPECT_GT(blue, 5);
    EXPECT_EQ(s.canvas.at(10 + w, 10), RGB(255, 255, 255)); // nothing past the cell
    EXPECT_EQ(s.canvas.at(9, 10), RGB(255, 255, 255));
    // Transparent: the background stays.
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 100, 10, "I", 1);
    EXPECT_EQ(s.canvas.at(100, 10), RGB(255, 255, 255));
    // ExtTextOut with ETO_OPAQUE fills its rectangle even in transparent mode, and ETO_CLIPPED cuts.
    RECT r{200, 10, 204, 40};
    // The mode is still TRANSPARENT here, so the blue can only come from ETO_OPAQUE. The rectangle
    // is 4 pixels wide, far less than the text, and its right and bottom edges are exclusive:
    // (203, 39) is its last pixel and column 204 must stay white.
    ExtTextOut(dc, 200, 10, ETO_OPAQUE | ETO_CLIPPED, &r, "WWW", 3, nullptr);
    EXPECT_EQ(s.canvas.at(203, 39), RGB(0, 0, 255));
    for (int y = 0; y < 60; ++y)
        EXPECT_EQ(s.canvas.at(204, y), RGB(255, 255, 255));
}

TEST(Text, UnderlineRunsUnderSpacesAndAlignmentMovesTheCell) {
    // CreateFont is called directly because MakeFont passes 0 for the underline argument, which is
    // 1 here.
    HFONT underlined = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    Selected s(underlined);
    HDC dc = s.canvas.dc;
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 10, 10, "a    b", 6);
    orv::gdi::RealizedFont* font = orv::gdi::CurrentFont(*orv::gdi::FindDC(dc));
    // The cell starts at row 10, its baseline lies tmAscent below that, and the underline's offset
    // counts from the baseline.
    const int row = 10 + s.metrics().tmAscent + font->underline_offset();
    // The width of the letter and two blanks lands on the start of the third of four blanks, clear
    // of both letters.
    const int space_x = 10 + s.width("a  ");
    EXPECT_EQ(s.canvas.at(space_x, row), RGB(0, 0, 0));           // under a blank
    EXPECT_EQ(s.canvas.at(space_x, row - 3), RGB(255, 255, 255)); // and nothing above it
    EXPECT_EQ(s.canvas.at(10 + s.width("a    b"), row), RGB(255, 255, 255));

    // TA_RIGHT | TA_BOTTOM puts the cell's bottom-right corner at the point; TA_UPDATECP draws at the
    // current position and moves it along.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 255));
    const int w = s.width("ab"), h = s.metrics().tmHeight;
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    TextOut(dc, 200, 100, "ab", 2);
    // The cell covers columns 200 - w to 199 and rows 100 - h to 99. This is its top-left pixel;
    // the next two checks look just past its right and bottom edges.
    EXPECT_EQ(s.canvas.at(200 - w, 100 - h), RGB(0, 0, 255));
    EXPECT_EQ(s.canvas.at(200, 99), RGB(255, 255, 255));
    EXPECT_EQ(s.canvas.at(199, 100), RGB(255, 255, 255));
    // With TA_UPDATECP the coordinates passed to TextOut are ignored, hence the zeros below. Each
    // call starts where the last one ended, so two calls move the position from 20 to 20 + 2 * w.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_UPDATECP);
    MoveTo(dc, 20, 150);
    TextOut(dc, 0, 0, "ab", 2);
    TextOut(dc, 0, 0, "ab", 2);
    EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 20 + 2 * w);
    EXPECT_EQ(s.canvas.at(20 + 2 * w - 1, 150), RGB(0, 0, 255));
    SetTextAlign(dc, TA_LEFT | TA_TOP);
}

struct LayoutCase {
    const char* name;
    const char* text;
    UINT format;
    int lines; // the height in lines DT_CALCRECT returns
};

// A carriage return with a line feed counts as one break, a break at the very end opens no further
// line, and DT_SINGLELINE takes no notice of breaks at all.
const LayoutCase kLayouts[] = {
    {"one line", "Set printing options", DT_WORDBREAK, 1},
    {"two lines", "Set printing options for the cards", DT_WORDBREAK, 2},
    {"three lines", "Set printing options for all the cards of the book", DT_WORDBREAK, 3},
    {"line breaks", "one\ntwo\r\nthree", 0, 3},
    {"final line break", "one\r\n", 0, 1},
    {"single line ignores breaks", "one\ntwo", DT_SINGLELINE, 1},
    {"a long word stays whole", "Supercalifragilistic", DT_WORDBREAK, 1},
};

TEST(DrawText, CalcRectHeightsAndWidths) {
    Selected s(MakeFont(-12, FW_NORMAL, "Arial"));
    const int line = s.metrics().tmHeight;
    // Two spare pixels let the three-word line fit while leaving no room for another word, which
    // fixes the line counts in the table.
    const int wrap = s.width("Set printing options") + 2; // the wrapping width
    for (const LayoutCase& c : kLayouts) {
        // The rectangle starts away from the origin and one pixel tall, so the bottom edge has to
        // be recomputed from its top: three lines end at 7 + 3 * line.
        RECT r{5, 7, 5 + wrap, 8};
        const int height = DrawText(s.canvas.dc, c.text, -1, &r, c.format | DT_CALCRECT | DT_NOPREFIX);
        EXPECT_EQ(height, c.lines * line) << c.name;
        EXPECT_EQ(r.bottom, 7 + c.lines * line) << c.name;
        // A word too long to wrap may push the rectangle past the wrapping width, so the limit is
        // the larger of the two.
        EXPECT_LE(r.right - r.left, std::max(wrap, s.width("Supercalifragilistic"))) << c.name;
    }
    // The rectangle's right edge moves to the widest line.
    RECT r{0, 0, 1000, 0};
    DrawText(s.canvas.dc, "ab\nabcd\nabc", -1, &r, DT_CALCRECT);
    EXPECT_EQ(r.right, s.width("abcd"));
    // Wrapping breaks between words: the first line holds exactly what fits.
    RECT narrow{0, 0, s.width("Set printing"), 0};
    // The rectangle is exactly as wide as the first two words, so a line that just equals the
    // width must count as fitting. The second line is narrower and leaves the right edge where it
    // was.
    EXPECT_EQ(DrawText(s.canvas.dc, "Set printing options", -1, &narrow, DT_WORDBREAK | DT_CALCRECT),
              2 * line);
    EXPECT_EQ(narrow.right, s.width("Set printing"));
}

struct PrefixCase {
    const char* text;
    UINT format;
    const char* shown;
    bool underlined;
};

// A doubled ampersand shows as one and underlines nothing. One at the end has no character to
// mark, so it vanishes without an underline.
const PrefixCase kPrefixes[] = {
    {"&File", 0, "File", true},          {"&File", DT_NOPREFIX, "&File", false},
    {"A && B", 0, "A & B", false},       {"Save &As...", 0, "Save As...", true},
    {"Trailing&", 0, "Trailing", false},
};

TEST(DrawText, MnemonicPrefixes) {
    for (const PrefixCase& c : kPrefixes) {
        Selected s(MakeFont(-16, FW_NORMAL, "Arial"));
        RECT r{0, 0, 400, 0};
        DrawText(s.canvas.dc, c.text, -1, &r, c.format | DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(r.right, s.width(c.shown)) << c.text;
        // Drawn: an underline lies on the row below the baseline only with a mnemonic.
        SetBkMode(s.canvas.dc, TRANSPARENT);
        // A fresh rectangle is needed because DT_CALCRECT has overwritten r, whose right edge now
        // serves as the width to scan.
        RECT d{0, 0, 400, 40};
        DrawText(s.canvas.dc, c.text, -1, &d, c.format | DT_SINGLELINE);
        orv::gdi::RealizedFont* font = orv::gdi::CurrentFont(*orv::gdi::FindDC(s.canvas.dc));
        const int row = s.metrics().tmAscent + font->underline_offset();
        int dark = 0;
        for (int x = 0; x < r.right; ++x)
            dark += s.canvas.at(x, row) == RGB(0, 0, 0);
        // The underline covers a single character, so three black pixels on its row are enough to
        // count as one, while one or two are not.
        EXPECT_EQ(dark >= 3, c.underlined) << c.text << " dark pixels on the underline row: " << dark;
    }
}

TEST(DrawText, AlignsAndClips) {
    Selected s(MakeFont(-12, FW_NORMAL, "Arial"));
    HDC dc = s.canvas.dc;
    SetBkColor(dc, RGB(0, 0, 255)); // opaque cells show where the line was placed
    const int w = s.width("Mid"), h = s.metrics().tmHeight;
    RECT r{0, 0, 100, 50};
    DrawText(dc, "Mid", 3, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Both divisions round down, so an odd pixel left over goes to the right or the bottom: a
    // width of 17 would start at 41 and leave 42 columns after it.
    const int left = (100 - w) / 2, top = (50 - h) / 2;
    EXPECT_EQ(s.canvas.at(left, top), RGB(0, 0, 255));
    EXPECT_EQ(s.canvas.at(left - 1, top), RGB(255, 255, 255));
    EXPECT_EQ(s.canvas.at(left, top - 1), RGB(255, 255, 255));
    RECT right{0, 60, 100, 80};
    DrawText(dc, "Mid", 3, &right, DT_RIGHT | DT_SINGLELINE);
    // The right edge is exclusive, so right-aligned text ends in column 99 and begins in column
    // 100 - w.
    EXPECT_EQ(s.canvas.at(99, 60), RGB(0, 0, 255));
    EXPECT_EQ(s.canvas.at(100 - w - 1, 60), RGB(255, 255, 255));
    // Clipped to the rectangle unless DT_NOCLIP.
    RECT small{0, 100, 5, 103};
    DrawText(dc, "Mid", 3, &small, DT_SINGLELINE);
    EXPECT_EQ(s.canvas.at(5, 100), RGB(255, 255, 255));
    EXPECT_EQ(s.canvas.at(2, 103), RGB(255, 255, 255));
    RECT loose{0, 150, 5, 153};
    DrawText(dc, "Mid", 3, &loose, DT_SINGLELINE | DT_NOCLIP);
    // Column 6 lies beyond the rectangle's right edge at 5, so it turns blue only if the cell is
    // drawn unclipped.
    EXPECT_EQ(s.canvas.at(6, 150), RGB(0, 0, 255));
}

TEST(DrawText, ExpandTabs) {
    Selected s(MakeFont(-12, FW_NORMAL, "Arial"));
    // Default tab stops are eight average widths apart. With an average of 6 the stop would be at
    // 48; "a" ends before it, so "b" starts exactly there.
    const int tab = 8 * s.metrics().tmAveCharWidth;
    RECT r{0, 0, 1000, 0};
    DrawText(s.canvas.dc, "a\tb", -1, &r, DT_CALCRECT | DT_EXPANDTABS);
    EXPECT_EQ(r.right, tab + s.width("b"));
    const DWORD tabbed = GetTabbedTextExtent(s.canvas.dc, "a\tb", 3, 1, &tab);
    EXPECT_EQ(LOWORD(tabbed), tab + s.width("b"));
}

} // namespace

namespace {

// Records each call as face/style/height/kind in the vector passed through data. The cast works
// because a LOGFONT is the first member of ENUMLOGFONT. The limit of three counts what the vector
// already holds, so a caller that wants three entries must pass an empty one.
int Collect(const LOGFONT* lf, const TEXTMETRIC* tm, int type, LPARAM data) {
    auto* out = reinterpret_cast<std::vector<std::string>*>(data);
    const auto* elf = reinterpret_cast<const ENUMLOGFONT*>(lf);
    out->push_back(std::string(lf->lfFaceName) + "/" + elf->elfStyle + "/" + std::to_string(tm->tmHeight) +
                   "/" + (type == TRUETYPE_FONTTYPE ? "tt" : "raster"));
    return out->size() < 3 ? 1 : 0; // stop after the third
}

TEST(Fonts, EnumerationListsWindowsFaces) {
    Canvas c(1, 1);
    std::vector<std::string> all;
    // Without a family name the enumeration calls back once per family. The lambda captures
    // nothing, so that it converts to a plain callback pointer, and the vector travels as the
    // LPARAM.
    EnumFontFamilies(
        c.dc, nullptr,
        [](const LOGFONT* lf, const TEXTMETRIC*, int, LPARAM data) {
            reinterpret_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
            return 1;
        },
        reinterpret_cast<LPARAM>(&all));
    // The Windows faces first, then the installed families that are not one of them.
    const std::vector<std::string> windows{"Arial",    "Courier", "Courier New", "MS Sans Serif",
                                           "MS Serif", "System",  "Terminal",    "Times New Roman"};
    // Strictly more than the Windows faces, so that the split below leaves at least one installed
    // family.
    ASSERT_GT(all.size(), windows.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 8), windows);
    const std::vector<std::string> installed(all.begin() + 8, all.end());
    EXPECT_NE(std::find(installed.begin(), installed.end(), "Liberation Sans"), installed.end());
    EXPECT_EQ(std::find(installed.begin(), installed.end(), "Arial"), installed.end());
    std::vector<std::string> liberation;
    // With a family name there is one call per style instead, and the comparison below also fixes
    // their order.
    EnumFontFamilies(
        c.dc, "Liberation Mono",
        [](const LOGFONT* lf, const TEXTMETRIC*, int type, LPARAM data) {
            const auto* elf = reinterpret_cast<const ENUMLOGFONT*>(lf);
            reinterpret_cast<std::vector<std::string>*>(data)->push_back(
                std::string(elf->elfStyle) + (type == TRUETYPE_FONTTYPE ? "/tt" : "/raster") +
                ((lf->lfPitchAndFamily & 3) == FIXED_PITCH ? "/fixed" : "/variable"));
            return 1;
        },
        reinterpret_cast<LPARAM>(&liberation));
    EXPECT_EQ(liberation, (std::vector<std::string>{"Regular/tt/fixed", "Bold/tt/fixed", "Italic/tt/fixed",
                                                    "Bold Italic/tt/fixed"}));
    std::vector<std::string> styles;
    // The enumeration returns the callback's last value, so 0 shows that it stopped when asked.
    // The lower-case name also has to find the face.
    EXPECT_EQ(EnumFontFamilies(c.dc, "arial", Collect, reinterpret_cast<LPARAM>(&styles)), 0); // stopped
    ASSERT_EQ(styles.size(), 3u);
    // Eleven characters cover "Arial/Bold/" and leave out the height, which this test does not
    // fix.
    EXPECT_EQ(styles[1].substr(0, 11), "Arial/Bold/");
    std::vector<std::string> sizes;
    EnumFonts(c.dc, "MS Sans Serif", Collect, reinterpret_cast<LPARAM>(&sizes));
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes[0], "MS Sans Serif/Regular/13/raster"); // 8 point in its 13-pixel cell
    // A face that does not exist produces no call and returns 0, the same value as a stopped
    // enumeration.
    EXPECT_EQ(EnumFonts(c.dc, "No Such Face", Collect, reinterpret_cast<LPARAM>(&sizes)), 0);
}

} // namespace
