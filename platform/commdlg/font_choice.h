// What the font dialog makes of faces, styles and sizes without a window: the styles it offers, the
// sizes of a face, points and heights at the screen's 96 dpi, the faces the flags let through, a
// typed size, and the LOGFONT a choice makes.
#pragma once

#include "commdlg.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv::commdlg {

struct FontStyle {
    const char* name;
    int weight;
    bool italic;
};

// In the order the style list shows them.
inline constexpr FontStyle kFontStyles[] = {
    {"Regular", FW_NORMAL, false},
    {"Italic", FW_NORMAL, true},
    {"Bold", FW_BOLD, false},
    {"Bold Italic", FW_BOLD, true},
};

// The style a weight and slant show as: semi-bold and heavier is bold.
const FontStyle& StyleOf(int weight, bool italic);
// The style of that name, letter case aside; nullptr for none.
const FontStyle* FindStyle(std::string_view name);

// A face the dialog offers, as EnumFontFamilies gave it.
struct FontFace {
    std::string name;
    int type = 0; // RASTER_FONTTYPE, TRUETYPE_FONTTYPE
    BYTE charset = ANSI_CHARSET;
    BYTE pitch_and_family = 0;
    std::vector<int> sizes; // a raster face's own sizes, in points; empty for a scalable one
};

// The sizes the size list shows for a face: its own, or those a scalable face is offered in.
std::vector<int> SizesOf(const FontFace& face);
inline constexpr int kScalableSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Whether the CF_ flags let the face be offered (CF_TTONLY, CF_SCALABLEONLY, CF_FIXEDPITCHONLY,
// CF_ANSIONLY).
bool FaceOffered(const FontFace& face, DWORD flags);

// Points and character heights in pixels at 96 dpi, rounded to the nearest.
int PointsOfHeight(int char_height);
int HeightOfPoints(int points);

// The sizes a typed size may take: CF_LIMITSIZE's, or 1 to 999 points.
struct SizeLimits {
    int least = 1;
    int most = 999;
};
SizeLimits LimitsOf(const CHOOSEFONT& cf);
// A typed size: a whole number of points (blanks around it allowed); nullopt when it is not one.
std::optional<int> ParseSize(std::string_view text);

// What the fields of the dialog hold when OK is pressed or a hook asks.
struct FontFields {
    std::string face;
    const FontStyle* style = nullptr; // nullptr: none of the styles
    int points = 0;
    bool underline = false;
    bool strike_out = false;
};

// The LOGFONT the fields make, from `start` (the caller's, or zeros): the face's name, character set
// and pitch; the height when the size is not the one the dialog opened with (so that a font the user
// did not resize keeps its exact height), and likewise the weight and slant for the style; the effects.
LOGFONT MakeLogFont(const LOGFONT& start, const FontFields& fields, const FontFace* face, bool size_changed,
                    bool style_changed, bool effects);

// CHOOSEFONT's nFontType for a style.
UINT FontTypeOf(const LOGFONT& font);

} // namespace orv::commdlg
