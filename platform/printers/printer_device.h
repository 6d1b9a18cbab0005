// PrinterDevice: the device behind a printer's DC. It has no raster surface: what the DC draws in
// text and lines goes straight into the document's PDF, page by page, and the document's bytes go to
// the driver's JobOutput. Its capabilities are those of a 300-dpi page whose printable area starts at
// the DC's (0, 0); its default font is Courier New 12 point.
#pragma once

#include "gdi/device.h"
#include "printers/job_output.h"
#include "printers/paper.h"
#include "printers/pdf_writer.h"

#include <memory>

namespace orv::printers {

class PrinterDevice final : public gdi::Device {
public:
    PrinterDevice(const PageGeometry& page, std::unique_ptr<JobOutput> output);
    ~PrinterDevice() override;

    gdi::Bitmap* surface(const gdi::DeviceContext&) override { return nullptr; }
    int caps(const gdi::DeviceContext& dc, int index) override;
    HFONT default_font() override { return font_; }

    void text_drawn(gdi::DeviceContext& dc, gdi::RealizedFont& font, POINT at, std::string_view text,
                    const int* advances) override;
    void line_drawn(gdi::DeviceContext& dc, POINT from, POINT to) override;

    int start_doc(gdi::DeviceContext& dc, const std::string& name, const std::string& output) override;
    int end_page(gdi::DeviceContext& dc) override;
    int end_doc(gdi::DeviceContext& dc) override;
    int abort_doc(gdi::DeviceContext& dc) override;

private:
    void drop_document();

    PageGeometry page_;
    std::unique_ptr<JobOutput> output_;      // the driver's place for documents
    std::unique_ptr<JobOutput> file_output_; // a document printed to a file instead
    JobOutput* current_ = nullptr;           // where the open document goes; null when none is open
    std::unique_ptr<PdfWriter> writer_;
    HFONT font_ = 0;
    int pages_ = 0;           // pages of the open document ended so far
    bool page_drawn_ = false; // something is on the page not yet ended
};

} // namespace orv::printers
