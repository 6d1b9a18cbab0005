// Rectangle helpers of the window manager. Areas of the screen (update regions, and the visible parts
// of windows that it hands to GDI as a window DC's clip) are GDI regions: lists of disjoint rectangles.
#pragma once

#include "gdi/region.h"
#include "wintypes.h"

namespace orv::user {

using orv::gdi::RectEmpty;
using orv::gdi::RectIntersection;
using orv::gdi::RectOffset;
using orv::gdi::Region;

RECT RectUnion(const RECT& a, const RECT& b); // the bounding box; an empty side is ignored
bool RectContains(const RECT& r, POINT p);
bool RectEqual(const RECT& a, const RECT& b);

} // namespace orv::user
