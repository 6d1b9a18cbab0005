// Print All of the sample book through the PDF printer, read back as a user would: running numbers
// and headings, notes under them, one thin rule per card, and the pages of each print style.
#include "pdf_tools.h"
#include "printers/printers.h"
#include "printing/print_page.h"
#include "run_program.h"
#include "store/book_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("PAPERSIZE", "a4", 1);
        orv::printers::RegisterPrinterDrivers();
        ClearCardStore();
        ASSERT_EQ(LoadBookFile((fs::path(ORV_TEST_SOURCE_DIR) / "examples/sample.ocf").c_str()), 1);
    }
    void TearDown() override { ClearCardStore(); }

    // The whole book in store order, headed "N. name", as Print All heads the card list's lines.
    fs::path PrintAll(bool notes, bool continuous) {
        HDC dc = CreateDC("PDF", "PDF", dir_.path().c_str(), nullptr);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        PrintPage page{dc, MeasurePrintPage(tm, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES))};
        DOCINFO info{sizeof(DOCINFO), "Orvane Contalo", nullptr};
        EXPECT_GT(StartDoc(dc, &info), 0);
        const auto heading = [](int position, PrintEntry& entry) {
            Card card{};
            GetCard(position, &card);
            ComposeListHeading(position + 1, card.name, entry.heading);
            entry.card = position;
        };
        EXPECT_EQ(PrintEntries(page, CardCount(), heading, notes, continuous, nullptr), JobEnd::kFinished);
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
        const fs::path file = dir_.path() / "Orvane Contalo.pdf";
        const fs::path kept = dir_.path() / (std::string(notes ? "notes-" : "") +
                                             (continuous ? "continuous" : "paged") + ".pdf");
        fs::rename(file, kept);
        return kept;
    }

    orv::test::TempDir dir_;
};

TEST_F(PrintToPdf, ContinuousWithNotesReadsAsTheBook) {
    const fs::path pdf = PrintAll(true, true);
    EXPECT_EQ(orv::test::PdfInfo(pdf, "Pages"), "1");
    const std::string text = orv::test::PdfText(pdf);
    EXPECT_EQ(text.find("1. Abbott, Margaret\nBirthday 14 March\nWork: (555) 201-9000 ext 233\n"), 0u)
        << text;
    EXPECT_NE(text.find("\n2. Acme Plumbing\nAsk for Luis."), std::string::npos) << text;
    EXPECT_NE(text.find("\n3. Baker, Tom\n"), std::string::npos) << text;

    // One rule a card, one dot high, across the printable width: the rows dark in a column near its
    // right end, which no line of 72 characters reaches.
    const auto column = orv::test::PdfPixels(pdf, 1, 150 + 2175, 150, 1, 3208);
    int rules = 0;
    for (const std::string& row : column)
        rules += row == "#";
    EXPECT_EQ(rules, CardCount());
}

TEST_F(PrintToPdf, OneEntryAPageGivesEachCardItsPage) {
    const fs::path pdf = PrintAll(false, false);
    EXPECT_EQ(orv::test::PdfInfo(pdf, "Pages"), std::to_string(CardCount()));
    const std::string text = orv::test::PdfText(pdf);
    EXPECT_EQ(text.find("1. Abbott, Margaret\n\f2. Acme Plumbing\n\f"), 0u) << text;
    EXPECT_EQ(text.find("Birthday"), std::string::npos) << "notes are off";
}

} // namespace
