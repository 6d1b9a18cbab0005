// The table of every picture of the system: which module holds it, its kind, size and hot spot.
#pragma once

#include <cstdint>
#include <vector>

#include "windows.h"

namespace pictures {

enum class Kind { Bitmap, Icon, Cursor };

// Which module a picture belongs to, and where its XPM file lives.
enum class Owner { Program, Library, Platform };

struct Expected {
    Owner owner;
    const char* name;
    Kind kind;
    int width;
    int height;
    int hot_x = 0;
    int hot_y = 0;
};

constexpr int kButtonW = 50;
constexpr int kButtonH = 55;

const std::vector<Expected>& All();

// The module instance that holds an owner's pictures.
HINSTANCE InstanceOf(Owner owner);

// A picture's pixels as its resource table holds them: the colour of each pixel, and whether the
// ground shows through there (never for a bitmap).
struct Pixels {
    std::vector<std::uint32_t> colour;
    std::vector<std::uint8_t> transparent;
};
Pixels PixelsOf(const Expected& e);

} // namespace pictures
