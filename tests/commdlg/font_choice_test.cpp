// What the font dialog makes of styles, sizes, faces and a choice, without a window.
#include "commdlg/font_choice.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orv::commdlg {
namespace {

// The weights tried put the change to bold between 500 (FW_MEDIUM) and 600 (FW_SEMIBOLD); a weight
// of 0 counts as regular.
TEST(FontStyles, FromWeightAndSlantAndByName) {
    EXPECT_STREQ(StyleOf(FW_NORMAL, false).name, "Regular");
    EXPECT_STREQ(StyleOf(0, true).name, "Italic");
    EXPECT_STREQ(StyleOf(FW_SEMIBOLD, false).name, "Bold"); // the program's 600 shows as bold
    EXPECT_STREQ(StyleOf(FW_MEDIUM, false).name, "Regular");
    EXPECT_STREQ(StyleOf(FW_HEAVY, true).name, "Bold Italic");
    // The name is found without regard to letter case, and the result points into kFontStyles
    // itself, so addresses can be compared.
    EXPECT_EQ(FindStyle("bold italic"), &kFontStyles[3]);
    EXPECT_EQ(FindStyle("Oblique"), nullptr);
}

TEST(FontSizes, PointsAndHeightsAtNinetySixDotsAnInch) {
    // A height is points * 96 / 72, rounded to the nearest pixel and made negative: 14 points give
    // 18.67, so -19. The way back rounds too: 13 pixels are 9.75 points, so 10, where cutting off
    // the fraction would give 9.
    const std::pair<int, int> cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {72, -96}};
    for (const auto& [points, height] : cases) {
        EXPECT_EQ(HeightOfPoints(points), height) << points;
        EXPECT_EQ(PointsOfHeight(height), points) << height;
    }
    EXPECT_EQ(PointsOfHeight(13), 10); // a positive value is a character height too
}

TEST(FontSizes, TypedSizesAreWholePoints) {
    EXPECT_EQ(ParseSize("12"), 12);
    EXPECT_EQ(ParseSize(" 9 "), 9);
    // The last text is too large for a 32-bit int and has to be refused, not wrapped into some
    // other size.
    for (const char* bad : {"", "12pt", "-3", "1.5", "abc", "99999999999"})
        EXPECT_EQ(ParseSize(bad), std::nullopt) << bad;
}

TEST(FontSizes, ARasterFaceHasItsOwnSizesAndLimitsBoundThem) {
    FontFace raster{"MS Sans Serif", RASTER_FONTTYPE, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, {8, 10, 12}};
    EXPECT_EQ(SizesOf(raster), (std::vector<int>{8, 10, 12}));
    // With no sizes of its own, a scalable face is offered a general list from 8 to 72.
    FontFace scalable{"Arial", TRUETYPE_FONTTYPE, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, {}};
    EXPECT_EQ(SizesOf(scalable).front(), 8);
    EXPECT_EQ(SizesOf(scalable).back(), 72);
    CHOOSEFONT cf{};
    EXPECT_EQ(LimitsOf(cf).most, 999);
    cf.Flags = CF_LIMITSIZE;
    cf.nSizeMin = 6;
    cf.nSizeMax = 20;
    EXPECT_EQ(LimitsOf(cf).least, 6);
    EXPECT_EQ(LimitsOf(cf).most, 20);
}

TEST(FontFaces, TheFlagsLetThrough) {
    const FontFace truetype{"Arial", TRUETYPE_FONTTYPE, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, {}};
    const FontFace raster{"Courier", RASTER_FONTTYPE, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, {}};
    const FontFace oem{"Terminal", RASTER_FONTTYPE, OEM_CHARSET, FIXED_PITCH | FF_MODERN, {}};
    // The three faces differ in type, pitch and character set, so a flag that tests one of these
    // shows in its own column.
    const struct {
        DWORD flags;
        bool truetype, raster, oem;
    } cases[] = {
        {CF_SCREENFONTS, true, true, true},    {CF_TTONLY, true, false, false},
        {CF_SCALABLEONLY, true, false, false}, {CF_FIXEDPITCHONLY, false, true, true},
        {CF_ANSIONLY, true, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaceOffered(truetype, c.flags), c.truetype) << c.flags;
        EXPECT_EQ(FaceOffered(raster, c.flags), c.raster) << c.flags;
        EXPECT_EQ(FaceOffered(oem, c.flags), c.oem) << c.flags;
    }
}

TEST(FontChoice, KeepsWhatTheUserDidNotChange) {
    LOGFONT start{};
    start.lfHeight = -13;
    start.lfWeight = FW_SEMIBOLD;
    start.lfQuality = 2; // not the dialog's to touch
    std::strcpy(start.lfFaceName, "Arial");
    const FontFace face{"Courier New", TRUETYPE_FONTTYPE, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, {}};
    // Style 1 is italic at normal weight. Style, size and effects all differ from the starting
    // font, so a value taken by mistake would show.
    FontFields fields{"Courier New", &kFontStyles[1], 12, true, true};

    // With the three flags false, the face and its pitch and family are still taken from the
    // arguments, but 12 points do not replace the height of -13, nor the style the weight of 600.
    const LOGFONT kept = MakeLogFont(start, fields, &face, false, false, false);
    EXPECT_STREQ(kept.lfFaceName, "Courier New");
    EXPECT_EQ(kept.lfHeight, -13);
    EXPECT_EQ(kept.lfWeight, FW_SEMIBOLD);
    EXPECT_EQ(kept.lfItalic, 0);
    EXPECT_EQ(kept.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_EQ(kept.lfUnderline, 0); // no effects offered, none taken
    EXPECT_EQ(kept.lfQuality, 2);

    // With the flags true the fields win: 12 points are 12 * 96 / 72 = 16 pixels, so -16.
    const LOGFONT changed = MakeLogFont(start, fields, &face, true, true, true);
    EXPECT_EQ(changed.lfHeight, -16);
    EXPECT_EQ(changed.lfWeight, FW_NORMAL);
    EXPECT_EQ(changed.lfItalic, 1);
    EXPECT_EQ(changed.lfUnderline, 1);
    EXPECT_EQ(changed.lfStrikeOut, 1);
    EXPECT_EQ(FontTypeOf(changed), SCREEN_FONTTYPE | REGULAR_FONTTYPE | ITALIC_FONTTYPE);

    // Of the 40 characters 31 are kept, which leaves the last of the 32 places for the terminating
    // zero. The null face stands for a typed name with no list entry behind it.
    fields.face = std::string(40, 'F'); // a typed face longer than a LOGFONT holds
    EXPECT_EQ(std::strlen(MakeLogFont(start, fields, nullptr, false, false, false).lfFaceName),
              LF_FACESIZE - 1u);
}

} // namespace
} // namespace orv::commdlg
