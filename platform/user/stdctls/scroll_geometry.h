// Where the parts of a scroll bar lie along its length, and which part a point hits: the two arrow
// boxes at the ends, the square thumb between them (its offset proportional to the position within the
// range, as in Windows 3.1, whose thumb does not grow with the page), and the page areas either side.
#pragma once

namespace orv::stdctls {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollLayout {
    int arrow;       // length of each arrow box
    int thumb_start; // offset of the thumb from the start of the bar; -1 when there is no thumb
    int thumb;       // length of the thumb (0 when none)
};

// length: the bar's long side in pixels; breadth: its short side (an arrow box is square, a thumb too).
// A bar with an empty range (min >= max) shows no thumb; so does one too short to fit it.
constexpr ScrollLayout LayoutScrollBar(int length, int breadth, int min, int max, int pos) {
    ScrollLayout l{breadth, -1, 0};
    if (length < 2 * breadth) {
        l.arrow = length / 2;
        return l;
    }
    const int track = length - 2 * breadth;
    if (max <= min || track < breadth) return l;
    if (pos < min) pos = min;
    if (pos > max) pos = max;
    // In 64 bits: a range as wide as an int can hold overflows its own difference.
    const long long range = static_cast<long long>(max) - min;
    const long long span = static_cast<long long>(track - breadth) * (static_cast<long long>(pos) - min);
    l.thumb = breadth;
    l.thumb_start = breadth + static_cast<int>((span + range / 2) / range);
    return l;
}

constexpr ScrollPart HitScrollBar(const ScrollLayout& l, int length, int at) {
    if (at < 0 || at >= length) return ScrollPart::None;
    if (at < l.arrow) return ScrollPart::LineUp;
    if (at >= length - l.arrow) return ScrollPart::LineDown;
    if (l.thumb_start < 0) return ScrollPart::None;
    if (at < l.thumb_start) return ScrollPart::PageUp;
    if (at < l.thumb_start + l.thumb) return ScrollPart::Thumb;
    return ScrollPart::PageDown;
}

// The position a thumb dragged to thumb_start stands for, rounded and kept within the range.
constexpr int ScrollPosAt(int length, int breadth, int min, int max, int thumb_start) {
    const int room = length - 3 * breadth;
    if (room <= 0 || max <= min) return min;
    int offset = thumb_start - breadth;
    if (offset < 0) offset = 0;
    if (offset > room) offset = room;
    const long long range = static_cast<long long>(max) - min;
    return min + static_cast<int>((offset * range + room / 2) / room);
}

} // namespace orv::stdctls
