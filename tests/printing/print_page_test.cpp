// The print job's drawing on a printer's DC, through a test printer that records what it is given:
// where lines, notes and rules go, when pages end in both styles, and how a failed eject, a notes
// block that cannot be had and a cancel end the job.
#include "gdi/dc.h"
#include "gdi/driver.h"
#include "kernel/memory_hooks.h"
#include "printing/print_page.h"
#include "store_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using store_test::AddEntry;
using store_test::Entry;

// What the test printer was given, one text a call: "T y text", "R y x0..x1", "NEWFRAME".
std::vector<std::string>& Drawn() {
    static std::vector<std::string> drawn;
    return drawn;
}

int g_fail_eject = 0; // the NEWFRAME that fails (from 1); 0: none

class TestPrinter final : public orv::gdi::Device {
public:
    orv::gdi::Bitmap* surface(const orv::gdi::DeviceContext&) override { return nullptr; }
    void text_drawn(orv::gdi::DeviceContext&, orv::gdi::RealizedFont&, POINT at, std::string_view text,
                    const int*) override {
        Drawn().push_back("T " + std::to_string(at.y) + " " + std::string(text));
    }
    void line_drawn(orv::gdi::DeviceContext&, POINT from, POINT to) override {
        Drawn().push_back("R " + std::to_string(from.y) + " " + std::to_string(from.x) + ".." +
                          std::to_string(to.x));
    }
    int end_page(orv::gdi::DeviceContext&) override {
        Drawn().push_back("NEWFRAME");
        return ++ejects_ == g_fail_eject ? SP_APPABORT : 1;
    }

private:
    int ejects_ = 0;
};

class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearCardStore();
        Drawn().clear();
        g_fail_eject = 0;
        orv::gdi::RegisterDriver("TESTPRN", [](const std::string&, const std::string&) {
            return std::make_unique<TestPrinter>();
        });
        page_.dc = CreateDC("TESTPRN", "Test", "NUL:", nullptr);
        ASSERT_NE(page_.dc, 0);
        // Lines 10 apart, 4 a page, 8 characters a line, a rule 3 above the free line.
        page_.metrics = PrintMetrics{10, 6, 100, 4, 8};
    }
    void TearDown() override {
        DeleteDC(page_.dc);
        orv::kernel::ClearAllocationFailures();
        ClearCardStore();
    }

    // Prints the cards of the store in order, headed by their names.
    JobEnd PrintAll(bool notes, bool continuous, std::function<bool()> cancelled = nullptr) {
        return PrintEntries(
            page_, CardCount(),
            [](int position, PrintEntry& entry) {
                Card card{};
                GetCard(position, &card);
                std::strcpy(entry.heading, card.name);
                entry.card = position;
            },
            notes, continuous, cancelled);
    }

    PrintPage page_{};
};

TEST_F(PrintPageTest, ContinuousCardsFillThePageAndTheLastEndsIt) {
    AddEntry({"Anna", "1", "home", "office\r\nlong line here"});
    AddEntry({"Bert", "2", "work", ""});
    EXPECT_EQ(PrintAll(true, true), JobEnd::kFinished);
    const std::vector<std::string> expected{"T 0 Anna",   "T 10 office",
                                            "T 20 long",  "T 30  line",  // the page's 4 lines are full:
                                            "NEWFRAME",   "T 0  here",   // the next notes line goes over
                                            "R 7 0..100",                // the rule above line 1
                                            "T 20 Bert",  "R 27 0..100", // Bert has no notes
                                            "NEWFRAME"};                 // the last card
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(PrintPageTest, OneEntryAPageAndNotesOff) {
    AddEntry({"Anna", "1", "home", "not printed"});
    AddEntry({"Bert", "2", "work", ""});
    EXPECT_EQ(PrintAll(false, false), JobEnd::kFinished);
    const std::vector<std::string> expected{"T 0 Anna", "R 7 0..100", "NEWFRAME",
                                            "T 0 Bert", "R 7 0..100", "NEWFRAME"};
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(PrintPageTest, AFullPageEndsAfterTheRule) {
    AddEntry({"Anna", "1", "home", "a\r\nb"});
    AddEntry({"Bert", "2", "work", ""});
    EXPECT_EQ(PrintAll(true, true), JobEnd::kFinished);
    const std::vector<std::string> expected{"T 0 Anna", "T 10 a",     "T 20 b",  "R 27 0..100",
                                            "NEWFRAME", // line 4 of 4 reached
                                            "T 0 Bert", "R 7 0..100", "NEWFRAME"};
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(PrintPageTest, AFailedEjectOrAMissingNotesBlockStopsTheJob) {
    for (int i = 0; i < 3; ++i)
        AddEntry({"Card" + std::to_string(i), "1", "home", "notes"});
    g_fail_eject = 2; // as when the user cancels during the second page
    EXPECT_EQ(PrintAll(false, false), JobEnd::kFailed);
    EXPECT_EQ(Drawn().back(), "NEWFRAME");
    EXPECT_EQ(Drawn().size(), 6u) << "nothing of the third card";

    Drawn().clear();
    g_fail_eject = 0;
    orv::kernel::FailAllocationAfter(0, true);
    EXPECT_EQ(PrintAll(true, true), JobEnd::kFailed);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"T 0 Card0"}) << "no notes, no rule";
}

TEST_F(PrintPageTest, ACancelEndsTheJobAfterTheCardAtWork) {
    for (int i = 0; i < 3; ++i)
        AddEntry({"Card" + std::to_string(i), "1", "home", ""});
    int asked = 0;
    EXPECT_EQ(PrintAll(false, true, [&] { return ++asked == 2; }), JobEnd::kCancelled);
    // The second card fills the page, which ends before the job does; the third never comes.
    const std::vector<std::string> expected{"T 0 Card0", "R 7 0..100", "T 20 Card1", "R 27 0..100",
                                            "NEWFRAME"};
    EXPECT_EQ(Drawn(), expected);
}

} // namespace
