// Two text filters shared by dialing and searching. Neither keeps state, allocates or fails.
#pragma once

// Reduces a phone# as typed to the digits a telephone keypad would send: digits stay, letters map
// to their key (the keypad without Q and Z, which are dropped), everything else goes. The output
// is never longer than the input; `digits` needs strlen(text) + 1 bytes.
void MakePhoneDigits(const char* text, char* digits);

// Keeps only the ASCII letters and blanks of a text, in place, so that a modem's answer framed by
// CR LF compares equal to its bare result word.
void KeepLettersAndSpaces(char* text);
