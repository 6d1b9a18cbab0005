// What the notes window works out without a window: its smallest size, and what Dial does with the
// part of the notes the user selected. Its children follow a resize as every tool window's do
// (FollowResize).
#pragma once

#include <windows.h>

#include <cstring>

// The smallest the user can make the window, in pixels.
inline constexpr int kNotesMinWidth = 100;
inline constexpr int kNotesMinHeight = 100;

// A phone# holds at most this many characters: a longer selection would be dialed cut, a wrong number.
inline constexpr int kMaxDialedLength = 29;

enum class DialPick {
    kNothingSelected, // a caret, no selection
    kTooLong,         // more than a phone# holds
    kNumber,          // the selection is the number to dial
};

constexpr DialPick PickForDial(DWORD start, DWORD end) {
    if (start >= end) return DialPick::kNothingSelected;
    return end - start > kMaxDialedLength ? DialPick::kTooLong : DialPick::kNumber;
}

// Makes the whole text of the field, `length` characters, into the selected part [start, end),
// exactly as it stands, and answers it.
inline char* CutToSelection(char* text, DWORD length, DWORD start, DWORD end) {
    if (end > length) end = length;
    if (start > end) start = end;
    text[end] = '\0';
    std::memmove(text, text + start, end - start + 1);
    return text;
}
