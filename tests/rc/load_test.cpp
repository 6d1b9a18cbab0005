// LoadBitmap, LoadIcon and LoadCursor: GDI objects made from the module's resources, and the
// standard cursors and icons of instance 0, named for the automation by their resource names.
#include <gtest/gtest.h>

#include <vector>

#include "gdi/surface.h"
#include "windows.h"

namespace {

// The table reaches the standard resources both through the IDC_ and IDI_ constants and through a
// plain string, "IDC_CROSS". Whichever way is used, IconName must give back the text name, and a
// second load must return the same handle.
TEST(Load, StandardCursorsAndIconsComeFromInstanceZeroByNumberOrName) {
    struct Case {
        LPCSTR name;
        const char* expected;
        bool cursor;
    };
    const Case cases[] = {
        {IDC_ARROW, "IDC_ARROW", true},        {IDC_WAIT, "IDC_WAIT", true},
        {IDC_IBEAM, "IDC_IBEAM", true},        {IDC_SIZENS, "IDC_SIZENS", true},
        {"IDC_CROSS", "IDC_CROSS", true},      {IDI_HAND, "IDI_HAND", false},
        {IDI_QUESTION, "IDI_QUESTION", false}, {IDI_ASTERISK, "IDI_ASTERISK", false},
    };
    for (const Case& c : cases) {
        const HICON handle = c.cursor ? LoadCursor(0, c.name) : LoadIcon(0, c.name);
        ASSERT_NE(handle, 0) << c.expected;
        EXPECT_EQ(orv::gdi::IconName(handle), c.expected);
        const orv::gdi::IconInfo* info = orv::gdi::IconData(handle);
        ASSERT_NE(info, nullptr) << c.expected;
        EXPECT_EQ(info->is_cursor, c.cursor) << c.expected;
        EXPECT_EQ(info->width, 32) << c.expected;
        // Windows shares one handle per resource; the caller does not destroy it.
        EXPECT_EQ(c.cursor ? LoadCursor(0, c.name) : LoadIcon(0, c.name), handle) << c.expected;
    }
    // An unknown number and an unknown name both give 0, with no fallback to a default picture.
    EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0);
    EXPECT_EQ(LoadIcon(0, "NO_SUCH_ICON"), 0);
}

TEST(Load, ProgramCursorKeepsItsHotSpotMaskAndName) {
    const HINSTANCE program = orv::ProgramInstance();
    const orv::rc::Icon* resource = orv::FindCursorResource(program, "DROP_CURSOR");
    ASSERT_NE(resource, nullptr);
    // The load uses lower case while the resource is spelled in upper case. IconName below must
    // return the resource's spelling, not the caller's.
    const HCURSOR cursor = LoadCursor(program, "drop_cursor");
    ASSERT_NE(cursor, 0);
    EXPECT_EQ(orv::gdi::IconName(cursor), "DROP_CURSOR");
    const orv::gdi::IconInfo* info = orv::gdi::IconData(cursor);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->is_cursor);
    EXPECT_EQ(info->hot_spot.x, 15);
    EXPECT_EQ(info->hot_spot.y, 27);
    // The sizes must agree before the loop, which uses one index for both masks and the image.
    ASSERT_EQ(info->and_mask.size(), resource->mask.size());
    for (std::size_t i = 0; i < resource->mask.size(); ++i) {
        EXPECT_EQ(info->and_mask[i], resource->mask[i]) << "pixel " << i;
        // Outside the mask black stays black and white stays white.
        if (!resource->mask[i]) {
            // The top byte of the loaded pixel is cut off, so just the 24 colour bits count.
            // Pixels with a set mask are left out of the colour check.
            EXPECT_EQ(info->xor_image[i] & 0xFFFFFF, resource->colour[i]) << "pixel " << i;
        }
    }
    // A cursor is not in the module's icons, nor the program's cursor among the platform's.
    EXPECT_EQ(LoadIcon(program, "DROP_CURSOR"), 0);
    EXPECT_EQ(LoadCursor(0, "DROP_CURSOR"), 0);
    EXPECT_EQ(LoadCursor(program, IDC_ARROW), 0);
}

TEST(Load, ProgramIconKeepsItsColours) {
    const HINSTANCE program = orv::ProgramInstance();
    const orv::rc::Icon* resource = orv::FindIconResource(program, "ROLODEX1_ICON");
    ASSERT_NE(resource, nullptr);
    const HICON icon = LoadIcon(program, "ROLODEX1_ICON");
    const orv::gdi::IconInfo* info = orv::gdi::IconData(icon);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->is_cursor);
    EXPECT_EQ(orv::gdi::IconName(icon), "ROLODEX1_ICON");
    // Unlike the cursor test, this compares whole images, masked pixels and top byte included.
    // Copying into vectors gives both sides one type, so a single comparison covers size and
    // content.
    EXPECT_EQ(std::vector<std::uint32_t>(resource->colour.begin(), resource->colour.end()), info->xor_image);
    EXPECT_EQ(std::vector<std::uint8_t>(resource->mask.begin(), resource->mask.end()), info->and_mask);
}

TEST(Load, ADestroyedSharedCursorIsMadeAgain) {
    const HCURSOR first = LoadCursor(0, IDC_UPARROW);
    ASSERT_NE(first, 0);
    DestroyCursor(first);
    // Because handles are shared, the load after DestroyCursor could hand back the dead one. The
    // test asks for live data behind the result, not for a different handle value.
    const HCURSOR again = LoadCursor(0, IDC_UPARROW);
    ASSERT_NE(orv::gdi::IconData(again), nullptr);
    EXPECT_EQ(orv::gdi::IconName(again), "IDC_UPARROW");
}

TEST(Load, EveryBitmapLoadIsANewBitmapWithTheResourcePixels) {
    const HINSTANCE program = orv::ProgramInstance();
    const orv::rc::Bitmap* resource = orv::FindBitmapResource(program, "ADD_CARD_BITMAP");
    ASSERT_NE(resource, nullptr);
    const HBITMAP first = LoadBitmap(program, "ADD_CARD_BITMAP");
    const HBITMAP second = LoadBitmap(program, "add_card_bitmap");
    ASSERT_NE(first, 0);
    // Bitmaps are not shared as cursors are: two loads of one resource, whatever the case of the
    // name, give two objects, and the caller deletes both.
    EXPECT_NE(first, second);
    const orv::gdi::PixelView view = orv::gdi::BitmapPixels(first);
    ASSERT_EQ(view.width, 50);
    ASSERT_EQ(view.height, 55);
    // Resource rows are packed at 50 pixels, while the view has its own stride. Pixel x=3, y=2 is
    // entry 2*50+3 = 103 in the resource and 2*stride+3 in the view, which is why the size is
    // asserted first.
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            ASSERT_EQ(view.data[y * view.stride_in_pixels + x] & 0xFFFFFF,
                      resource->pixels[static_cast<std::size_t>(y * 50 + x)])
                << x << "," << y;
    DeleteObject(first);
    DeleteObject(second);
    EXPECT_EQ(LoadBitmap(program, "NO_SUCH_BITMAP"), 0);
    // 0x7777 stands for an instance that no module was given.
    EXPECT_EQ(LoadBitmap(0x7777, "ADD_CARD_BITMAP"), 0);
}

} // namespace
