// PdfWriter: a document drawn page by page into PDF through cairo, with text kept as text (the
// faces embedded as subsets, so the words can be searched and copied) and lines as lines. Drawing is
// in device units from the top-left corner of the printable area; the writer places that area on the
// sheet. The bytes go to a sink as cairo makes them. The same document always gives the same bytes:
// the PDF carries no date.
#pragma once

#include "printers/paper.h"
#include "wintypes.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace orv::gdi {
class RealizedFont;
}

namespace orv::printers {

class PdfWriter {
public:
    // Takes the bytes; false when they could not be kept (the writer then fails).
    using Sink = std::function<bool(const unsigned char* data, std::size_t size)>;

    PdfWriter(const PageGeometry& page, std::string_view title_utf8, Sink sink);
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // Windows-1252 text with the top-left of its cell at `at`, each character `advances[i]` from the
    // next, in `font` at its device size.
    void text(gdi::RealizedFont& font, POINT at, std::string_view text, const int* advances, COLORREF color);
    // A straight line from `from` to `to`, `width` dots wide.
    void line(POINT from, POINT to, int width, COLORREF color);

    void show_page();
    // Ends the document and hands the rest of the bytes to the sink; false when anything failed.
    bool finish();
    bool failed() const;

private:
    using FontKey = std::tuple<std::string, int, double, double, bool, bool>;
    cairo_scaled_font_t* scaled_font(gdi::RealizedFont& font);
    void set_color(COLORREF color);

    Sink sink_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::map<FontKey, cairo_scaled_font_t*> fonts_;
    cairo_scaled_font_t* current_font_ = nullptr; // what the context has now
    COLORREF color_ = RGB(0, 0, 0);
    int line_width_ = 2; // cairo's default
    bool sink_failed_ = false;
};

} // namespace orv::printers
