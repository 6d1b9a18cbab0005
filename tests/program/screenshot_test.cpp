// The README's picture of the main window on examples/sample.ocf, as a user first sees it with a card
// selected. The test writes it beside the tests and compares it with docs/main-window.png; when the
// window's look changes on purpose, look at the new picture and run the test with
// ORV_UPDATE_SCREENSHOTS=1, which writes it to docs/.
#include "orvcards_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvcards_test {
namespace {

TEST(Screenshot, TheMainWindowOnTheSampleBook) {
    Workspace ws;
    const fs::path book = ws.CopyFixture("sample.ocf");
    ws.WriteIni("[Start-up]\nfile=\n[Location]\nx=10\ny=10\nwidth=420\nheight=400\n");
    const fs::path shot = fs::path(ORV_TEST_BINARY_DIR) / "main-window.png";
    const RunResult run =
        RunOrvcards(ws, "click @MainWndClass/6/10 60 63\nscreenshot " + shot.string() + "\n",
                    {.args = {"--screen", "440x420", book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;

    const fs::path docs = fs::path(ORV_TEST_SOURCE_DIR) / "docs" / "main-window.png";
    if (std::getenv("ORV_UPDATE_SCREENSHOTS")) {
        fs::create_directories(docs.parent_path());
        fs::copy_file(shot, docs, fs::copy_options::overwrite_existing);
    }
    const Picture now = ReadPicture(shot);
    ASSERT_FALSE(now.rgb.empty());
    EXPECT_EQ(now.width, 440);
    EXPECT_EQ(now.height, 420);
    const Picture documented = ReadPicture(docs);
    EXPECT_TRUE(now.rgb == documented.rgb && now.width == documented.width && now.height == documented.height)
        << "the main window no longer looks as " << docs << " shows it; look at " << shot
        << " and, if it is right, run this test with ORV_UPDATE_SCREENSHOTS=1";
}

} // namespace
} // namespace orvcards_test
