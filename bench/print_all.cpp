// Print All of a 1,000-card book with notes to the PDF printer (the print job's layout and drawing
// on the PDF driver's DC, as the program prints), beside a baseline that has cairo write the very
// same lines, rules and pages straight into a PDF with the same face. The baseline's lines are
// recorded once from the same layout, so it pays for nothing but the PDF. Goal: the job within 1.5
// times the baseline.
// bench-libs: orvprinting orvplatform_internals PkgConfig::CAIRO
#include "gdi/dc.h"
#include "gdi/driver.h"
#include "gdi/font.h"
#include "printers/printers.h"
#include "printing/print_page.h"
#include "store/card_store.h"

#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "orv-bench-print-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

// 1,000 cards of realistic names and numbers, each with notes: two to six lines, some long enough
// to wrap at a blank, some without blanks, some with tabs.
void FillStore() {
    static const char* first[] = {"Anna", "Robert", "Mei", "Olusegun", "Katarzyna", "Luis", "Ingrid", "Tom"};
    static const char* last[] = {"Abbott", "Nakamura", "Fischer", "Okafor", "Garcia-Lopez", "Chen", "Evans"};
    static const char* words[] = {"call",        "after", "six",    "office",
                                  "Main Street", "fax",   "mobile", "ask for"};
    std::mt19937 rng(7);
    ClearCardStore();
    for (int i = 0; i < 1000; ++i) {
        Card card{};
        std::snprintf(card.name, sizeof card.name, "%s, %s %d", last[rng() % 7], first[rng() % 8], i);
        std::snprintf(card.phone, sizeof card.phone, "(555) %03u-%04u", static_cast<unsigned>(rng() % 1000),
                      static_cast<unsigned>(rng() % 10000));
        std::snprintf(card.type, sizeof card.type, "%s", i % 3 ? "home" : "work");
        std::string notes;
        for (unsigned line = 0, lines = 2 + rng() % 5; line < lines; ++line) {
            if (line) notes += "\r\n";
            if (rng() % 5 == 0) notes += '\t';
            for (unsigned w = 0, n = 1 + rng() % 22; w < n; ++w)
                notes += std::string(w ? " " : "") + words[rng() % 8];
            if (rng() % 9 == 0) notes += " " + std::string(90, 'x');
        }
        StoreNotes(notes.c_str(), &card.notes_offset);
        card.notes_length = static_cast<std::int16_t>(notes.size());
        if (!AppendCard(&card)) std::abort();
    }
}

// Print All as the program does it, in the printer's font and figures.
JobEnd PrintAll(HDC dc) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    PrintPage page{dc, MeasurePrintPage(tm, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES))};
    return PrintEntries(
        page, CardCount(),
        [](int position, PrintEntry& entry) {
            Card card{};
            GetCard(position, &card);
            char line_text[kHeadingSize];
            std::snprintf(line_text, sizeof line_text, "%s\t%s", card.name, card.phone);
            ComposeListHeading(position + 1, line_text, entry.heading);
            entry.card = position;
        },
        true, true, nullptr);
}

// The PDF printer on A4, as the baseline's page.
void Setup() {
    ::setenv("PAPERSIZE", "a4", 1);
    orv::printers::RegisterPrinterDrivers();
}

void BM_PrintAllToPdfPrinter(benchmark::State& state) {
    Setup();
    FillStore();
    const fs::path out = Folder() / "job";
    fs::create_directories(out);
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        HDC dc = CreateDC("PDF", "PDF", out.c_str(), nullptr);
        DOCINFO info{sizeof(DOCINFO), "Orvane Contalo", nullptr};
        if (StartDoc(dc, &info) <= 0 || PrintAll(dc) != JobEnd::kFinished || EndDoc(dc) <= 0)
            state.SkipWithError("the job failed");
        DeleteDC(dc);
        state.PauseTiming();
        bytes = fs::file_size(out / "Orvane Contalo.pdf");
        fs::remove(out / "Orvane Contalo.pdf");
        state.ResumeTiming();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

// ---- The baseline: the same lines, straight into cairo -------------------------------------------

struct Drawn {
    enum Kind { kText, kRule, kPage } kind;
    int x0, y, x1;
    std::string text; // UTF-8
};

std::vector<Drawn>& Recorded() {
    static std::vector<Drawn> drawn;
    return drawn;
}

double g_em = 0; // the printer's font: its size and ascent in dots
int g_ascent = 0;

// A printer with the PDF printer's page and font that keeps what it is given.
class Recorder final : public orv::gdi::Device {
public:
    explicit Recorder(HDC pdf) {
        for (int index : {HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY})
            caps_[index] = GetDeviceCaps(pdf, index);
        font_ = CreateFont(-50, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN,
                           "Courier New");
    }
    ~Recorder() override { DeleteObject(font_); }
    orv::gdi::Bitmap* surface(const orv::gdi::DeviceContext&) override { return nullptr; }
    int caps(const orv::gdi::DeviceContext&, int index) override { return caps_[index]; }
    HFONT default_font() override { return font_; }
    void text_drawn(orv::gdi::DeviceContext&, orv::gdi::RealizedFont& font, POINT at, std::string_view text,
                    const int*) override {
        g_em = font.em_height();
        g_ascent = font.metrics().tmAscent;
        std::string utf8;
        for (unsigned char c : text) // the bench's text is ASCII
            utf8 += static_cast<char>(c);
        Recorded().push_back({Drawn::kText, at.x, at.y, 0, utf8});
    }
    void line_drawn(orv::gdi::DeviceContext&, POINT from, POINT to) override {
        Recorded().push_back({Drawn::kRule, from.x, from.y, to.x, {}});
    }
    int end_page(orv::gdi::DeviceContext&) override {
        Recorded().push_back({Drawn::kPage, 0, 0, 0, {}});
        return 1;
    }

private:
    int caps_[128] = {};
    HFONT font_ = 0;
};

void RecordTheJob() {
    HDC pdf = CreateDC("PDF", "PDF", Folder().c_str(), nullptr);
    orv::gdi::RegisterDriver("RECORDER", [pdf](const std::string&, const std::string&) {
        return std::make_unique<Recorder>(pdf);
    });
    HDC dc = CreateDC("RECORDER", "", "", nullptr);
    Recorded().clear();
    PrintAll(dc);
    DeleteDC(dc);
    DeleteDC(pdf);
}

void BM_PrintAllBaselineCairo(benchmark::State& state) {
    Setup();
    FillStore();
    RecordTheJob();
    const std::string path = (Folder() / "baseline.pdf").string();
    std::size_t pages = 0;
    for (auto _ : state) {
        // A4 in points, the printable area half an inch in, 300 dots to the inch.
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 595.2, 841.92);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, 72.0 / 300, 72.0 / 300);
        cairo_translate(cr, 150, 150);
        cairo_select_font_face(cr, "Liberation Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, g_em);
        cairo_set_line_width(cr, 1);
        pages = 0;
        for (const Drawn& d : Recorded()) {
            switch (d.kind) {
            case Drawn::kText:
                cairo_move_to(cr, d.x0, d.y + g_ascent);
                cairo_show_text(cr, d.text.c_str());
                break;
            case Drawn::kRule:
                cairo_move_to(cr, d.x0, d.y + 0.5);
                cairo_line_to(cr, d.x1, d.y + 0.5);
                cairo_stroke(cr);
                break;
            case Drawn::kPage:
                cairo_show_page(cr);
                ++pages;
                break;
            }
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(path));
}

BENCHMARK(BM_PrintAllToPdfPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintAllBaselineCairo)->Unit(benchmark::kMillisecond);

} // namespace
