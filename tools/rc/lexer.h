// Lexer: turns a .rc file, with the headers it includes, into one list of tokens, doing the little
// preprocessing resource files use: #include, object-like #define and #undef, and #ifdef / #ifndef /
// #if / #else / #endif. Headers (.h) contribute only their directives, as with the classic resource
// compiler, so a C header of control ids can be shared with the program.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace orv::rctool {

enum class TokenKind { Identifier, Number, String, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // the identifier, the decoded string, or the punctuation character
    long value = 0;   // a number's value
    Location where;
    bool space_before = true; // white space (or a line start) precedes it: ends a bare file name
};

class Lexer {
public:
    explicit Lexer(std::vector<std::string> include_dirs) : include_dirs_(std::move(include_dirs)) {}

    // The tokens of the file at path (and of what it includes), ended by an End token.
    std::vector<Token> run(const std::string& path);
    // The same for text given directly, as if it were the file at path.
    std::vector<Token> run_text(const std::string& text, const std::string& path);

    // Every file read, for the build's dependency list.
    const std::vector<std::string>& files() const { return files_; }
    // The value of a #define that names a number, for names used where a resource name goes.
    const std::map<std::string, std::vector<Token>>& macros() const { return macros_; }

private:
    void process(const std::string& text, const std::string& path, bool header);
    void directive(const std::string& line, const Location& where, const std::string& path);
    Token scan_token(const std::string& text, std::size_t& pos, const Location& where);
    void emit(Token token, int depth);
    std::string find_include(const std::string& name, const std::string& from, bool quoted,
                             const Location& where) const;
    bool active() const;

    std::vector<std::string> include_dirs_;
    std::vector<std::string> files_;
    std::map<std::string, std::vector<Token>> macros_;
    std::vector<Token> out_;
    // One entry per open #if: whether its current branch is taken, and whether one was taken already.
    struct Condition {
        bool taking;
        bool taken;
        bool outer_active;
        Location where; // of the #if, for the error when it is never closed
    };
    std::vector<Condition> conditions_;
    int include_depth_ = 0;
};

} // namespace orv::rctool
