// Two text filters shared by dialing and searching. Neither keeps state, allocates or fails.
#pragma once

// Reduces a phone# as typed to the digits a telephone keypad would send: digits stay, letters map
// to their key (the keypad without Q and Z, which are dropped), everything else goes. The output
// is never longer than the input; `digits` needs strlen(text) + 1 bytes.
void MakePhoneDigits(const char* text, char* digits);

// The keypad digit one character of a phone# sends, or 0 for a character that sends none.
constexpr char PhoneDigit(char c) {
    // The key of each letter a to z; 0 for q and z, which the keypad has not.
    constexpr char kKeypad[27] = "22233344455566670778889990";
    if (c >= '0' && c <= '9') return c;
    if (c >= 'a' && c <= 'z') return kKeypad[c - 'a'] == '0' ? 0 : kKeypad[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kKeypad[c - 'A'] == '0' ? 0 : kKeypad[c - 'A'];
    return 0;
}

// Keeps only the ASCII letters and blanks of a text, in place, so that a modem's answer framed by
// CR LF compares equal to its bare result word.
void KeepLettersAndSpaces(char* text);
