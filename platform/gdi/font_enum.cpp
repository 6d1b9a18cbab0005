// EnumFonts and EnumFontFamilies over the faces this system offers: the faces of Windows 3.1 that the
// platform maps to installed ones, then every scalable family installed, as TrueType faces.
#include "gdi/font.h"
#include "gdi/text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Both entry points ignore the DC and call Enumerate, which walks the list from AllFaces and hands
// fonts one at a time to the caller's procedure through Offer. Without a name, each face is
// offered once in the regular style; with a name, a matching TrueType face is offered in four
// styles and a raster face in six heights. A zero from the procedure ends the walk at once, and
// its last return value becomes the result. Face holds a view of its name, so the text behind it
// must outlive the walk.
struct Face {
    std::string_view name;
    bool truetype;
    BYTE pitch_and_family;
    BYTE charset;
};

// What a Windows 3.1 system lists: the TrueType core faces and the raster faces.
constexpr Face kFaces[] = {
    {"Arial", true, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET},
    {"Courier", false, FIXED_PITCH | FF_MODERN, ANSI_CHARSET},
    {"Courier New", true, FIXED_PITCH | FF_MODERN, ANSI_CHARSET},
    {"MS Sans Serif", false, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET},
    {"MS Serif", false, VARIABLE_PITCH | FF_ROMAN, ANSI_CHARSET},
    {"System", false, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET},
    {"Terminal", false, FIXED_PITCH | FF_MODERN, OEM_CHARSET},
    {"Times New Roman", true, VARIABLE_PITCH | FF_ROMAN, ANSI_CHARSET},
};

// The raster faces' sizes, as character heights at 96 dpi: 8, 10, 12, 14, 18 and 24 point.
constexpr int kRasterHeights[] = {-11, -13, -16, -19, -24, -32};

struct Style {
    const char* name;
    int weight;
    bool italic;
    DWORD flags;
};

// The regular style must stay first: kStyles[0] is what raster faces and the listing without a
// name use.
constexpr Style kStyles[] = {
    {"Regular", FW_NORMAL, false, NTM_REGULAR},
    {"Bold", FW_BOLD, false, NTM_BOLD},
    {"Italic", FW_NORMAL, true, NTM_ITALIC},
    {"Bold Italic", FW_BOLD, true, NTM_BOLD | NTM_ITALIC},
};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values, which accented
    // letters can have.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Calls proc for one font of a face; false when the procedure asked to stop.
bool Offer(const Face& face, int height, const Style& style, FONTENUMPROC proc, LPARAM data, int& result) {
    ENUMLOGFONT elf{};
    LOGFONT& lf = elf.elfLogFont;
    lf.lfHeight = height;
    lf.lfWeight = style.weight;
    lf.lfItalic = style.italic ? 1 : 0;
    lf.lfCharSet = face.charset;
    lf.lfPitchAndFamily = face.pitch_and_family;
    // A string_view need not end in a zero, so its length is passed as the precision; snprintf
    // cuts longer names to fit and terminates them.
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%.*s", static_cast<int>(face.name.size()), face.name.data());
    std::snprintf(elf.elfStyle, LF_FACESIZE, "%s", style.name);
    // The regular style adds nothing to the full name: "Arial" stays "Arial", while bold italic
    // gives "Arial Bold Italic".
    std::snprintf(elf.elfFullName, LF_FULLFACESIZE, "%s%s%s", lf.lfFaceName,
                  style.flags == NTM_REGULAR ? "" : " ", style.flags == NTM_REGULAR ? "" : style.name);
    NEWTEXTMETRIC ntm{};
    // If no font can be realized, the metrics stay zero and the face is still offered.
    if (auto font = orv::gdi::RealizeFont(lf)) static_cast<TEXTMETRIC&>(ntm) = font->metrics();
    ntm.tmCharSet = face.charset;
    ntm.ntmFlags = style.flags;
    ntm.ntmSizeEM = 2048;
    ntm.ntmCellHeight = static_cast<UINT>(ntm.tmHeight);
    ntm.ntmAvgWidth = static_cast<UINT>(ntm.tmAveCharWidth);
    result = proc(&elf.elfLogFont, &ntm, face.truetype ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, data);
    return result != 0;
}

// The Windows faces, then the installed families that are not one of them by name.
std::vector<Face> AllFaces() {
    std::vector<Face> faces(std::begin(kFaces), std::end(kFaces));
    for (const orv::gdi::InstalledFamily& family : orv::gdi::InstalledFamilies()) {
        // Installed families are compared with the fixed faces only, not with one another.
        const bool known = std::any_of(std::begin(kFaces), std::end(kFaces),
                                       [&](const Face& face) { return SameName(face.name, family.name); });
        if (known) continue;
        const BYTE pitch = family.fixed_pitch ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_DONTCARE;
        faces.push_back(Face{family.name, true, pitch, ANSI_CHARSET});
    }
    return faces;
}

int Enumerate(LPCSTR name, FONTENUMPROC proc, LPARAM data) {
    if (!proc) return 0;
    int result = 0;
    for (const Face& face : AllFaces()) {
        if (!name) {
            // Negative heights are character heights: -16 is 12 point at 96 dpi (12 * 96 / 72),
            // and the first raster height, -11, is 8 point.
            if (!Offer(face, face.truetype ? -16 : kRasterHeights[0], kStyles[0], proc, data, result))
                return result;
            continue;
        }
        if (!SameName(name, face.name)) continue;
        if (face.truetype) {
            for (const Style& style : kStyles)
                if (!Offer(face, -16, style, proc, data, result)) return result;
        } else {
            for (int height : kRasterHeights)
                if (!Offer(face, height, kStyles[0], proc, data, result)) return result;
        }
    }
    // Still 0 here if the name matched no face, since the procedure was not called.
    return result;
}

} // namespace

int EnumFonts(HDC, LPCSTR face, FONTENUMPROC proc, LPARAM data) {
    return Enumerate(face, proc, data);
}

int EnumFontFamilies(HDC, LPCSTR family, FONTENUMPROC proc, LPARAM data) {
    return Enumerate(family, proc, data);
}
