// The walks of the three find dialogs, apart from the dialogs: each answers the first line of the card
// list box, in the order the dialogs look (from line `start` on, wrapping round), whose card matches
// the text, or -1. A notes find also sets *offset to where the text stands in the card's notes.
#pragma once

// The longest search text a walk takes, with its terminator; a longer one is cut.
inline constexpr int kFindTextSize = 200;

// The card's phone# begins with the text's phone digits (or they with the card's).
int FindPhone(const char* text, int start, int* offset);
// The card's name holds the text, the case of a to z aside.
int FindName(const char* text, int start, int* offset);
// The card's notes hold the text, the case of a to z aside.
int FindNotes(const char* text, int start, int* offset);
