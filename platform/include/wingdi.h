// GDI: device contexts, bitmaps, pens and brushes, raster operations, fonts and text, icons.
//
// Colours are COLORREF 0x00BBGGRR as in Windows (RGB()). Coordinates are logical units of the device
// context; with MM_TEXT, the default, one unit is one pixel. Right and bottom edges of rectangles are
// exclusive, and lines leave out their end point, as Windows draws them.
#pragma once

#include "wintypes.h"

// ---------------------------------------------------------------------------------------------------
// Structures

struct BITMAP {
    int bmType;       // always 0
    int bmWidth;      // pixels
    int bmHeight;     // pixels
    int bmWidthBytes; // bytes per row of GetBitmapBits/SetBitmapBits data (even, as in Windows)
    BYTE bmPlanes;    // always 1
    BYTE bmBitsPixel; // 1 (monochrome) or 32 (colour, 0x00RRGGBB per pixel)
    void* bmBits;     // bits for CreateBitmapIndirect; GetObject sets it to null
};
using LPBITMAP = BITMAP*;

struct LOGPEN {
    UINT lopnStyle;  // PS_SOLID, PS_DOT, ...
    POINT lopnWidth; // x is the width; y is unused
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle; // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF lbColor;
    int lbHatch; // HS_ style, or for BS_PATTERN the HBITMAP
};

inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    int lfHeight; // < 0: character height; > 0: cell height; 0: a default size
    int lfWidth;  // 0: the face's own proportions
    int lfEscapement;
    int lfOrientation;
    int lfWeight; // FW_NORMAL 400, FW_BOLD 700; 0 means FW_NORMAL
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
using LPLOGFONT = LOGFONT*;

struct TEXTMETRIC {
    int tmHeight;          // ascent + descent: the cell height
    int tmAscent;          // baseline to the top of the cell
    int tmDescent;         // baseline to the bottom of the cell
    int tmInternalLeading; // the room for accents inside the cell: tmHeight - character height
    int tmExternalLeading; // extra room the face asks for between lines
    int tmAveCharWidth;    // the face's average width of lowercase letters, as Windows gives it
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily; // low bit set for a variable pitch, as Windows' (inverted) TMPF_FIXED_PITCH
    BYTE tmCharSet;
    int tmOverhang;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// EnumFontFamilies hands these (through the LOGFONT and TEXTMETRIC pointers of FONTENUMPROC, which
// point at their first members).
inline constexpr int LF_FULLFACESIZE = 64;
struct ENUMLOGFONT {
    LOGFONT elfLogFont;
    char elfFullName[LF_FULLFACESIZE]; // "Arial Bold Italic"
    char elfStyle[LF_FACESIZE];        // "Bold Italic", "Regular"
};
struct NEWTEXTMETRIC : TEXTMETRIC {
    DWORD ntmFlags;     // NTM_REGULAR, NTM_BOLD, NTM_ITALIC
    UINT ntmSizeEM;     // design units per em (TrueType)
    UINT ntmCellHeight; // design cell height
    UINT ntmAvgWidth;   // design average width
};
// Called once per font enumerated; returning 0 stops the enumeration.
using FONTENUMPROC = int (*)(const LOGFONT* font, const TEXTMETRIC* metrics, int font_type, LPARAM data);

// ---------------------------------------------------------------------------------------------------
// Constants

// Stock objects
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int DEFAULT_PALETTE = 15;
inline constexpr int SYSTEM_FIXED_FONT = 16;

// GetObject / object kinds (GetObjectType is not in the 16-bit API; ours is internal)
inline constexpr int OBJ_PEN = 1;
inline constexpr int OBJ_BRUSH = 2;
inline constexpr int OBJ_DC = 3;
inline constexpr int OBJ_FONT = 6;
inline constexpr int OBJ_BITMAP = 7;
inline constexpr int OBJ_REGION = 8;
inline constexpr int OBJ_MEMDC = 10;

// Pen styles
inline constexpr UINT PS_SOLID = 0;
inline constexpr UINT PS_DASH = 1;
inline constexpr UINT PS_DOT = 2;
inline constexpr UINT PS_DASHDOT = 3;
inline constexpr UINT PS_DASHDOTDOT = 4;
inline constexpr UINT PS_NULL = 5;
inline constexpr UINT PS_INSIDEFRAME = 6;

// Brush styles and hatches
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// Background modes
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Binary raster operations (pen and brush against the destination)
inline constexpr int R2_BLACK = 1;        // 0
inline constexpr int R2_NOTMERGEPEN = 2;  // DPon
inline constexpr int R2_MASKNOTPEN = 3;   // DPna
inline constexpr int R2_NOTCOPYPEN = 4;   // Pn
inline constexpr int R2_MASKPENNOT = 5;   // PDna
inline constexpr int R2_NOT = 6;          // Dn
inline constexpr int R2_XORPEN = 7;       // DPx
inline constexpr int R2_NOTMASKPEN = 8;   // DPan
inline constexpr int R2_MASKPEN = 9;      // DPa
inline constexpr int R2_NOTXORPEN = 10;   // DPxn
inline constexpr int R2_NOP = 11;         // D
inline constexpr int R2_MERGENOTPEN = 12; // DPno
inline constexpr int R2_COPYPEN = 13;     // P
inline constexpr int R2_MERGEPENNOT = 14; // PDno
inline constexpr int R2_MERGEPEN = 15;    // DPo
inline constexpr int R2_WHITE = 16;       // 1

// Ternary raster operations: bits 16-23 are the truth table over pattern, source and destination
inline constexpr DWORD SRCCOPY = 0x00CC0020;     // S
inline constexpr DWORD SRCPAINT = 0x00EE0086;    // DSo
inline constexpr DWORD SRCAND = 0x008800C6;      // DSa
inline constexpr DWORD SRCINVERT = 0x00660046;   // DSx
inline constexpr DWORD SRCERASE = 0x00440328;    // SDna
inline constexpr DWORD NOTSRCCOPY = 0x00330008;  // Sn
inline constexpr DWORD NOTSRCERASE = 0x001100A6; // DSon
inline constexpr DWORD MERGECOPY = 0x00C000CA;   // PSa
inline constexpr DWORD MERGEPAINT = 0x00BB0226;  // DSno
inline constexpr DWORD PATCOPY = 0x00F00021;     // P
inline constexpr DWORD PATPAINT = 0x00FB0A09;    // DPSnoo
inline constexpr DWORD PATINVERT = 0x005A0049;   // DPx
inline constexpr DWORD DSTINVERT = 0x00550009;   // Dn
inline constexpr DWORD BLACKNESS = 0x00000042;   // 0
inline constexpr DWORD WHITENESS = 0x00FF0062;   // 1

// StretchBlt modes
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;

// Polygon fill modes
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

// Mapping modes
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_LOENGLISH = 4;
inline constexpr int MM_HIENGLISH = 5;
inline constexpr int MM_TWIPS = 6;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

// GetDeviceCaps indexes
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMBRUSHES = 16;
inline constexpr int NUMPENS = 18;
inline constexpr int NUMMARKERS = 20;
inline constexpr int NUMFONTS = 22;
inline constexpr int NUMCOLORS = 24;
inline constexpr int PDEVICESIZE = 26;
inline constexpr int CURVECAPS = 28;
inline constexpr int LINECAPS = 30;
inline constexpr int POLYGONALCAPS = 32;
inline constexpr int TEXTCAPS = 34;
inline constexpr int CLIPCAPS = 36;
inline constexpr int RASTERCAPS = 38;
inline constexpr int ASPECTX = 40;
inline constexpr int ASPECTY = 42;
inline constexpr int ASPECTXY = 44;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int COLORRES = 108;

// TECHNOLOGY values
inline constexpr int DT_PLOTTER = 0;
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

// RASTERCAPS bits
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_BANDING = 0x0002;
inline constexpr int RC_SCALING = 0x0004;
inline constexpr int RC_BITMAP64 = 0x0008;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_STRETCHBLT = 0x0800;

// Font weights
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_THIN = 100;
inline constexpr int FW_EXTRALIGHT = 200;
inline constexpr int FW_LIGHT = 300;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_MEDIUM = 500;
inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700;
inline constexpr int FW_EXTRABOLD = 800;
inline constexpr int FW_HEAVY = 900;

// Character sets, precisions, quality, pitch and family
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE OEM_CHARSET = 255;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_STRING_PRECIS = 1;
inline constexpr BYTE OUT_CHARACTER_PRECIS = 2;
inline constexpr BYTE OUT_STROKE_PRECIS = 3;
inline constexpr BYTE OUT_TT_PRECIS = 4;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
inline constexpr BYTE CLIP_STROKE_PRECIS = 2;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;
inline constexpr BYTE TMPF_FIXED_PITCH = 0x01; // set when the pitch is variable (sic, as in Windows)
inline constexpr BYTE TMPF_VECTOR = 0x02;
inline constexpr BYTE TMPF_TRUETYPE = 0x04;
inline constexpr BYTE TMPF_DEVICE = 0x08;

// Font types given to FONTENUMPROC, and NEWTEXTMETRIC flags
inline constexpr int RASTER_FONTTYPE = 0x0001;
inline constexpr int DEVICE_FONTTYPE = 0x0002;
inline constexpr int TRUETYPE_FONTTYPE = 0x0004;
inline constexpr DWORD NTM_REGULAR = 0x00000040;
inline constexpr DWORD NTM_BOLD = 0x00000020;
inline constexpr DWORD NTM_ITALIC = 0x00000001;

// Text alignment
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// ExtTextOut options
inline constexpr UINT ETO_GRAYED = 0x0001;
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_TABSTOP = 0x0080;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_EXTERNALLEADING = 0x0200;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_INTERNAL = 0x1000;

// Region results and CombineRgn modes
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
inline constexpr int GDI_ERROR = -1;

// ---------------------------------------------------------------------------------------------------
// Device contexts

HDC CreateCompatibleDC(HDC hdc); // a memory DC with a 1 x 1 monochrome bitmap selected, as in Windows
// "DISPLAY" draws on the whole screen; printer drivers register themselves with the platform.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init_data);
HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init_data);
BOOL DeleteDC(HDC hdc);
int SaveDC(HDC hdc);                // the new depth of the saved-state stack, 0 on failure
BOOL RestoreDC(HDC hdc, int saved); // saved < 0: relative to the top; > 0: that SaveDC result
int GetDeviceCaps(HDC hdc, int index);

int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
DWORD SetWindowOrg(HDC hdc, int x, int y); // returns the old origin as MAKELONG(x, y)
DWORD GetWindowOrg(HDC hdc);
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD GetViewportOrg(HDC hdc);
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy);
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy);
DWORD SetWindowExt(HDC hdc, int x, int y);
DWORD GetWindowExt(HDC hdc);
DWORD SetViewportExt(HDC hdc, int x, int y);
DWORD GetViewportExt(HDC hdc);
BOOL DPtoLP(HDC hdc, LPPOINT points, int count);
BOOL LPtoDP(HDC hdc, LPPOINT points, int count);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
DWORD SetBrushOrg(HDC hdc, int x, int y);
DWORD GetBrushOrg(HDC hdc);
DWORD GetCurrentPosition(HDC hdc);
DWORD GetDCOrg(HDC hdc); // where the DC's device (0, 0) lies on the screen, MAKELONG(x, y)
COLORREF GetNearestColor(HDC hdc, COLORREF color);

// Clipping (rectangles in logical units)
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC hdc, int dx, int dy);
int SelectClipRgn(HDC hdc, HRGN region); // region in device units; 0 removes the clip
int GetClipBox(HDC hdc, LPRECT rect);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, LPCRECT rect);

// Regions
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(LPCRECT rect);
void SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, LPCRECT rect);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC hdc, HRGN region);

// ---------------------------------------------------------------------------------------------------
// Objects

HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object); // the previous object of that kind, 0 on failure
BOOL DeleteObject(HGDIOBJ object);             // FALSE for a stock object or one selected in a DC
int GetObject(HGDIOBJ object, int size, void* buffer);
BOOL UnrealizeObject(HGDIOBJ object);

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap); // its top-left 8 x 8 pixels; the bitmap may be deleted after
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

// Bits for CreateBitmap and Get/SetBitmapBits: rows from the top, each padded to an even byte count;
// 1 bit per pixel (most significant bit first, 1 = white) or 32 bits per pixel (0x00RRGGBB).
// 24-bit data (B, G, R bytes) is accepted on creation and stored as colour.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height); // the format of what hdc draws on
HBITMAP CreateDiscardableBitmap(HDC hdc, int width, int height);
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strike_out, BYTE charset, BYTE out_precision, BYTE clip_precision,
                 BYTE quality, BYTE pitch_and_family, LPCSTR face);
HFONT CreateFontIndirect(const LOGFONT* font);

// ---------------------------------------------------------------------------------------------------
// Raster operations and drawing

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, int src_width,
                int src_height, DWORD rop);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color); // the colour set, CLR_INVALID off the clip
COLORREF GetPixel(HDC hdc, int x, int y);                 // CLR_INVALID outside the clip region

DWORD MoveTo(HDC hdc, int x, int y); // the old position as MAKELONG(x, y)
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old);
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);

// These draw with a brush and ignore the pen; in Windows they belong to USER.
int FillRect(HDC hdc, LPCRECT rect, HBRUSH brush);
int FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush);
void InvertRect(HDC hdc, LPCRECT rect);
void DrawFocusRect(HDC hdc, LPCRECT rect); // dotted and XOR: drawing it twice restores the pixels

// ---------------------------------------------------------------------------------------------------
// Icons and cursors
//
// The AND mask is 1 bit per pixel; the XOR image is 1 bit per pixel (planes 1, bits 1) or 32 bits per
// pixel (0x00RRGGBB). Drawing does dest = (dest AND mask) XOR image.

HICON CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bits_per_pixel,
                 const void* and_bits, const void* xor_bits);
HCURSOR CreateCursor(HINSTANCE instance, int hot_x, int hot_y, int width, int height, const void* and_bits,
                     const void* xor_bits);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

// ---------------------------------------------------------------------------------------------------
// Text (single-byte Windows-1252)

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const int* dx);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count); // MAKELONG(width, height)
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC metrics);
int GetTextFace(HDC hdc, int size, LPSTR face);
BOOL GetCharWidth(HDC hdc, UINT first, UINT last, LPINT widths);
int SetTextCharacterExtra(HDC hdc, int extra);

// The faces a Windows program knows (the TrueType core faces and the raster faces of Windows 3.1),
// each standing for an installed face. With face null: one call per face. With a face: a TrueType
// face is given in each of its styles, a raster face in each of its sizes. Returns the last result
// of the procedure (0 when it stopped the enumeration, or when nothing matched).
int EnumFonts(HDC hdc, LPCSTR face, FONTENUMPROC proc, LPARAM data);
int EnumFontFamilies(HDC hdc, LPCSTR family, FONTENUMPROC proc, LPARAM data);
int GetTextCharacterExtra(HDC hdc);

// DrawText returns the height of the text drawn (with DT_CALCRECT, measured; the rectangle's right and
// bottom are then set to fit it). count -1 means a zero-terminated text. In Windows it belongs to USER.
int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);
// Tab stops in pixels; none given means every 8 average character widths. Returns MAKELONG(cx, cy).
LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tab_count, const int* tab_stops,
                   int tab_origin);
DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tab_count, const int* tab_stops);
