// Where the search windows go: the alphabet box and the find window open just below the window they
// belong to.
#pragma once

// The top of a window `height` high that opens one pixel below `bottom`, or that stands on the
// screen's bottom edge when below would reach past it.
constexpr int TopBelow(int bottom, int height, int screen_height) {
    const int below = bottom + 1;
    return below + height > screen_height ? screen_height - height : below;
}
