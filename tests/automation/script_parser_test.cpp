// The script language: arguments, selectors, key names and commands, each from a table of cases.
#include "backend/automation/script_command.h"
#include <windows.h>

#include <gtest/gtest.h>

namespace orv::script {
namespace {

// ---- Arguments -------------------------------------------------------------------------------------

struct SplitCase {
    std::string_view line;
    // The expected values after quotes and escapes are resolved. An empty list means no arguments,
    // which differs from one empty argument, as in the case with "" after type.
    std::vector<std::string> values;
};

TEST(ScriptLexer, SplitsBlankSeparatedAndQuotedArguments) {
    const SplitCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"dump", {"dump"}},
        {"  click   a  b ", {"click", "a", "b"}},
        {R"(type "two words")", {"type", "two words"}},
        {R"(type "say \"hi\"")", {"type", R"(say "hi")"}},
        {R"(type "back\\slash")", {"type", R"(back\slash)"}},
        {R"(type "")", {"type", ""}},
        {R"(click "Orvane Contalo*"/6/10)", {"click", "Orvane Contalo*/6/10"}},
        {"echo a\tb\r", {"echo", "a", "b"}},
    };
    // Value() joins the pieces of an argument, so a quoted caption followed by /6/10 stays one
    // argument. The last case ends in a carriage return that must count as blank, so lines ending
    // in CR LF work.
    for (const SplitCase& c : cases) {
        std::vector<std::string> values;
        for (const Argument& a : SplitArguments(c.line))
            values.push_back(a.Value());
        EXPECT_EQ(values, c.values) << "line: " << c.line;
    }
}

TEST(ScriptLexer, KeepsQuotedStretchesApart) {
    auto args = SplitArguments(R"("A b"/6/"6"[1])");
    ASSERT_EQ(args.size(), 1u);
    // The pieces are "A b", then /6/, then "6", then [1]: a new piece starts wherever quoting
    // begins or ends, although no blank separates them.
    ASSERT_EQ(args[0].pieces.size(), 4u);
    EXPECT_TRUE(args[0].pieces[0].quoted);
    EXPECT_EQ(args[0].pieces[1].text, "/6/");
    EXPECT_FALSE(args[0].pieces[1].quoted);
    // The quoting has to survive the split, because the selector parser takes a bare 6 for a
    // control id and a quoted "6" for a text.
    EXPECT_TRUE(args[0].pieces[2].quoted);
    EXPECT_EQ(args[0].Source(), R"("A b"/6/"6"[1])");
}

TEST(ScriptLexer, RefusesOpenQuotesAndUnknownEscapes) {
    // In the second line the backslash escapes the closing quote, so the string stays open. The
    // third holds a backslash and an n, two characters that form no known escape.
    for (std::string_view line : {R"(type "open)", R"(type "end\)", R"(type "a\nb")"}) {
        EXPECT_THROW(SplitArguments(line), ScriptError) << line;
    }
}

// ---- Selectors -------------------------------------------------------------------------------------

using K = Step::Kind;

struct SelectorCase {
    std::string_view text;
    // A step lists its kind, text, id and index. Fields left out take their defaults, and the
    // default index is 0: "a/b"[0] below must equal a step written without one.
    std::vector<Step> steps;
};

// A case has to be a single argument, so blanks may stand only inside quotes. Any other count
// throws ScriptError too, the same type that ParseSelector uses.
Selector Parse(std::string_view text) {
    auto args = SplitArguments(text);
    if (args.size() != 1) throw ScriptError("not one argument");
    return ParseSelector(args[0]);
}

TEST(ScriptSelector, ParsesEveryKindOfStep) {
    const SelectorCase cases[] = {
        {R"("Orvane Contalo")", {{K::Caption, "Orvane Contalo"}}},
        {R"("Orvane Contalo*")", {{K::CaptionPrefix, "Orvane Contalo"}}},
        {R"("*")", {{K::CaptionPrefix, ""}}},
        {R"("")", {{K::Caption, ""}}},
        {"@OrvCardsMain", {{K::Class, "OrvCardsMain"}}},
        {"active", {{K::Active}}},
        {R"("active")", {{K::Caption, "active"}}},
        {"focus", {{K::Focus}}},
        {R"("Orvane Contalo*"/6/10)",
         {{K::CaptionPrefix, "Orvane Contalo"}, {K::Id, {}, 6}, {K::Id, {}, 10}}},
        {"active/-1", {{K::Active}, {K::Id, {}, -1}}},
        {R"(active/"&OK")", {{K::Active}, {K::Text, "&OK"}}},
        {R"(active/"6")", {{K::Active}, {K::Text, "6"}}},
        {"active/@Button[2]", {{K::Active}, {K::Class, "Button", 0, 2}}},
        {R"(@Dlg[1]/"a/b"[0]/3[10])", {{K::Class, "Dlg", 0, 1}, {K::Text, "a/b"}, {K::Id, {}, 3, 10}}},
        {R"("Say \"x\""/@Edit)", {{K::Caption, R"(Say "x")"}, {K::Class, "Edit"}}},
    };
    // The same quoted string is a caption as the first step and a control's text later on. A
    // trailing * in the caption is dropped and makes it a prefix, so "*" becomes the empty prefix
    // that fits any caption, while "" asks for an empty caption.
    for (const SelectorCase& c : cases) {
        Selector sel = Parse(c.text);
        EXPECT_EQ(sel.steps, c.steps) << "selector: " << c.text;
        // The selector keeps its original spelling, quotes included, because error messages such
        // as: no window matches "Test App"/99 repeat it.
        EXPECT_EQ(sel.source, c.text);
    }
}

TEST(ScriptSelector, RefusesMalformedSelectors) {
    const std::string_view cases[] = {
        "Caption",        // a bare word is no first step
        "6",              // nor is a control id
        "@",              // a class needs a name
        "active/",        // empty last step
        "active//6",      // empty middle step
        "/6",             // empty first step
        "active/Text",    // a bare word is no later step either
        "active/6x",      //
        "focus/6",        // focus stands alone
        "focus[1]",       //
        "active[",        // unclosed index
        "active[x]",      // not a number
        "active[-1]",     // from 0
        "active[1]x",     // junk after the index
        R"("a""b")",      // two quoted stretches need a '/'
        R"("a"b)",        //
        R"(active/"x"6)", //
    };
    for (std::string_view text : cases) {
        EXPECT_THROW(Parse(text), ScriptError) << "selector: " << text;
    }
}

// ---- Keys ------------------------------------------------------------------------------------------

struct KeyCase {
    std::string_view name;
    // The fields are the virtual key, then Shift, Ctrl and Alt. Alt+F4 is therefore {VK_F1 + 3,
    // false, false, true}.
    KeyStroke stroke;
};

TEST(ScriptKeys, NamesEveryKey) {
    const KeyCase cases[] = {
        {"A", {'A'}},
        {"z", {'Z'}},
        {"0", {'0'}},
        {"9", {'9'}},
        {"F1", {VK_F1}},
        {"f12", {VK_F1 + 11}},
        {"Enter", {VK_RETURN}},
        {"ESC", {VK_ESCAPE}},
        {"Tab", {VK_TAB}},
        {"Space", {VK_SPACE}},
        {"Backspace", {VK_BACK}},
        {"Delete", {VK_DELETE}},
        {"Insert", {VK_INSERT}},
        {"Home", {VK_HOME}},
        {"End", {VK_END}},
        {"PageUp", {VK_PRIOR}},
        {"PageDown", {VK_NEXT}},
        {"Up", {VK_UP}},
        {"Down", {VK_DOWN}},
        {"Left", {VK_LEFT}},
        {"Right", {VK_RIGHT}},
        {"Alt+F4", {VK_F1 + 3, false, false, true}},
        {"Shift+Tab", {VK_TAB, true}},
        {"ctrl+shift+End", {VK_END, true, true}},
        {"Ctrl+Alt+Delete", {VK_DELETE, false, true, true}},
        {"Alt", {VK_MENU}},
        {"Shift+Ctrl", {VK_CONTROL, true}},
    };
    // Names ignore case and stand for keys, not characters, so "z" gives 'Z' without Shift. The
    // last part is the key and those before it are modifiers: "Shift+Ctrl" is the Ctrl key with
    // Shift held, and "Alt" alone is VK_MENU with no flag set.
    for (const KeyCase& c : cases) {
        auto stroke = ParseKey(c.name);
        ASSERT_TRUE(stroke) << c.name;
        EXPECT_EQ(*stroke, c.stroke) << c.name;
    }
}

TEST(ScriptKeys, RefusesUnknownKeys) {
    // Besides unknown names these cover the edges of the grammar: function keys end at F12 and
    // take no leading zero, no part around a + may be empty, and a modifier may not be given
    // twice.
    for (std::string_view name :
         {"", "F0", "F13", "F01", "Fx", "AB", "Shift+", "+A", "Shift+Shift+A", "Meta+A", "Enterr", "!"}) {
        EXPECT_FALSE(ParseKey(name)) << name;
    }
}

TEST(ScriptKeys, TypesCharactersWithTheUsLayout) {
    const std::pair<char, KeyStroke> cases[] = {
        {'a', {'A'}},          {'Q', {'Q', true}},          {'7', {'7'}},
        {'&', {'7', true}},    {')', {'0', true}},          {' ', {VK_SPACE}},
        {'-', {VK_OEM_MINUS}}, {'_', {VK_OEM_MINUS, true}}, {'"', {VK_OEM_7, true}},
        {'\\', {VK_OEM_5}},    {'?', {VK_OEM_2, true}},     {'~', {VK_OEM_3, true}},
    };
    // Here, unlike in ParseKey, the case of a letter matters: 'Q' needs Shift and 'a' does not.
    // Symbols give the key they share, so '&' is Shift with 7.
    for (const auto& [c, stroke] : cases) {
        auto key = KeyForCharacter(c);
        ASSERT_TRUE(key) << c;
        EXPECT_EQ(*key, stroke) << c;
    }
    EXPECT_FALSE(KeyForCharacter('\xE9')); // e acute: no key on a US keyboard
    // Tab is a control character that does have a key. An empty optional would compare unequal, so
    // no separate check is needed.
    EXPECT_EQ(KeyForCharacter('\t'), KeyStroke{VK_TAB});
    EXPECT_FALSE(KeyForCharacter('\x01'));
}

// ---- Commands --------------------------------------------------------------------------------------

TEST(ScriptCommand, SkipsBlankLinesAndComments) {
    for (std::string_view line : {"", "   ", "# a comment", "   # indented comment", "#dump"}) {
        // An empty result means that there is nothing to run, and it is kept apart from a mistake,
        // which throws. The # may follow blanks and needs none after it.
        EXPECT_FALSE(ParseCommand(line)) << line;
    }
}

TEST(ScriptCommand, ParsesEachCommand) {
    using N = Command::Name;
    auto cmd = ParseCommand(R"(key Alt+F4 Enter)");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->name, N::Key);
    EXPECT_EQ(cmd->keys, (std::vector<KeyStroke>{{VK_F1 + 3, false, false, true}, {VK_RETURN}}));

    cmd = ParseCommand(R"(type "Hello, \"world\"")");
    EXPECT_EQ(cmd->name, N::Type);
    EXPECT_EQ(cmd->text, R"(Hello, "world")");

    cmd = ParseCommand(R"(click "Main"/6)");
    EXPECT_EQ(cmd->name, N::Click);
    ASSERT_EQ(cmd->targets.size(), 1u);
    EXPECT_EQ(cmd->targets[0].selector.steps.size(), 2u);
    // A target without coordinates has no point at all, which the caller can tell from an explicit
    // 0 0.
    EXPECT_FALSE(cmd->targets[0].point);

    cmd = ParseCommand(R"(rclick active -4 12)");
    EXPECT_EQ(cmd->name, N::RClick);
    // Negative coordinates are allowed; they lie left of or above the client area.
    EXPECT_EQ(cmd->targets[0].point, (ClientPoint{-4, 12}));

    cmd = ParseCommand(R"(dblclick focus 1 2)");
    EXPECT_EQ(cmd->name, N::DblClick);
    cmd = ParseCommand(R"(move active)");
    EXPECT_EQ(cmd->name, N::Move);

    cmd = ParseCommand(R"(menu "&File" "Save As...")");
    EXPECT_EQ(cmd->name, N::Menu);
    // Items are kept as typed, ampersand included. Matching them with the program's menu is left
    // to the time the command runs.
    EXPECT_EQ(cmd->items, (std::vector<std::string>{"&File", "Save As..."}));

    cmd = ParseCommand("advance 1500");
    EXPECT_EQ(cmd->name, N::Advance);
    EXPECT_EQ(cmd->milliseconds, 1500);
    cmd = ParseCommand("sleep 0");
    EXPECT_EQ(cmd->name, N::Sleep);
    EXPECT_EQ(cmd->milliseconds, 0);

    cmd = ParseCommand(R"(wait "Dial*")");
    EXPECT_EQ(cmd->name, N::Wait);
    // The time may be left out and is then 10 seconds. A given time is in seconds and may have a
    // fraction, so 2.5 becomes 2500, whereas advance and sleep take whole milliseconds.
    EXPECT_EQ(cmd->milliseconds, 10'000);
    cmd = ParseCommand(R"(wait "Dial*" 2.5)");
    EXPECT_EQ(cmd->milliseconds, 2500);

    EXPECT_EQ(ParseCommand("dump")->name, N::Dump);
    cmd = ParseCommand(R"(screenshot "/tmp/a b.png")");
    EXPECT_EQ(cmd->name, N::Screenshot);
    EXPECT_EQ(cmd->text, "/tmp/a b.png");

    cmd = ParseCommand(R"(echo step  "two  words" 3)");
    EXPECT_EQ(cmd->name, N::Echo);
    // The arguments are joined with one blank each, so the two blanks after "step" shrink to one
    // while those inside the quotes stay.
    EXPECT_EQ(cmd->text, "step two  words 3");
    // echo may stand without arguments and then has an empty text; type, by contrast, must have
    // exactly one argument.
    EXPECT_EQ(ParseCommand("echo")->text, "");
}

TEST(ScriptCommand, DragTakesTwoTargetsWithOptionalPoints) {
    struct DragCase {
        std::string_view line;
        std::optional<ClientPoint> from, to;
    };
    const DragCase cases[] = {
        {"drag active active", std::nullopt, std::nullopt},
        {"drag active 1 2 active", ClientPoint{1, 2}, std::nullopt},
        {"drag active active/3 4 5", std::nullopt, ClientPoint{4, 5}},
        {"drag active 1 2 focus 3 4", ClientPoint{1, 2}, ClientPoint{3, 4}},
    };
    // Two numbers after a selector belong to that target. In "active/3 4 5" the 3 is a control id
    // within the selector, and only 4 and 5 form the point.
    for (const DragCase& c : cases) {
        auto cmd = ParseCommand(c.line);
        ASSERT_TRUE(cmd) << c.line;
        ASSERT_EQ(cmd->targets.size(), 2u) << c.line;
        EXPECT_EQ(cmd->targets[0].point, c.from) << c.line;
        EXPECT_EQ(cmd->targets[1].point, c.to) << c.line;
    }
}

TEST(ScriptCommand, DropTakesATargetAndItsFiles) {
    auto cmd = ParseCommand(R"(drop active "/tmp/a b.ocf" /tmp/c.ocf)");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->name, Command::Name::Drop);
    // The argument after the selector is no number, so it starts the list of files and the target
    // has no point. A single number followed by a file name is refused, as the cases below show.
    EXPECT_EQ(cmd->targets.at(0).point, std::nullopt);
    EXPECT_EQ(cmd->items, (std::vector<std::string>{"/tmp/a b.ocf", "/tmp/c.ocf"}));
    // A file named like a number is quoted, or it would be taken for the point.
    cmd = ParseCommand(R"(drop active 5 6 "7")");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->targets.at(0).point, (ClientPoint{5, 6}));
    // The quotes decide: 5 and 6 were taken for the point, and the quoted 7 became a file.
    EXPECT_EQ(cmd->items, std::vector<std::string>{"7"});
}

TEST(ScriptCommand, RefusesBadCommands) {
    const std::string_view cases[] = {
        "frobnicate",
        "\"dump\"",
        "Dump",
        "dump now",
        "key",
        "key Hyper+A",
        "key \"A\"",
        "type",
        "type a b",
        "click",
        "click active 1",
        "click active 1 2 3",
        "click active x y",
        "click active 1 99999",
        "click Main",
        "drag active",
        "drag active 1 2",
        "drag active active active",
        "drop",
        "drop active",
        "drop active 1 2",
        "drop active 1 a.ocf",
        "menu",
        "advance",
        "advance -5",
        "advance 1.5",
        "advance 10ms",
        "advance 4294967296", // past the 32-bit tick count: it would wrap to no time at all
        "sleep",
        "sleep 3000000000", // past what a wait in milliseconds can hold
        "wait",
        "wait active soon",
        "wait active -1",
        "wait active 1 2",
        "screenshot",
        "screenshot a b",
        "type \"unterminated",
    };
    // Parsing alone must refuse these, before any window is looked for. 4294967296 is 2 to the
    // power of 32, one more than an unsigned 32-bit value holds, and 3000000000 is above the
    // signed 32-bit limit of 2147483647.
    for (std::string_view line : cases) {
        EXPECT_THROW(ParseCommand(line), ScriptError) << line;
    }
}

} // namespace
} // namespace orv::script
