// Where the search windows go: the alphabet box and the find window open just below the window they
// belong to, and the quick list lays out its children again when the user resizes it.
#pragma once

#include <windows.h>

// The top of a window `height` high that opens one pixel below `bottom`, or that stands on the
// screen's bottom edge when below would reach past it.
constexpr int TopBelow(int bottom, int height, int screen_height) {
    const int below = bottom + 1;
    return below + height > screen_height ? screen_height - height : below;
}

// A button keeps its place, its size and its distance from the bottom edge when the client area's
// height changes by dh.
constexpr RECT MovedWithBottom(RECT button, int dh) {
    return RECT{button.left, button.top + dh, button.right, button.bottom + dh};
}

// The list keeps its left and top, as much room on its right as on its left, and grows with the
// height.
constexpr RECT StretchedList(RECT list, int client_width, int dh) {
    return RECT{list.left, list.top, client_width - list.left, list.bottom + dh};
}
