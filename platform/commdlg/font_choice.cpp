/*
 * Converts between the dialog's texts, flags and point sizes and the fields of a LOGFONT, without
 * windows or kept state. A typed size is read by ParseSize, and MakeLogFont turns points into a
 * height through HeightOfPoints. Neither of them checks the range, so a caller holds the size
 * against LimitsOf first.
 */
#include "commdlg/font_choice.h"

#include "commdlg/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace orv::commdlg {

// The index relies on the order of kFontStyles, bold counting 2 and italic 1: weight 700 with
// italic gives 2 + 1 = 3, Bold Italic.
const FontStyle& StyleOf(int weight, bool italic) {
    const bool bold = weight >= FW_SEMIBOLD;
    return kFontStyles[(bold ? 2 : 0) + (italic ? 1 : 0)];
}

const FontStyle* FindStyle(std::string_view name) {
    for (const FontStyle& style : kFontStyles)
        if (SameWithoutCase(style.name, name)) return &style;
    return nullptr;
}

std::vector<int> SizesOf(const FontFace& face) {
    if (!face.sizes.empty()) return face.sizes;
    return std::vector<int>(std::begin(kScalableSizes), std::end(kScalableSizes));
}

bool FaceOffered(const FontFace& face, DWORD flags) {
    const bool truetype = face.type & TRUETYPE_FONTTYPE;
    if ((flags & (CF_TTONLY | CF_SCALABLEONLY)) && !truetype) return false;
    if ((flags & CF_FIXEDPITCHONLY) && (face.pitch_and_family & 0x03) != FIXED_PITCH) return false;
    if ((flags & CF_ANSIONLY) && face.charset != ANSI_CHARSET) return false;
    return true;
}

int PointsOfHeight(int char_height) {
    return (std::abs(char_height) * 72 + 48) / 96;
}

// Negative, because a negative lfHeight means a character height and a positive one a cell height.
// The round trip is not exact: height -14 shows as 11 points, and 11 points makes -15.
int HeightOfPoints(int points) {
    return -((points * 96 + 36) / 72);
}

SizeLimits LimitsOf(const CHOOSEFONT& cf) {
    if (!(cf.Flags & CF_LIMITSIZE)) return SizeLimits{};
    // A maximum below the minimum is raised to it, so the range holds at least one size.
    return SizeLimits{std::max(1, cf.nSizeMin), std::max(std::max(1, cf.nSizeMin), cf.nSizeMax)};
}

std::optional<int> ParseSize(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

LOGFONT MakeLogFont(const LOGFONT& start, const FontFields& fields, const FontFace* face, bool size_changed,
                    bool style_changed, bool effects) {
    LOGFONT font = start;
    // Cleared first, so that a name cut at LF_FACESIZE - 1 characters still ends in a zero.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, fields.face.data(),
                std::min<std::size_t>(fields.face.size(), LF_FACESIZE - 1));
    if (face) {
        font.lfCharSet = face->charset;
        font.lfPitchAndFamily = face->pitch_and_family;
    }
    if (size_changed) font.lfHeight = HeightOfPoints(fields.points);
    if (style_changed && fields.style) {
        font.lfWeight = fields.style->weight;
        font.lfItalic = fields.style->italic ? 1 : 0;
    }
    if (effects) {
        font.lfUnderline = fields.underline ? 1 : 0;
        font.lfStrikeOut = fields.strike_out ? 1 : 0;
    }
    return font;
}

UINT FontTypeOf(const LOGFONT& font) {
    UINT type = SCREEN_FONTTYPE;
    type |= font.lfWeight >= FW_SEMIBOLD ? BOLD_FONTTYPE : REGULAR_FONTTYPE;
    if (font.lfItalic) type |= ITALIC_FONTTYPE;
    return type;
}

} // namespace orv::commdlg
