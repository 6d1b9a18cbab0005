#include "printers/pdf_writer.h"

#include "gdi/font.h"
#include "kernel/code_page.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <vector>

namespace orv::printers {

namespace {

constexpr double kPointsPerDot = 72.0 / kDotsPerInch;

// The slant FreeType gives a face made italic (FT_GlyphSlot_Oblique), so printed synthetic italics
// lean as the screen's do.
constexpr double kObliqueShear = 0x0366A / 65536.0;

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto* writer_sink = static_cast<PdfWriter::Sink*>(closure);
    return (*writer_sink)(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

PdfWriter::PdfWriter(const PageGeometry& page, std::string_view title_utf8, Sink sink)
    : sink_([this, sink = std::move(sink)](const unsigned char* data, std::size_t size) {
          if (sink_failed_) return false;
          if (!sink(data, size)) sink_failed_ = true;
          return !sink_failed_;
      }) {
    surface_ = cairo_pdf_surface_create_for_stream(WriteToSink, &sink_, page.sheet.cx * kPointsPerDot,
                                                   page.sheet.cy * kPointsPerDot);
    // No creation date: a job printed again gives the same bytes.
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, nullptr);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, std::string(title_utf8).c_str());
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, kPointsPerDot, kPointsPerDot);
    cairo_translate(cr_, page.printable.left, page.printable.top);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

PdfWriter::~PdfWriter() {
    for (auto& [key, font] : fonts_)
        cairo_scaled_font_destroy(font);
    cairo_destroy(cr_);
    // Whatever is unfinished still goes out as the surface ends; a sink that no longer wants it
    // says so and the bytes are dropped.
    cairo_surface_destroy(surface_);
}

bool PdfWriter::failed() const {
    return sink_failed_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS ||
           cairo_status(cr_) != CAIRO_STATUS_SUCCESS;
}

cairo_scaled_font_t* PdfWriter::scaled_font(gdi::RealizedFont& font) {
    const FontKey key{font.file(),      font.face_index(),     font.em_width(),
                      font.em_height(), font.synthetic_bold(), font.synthetic_italic()};
    if (auto known = fonts_.find(key); known != fonts_.end()) return known->second;

    // The very face file the screen draws with, so the printed widths are those that GDI measured.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(font.file().c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, font.face_index());
    if (font.synthetic_bold()) FcPatternAddBool(pattern, FC_EMBOLDEN, FcTrue);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);

    cairo_matrix_t size;
    cairo_matrix_init(&size, font.em_width(), 0,
                      font.synthetic_italic() ? -kObliqueShear * font.em_height() : 0, font.em_height(), 0,
                      0);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &ctm, options);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face); // the scaled font keeps its own reference
    fonts_.emplace(key, scaled);
    return scaled;
}

void PdfWriter::set_color(COLORREF color) {
    // A new source is a new pattern for cairo, and an operator more in the page for every run.
    if (color == color_) return;
    color_ = color;
    cairo_set_source_rgb(cr_, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void PdfWriter::text(gdi::RealizedFont& font, POINT at, std::string_view text, const int* advances,
                     COLORREF color) {
    if (text.empty()) return;
    cairo_scaled_font_t* scaled = scaled_font(font);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return;
    const std::string utf8 = orv::text::Cp1252ToUtf8(text);
    const double baseline = at.y + font.metrics().tmAscent;

    cairo_glyph_t* glyphs = nullptr;
    int glyph_count = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int cluster_count = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(scaled, at.x, baseline, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &glyph_count, &clusters, &cluster_count,
                                         &flags) != CAIRO_STATUS_SUCCESS)
        return;
    // One glyph a character, as these faces map them: each goes where GDI placed it.
    if (glyph_count == static_cast<int>(text.size())) {
        double x = at.x;
        for (int i = 0; i < glyph_count; ++i) {
            glyphs[i].x = x;
            glyphs[i].y = baseline;
            x += advances[i];
        }
    }
    if (scaled != current_font_) cairo_set_scaled_font(cr_, scaled);
    current_font_ = scaled;
    set_color(color);
    // With the clusters the PDF knows which characters each glyph stands for.
    cairo_show_text_glyphs(cr_, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyph_count, clusters,
                           cluster_count, flags);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);

    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        width += advances[i];
    auto bar = [&](int top, int thickness) {
        cairo_rectangle(cr_, at.x, top, width, thickness);
        cairo_fill(cr_);
    };
    if (font.underline())
        bar(static_cast<int>(baseline) + font.underline_offset(), font.underline_thickness());
    if (font.strike_out())
        bar(static_cast<int>(baseline) - font.strike_out_offset(), font.underline_thickness());
}

void PdfWriter::line(POINT from, POINT to, int width, COLORREF color) {
    // Through the middle of the dots across the line, and from the first dot's edge to the last
    // one's along it: a line from x0 to x1 covers x0 .. x1 - 1, leaving out its end as GDI's do.
    const bool across = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const double dx = across ? 0 : 0.5, dy = across ? 0.5 : 0;
    cairo_move_to(cr_, from.x + dx, from.y + dy);
    cairo_line_to(cr_, to.x + dx, to.y + dy);
    if (width != line_width_) cairo_set_line_width(cr_, width);
    line_width_ = width;
    set_color(color);
    cairo_stroke(cr_);
}

void PdfWriter::show_page() {
    cairo_show_page(cr_);
}

bool PdfWriter::finish() {
    cairo_surface_finish(surface_);
    return !failed();
}

} // namespace orv::printers
