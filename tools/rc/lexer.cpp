/*
 * Turns a resource script into a flat list of tokens, doing the preprocessor's work in the same
 * pass. The text is walked once: lines starting with # go to the directive handler, and the rest
 * is cut into tokens that are macro-expanded on their way into the output list. An #include
 * re-enters the walk, so nested files share the macros, the stack of open conditions and the
 * output. Headers are walked only for their directives and yield no tokens. Faults are thrown as
 * CompileError with the place they stand.
 */
#include "lexer.h"
#include "input_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace orv::rctool {

namespace {

namespace fs = std::filesystem;

// The cast matters: the functions of <cctype> are undefined for negative values, which a plain
// char may hold for bytes above 0x7F.
bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Files with these endings yield macros but no tokens. The comparison is exact, so ".H" does not
// count as a header.
bool IsHeader(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".c";
}

// Decodes a string literal starting at the opening quote: "" stands for one quote, as in the classic
// resource compiler, and the C escapes \t \n \r \a \\ \" \ooo \xhh are understood.
std::string DecodeString(const std::string& text, std::size_t& pos, const Location& where) {
    // On return pos stands just past the closing quote. A doubled quote is looked for before the
    // string is allowed to end, so "a""b" decodes to a"b as one string.
    std::string result;
    ++pos; // the opening quote
    while (true) {
        if (pos >= text.size() || text[pos] == '\n') throw CompileError(where, "unterminated string");
        const char c = text[pos++];
        if (c == '"') {
            if (pos < text.size() && text[pos] == '"') {
                result += '"';
                ++pos;
                continue;
            }
            return result;
        }
        if (c != '\\') {
            result += c;
            continue;
        }
        if (pos >= text.size()) throw CompileError(where, "unterminated string");
        const char e = text[pos++];
        switch (e) {
        case 't': result += '\t'; break;
        case 'n': result += '\n'; break;
        case 'r': result += '\r'; break;
        case 'a': result += '\a'; break;
        case '\\': result += '\\'; break;
        case '"': result += '"'; break;
        case 'x': {
            // Takes at most two digits, so "\x41B" is the letter A followed by B; C would go on
            // reading hexadecimal digits.
            int value = 0, digits = 0;
            while (digits < 2 && pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos]))) {
                value = value * 16 + std::stoi(std::string(1, text[pos++]), nullptr, 16);
                ++digits;
            }
            if (digits == 0) throw CompileError(where, "\\x without hexadecimal digits in a string");
            result += static_cast<char>(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                // The first digit is already read, hence the count starts at 1. \101 runs 1, 8,
                // 65, which is the letter A.
                int value = e - '0', digits = 1;
                while (digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7') {
                    value = value * 8 + (text[pos++] - '0');
                    ++digits;
                }
                result += static_cast<char>(value);
                break;
            }
            throw CompileError(where, std::string("unknown escape \\") + e + " in a string");
        }
    }
}

} // namespace

std::vector<Token> Lexer::run(const std::string& path) {
    const std::string text = ReadInputFile(path, Location{path, 0}, "the file");
    return run_text(text, path);
}

// Only the token list is cleared at the start; macros defined earlier stay in force. A path that
// IsHeader accepts gives a list with nothing but the end token.
std::vector<Token> Lexer::run_text(const std::string& text, const std::string& path) {
    out_.clear();
    process(text, path, IsHeader(path));
    // Included files are checked as they end, so what is left open here belongs to the outermost
    // file; back() is the innermost such #if.
    if (!conditions_.empty()) throw CompileError(conditions_.back().where, "#if without #endif");
    Token end;
    end.where = Location{path, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1};
    out_.push_back(end);
    // out_ is a member, so without the move the whole list would be copied.
    return std::move(out_);
}

// The innermost condition is enough, because its taking flag already includes whether the branches
// around it are taken.
bool Lexer::active() const {
    return conditions_.empty() || conditions_.back().taking;
}

// Walks one file, and is entered again by directive() for each #include. line_start is cleared
// only by real text, so a # may follow blanks or a block comment on its line. space remembers
// whether a gap came before the next token.
void Lexer::process(const std::string& text, const std::string& path, bool header) {
    // A file included twice is listed twice, since every inclusion comes through here.
    files_.push_back(path);
    Location where{path, 1};
    std::size_t pos = 0;
    bool line_start = true;
    bool space = true;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\n') {
            ++where.line;
            ++pos;
            line_start = space = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos;
            space = true;
            continue;
        }
        if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '/') {
            // The newline is left in place so that the branch above counts it and begins a new
            // line.
            while (pos < text.size() && text[pos] != '\n')
                ++pos;
            continue;
        }
        if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '*') {
            const Location start = where;
            pos += 2;
            while (pos + 1 < text.size() && !(text[pos] == '*' && text[pos + 1] == '/')) {
                if (text[pos] == '\n') ++where.line;
                ++pos;
            }
            if (pos + 1 >= text.size()) throw CompileError(start, "unterminated comment");
            pos += 2;
            space = true;
            continue;
        }
        if (c == '#' && line_start) {
            // A directive runs to the end of the line; a backslash before the newline continues it.
            const Location start = where;
            std::string line;
            ++pos;
            while (pos < text.size() && text[pos] != '\n') {
                if (text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] == '\n') {
                    pos += 2;
                    ++where.line;
                    line += ' ';
                    continue;
                }
                if (text[pos] == '/' && pos + 1 < text.size() && text[pos + 1] == '/') {
                    while (pos < text.size() && text[pos] != '\n')
                        ++pos;
                    break;
                }
                if (text[pos] == '/' && pos + 1 < text.size() && text[pos + 1] == '*') {
                    // A comment in a directive ("#define ID 5 /* the name */") is a blank; it may
                    // run over lines, and the directive goes on after it.
                    const std::size_t close = text.find("*/", pos + 2);
                    if (close == std::string::npos) throw CompileError(where, "unterminated comment");
                    where.line += static_cast<int>(std::count(text.begin() + static_cast<long>(pos),
                                                              text.begin() + static_cast<long>(close), '\n'));
                    pos = close + 2;
                    line += ' ';
                    continue;
                }
                if (text[pos] == '"') { // a string keeps what looks like a comment inside it
                    const std::size_t close = text.find('"', pos + 1);
                    // A string in a directive ends at its closing quote or, failing that, at the
                    // line's end, so an unclosed quote cannot swallow the following lines;
                    // scan_token then reports it.
                    const std::size_t newline = std::min(text.find('\n', pos + 1), text.size());
                    const std::size_t end = close < newline ? close + 1 : newline;
                    line.append(text, pos, end - pos);
                    pos = end;
                    continue;
                }
                line += text[pos++];
            }
            directive(line, start, path);
            continue;
        }
        line_start = false;
        if (header || !active()) {
            // Outside directives a header is C that the compiler does not read, and a branch not
            // taken is not read either: skip to the line's end.
            while (pos < text.size() && text[pos] != '\n')
                ++pos;
            continue;
        }
        // The scan moves pos past the token, which is what keeps the loop going. Expansion starts
        // at depth 0.
        Token token = scan_token(text, pos, where);
        token.space_before = space;
        space = false;
        emit(std::move(token), 0);
    }
}

// Cuts one token at pos and moves pos behind it. The caller must have skipped blanks and made sure
// that pos is inside the text. Used for the script itself and for the words of a directive, so it
// does not expand macros.
Token Lexer::scan_token(const std::string& text, std::size_t& pos, const Location& where) {
    Token token;
    token.where = where;
    const char c = text[pos];
    if (c == '"') {
        token.kind = TokenKind::String;
        token.text = DecodeString(text, pos, where);
        return token;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
        // written keeps the start of the number with its 0x for the overflow message, while start
        // moves behind the prefix. The text of a hexadecimal token thus lacks the 0x but keeps any
        // suffix: 0x10L has the text "10L" and the value 16.
        const std::size_t written = pos;
        std::size_t start = pos;
        int base = 10;
        if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
            base = 16;
            pos += 2;
            start = pos;
        }
        // Hexadecimal letters are taken even for a decimal number, so 12AB is refused as a whole
        // by the end check below and not split into 12 and AB. A leading 0 does not mean octal:
        // 010 is ten.
        while (pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos])))
            ++pos;
        const std::string digits = text.substr(start, pos - start);
        // Anything glued to the number (other than the C suffixes) makes it a word, as in "3d.xpm".
        while (pos < text.size() &&
               (text[pos] == 'L' || text[pos] == 'l' || text[pos] == 'U' || text[pos] == 'u'))
            ++pos;
        if (pos < text.size() && IsIdentifierChar(text[pos]))
            throw CompileError(where, "bad number \"" + text.substr(start, pos - start + 1) + "\"");
        if (digits.empty()) throw CompileError(where, "bad number");
        // Numbers are 32-bit, as in the resource compilers of Windows; a longer one is refused
        // rather than cut.
        unsigned long value = 0;
        const char* digits_end = digits.data() + digits.size();
        const auto [end, error] = std::from_chars(digits.data(), digits_end, value, base);
        if (end != digits_end) throw CompileError(where, "bad number \"" + digits + "\"");
        // unsigned long may be 64 bits wide, so from_chars alone would let 0x100000000 pass; the
        // comparison makes the limit the same everywhere.
        if (error != std::errc() || value > 0xFFFFFFFFul)
            throw CompileError(where, "the number \"" + text.substr(written, pos - written) +
                                          "\" does not fit in 32 bits");
        token.value = static_cast<long>(value);
        token.kind = TokenKind::Number;
        token.text = text.substr(start, pos - start);
        return token;
    }
    if (IsIdentifierStart(c)) {
        const std::size_t start = pos;
        while (pos < text.size() && IsIdentifierChar(text[pos]))
            ++pos;
        token.kind = TokenKind::Identifier;
        token.text = text.substr(start, pos - start);
        return token;
    }
    token.kind = TokenKind::Punct;
    // Punctuation is a single character, so a minus sign is a token apart from the number after
    // it.
    token.text = std::string(1, c);
    ++pos;
    return token;
}

// Appends a token to the output, or the tokens of its macro in its stead. Each replacement goes
// through here again: with A defined as B and B as 5, a use of A puts out 5 at the place of A. A
// macro with an empty body puts out nothing.
void Lexer::emit(Token token, int depth) {
    if (token.kind == TokenKind::Identifier) {
        const auto macro = macros_.find(token.text);
        if (macro != macros_.end()) {
            // Recursion has no other brake: with X defined as X, the depth rises by one per round
            // until it passes 32 and the error is thrown.
            if (depth > 32)
                throw CompileError(token.where, "#define of \"" + token.text + "\" refers to itself");
            bool first = true;
            // Taken by value, because the place and spacing are changed for this use and the
            // stored macro must stay as it was defined.
            for (Token replacement : macro->second) {
                replacement.where = token.where; // errors point at the use, where the reader looks
                replacement.space_before = first ? token.space_before : replacement.space_before;
                first = false;
                emit(std::move(replacement), depth + 1);
            }
            return;
        }
    }
    out_.push_back(std::move(token));
}

// A quoted name is looked up first in the folder of the including file, then in include_dirs_ in
// order; an angle-bracket name only in include_dirs_. The first match wins.
std::string Lexer::find_include(const std::string& name, const std::string& from, bool quoted,
                                const Location& where) const {
    std::vector<fs::path> places;
    if (quoted) places.push_back(fs::path(from).parent_path());
    for (const std::string& dir : include_dirs_)
        places.emplace_back(dir);
    for (const fs::path& dir : places) {
        const fs::path candidate = dir / name;
        std::error_code error; // a name the system cannot look up (too long, say) is just not found
        if (fs::exists(candidate, error)) return candidate.string();
    }
    throw CompileError(where, "cannot find the included file \"" + name + "\"");
}

// Called for every directive, in branches not taken too, since nested #if and #endif must be
// counted there to find where the skipped part ends.
void Lexer::directive(const std::string& line, const Location& where, const std::string& path) {
    // Tokens of the directive's line, without macro expansion.
    std::vector<Token> words;
    for (std::size_t pos = 0; pos < line.size();) {
        if (std::isspace(static_cast<unsigned char>(line[pos]))) {
            ++pos;
            continue;
        }
        if (line[pos] == '<') { // <file> of #include
            const std::size_t close = line.find('>', pos);
            if (close == std::string::npos) throw CompileError(where, "#include <file without its >");
            Token t;
            t.kind = TokenKind::String;
            t.text = line.substr(pos + 1, close - pos - 1);
            t.value = 1; // marks the angle-bracket form
            t.where = where;
            words.push_back(t);
            pos = close + 1;
            continue;
        }
        // Records whether a blank stood before the word. #define needs this to tell F(x), a macro
        // with parameters, from F (x), whose body starts with a parenthesis.
        const bool glued =
            !words.empty() && pos > 0 && !std::isspace(static_cast<unsigned char>(line[pos - 1]));
        Token t = scan_token(line, pos, where);
        t.space_before = !glued;
        words.push_back(std::move(t));
    }
    if (words.empty()) return; // a lone '#'
    const std::string name = words[0].text;

    auto defined = [&](std::size_t i) {
        if (words.size() <= i || words[i].kind != TokenKind::Identifier)
            throw CompileError(where, "#" + name + " needs a name");
        return macros_.count(words[i].text) > 0;
    };
    if (name == "ifdef" || name == "ifndef" || name == "if") {
        bool value;
        if (name == "if") {
            // Enough of #if for guards and switches: a number, a defined name, or defined(NAME).
            if (words.size() >= 2 && words[1].text == "defined") {
                // With a parenthesis the name is the fourth word, at index 3; in "defined NAME" it
                // is at index 2.
                const std::size_t at = words.size() >= 3 && words[2].text == "(" ? 3 : 2;
                value = defined(at);
            } else if (words.size() == 2 && words[1].kind == TokenKind::Number) {
                value = words[1].value != 0;
            } else if (words.size() == 2 && words[1].kind == TokenKind::Identifier) {
                const auto macro = macros_.find(words[1].text);
                // Looks at the first token of the macro without expanding it further. A name that
                // is undefined or has an empty body counts as false.
                value = macro != macros_.end() && !macro->second.empty() && macro->second[0].value != 0;
            } else {
                throw CompileError(where, "#if takes a number, a name or defined(NAME) here");
            }
        } else {
            value = defined(1) == (name == "ifdef");
        }
        // Must be asked before the push, after which active() would answer for the new condition.
        // The outer state is stored so that #else and #elif can use it later.
        const bool outer = active();
        conditions_.push_back({outer && value, value, outer, where});
        return;
    }
    if (name == "else" || name == "elif") {
        if (conditions_.empty()) throw CompileError(where, "#" + name + " without #if");
        Condition& c = conditions_.back();
        bool value = true;
        if (name == "elif") {
            if (words.size() == 2 && words[1].kind == TokenKind::Number)
                value = words[1].value != 0;
            else if (words.size() >= 3 && words[1].text == "defined")
                value = defined(words[2].text == "(" ? 3 : 2);
            else
                throw CompileError(where, "#elif takes a number or defined(NAME) here");
        }
        // taking has to be worked out from the old taken, before the next line updates it. In #if
        // 0, #elif 1, #else, the #elif finds taken false and is read, then sets it, so the #else
        // is skipped.
        c.taking = c.outer_active && !c.taken && value;
        c.taken = c.taken || value;
        return;
    }
    if (name == "endif") {
        if (conditions_.empty()) throw CompileError(where, "#endif without #if");
        conditions_.pop_back();
        return;
    }
    // The conditionals above had to run in any case. What follows has effects or can fail, so in a
    // skipped branch a #define, an #error or an unknown directive passes unnoticed.
    if (!active()) return;
    if (name == "define") {
        if (words.size() < 2 || words[1].kind != TokenKind::Identifier)
            throw CompileError(where, "#define needs a name");
        if (words.size() > 2 && words[2].text == "(" && !words[2].space_before)
            throw CompileError(where, "#define of \"" + words[1].text +
                                          "\": macros with parameters are not supported");
        // The body is stored unexpanded, so names in it take the meaning they have at the point of
        // use. A later #define of the same name replaces this one without an error.
        macros_[words[1].text] = std::vector<Token>(words.begin() + 2, words.end());
        return;
    }
    if (name == "undef") {
        if (words.size() < 2) throw CompileError(where, "#undef needs a name");
        macros_.erase(words[1].text);
        return;
    }
    if (name == "include") {
        if (words.size() < 2 || words[1].kind != TokenKind::String)
            throw CompileError(where, "#include needs \"file\" or <file>");
        const std::string file = words[1].text;
        // The platform's own headers are C++; their style names are built into the compiler.
        if (file == "windows.h" || file == "winstyles.h" || file == "winmenu.h") return;
        // Stops a file that includes itself without a guard, which would otherwise recurse until
        // the stack ran out.
        if (++include_depth_ > 16) throw CompileError(where, "#include nested too deeply");
        const std::string found = find_include(file, path, words[1].value == 0, where);
        // conditions_ is shared by all files, so its size is compared before and after: an
        // included file has to close what it opens and may not leave it to the file that includes
        // it.
        const std::size_t conditions_before = conditions_.size();
        // Tokens of an included script land in the output right where the #include stands, while a
        // header adds only its macros.
        process(ReadInputFile(found, where, "the included file"), found, IsHeader(found));
        if (conditions_.size() != conditions_before)
            throw CompileError(Location{found, 0}, "#if without #endif");
        --include_depth_;
        return;
    }
    if (name == "pragma") return;
    // The message is the rest of the line after the word, with its leading blank: "#error no
    // board" is reported just as written.
    if (name == "error") throw CompileError(where, "#error" + line.substr(line.find("error") + 5));
    throw CompileError(where, "unknown directive #" + name);
}

} // namespace orv::rctool
