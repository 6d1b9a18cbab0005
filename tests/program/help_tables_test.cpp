// The right-button help's tables, walked row by row: each row is found by the texts it names and by
// no near miss, in table order, and each control of a dialog row gets its own text.
#include "help/help_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

namespace {

using help::Compare;
using help::ControlHelp;
using help::DialogHelp;
using help::OwnTextHelp;
using help::TextTest;

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
// The text with the case of its first letter turned.
std::string FirstTurned(std::string text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    text[0] = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    return text;
}

// What a window's text passing the test looks like, and what it looks like when it just misses.
struct Spellings {
    std::vector<std::string> passing;
    std::vector<std::string> missing;
};

Spellings SpellingsOf(const TextTest& test) {
    const std::string text = test.text;
    switch (test.compare) {
    case Compare::kWholeCaseIgnored:
        return {{text, Upper(text), Lower(text), FirstTurned(Lower(text))},
                {text + " ", text.substr(1), "&&" + text}};
    case Compare::kWhole:
        return {{text}, {Upper(text), Lower(text), text + " ", text.substr(0, text.size() - 1)}};
    case Compare::kBeginning: {
        const std::string start = text.substr(0, test.length);
        return {{start, start + " Ann", text + "x"},
                {start.substr(0, start.size() - 1), FirstTurned(start) + " Ann"}};
    }
    }
    return {};
}

TEST(OwnTextHelp, EachRowIsFoundByItsTextAndByNoNearMiss) {
    for (const OwnTextHelp& row : help::kOwnTextHelp) {
        const Spellings s = SpellingsOf(row.test);
        for (const std::string& text : s.passing) {
            EXPECT_EQ(help::FindOwnTextHelp(text), &row) << text;
            EXPECT_EQ(help::FindOwnTextHelp("&" + text), &row) << "a leading & is no part of &" << text;
        }
        for (const std::string& text : s.missing)
            EXPECT_NE(help::FindOwnTextHelp(text), &row) << text;
    }
    for (const char* text : {"", "&", "Save New File", "About Orvane Contalo", "O", "Alp", "OK."})
        EXPECT_EQ(help::FindOwnTextHelp(text), nullptr) << text;
}

// The balloon text of control `id` in a dialog of this row; "(none)" when it shows none.
std::string ControlText(const DialogHelp& row, int id) {
    std::array<char, 250> text{};
    return help::ControlHelpText(row, id, text) ? text.data() : "(none)";
}

// The text a listed control gets: its row's, with its place in a range where the text says %d.
std::string Expected(const ControlHelp& c, int id) {
    std::string text = c.help;
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(id - c.first_id + 1));
    return text;
}

TEST(DialogHelp, EachRowIsFoundByItsParentsTextAndByNoNearMiss) {
    for (const DialogHelp& row : help::kDialogHelp)
        for (const TextTest& test : row.tests) {
            if (!test.text) continue;
            const Spellings s = SpellingsOf(test);
            for (const std::string& text : s.passing)
                EXPECT_EQ(help::FindDialogHelp(text), &row) << text;
            for (const std::string& text : s.missing)
                EXPECT_NE(help::FindDialogHelp(text), &row) << text;
            // The parent's text is taken as it stands: a leading & is a character like another.
            EXPECT_NE(help::FindDialogHelp(std::string("&") + test.text), &row) << test.text;
        }
    for (const char* text :
         {"", "Orvane Contalo", "Card List", "Search continues as you type", "Open Contalo File"})
        EXPECT_EQ(help::FindDialogHelp(text), nullptr) << text;
}

TEST(DialogHelp, EachListedControlGetsItsTextAndOthersTheRowsAnswer) {
    for (const DialogHelp& row : help::kDialogHelp) {
        const std::string name = row.tests[0].text;
        int lowest = INT_MAX, highest = INT_MIN;
        for (const ControlHelp& c : row.controls) {
            for (int id : {c.first_id, c.last_id})
                EXPECT_EQ(ControlText(row, id), Expected(c, id)) << name << " " << id;
            lowest = std::min(lowest, c.first_id);
            highest = std::max(highest, c.last_id);
        }
        const std::string others = row.no_help_for_others ? help::kNoHelp : "(none)";
        if (lowest > INT_MIN) {
            EXPECT_EQ(ControlText(row, lowest - 1), others) << name;
        }
        if (highest < INT_MAX) {
            EXPECT_EQ(ControlText(row, highest + 1), others) << name;
        }
    }
}

TEST(DialogHelp, RangesNumberTheirControls) {
    const DialogHelp* dial = help::FindDialogHelp("Dial Settings");
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(ControlText(*dial, 411),
              "Check this radio button if your modem is installed on COM2 serial port");
    EXPECT_EQ(ControlText(*dial, 402), help::kNoHelp);
    const DialogHelp* buttons = help::FindDialogHelp("Configure Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(ControlText(*buttons, 103),
              "Select the action that will be performed when button 4 is clicked on.");
    for (int id : {99, 107, -1, 0})
        EXPECT_EQ(ControlText(*buttons, id), "(none)") << id;
    const DialogHelp* alphabet = help::FindDialogHelp("Alphabet");
    ASSERT_NE(alphabet, nullptr);
    for (int id : {101, -1, 0})
        EXPECT_EQ(ControlText(*alphabet, id), alphabet->controls[0].help) << "every control: " << id;
}

} // namespace
