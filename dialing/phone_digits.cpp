/*
 * Filters phone numbers and modem answers one character at a time.
 */
#include "dialing/phone_digits.h"

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

// "1-800-FLOWERS" gives "18003569377".
void MakePhoneDigits(const char* text, char* digits) {
    char* out = digits;
    for (; *text; ++text)
        if (const char digit = PhoneDigit(*text)) *out++ = digit;
    *out = '\0';
}

// Working in place is possible because out never passes in.
void KeepLettersAndSpaces(char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (IsLower(*in) || IsUpper(*in) || *in == ' ') *out++ = *in;
    *out = '\0';
}
