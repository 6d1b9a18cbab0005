// The scale the SDL host shows the screen at when --scale does not say: the desktop's own setting
// first, then the display's density.
#include "backend/sdl/sdl_screen.h"

#include <gtest/gtest.h>

namespace orv::sdl {
namespace {

struct ScaleCase {
    const char* gdk_scale;
    const char* qt_scale_factor;
    float dpi;
    int scale;
};

constexpr ScaleCase kCases[] = {
    {nullptr, nullptr, 96, 1},
    {nullptr, nullptr, 0, 1}, // a display that does not say
    {nullptr, nullptr, 144, 1},
    {nullptr, nullptr, 191.9f, 1}, // 150 %: still one pixel a pixel
    {nullptr, nullptr, 192, 2},
    {nullptr, nullptr, 288, 3},
    {nullptr, nullptr, 5000, kMaxScale},
    {"2", nullptr, 96, 2},
    {"2", "3", 288, 2}, // GDK_SCALE before the rest
    {nullptr, "1.5", 192, 1},
    {nullptr, "2.75", 96, 2}, // a fraction rounded down
    {"0.5", nullptr, 192, 1},
    {nullptr, "0.9", 96, 1}, // below 1: still 1
    {"", "2", 96, 2},
    {"two", nullptr, 192, 2}, // not set, not a number: the next one
    {"2x", nullptr, 96, 1},
    {"-2", nullptr, 96, 1},
    {"nan", nullptr, 96, 1},
    {"inf", nullptr, 96, kMaxScale},
    {"100", nullptr, 96, kMaxScale},
};

TEST(Scale, TheDesktopsSettingComesFirstThenTheDisplaysDensity) {
    for (const ScaleCase& c : kCases) {
        EXPECT_EQ(ChooseScale(c.gdk_scale, c.qt_scale_factor, c.dpi), c.scale)
            << "GDK_SCALE=" << (c.gdk_scale ? c.gdk_scale : "(unset)")
            << " QT_SCALE_FACTOR=" << (c.qt_scale_factor ? c.qt_scale_factor : "(unset)") << " dpi " << c.dpi;
    }
}

} // namespace
} // namespace orv::sdl
