// What the notes window works out without a window: where its children go when it is resized, and
// what Dial does with the part of the notes the user selected.
#pragma once

#include <windows.h>

#include <cstring>

// The smallest the user can make the window, in pixels.
inline constexpr int kNotesMinWidth = 100;
inline constexpr int kNotesMinHeight = 100;

// A button keeps its place, its size and its distance from the bottom edge when the client area's
// height changes by dh.
constexpr RECT MovedNotesButton(RECT button, int dh) {
    return RECT{button.left, button.top + dh, button.right, button.bottom + dh};
}

// The notes field keeps its left and top, has as much room on its right as on its left, and grows
// with the height.
constexpr RECT StretchedNotesField(RECT field, int client_width, int dh) {
    return RECT{field.left, field.top, client_width - field.left, field.bottom + dh};
}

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
