// The modem's answers taken line by line, and compared as the dial dialog compares them.
#include "dialing/modem_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines that chunks of received bytes make, in order, and the bytes left waiting for a line end.
struct Cut {
    std::vector<std::string> lines;
    std::size_t kept;
};

// One AnswerLines takes the bytes of all the chunks, so a line may span them, as it does over
// several notifications. Each finished line is copied into a string before the next byte goes in.
Cut CutLines(const std::vector<std::string>& chunks) {
    AnswerLines answers;
    Cut cut;
    for (const std::string& chunk : chunks)
        for (char c : chunk)
            if (const auto line = answers.Take(c)) cut.lines.emplace_back(*line);
    cut.kept = answers.kept();
    return cut;
}

TEST(AnswerLines, CutsLinesAcrossNotifications) {
    const std::string a128(128, 'A');
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
        std::size_t kept;
    };
    // CR and LF each end a line, and the empty line between them gives nothing, so "\r\n" yields
    // one line. A line without an end is handed over at its 128th byte: 300 bytes make two lines
    // and leave 300 - 256 = 44 waiting. In the last case the "\r" therefore finds nothing to end.
    const Case cases[] = {
        {"one answer", {"\r\nOK\r\n"}, {"OK"}, 0},
        {"an answer in three pieces", {"\r\nBU", "SY", "\r\n"}, {"BUSY"}, 0},
        {"an echo and its answer together", {"ATQ0V1E0X4S0=0\r\r\nOK\r\n"}, {"ATQ0V1E0X4S0=0", "OK"}, 0},
        {"LF alone ends a line too", {"OK\nBUSY\n"}, {"OK", "BUSY"}, 0},
        {"empty lines are skipped", {"\r\n\r\n", "\n\r"}, {}, 0},
        {"a line not yet ended waits", {"\r\nCONNECT 96"}, {}, 10},
        {"128 bytes without a line end are a line", {std::string(300, 'A')}, {a128, a128}, 44},
        {"and the next byte starts a new one", {a128, "\r"}, {a128}, 0},
    };
    for (const Case& c : cases) {
        const Cut cut = CutLines(c.chunks);
        EXPECT_EQ(cut.lines, c.lines) << c.name;
        EXPECT_EQ(cut.kept, c.kept) << c.name;
    }
}

TEST(ModemAnswer, KeepsLettersAndBlanksUpTo31) {
    struct Case {
        std::string line;
        const char* answer;
    };
    // Digits and the zero byte are dropped, while the blank of "CONNECT 9600" stays at the end.
    // The zero byte needs the length 3 given, or the string would stop after the O. Of 40 letters
    // 31 are kept.
    const Case cases[] = {
        {"OK", "OK"},
        {"CONNECT 9600", "CONNECT "},
        {"ATQ0V1E0X4S0=0", "ATQVEXS"},
        {std::string("O\0K", 3), "OK"},
        {std::string(40, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"12345", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MakeModemAnswer(c.line).text, c.answer) << c.line;
}

TEST(ModemAnswer, KnowsTheFourAnswersWhole) {
    struct Case {
        const char* line;
        AnswerKind kind;
    };
    // Case does not matter, but the whole text must match: a trailing or doubled blank, or more
    // letters, makes it Other.
    const Case cases[] = {
        {"OK", AnswerKind::Ok},
        {"ok", AnswerKind::Ok},
        {"Busy", AnswerKind::Busy},
        {"NO CARRIER", AnswerKind::NoCarrier},
        {"no dialtone", AnswerKind::NoDialtone},
        {"OKAY", AnswerKind::Other},
        {"BUSY ", AnswerKind::Other},
        {"NO  CARRIER", AnswerKind::Other},
        {"CONNECT 9600", AnswerKind::Other},
        {"", AnswerKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindOf(MakeModemAnswer(c.line)), c.kind) << c.line;
}

TEST(ModemAnswer, TakesTheInitStringsFirstThreeForItsEcho) {
    struct Case {
        const char* line;
        const char* init;
        bool echo;
    };
    // Only the answer has been filtered, not the init string. "ATQ0V1E0X4S0=0" becomes "ATQVEXS",
    // whose first three letters match "ATQ"; "AT&F" becomes "ATF", which differs from "AT&", and
    // "AT1" becomes "AT", which is too short.
    const Case cases[] = {
        {"ATQ0V1E0X4S0=0", "ATQ0V1E0X4S0=0", true},
        {"atq0v1e0x4s0=0", "ATQ0V1E0X4S0=0", true},
        {"ATZ", "ATZ", true},
        {"AT", "AT", true},
        {"ATZ", "AT", false}, // "AT" ends after two: the answer must end there too
        {"AT", "ATZ", false},
        {"AT&F", "AT&F", false}, // a sign among the first three is filtered from the answer only
        {"AT1", "AT1", false},
        {"ERROR", "ATZ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInitEcho(MakeModemAnswer(c.line), c.init), c.echo) << c.line << " for " << c.init;
}

} // namespace
