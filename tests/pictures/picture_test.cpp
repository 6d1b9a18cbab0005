// Every picture of the system as the resource compiler hands it over: the sizes, colours and hot
// spots the windows that show them rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "picture_table.h"
#include "windows.h"

namespace {

namespace fs = std::filesystem;

using pictures::Expected;
using pictures::InstanceOf;
using pictures::kButtonH;
using pictures::kButtonW;
using pictures::Kind;
using pictures::Owner;

const std::vector<Expected>& Pictures() {
    return pictures::All();
}

bool IsButtonPicture(const Expected& e) {
    return e.kind == Kind::Bitmap && e.width == kButtonW && e.height == kButtonH;
}

const std::set<std::uint32_t>& VgaColours() {
    static const std::set<std::uint32_t> colours = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return colours;
}

constexpr std::uint32_t kLightGrey = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

const orv::rc::Bitmap* FindBitmap(const Expected& e) {
    return orv::FindBitmapResource(InstanceOf(e.owner), e.name);
}

const orv::rc::Icon* FindIcon(const Expected& e) {
    return e.kind == Kind::Cursor ? orv::FindCursorResource(InstanceOf(e.owner), e.name)
                                  : orv::FindIconResource(InstanceOf(e.owner), e.name);
}

// The colours a picture shows: every pixel of a bitmap, the opaque pixels of an icon or cursor.
std::set<std::uint32_t> ShownColours(const Expected& e) {
    std::set<std::uint32_t> shown;
    if (e.kind == Kind::Bitmap) {
        const orv::rc::Bitmap* bitmap = FindBitmap(e);
        shown.insert(bitmap->pixels.begin(), bitmap->pixels.end());
    } else {
        const orv::rc::Icon* icon = FindIcon(e);
        for (std::size_t i = 0; i < icon->colour.size(); ++i)
            if (!icon->mask[i]) shown.insert(icon->colour[i]);
    }
    return shown;
}

TEST(Pictures, EachIsCompiledWithItsSize) {
    for (const Expected& e : Pictures()) {
        SCOPED_TRACE(e.name);
        ASSERT_NE(InstanceOf(e.owner), 0);
        int width = 0, height = 0;
        if (e.kind == Kind::Bitmap) {
            const orv::rc::Bitmap* bitmap = FindBitmap(e);
            ASSERT_NE(bitmap, nullptr);
            width = bitmap->width;
            height = bitmap->height;
        } else {
            const orv::rc::Icon* icon = FindIcon(e);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->cursor, e.kind == Kind::Cursor);
            width = icon->width;
            height = icon->height;
        }
        EXPECT_EQ(width, e.width);
        EXPECT_EQ(height, e.height);
    }
}

TEST(Pictures, ColoursAreTheSixteenOfTheScreenAndCursorsBlackAndWhite) {
    for (const Expected& e : Pictures()) {
        SCOPED_TRACE(e.name);
        const std::set<std::uint32_t> shown = ShownColours(e);
        for (std::uint32_t colour : shown)
            EXPECT_TRUE(VgaColours().count(colour)) << std::hex << colour;
        if (e.kind == Kind::Cursor) {
            for (std::uint32_t colour : shown)
                EXPECT_TRUE(colour == kBlack || colour == kWhite) << std::hex << colour;
        }
    }
}

TEST(Pictures, CursorsPointWithTheirHotSpotAtTheDrawing) {
    for (const Expected& e : Pictures()) {
        if (e.kind != Kind::Cursor) continue;
        SCOPED_TRACE(e.name);
        const orv::rc::Icon* cursor = FindIcon(e);
        EXPECT_EQ(cursor->hot_x, e.hot_x);
        EXPECT_EQ(cursor->hot_y, e.hot_y);
        // The icon cursor is a hollow frame round the spot it marks; every other cursor's spot lies on
        // a pixel the user sees, so that a click goes where the drawing points.
        if (std::string(e.name) == "IDC_ICON") continue;
        const std::size_t at = static_cast<std::size_t>(cursor->hot_y * cursor->width + cursor->hot_x);
        EXPECT_EQ(cursor->mask[at], 0) << "the hot spot is on a transparent pixel";
    }
}

TEST(Pictures, IconsLetTheGroundShowRoundThem) {
    for (const Expected& e : Pictures()) {
        if (e.kind == Kind::Bitmap) continue;
        SCOPED_TRACE(e.name);
        const orv::rc::Icon* icon = FindIcon(e);
        EXPECT_GT(std::count(icon->mask.begin(), icon->mask.end(), 1), 0);
        EXPECT_GT(std::count(icon->mask.begin(), icon->mask.end(), 0), 0);
    }
}

TEST(Pictures, ButtonPicturesKeepClearOfTheFrameTheButtonDraws) {
    // The button paints a two-pixel highlight at the top and left and a four-pixel shadow at the right
    // and bottom over the picture: anything drawn there would be lost, and a picture without its
    // light grey ground would show a box on a face of another colour.
    for (const Expected& e : Pictures()) {
        if (!IsButtonPicture(e)) continue;
        SCOPED_TRACE(e.name);
        const orv::rc::Bitmap* bitmap = FindBitmap(e);
        EXPECT_TRUE(bitmap->none.empty());
        for (int y = 0; y < bitmap->height; ++y)
            for (int x = 0; x < bitmap->width; ++x) {
                const bool frame = x < 2 || y < 2 || x >= bitmap->width - 4 || y >= bitmap->height - 4;
                if (!frame) continue;
                ASSERT_EQ(bitmap->pixels[static_cast<std::size_t>(y * bitmap->width + x)], kLightGrey)
                    << "at " << x << "," << y;
            }
    }
}

TEST(Pictures, ButtonPicturesBeyondTheEmptyOneCarryACaption) {
    const std::vector<std::uint32_t> empty = [] {
        const orv::rc::Bitmap* bitmap = orv::FindBitmapResource(GetModuleHandle("ORVCARDS"), "EMPTY_BITMAP");
        return std::vector<std::uint32_t>(bitmap->pixels.begin(), bitmap->pixels.end());
    }();
    EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](std::uint32_t c) { return c == kLightGrey; }));
    // The caption is the black type in the band under the picture.
    for (const Expected& e : Pictures()) {
        if (!IsButtonPicture(e) || std::string(e.name) == "EMPTY_BITMAP") continue;
        SCOPED_TRACE(e.name);
        const orv::rc::Bitmap* bitmap = FindBitmap(e);
        int black = 0;
        for (int y = 40; y < 50; ++y)
            for (int x = 0; x < bitmap->width; ++x)
                black += bitmap->pixels[static_cast<std::size_t>(y * bitmap->width + x)] == kBlack;
        EXPECT_GT(black, 30);
    }
}

TEST(Pictures, TheThreeFindButtonsShareOnePictureAboveTheirWords) {
    const HINSTANCE program = GetModuleHandle("ORVCARDS");
    const orv::rc::Bitmap* name = orv::FindBitmapResource(program, "FIND_BY_NAME_BITMAP");
    const std::size_t above_caption = static_cast<std::size_t>(40 * name->width);
    for (const char* other : {"FIND_BY_PHONE_BITMAP", "FIND_BY_NOTES_BITMAP"}) {
        const orv::rc::Bitmap* bitmap = orv::FindBitmapResource(program, other);
        EXPECT_TRUE(
            std::equal(name->pixels.begin(), name->pixels.begin() + above_caption, bitmap->pixels.begin()))
            << other;
        EXPECT_FALSE(std::equal(name->pixels.begin(), name->pixels.end(), bitmap->pixels.begin())) << other;
    }
}

TEST(Pictures, TheBalloonGroundIsAYellowAndWhiteCheckerboard) {
    const orv::rc::Bitmap* ground =
        orv::FindBitmapResource(GetModuleHandle("PICTURETEST"), "HELP_BKGND_BITMAP");
    ASSERT_NE(ground, nullptr);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(ground->pixels[static_cast<std::size_t>(y * 8 + x)], (x + y) % 2 ? kWhite : 0xFFFF00u)
                << x << "," << y;
}

TEST(Pictures, EveryPictureFileIsOneOfTheResources) {
    // A drawing that no resource names would never reach the screen: a misspelt file name, or a
    // picture left over from a renamed resource.
    std::set<std::string> expected;
    for (const Expected& e : Pictures()) {
        std::string file = e.name;
        std::transform(file.begin(), file.end(), file.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        expected.insert(file + ".xpm");
    }
    const fs::path root = ORV_TEST_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"resources/pictures", "controls/pictures", "platform/user/resources"})
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder)) {
            if (entry.path().extension() != ".xpm") continue;
            ++files;
            EXPECT_TRUE(expected.count(entry.path().filename().string())) << entry.path();
        }
    EXPECT_EQ(files, static_cast<int>(expected.size()));
}

} // namespace
