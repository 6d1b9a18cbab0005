// Text drawing shared by TextOut, ExtTextOut, DrawText and TabbedTextOut: the DC's font made real,
// widths of runs, and the rasterising of a run of glyphs clipped to the DC (and a rectangle).
#pragma once

#include "gdi/dc.h"
#include "gdi/font.h"

#include <string_view>

namespace orv::gdi {

// The selected font at the DC's device size; null only when no face can be loaded at all.
RealizedFont* CurrentFont(DeviceContext& dc);

// Width in surface pixels of a run, with the DC's character extra.
int RunWidth(DeviceContext& dc, RealizedFont& font, std::string_view text);

// Draws text with its cell's top-left at surface point at, in the DC's text colour; an opaque
// background fills the cells with the background colour first. clip (surface coordinates) limits the
// drawing further when given. advances, when given, replace the font's widths (one per character).
// underline_at, when >= 0, underlines that one character (a mnemonic). Returns the run's width.
int DrawRun(DeviceContext& dc, RealizedFont& font, POINT at, std::string_view text, bool opaque,
            const RECT* clip = nullptr, const int* advances = nullptr, int underline_at = -1);

// Surface lengths in logical units, along x and y.
int LogicalWidth(DeviceContext& dc, int surface_width);
int LogicalHeight(DeviceContext& dc, int surface_height);

} // namespace orv::gdi
