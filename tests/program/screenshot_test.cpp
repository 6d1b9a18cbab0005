// The README's picture of the main window on examples/sample.ocf, as a user first sees it with a card
// selected. The test writes it beside the tests and compares it with docs/main-window.png; when the
// window's look changes on purpose, look at the new picture and run the test with
// ORV_UPDATE_SCREENSHOTS=1, which writes it to docs/.
#include "orvcards_run.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>

namespace orvcards_test {
namespace {

std::vector<unsigned char> Pixels(const fs::path& path, png_uint_32* width, png_uint_32* height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return {};
    *width = png.width;
    *height = png.height;
    return rgb;
}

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
    png_uint_32 w = 0, h = 0, dw = 0, dh = 0;
    const std::vector<unsigned char> now = Pixels(shot, &w, &h);
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(w, 440u);
    EXPECT_EQ(h, 420u);
    const std::vector<unsigned char> documented = Pixels(docs, &dw, &dh);
    EXPECT_TRUE(now == documented && w == dw && h == dh)
        << "the main window no longer looks as " << docs << " shows it; look at " << shot
        << " and, if it is right, run this test with ORV_UPDATE_SCREENSHOTS=1";
}

} // namespace
} // namespace orvcards_test
