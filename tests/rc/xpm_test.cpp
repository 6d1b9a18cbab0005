// Reading XPM pictures: colours in their notations, None, the hot spot, and malformed files.
#include <gtest/gtest.h>

#include <string>

#include "xpm.h"

namespace {

using orv::rctool::CompileError;
using orv::rctool::ReadXpm;

std::string Xpm(const std::string& values, const std::string& body) {
    return "/* XPM */\nstatic char *p[] = {\n/* columns rows colours chars */\n\"" + values + "\",\n" + body +
           "};\n";
}

TEST(Xpm, ColoursInEveryNotation) {
    // Two characters make a pixel, so the keys are "a ", "b " and so on, and the row of six pixels
    // is twelve characters long.
    const auto picture =
        ReadXpm(Xpm("6 1 6 2", "\"a  c #FFF\",\n\"b  c #800080\",\n\"c  c #0000FFFF0000\",\n"
                               "\"d  m white c olive\",\n\"e  c light grey\",\n\"f  s x c None\",\n"
                               "\"a b c d e f \"\n"),
                "p.xpm");
    ASSERT_EQ(picture.width, 6);
    ASSERT_EQ(picture.height, 1);
    // #FFF widens to FFFFFF and the twelve-digit form narrows to 00FF00. The c colour wins over
    // the m one, giving olive, and a name may hold a space. None is stored as 0, the same as
    // black, so only the none array tells them apart.
    EXPECT_EQ(picture.pixels,
              (std::vector<std::uint32_t>{0xFFFFFF, 0x800080, 0x00FF00, 0x808000, 0xC0C0C0, 0}));
    EXPECT_EQ(picture.none, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(picture.has_none);
    EXPECT_FALSE(picture.has_hot_spot);
}

TEST(Xpm, HotSpotFromTheValuesLine) {
    // The optional fifth and sixth values are the hot spot; 2 and 1 are the last column and row of
    // a 3 by 2 picture, the furthest it may lie.
    const auto picture = ReadXpm(Xpm("3 2 1 1 2 1", "\". c #000000\",\n\"...\",\n\"...\"\n"), "c.xpm");
    EXPECT_TRUE(picture.has_hot_spot);
    EXPECT_EQ(picture.hot_x, 2);
    EXPECT_EQ(picture.hot_y, 1);
    EXPECT_FALSE(picture.has_none);
}

TEST(Xpm, MalformedPicturesAreRefusedWithTheirLine) {
    struct Case {
        std::string text;
        const char* error;
    };
    // The colour count 2147483647 must end in the ordinary error about too few lines: adding the
    // pixel rows to it would overflow a 32-bit int.
    const Case cases[] = {
        {"static char *p[] = {\"1 1 1 1\", \". c #000\", \".\"};", "bad.xpm:1: not an XPM file"},
        {Xpm("2 1 1 1", "\". c #000000\",\n\"...\"\n"), "bad.xpm:6: pixel row 0 is not 2 pixels wide"},
        {Xpm("2 1 1 1", "\". c #000000\",\n\".x\"\n"), "bad.xpm:6: pixel \"x\" at column 1 has no colour"},
        {Xpm("1 1 1 1", "\". c #12345\",\n\".\"\n"), "bad.xpm:5: bad colour \"#12345\""},
        {Xpm("1 1 1 1", "\". c chartreuse\",\n\".\"\n"), "bad.xpm:5: unknown colour \"chartreuse\""},
        {Xpm("1 2 1 1", "\". c #000000\",\n\".\"\n"),
         "bad.xpm:6: XPM has fewer lines than its values line says"},
        {Xpm("1 1 2147483647 1", "\". c #000000\",\n\".\"\n"),
         "bad.xpm:6: XPM has fewer lines than its values line says"},
        {Xpm("2 2 1 1 5 0", "\". c #000000\",\n\"..\",\n\"..\"\n"),
         "bad.xpm:4: the hot spot lies outside the picture"},
        {Xpm("0 1 1 1", "\". c #000000\",\n\".\"\n"), "bad.xpm:4: bad XPM values line"},
        {Xpm("1 1 2 1", "\". c #000000\",\n\". c #FFFFFF\",\n\".\"\n"),
         "bad.xpm:6: colour \".\" defined twice"},
    };
    for (const Case& c : cases) {
        // Stays in place when the picture is accepted, so that case fails with a readable message.
        std::string error = "(no error)";
        try {
            ReadXpm(c.text, "bad.xpm");
        } catch (const CompileError& e) {
            error = e.what();
        }
        // Searching backwards from position 0 can match only at the start, so this tests a prefix,
        // and the message may go on after it. A mismatch does not stop the remaining cases.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\nerror: " << error;
    }
}

} // namespace
