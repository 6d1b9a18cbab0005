/*
 * Checks the two text filters of dialing, one that turns a typed number into digits and one that
 * strips a modem's answer, each against a table of inputs and exact results.
 */
#include "dialing/phone_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Q and Z have no digit and vanish, so "Quiz" gives 84. The literal with \xe9 is split because a
// hex escape would swallow the digit after it.
TEST(MakePhoneDigits, KeepsDigitsAndMapsLettersByTheKeypad) {
    struct Case {
        const char* text;
        const char* digits;
    } cases[] = {
        {"(555) 123-4567", "5551234567"},
        {"1-555-ABC-WXYZ", "1555222999"},
        {"555.1234 ext 12", "555123439812"},
        {"abcdefghijklmnoprstuvwxy", "222333444555666777888999"},
        {"ABCDEFGHIJKLMNOPRSTUVWXY", "222333444555666777888999"},
        {"Qz", ""},
        {"Quiz", "84"},
        {"n/a", "62"},
        {"", ""},
        {" ()-./+*#,\t\r\n", ""},
        {"9\xe9"
         "1\xfc"
         "2",
         "912"},
    };
    for (const auto& c : cases) {
        // Room for one digit per character and the final zero; the '?' filling would show a
        // missing zero.
        std::string out(std::string(c.text).size() + 1, '?');
        MakePhoneDigits(c.text, out.data());
        EXPECT_STREQ(out.c_str(), c.digits) << c.text;
    }
}

TEST(KeepLettersAndSpaces, LeavesTheBareAnswer) {
    struct Case {
        const char* text;
        const char* kept;
    } cases[] = {
        {"\r\nOK\r\n", "OK"},
        {"\r\nNO DIALTONE\r\n", "NO DIALTONE"},
        {"ATQ0V1E0X4S0=0\r", "ATQVEXS"},
        {"CONNECT 2400\r\n", "CONNECT "},
        {"", ""},
        {"\t\xe9x", "x"},
    };
    for (const auto& c : cases) {
        // The filter works in place, so it gets a copy.
        std::string text = c.text;
        KeepLettersAndSpaces(text.data());
        EXPECT_STREQ(text.c_str(), c.kept) << c.text;
    }
}

} // namespace
