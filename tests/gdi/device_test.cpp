// Devices behind DCs: the display and a registered driver reuse the same DC; the driver sees text
// as text and answers its own capabilities.
#include "canvas.h"

#include "gdi/dc.h"
#include "gdi/driver.h"

#include <string>
#include <vector>

namespace {

// A printer-like device: a page bitmap for the raster part, the strings kept as drawn.
class RecordingDevice : public orv::gdi::Device {
public:
    // The log belongs to the caller and must outlive the device, while the page bitmap belongs to
    // the device. At the 100 dots per inch that caps() answers, 850 x 1100 pixels make a page of
    // 8.5 x 11 inches.
    explicit RecordingDevice(std::vector<std::string>* log)
        : log_(log), page_(CreateBitmap(850, 1100, 1, 32, nullptr)) {}
    ~RecordingDevice() override { DeleteObject(page_); }
    orv::gdi::Bitmap* surface(const orv::gdi::DeviceContext&) override {
        return orv::gdi::FindAs<orv::gdi::Bitmap>(page_);
    }
    // Only the indexes that make this a printer are answered here. The rest go to the base class,
    // which the test relies on for HORZRES: it expects 850, the width of page_.
    int caps(const orv::gdi::DeviceContext& dc, int index) override {
        if (index == TECHNOLOGY) return DT_RASPRINTER;
        if (index == LOGPIXELSX || index == LOGPIXELSY) return 100;
        return Device::caps(dc, index);
    }
    // The position arrives in device coordinates, with the viewport origin already added, and is
    // logged as "x,y:text".
    void text_drawn(orv::gdi::DeviceContext&, orv::gdi::RealizedFont&, POINT at, std::string_view text,
                    const int*) override {
        log_->push_back(std::to_string(at.x) + "," + std::to_string(at.y) + ":" + std::string(text));
    }

private:
    std::vector<std::string>* log_;
    HBITMAP page_;
};

TEST(Devices, RegisteredDriverReusesTheDc) {
    std::vector<std::string> log;
    orv::gdi::RegisterDriver("TESTPRN", [&](const std::string& device, const std::string& output) {
        EXPECT_EQ(device, "Office");
        EXPECT_EQ(output, "LPT1:");
        return std::make_unique<RecordingDevice>(&log);
    });
    // The driver was registered in upper case, so this also checks that the lookup ignores case.
    HDC dc = CreateDC("testprn", "Office", "LPT1:", nullptr);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 850);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 100);
    SetViewportOrg(dc, 10, 20);
    // Logical (5, 7) plus the viewport origin (10, 20) gives the logged 15,27.
    TextOut(dc, 5, 7, "Heading", 7);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "15,27:Heading");
    HDC memory = CreateCompatibleDC(dc); // compatible with the printer: its capabilities
    EXPECT_EQ(GetDeviceCaps(memory, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSX), 100);
    DeleteDC(memory);
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_GT(tm.tmHeight, 0);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(CreateDC("NOSUCH", "x", "y", nullptr), 0);
}

TEST(Devices, DisplayDrawsOnTheScreenBitmap) {
    Canvas screen(4, 2);
    EXPECT_EQ(CreateDC("DISPLAY", nullptr, nullptr, nullptr), 0); // no screen yet
    orv::gdi::SetDisplayBitmap(screen.bitmap);
    HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, 0);
    PatBlt(dc, 1, 0, 2, 1, BLACKNESS);
    EXPECT_EQ(screen.rows()[0], ".##.");
    DeleteDC(dc);
    // Taken back before screen's destructor deletes the bitmap, which also restores the state
    // without a display that the first check of this test needs.
    orv::gdi::SetDisplayBitmap(0);
}

TEST(Devices, IconFromResourcePixels) {
    orv::gdi::IconInfo info;
    info.width = 2;
    info.height = 1;
    info.is_cursor = true;
    info.hot_spot = POINT{1, 0};
    // Both vectors hold one entry per pixel. The first pixel keeps the screen (AND 1, XOR 0), the
    // second is replaced by red. Red is the high byte of 0x00FF0000 here, whereas a COLORREF has
    // it in the low byte.
    info.and_mask = {1, 0};
    info.xor_image = {0, 0x00FF0000};
    HCURSOR cursor = orv::gdi::CreateIconFromInfo(info);
    ASSERT_NE(cursor, 0);
    Canvas c(4, 1);
    // With the hot spot at (1, 0), the image starts at x = 2 - 1 = 1, so its kept pixel falls on x
    // = 1 and its red one on x = 2.
    DrawIcon(c.dc, 2, 0, cursor); // a cursor's hot spot goes to the point
    EXPECT_EQ(c.at(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(c.at(2, 0), RGB(255, 0, 0));
    EXPECT_TRUE(DestroyCursor(cursor));
    // One XOR entry is left for 2 x 1 pixels.
    info.xor_image.pop_back();
    EXPECT_EQ(orv::gdi::CreateIconFromInfo(info), 0); // sizes disagree
}

} // namespace
