// XPM pictures: the text format the system's bitmaps, icons and cursors are drawn in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace orv::rctool {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, rows from the top; 0 where None
    std::vector<std::uint8_t> none;    // one byte per pixel, 1 where the picture says None
    bool has_none = false;
    bool has_hot_spot = false; // the header's optional x_hotspot y_hotspot
    int hot_x = 0;
    int hot_y = 0;
};

// Reads an XPM (version 3: a C array of strings). Colours are "#RGB", "#RRGGBB", "#RRRRGGGGBBBB",
// "None" or one of the basic colour names; the "c" key is used, else "m", "g4" or "g". Errors name
// `where` (the file) and the line within it.
Picture ReadXpm(const std::string& text, const std::string& file);
Picture ReadXpmFile(const std::string& path, const Location& referenced_from);

} // namespace orv::rctool
