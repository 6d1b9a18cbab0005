#include "printers/printer_device.h"

#include "gdi/dc.h"
#include "gdi/font.h"
#include "gdi/objects.h"
#include "gdi/print_doc.h"
#include "kernel/code_page.h"
#include "printers/job_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orv::printers {

namespace {

int Millimetres(int dots) {
    return gdi::MulDivRound(dots, 254, kDotsPerInch * 10);
}

} // namespace

PrinterDevice::PrinterDevice(const PageGeometry& page, std::unique_ptr<JobOutput> output)
    : page_(page), output_(std::move(output)) {
    // 12 points at 300 dots per inch: a character height of 50 dots.
    font_ = CreateFont(-gdi::MulDivRound(12, kDotsPerInch, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                       "Courier New");
}

PrinterDevice::~PrinterDevice() {
    drop_document(); // a DC deleted with its document open abandons it
    DeleteObject(font_);
}

int PrinterDevice::caps(const gdi::DeviceContext&, int index) {
    const int width = page_.printable_width(), height = page_.printable_height();
    switch (index) {
    case DRIVERVERSION: return 0x30A;
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZSIZE: return Millimetres(width);
    case VERTSIZE: return Millimetres(height);
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 1;
    case NUMCOLORS: return -1;
    case CLIPCAPS: return 0; // FIXME: clipping does not reach the printed page
    case ASPECTX: return kDotsPerInch;
    case ASPECTY: return kDotsPerInch;
    case ASPECTXY: return gdi::MulDivRound(kDotsPerInch, 1414, 1000);
    case LOGPIXELSX: return kDotsPerInch;
    case LOGPIXELSY: return kDotsPerInch;
    case COLORRES: return 24;
    default: return 0; // no raster operations, curves or polygons of its own
    }
}

void PrinterDevice::text_drawn(gdi::DeviceContext& dc, gdi::RealizedFont& font, POINT at,
                               std::string_view text, const int* advances) {
    if (!writer_ || text.empty()) return;
    std::vector<int> widths;
    if (!advances) {
        widths.reserve(text.size());
        for (unsigned char c : text)
            widths.push_back(font.advance(c) + dc.state.char_extra);
        advances = widths.data();
    }
    writer_->text(font, at, text, advances, dc.state.text_color);
    page_drawn_ = true;
}

void PrinterDevice::line_drawn(gdi::DeviceContext& dc, POINT from, POINT to) {
    if (!writer_) return;
    const gdi::PenObject* pen = gdi::FindAs<gdi::PenObject>(dc.state.pen);
    if (!pen) return;
    // FIXME: dashed and dotted pens print solid.
    writer_->line(from, to, std::max(1, dc.to_surface_width(pen->log.lopnWidth.x)), pen->log.lopnColor);
    page_drawn_ = true;
}

int PrinterDevice::start_doc(gdi::DeviceContext&, const std::string& name, const std::string& output) {
    if (current_) return SP_ERROR; // one document at a time
    JobOutput* target = output_.get();
    if (!output.empty()) {
        file_output_ = MakeFileOutput(output);
        target = file_output_.get();
    }
    const std::string title = text::Cp1252ToUtf8(name);
    if (const int opened = target->open(title); opened <= 0) return opened;
    current_ = target;
    writer_ =
        std::make_unique<PdfWriter>(page_, title, [target](const unsigned char* data, std::size_t size) {
            return target->write(data, size);
        });
    pages_ = 0;
    page_drawn_ = false;
    return 1;
}

int PrinterDevice::end_page(gdi::DeviceContext& dc) {
    if (!writer_) return SP_ERROR;
    writer_->show_page();
    ++pages_;
    page_drawn_ = false;
    if (writer_->failed()) {
        drop_document();
        return SP_ERROR;
    }
    // The page is done: the application may look at its messages, and cancel.
    if (!gdi::QueryAbort(dc)) {
        drop_document();
        return SP_APPABORT;
    }
    return 1;
}

int PrinterDevice::end_doc(gdi::DeviceContext& dc) {
    if (!writer_) return SP_ERROR;
    if (page_drawn_) { // a last page that was drawn but not ended is printed too
        writer_->show_page();
        ++pages_;
    }
    // A document without pages prints nothing: no file, no job.
    if (pages_ == 0) {
        drop_document();
        return 1;
    }
    const bool written = writer_->finish();
    writer_.reset();
    JobOutput* target = std::exchange(current_, nullptr);
    if (!written) {
        target->discard();
        return SP_ERROR;
    }
    // The send to a CUPS queue can take a while: the application keeps its messages, and its cancel.
    return target->close([&dc] { return gdi::QueryAbort(dc); });
}

int PrinterDevice::abort_doc(gdi::DeviceContext&) {
    if (!current_) return SP_ERROR;
    drop_document();
    return 1;
}

void PrinterDevice::drop_document() {
    if (!current_) return;
    JobOutput* target = std::exchange(current_, nullptr);
    target->discard(); // first, so the writer's last bytes find nothing to go to
    writer_.reset();
}

} // namespace orv::printers
