// Splits a line of an automation script into its arguments.
//
// Arguments are separated by blanks; "…" quotes a stretch (with \" and \\ inside) and may sit next to
// plain characters, as in "Orvane Contalo*"/6/10. The quoted stretches are kept apart from the plain
// ones because a selector reads them differently: "6" is a window text, 6 a control id.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orv::script {

// A mistake in a script (a bad command, a selector that finds nothing): the driver prints it with the
// line number and ends the process with status 3.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Piece {
    std::string text; // without the quotes, escapes resolved
    bool quoted;
};

struct Argument {
    std::vector<Piece> pieces;

    // The argument's characters with the quotes taken away.
    std::string Value() const;
    // The argument as it was written, for messages.
    std::string Source() const;
    bool IsQuoted() const { return pieces.size() == 1 && pieces[0].quoted; }
};

// Throws ScriptError for a quote left open or an unknown escape.
std::vector<Argument> SplitArguments(std::string_view line);

} // namespace orv::script
