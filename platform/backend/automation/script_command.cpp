/*
 * Turns one script line into a Command. The line is split into arguments, the first one is looked
 * up in the name table, and a switch passes the rest to the parsing that suits that command.
 * Helpers for numbers, targets and argument counts either deliver a value or throw ScriptError, so
 * a caller receives a fully parsed Command or none. Blank lines and comments are answered before
 * any splitting, and no state passes from one line to the next.
 */
#include "backend/automation/script_command.h"

#include <charconv>
#include <cmath>
#include <map>

namespace orv::script {

namespace {

using Args = std::vector<Argument>;

// Built on the first call and shared afterwards. The keys are views of string literals, which last
// as long as the program, and they match by exact case: click is found, Click is not.
const std::map<std::string_view, Command::Name>& CommandNames() {
    static const std::map<std::string_view, Command::Name> names = {
        {"key", Command::Name::Key},       {"type", Command::Name::Type},
        {"click", Command::Name::Click},   {"dblclick", Command::Name::DblClick},
        {"rclick", Command::Name::RClick}, {"drag", Command::Name::Drag},
        {"move", Command::Name::Move},     {"drop", Command::Name::Drop},
        {"menu", Command::Name::Menu},     {"advance", Command::Name::Advance},
        {"wait", Command::Name::Wait},     {"sleep", Command::Name::Sleep},
        {"dump", Command::Name::Dump},     {"screenshot", Command::Name::Screenshot},
        {"echo", Command::Name::Echo},
    };
    return names;
}

// Quoted digits are refused, so "6" stays text where 6 is a number. The whole text must be used
// up: 12 and -5 parse, while 12px, +5 and a number too large for long give nullopt.
std::optional<long> ParseInteger(const Argument& arg) {
    if (arg.pieces.size() != 1 || arg.pieces[0].quoted) return std::nullopt;
    const std::string& s = arg.pieces[0].text;
    long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Accepts the range of a signed 16-bit number, negative values included, so 40000 is reported as
// an error before the cast to int.
int Coordinate(const Argument& arg) {
    auto v = ParseInteger(arg);
    if (!v || *v < -32768 || *v > 32767) throw ScriptError("bad coordinate '" + arg.Source() + "'");
    return static_cast<int>(*v);
}

// Both the virtual clock's step and a real wait are counted in 32 bits; a larger number would wrap.
long Milliseconds(const Argument& arg) {
    auto v = ParseInteger(arg);
    if (!v || *v < 0 || *v > 0x7FFFFFFF) {
        throw ScriptError("bad number of milliseconds '" + arg.Source() + "'");
    }
    return *v;
}

// Takes fractions and rounds to the nearest millisecond: 2.5 becomes 2500. The isfinite test
// matters because from_chars also reads "nan", which would slip through both range comparisons.
// The cap of 86400 seconds gives at most 86,400,000, which fits a 32-bit long.
long SecondsAsMilliseconds(const Argument& arg) {
    std::string s = arg.Value();
    double seconds = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
    if (arg.IsQuoted() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(seconds) ||
        seconds < 0 || seconds > 86400) {
        throw ScriptError("bad number of seconds '" + arg.Source() + "'");
    }
    return std::lround(seconds * 1000);
}

void ExpectCount(const Args& args, std::size_t low, std::size_t high, std::string_view usage) {
    if (args.size() < low || args.size() > high) throw ScriptError("usage: " + std::string(usage));
}

// SEL [X Y] starting at args[i]; advances i past what it took.
Target ParseTarget(const Args& args, std::size_t& i) {
    // args[i] is read unchecked, so each caller first makes sure that an argument is left.
    Target t{ParseSelector(args[i++]), std::nullopt};
    // An unquoted whole number right after the selector is always X, and Y must then follow.
    // Anything else is left for the caller, which is how drag finds its second selector. A dropped
    // file called 12 therefore has to be quoted when no point comes before it.
    if (i < args.size() && ParseInteger(args[i])) {
        if (i + 1 >= args.size()) throw ScriptError("a point needs both X and Y");
        t.point = ClientPoint{Coordinate(args[i]), Coordinate(args[i + 1])};
        i += 2;
    }
    return t;
}

void ParsePointer(Command& cmd, const Args& args, std::string_view usage) {
    ExpectCount(args, 1, 3, usage);
    std::size_t i = 0;
    cmd.targets.push_back(ParseTarget(args, i));
    // The count check alone would let click "A" "B" through: the second argument is no number, so
    // i stops at 1 while two arguments were given.
    if (i != args.size()) throw ScriptError("usage: " + std::string(usage));
}

void ParseDrag(Command& cmd, const Args& args) {
    constexpr std::string_view usage = "drag SEL [X Y] SEL [X Y]";
    ExpectCount(args, 2, 6, usage);
    std::size_t i = 0;
    cmd.targets.push_back(ParseTarget(args, i));
    // drag "A" 5 6 passes the count check, but the first target uses all three arguments and
    // leaves no second selector to read.
    if (i >= args.size()) throw ScriptError("usage: " + std::string(usage));
    cmd.targets.push_back(ParseTarget(args, i));
    if (i != args.size()) throw ScriptError("usage: " + std::string(usage));
}

// SEL [X Y] FILE ...: files dropped at a point of a window, as from the desktop's file manager.
void ParseDrop(Command& cmd, const Args& args) {
    constexpr std::string_view usage = "drop SEL [X Y] FILE ...";
    if (args.empty()) throw ScriptError("usage: " + std::string(usage));
    std::size_t i = 0;
    cmd.targets.push_back(ParseTarget(args, i));
    // A target alone is not enough: drop "A" 10 20 ends here with i at 3 and no file named.
    if (i == args.size()) throw ScriptError("usage: " + std::string(usage));
    for (; i < args.size(); ++i)
        cmd.items.push_back(args[i].Value());
}

} // namespace

std::optional<Command> ParseCommand(std::string_view line) {
    auto first = line.find_first_not_of(" \t\r\n");
    // A '#' starts a comment only as the first character that is not blank; later in the line it
    // is ordinary text. Getting past this test also means the splitter finds at least one
    // argument, so args[0] below exists.
    if (first == std::string_view::npos || line[first] == '#') return std::nullopt;

    Args args = SplitArguments(line);
    std::string name = args[0].Value();
    auto known = CommandNames().find(name);
    if (args[0].IsQuoted() || known == CommandNames().end())
        throw ScriptError("unknown command '" + name + "'");
    // With the name removed, the argument counts and indexes below refer to what follows the
    // command.
    args.erase(args.begin());

    // Fields that the chosen case does not set stay empty or zero.
    Command cmd{known->second};
    switch (cmd.name) {
    case Command::Name::Key:
        if (args.empty()) throw ScriptError("usage: key K ...");
        for (const Argument& a : args) {
            auto stroke = ParseKey(a.Value());
            // The message uses Source() and not Value(), so that a key refused for its quotes is
            // shown with them.
            if (!stroke || a.IsQuoted()) throw ScriptError("unknown key '" + a.Source() + "'");
            cmd.keys.push_back(*stroke);
        }
        break;
    case Command::Name::Type:
        // Text with blanks has to be quoted: type Hello world arrives as two arguments and is
        // refused.
        ExpectCount(args, 1, 1, "type \"TEXT\"");
        cmd.text = args[0].Value();
        break;
    case Command::Name::Click: ParsePointer(cmd, args, "click SEL [X Y]"); break;
    case Command::Name::DblClick: ParsePointer(cmd, args, "dblclick SEL [X Y]"); break;
    case Command::Name::RClick: ParsePointer(cmd, args, "rclick SEL [X Y]"); break;
    case Command::Name::Move: ParsePointer(cmd, args, "move SEL [X Y]"); break;
    case Command::Name::Drag: ParseDrag(cmd, args); break;
    case Command::Name::Drop: ParseDrop(cmd, args); break;
    case Command::Name::Menu:
        if (args.empty()) throw ScriptError("usage: menu \"ITEM\" ...");
        // Each argument is one menu level, so an item with a blank in it needs quotes.
        for (const Argument& a : args)
            cmd.items.push_back(a.Value());
        break;
    case Command::Name::Advance:
        ExpectCount(args, 1, 1, "advance MS");
        cmd.milliseconds = Milliseconds(args[0]);
        break;
    case Command::Name::Sleep:
        ExpectCount(args, 1, 1, "sleep MS");
        cmd.milliseconds = Milliseconds(args[0]);
        break;
    case Command::Name::Wait:
        ExpectCount(args, 1, 2, "wait SEL [SECONDS]");
        // No point is read here, so a number after the selector is the time limit: wait "A" 0.5
        // stores 500. Without one the limit is 10,000 ms.
        cmd.targets.push_back(Target{ParseSelector(args[0]), std::nullopt});
        cmd.milliseconds = args.size() > 1 ? SecondsAsMilliseconds(args[1]) : 10'000;
        break;
    case Command::Name::Dump: ExpectCount(args, 0, 0, "dump"); break;
    case Command::Name::Screenshot:
        ExpectCount(args, 1, 1, "screenshot FILE");
        cmd.text = args[0].Value();
        break;
    case Command::Name::Echo:
        // Arguments are joined by single blanks with their quotes gone, so extra blanks survive
        // only inside quotes. With no arguments the text stays empty.
        for (std::size_t i = 0; i < args.size(); ++i)
            cmd.text += (i ? " " : "") + args[i].Value();
        break;
    }
    return cmd;
}

} // namespace orv::script
