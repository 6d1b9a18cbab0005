#include "dialing/phone_digits.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// The key of each letter a to z; 0 for q and z, which the keypad has not.
constexpr char kKeypad[27] = "22233344455566670778889990";

} // namespace

void MakePhoneDigits(const char* text, char* digits) {
    char* out = digits;
    for (; *text; ++text) {
        const char c = *text;
        if (IsDigit(c)) {
            *out++ = c;
        } else if (IsLower(c) || IsUpper(c)) {
            const char key = kKeypad[(IsUpper(c) ? c - 'A' : c - 'a')];
            if (key != '0') *out++ = key;
        }
    }
    *out = '\0';
}

void KeepLettersAndSpaces(char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (IsLower(*in) || IsUpper(*in) || *in == ' ') *out++ = *in;
    *out = '\0';
}
