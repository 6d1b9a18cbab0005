/*
 * Cuts a script line into arguments in one pass from left to right, storing quoted and plain
 * stretches as separate pieces. SplitArguments gathers the characters and AddPiece files them,
 * while Value and Source put the pieces together again without or with their quotes.
 */
#include "backend/automation/script_lexer.h"

namespace orv::script {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void AddPiece(Argument& arg, std::string text, bool quoted) {
    // Two plain stretches side by side are one; empty plain stretches carry nothing.
    if (!quoted && text.empty()) return;
    if (!quoted && !arg.pieces.empty() && !arg.pieces.back().quoted) {
        arg.pieces.back().text += text;
        return;
    }
    // An empty quoted piece is kept, so "" still counts as an argument.
    arg.pieces.push_back(Piece{std::move(text), quoted});
}

} // namespace

std::string Argument::Value() const {
    std::string value;
    for (const Piece& p : pieces)
        value += p.text;
    return value;
}

std::string Argument::Source() const {
    std::string source;
    for (const Piece& p : pieces) {
        if (!p.quoted) {
            source += p.text;
            continue;
        }
        source += '"';
        for (char c : p.text) {
            // Puts back the backslashes that splitting removed, so that a quote inside the text
            // does not look like its end.
            if (c == '"' || c == '\\') source += '\\';
            source += c;
        }
        source += '"';
    }
    return source;
}

std::vector<Argument> SplitArguments(std::string_view line) {
    std::vector<Argument> args;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i >= line.size()) break;
        Argument arg;
        std::string plain;
        // Only a blank outside quotes ends the argument: "Ab c"/6 is one argument, made of the
        // quoted piece Ab c and the plain piece /6.
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] != '"') {
                plain += line[i++];
                continue;
            }
            AddPiece(arg, std::move(plain), false);
            // A moved-from string has unspecified contents, so it is cleared before more plain
            // characters are added.
            plain.clear();
            std::string quoted;
            ++i;
            while (true) {
                if (i >= line.size()) throw ScriptError("unterminated quote");
                char c = line[i++];
                if (c == '"') break;
                if (c == '\\') {
                    if (i >= line.size()) throw ScriptError("unterminated quote");
                    char e = line[i++];
                    // Inside quotes a backslash itself must be doubled, as in "C:\\X"; outside
                    // them it is an ordinary character.
                    if (e != '"' && e != '\\') throw ScriptError(std::string("unknown escape \\") + e);
                    c = e;
                }
                quoted += c;
            }
            AddPiece(arg, std::move(quoted), true);
        }
        AddPiece(arg, std::move(plain), false);
        args.push_back(std::move(arg));
    }
    return args;
}

} // namespace orv::script
