// The parser: MENU, DIALOG, BITMAP, ICON and CURSOR statements over the lexer's tokens.
//
// In this file: the names and statement table; then the Parser class in sections: tokens,
// expressions (numbers and styles), resources (names, pictures), menus, dialogs (the template's
// statements, then its controls).
#include <algorithm>
#include <filesystem>
#include <map>
#include <strings.h>

#include "lexer.h"
#include "model.h"
#include "winmenu.h"
#include "winstyles.h"

namespace orv::rctool {

namespace {

namespace fs = std::filesystem;

// The names a style or id expression may use besides the file's own #defines.
const std::map<std::string, long>& BuiltinNames() {
    // Built once, on the first call. The lookup in primary() is by exact spelling, unlike that of
    // keywords, which goes through Is() and ignores case.
    static const std::map<std::string, long> names = [] {
        std::map<std::string, long> table;
// The style lists are macros that apply their argument to each name and value pair; #name turns
// the name into the map's key, so a style added to a list is known here with no further change.
#define ORV_NAME(name, value) table[#name] = static_cast<long>(value);
        ORV_WINDOW_STYLES(ORV_NAME)
        ORV_DIALOG_STYLES(ORV_NAME)
        ORV_CONTROL_STYLES(ORV_NAME)
#undef ORV_NAME
        // The dialog command ids every Windows program knows.
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, long>>{{"IDOK", 1},
                                                                 {"IDCANCEL", 2},
                                                                 {"IDABORT", 3},
                                                                 {"IDRETRY", 4},
                                                                 {"IDIGNORE", 5},
                                                                 {"IDYES", 6},
                                                                 {"IDNO", 7},
                                                                 {"IDC_STATIC", -1}})
            table[name] = value;
        return table;
    }();
    return names;
}

// The classic control statements: their class, the style bits they imply, whether they take a text.
struct Statement {
    const char* keyword;
    const char* class_name;
    std::uint32_t style;
    // False where the statement goes straight to its id, as in "EDITTEXT 101, 10, 10, 50, 12"; the
    // control's text then stays empty.
    bool has_text;
};
// control() searches this table after it has dealt with CONTROL and ICON, whose operands come in a
// different form. The style here is joined with kControlBase and is only a starting point: a style
// written in the statement can add bits or remove them with NOT.
constexpr Statement kStatements[] = {
    {"LTEXT", "static", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "static", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "static", SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", "button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", "button", BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", "button", BS_AUTO3STATE | WS_TABSTOP, true},
    {"RADIOBUTTON", "button", BS_RADIOBUTTON | WS_TABSTOP, true},
    {"AUTORADIOBUTTON", "button", BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", "button", BS_GROUPBOX, true},
    {"EDITTEXT", "edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", "listbox", LBS_NOTIFY | WS_BORDER, false},
    {"COMBOBOX", "combobox", CBS_SIMPLE | WS_TABSTOP, false},
    {"SCROLLBAR", "scrollbar", SBS_HORZ, false},
};

// The classes a CONTROL statement may name without quotes. They must be in lower case, because
// control() lowers the written name before comparing.
constexpr const char* kPredefinedClasses[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};

// Every control is a visible child, whatever its statement says.
constexpr std::uint32_t kControlBase = WS_CHILD | WS_VISIBLE;
// A dialog without a STYLE statement.
constexpr std::uint32_t kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;

// Keywords match in any case, so "Begin" is BEGIN. A quoted string does not match, which lets a
// resource be named "RCDATA" in quotes.
bool Is(const Token& token, const char* keyword) {
    return token.kind == TokenKind::Identifier && strcasecmp(token.text.c_str(), keyword) == 0;
}

std::string Describe(const Token& token) {
    return token.kind == TokenKind::End ? "the end of the file" : "\"" + token.text + "\"";
}

// Expressions are worked out in 32 bits, as the resource compilers of Windows work them out: each
// value and each step's result wraps to 32 bits, so the 64-bit arithmetic on them cannot overflow.
static_assert(sizeof(long) == 8);
// The cast through 32 unsigned bits drops the upper half, and the signed cast then extends the
// sign: 4294967295 becomes -1 and 2147483648 becomes -2147483648.
long Wrap32(long value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Keeps the low 16 bits and reads them as signed, so 65535 and -1 (IDC_STATIC) are the same id,
// and 40000 becomes -25536.
int ToId(long value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// A recursive descent parser that makes one pass over the tokens, collecting finished resources in
// out_. The first error throws CompileError and ends the parse, so no partial result reaches the
// caller.
class Parser {
public:
    Parser(std::vector<Token> tokens, std::vector<std::string> include_dirs)
        : tokens_(std::move(tokens)), include_dirs_(std::move(include_dirs)) {}

    // Moves the result out of the parser, so a Parser object serves for one parse.
    ResourceFile parse() {
        while (peek().kind != TokenKind::End)
            resource();
        return std::move(out_);
    }

private:
    // ---- tokens ----
    const Token& peek(std::size_t ahead = 0) const {
        // Past the end this keeps giving the last token, which the lexer makes an End token.
        // Callers can therefore look ahead without a bounds check, but the list must not be empty:
        // size() - 1 would wrap.
        return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
    }
    Token next() {
        Token token = peek();
        // The position stops on the End token. A loop that waits for a closing word must therefore
        // test for End itself, as the menu and dialog loops do, or it would go round forever on a
        // truncated file.
        if (pos_ < tokens_.size() - 1) ++pos_;
        return token;
    }
    // Marked noreturn so that functions with a result can end in a call to it. The token given
    // decides which file and line the message names.
    [[noreturn]] void fail(const Token& at, const std::string& message) const {
        throw CompileError(at.where, message);
    }
    // Consumes the token only on a match, so callers can try one punctuation mark after another at
    // the same position.
    bool accept(const char* punct) {
        if (peek().kind == TokenKind::Punct && peek().text == punct) {
            next();
            return true;
        }
        return false;
    }
    void expect(const char* punct, const char* what) {
        if (!accept(punct))
            fail(peek(), std::string("expected '") + punct + "' " + what + ", found " + Describe(peek()));
    }
    std::string string(const char* what) {
        if (peek().kind != TokenKind::String)
            fail(peek(), std::string("expected ") + what + ", found " + Describe(peek()));
        return next().text;
    }
    // BEGIN and "{" are interchangeable, and which one was used is not remembered: a block opened
    // with BEGIN may be closed with "}".
    bool begin() {
        if (Is(peek(), "BEGIN") || (peek().kind == TokenKind::Punct && peek().text == "{")) {
            next();
            return true;
        }
        return false;
    }
    bool end() {
        if (Is(peek(), "END") || (peek().kind == TokenKind::Punct && peek().text == "}")) {
            next();
            return true;
        }
        return false;
    }
    void expect_begin(const char* what) {
        if (!begin())
            fail(peek(), std::string("expected BEGIN or { ") + what + ", found " + Describe(peek()));
    }

    // ---- expressions ----
    long primary() {
        // A copy, taken before the position moves, so the error at the end of the function still
        // points at the token that did not fit.
        const Token token = next();
        if (token.kind == TokenKind::Number) return Wrap32(token.value);
        if (token.kind == TokenKind::Identifier) {
            // The operand is a single primary, so NOT and the signs below bind tighter than the
            // two-sided operators: "NOT 1 | 4" is (~1) | 4. Inverting a sign-extended 32-bit value
            // keeps it in range, so no wrap is needed.
            if (Is(token, "NOT")) return ~primary();
            const auto builtin = BuiltinNames().find(token.text);
            if (builtin == BuiltinNames().end()) fail(token, "unknown name \"" + token.text + "\"");
            return Wrap32(builtin->second);
        }
        if (token.kind == TokenKind::Punct) {
            // The negation needs a wrap, since -2147483648 has no positive counterpart in 32 bits
            // and comes back as itself.
            if (token.text == "-") return Wrap32(-primary());
            if (token.text == "~") return ~primary();
            if (token.text == "(") {
                const long value = expression();
                expect(")", "to close the parenthesis");
                return value;
            }
        }
        fail(token, "expected a number or a name, found " + Describe(token));
    }
    // Each operator takes just the next primary as its right side, so there is no precedence and
    // the work goes strictly left to right: 2 + 3 * 4 gives 20, and 2 + (3 * 4) gives 14. The
    // first token that is not an operator ends the expression and is left for the caller, which is
    // how a comma or the next keyword stops it.
    long expression() {
        long value = primary();
        while (true) {
            if (accept("|"))
                value |= primary();
            else if (accept("+"))
                value = Wrap32(value + primary());
            else if (accept("-"))
                value = Wrap32(value - primary());
            else if (accept("&"))
                value &= primary();
            else if (accept("*"))
                value = Wrap32(value * primary());
            else if (accept("/")) {
                // Remembered before the divisor is read, so the error names the place where the
                // divisor starts.
                const Token at = peek();
                const long divisor = primary();
                if (divisor == 0) fail(at, "division by zero");
                // The wrap matters for one quotient: -2147483648 / -1 is 2147483648 in 64 bits and
                // wraps back to -2147483648.
                value = Wrap32(value / divisor);
            } else
                return value;
        }
    }
    // The cast loses nothing, because every step of expression() leaves a value that fits in 32
    // signed bits.
    int integer() { return static_cast<int>(expression()); }

    // A style: the implied bits, then each term of the expression; "NOT x" takes x's bits away, the
    // other terms add theirs, so "LTEXT ..., NOT WS_GROUP" is a static without WS_GROUP.
    std::uint32_t style(std::uint32_t base) {
        // The terms apply in the order written. With a base of 6, "NOT 2 | 8" first gives 6 & ~2 =
        // 4 and then 4 | 8 = 12. The base is extended with zeros and the terms with their sign, so
        // the upper half of value may hold stray ones; the cast at the end drops them.
        auto value = static_cast<long>(base);
        do {
            // NOT has to be caught here and not left to primary(), which would return the inverted
            // bits: adding those would set nearly every style instead of clearing one.
            if (Is(peek(), "NOT")) {
                next();
                value &= ~primary();
            } else {
                value |= primary();
            }
        } while (accept("|") || accept("+"));
        return static_cast<std::uint32_t>(value);
    }

    // ---- resources ----
    ResourceName name_of(const Token& token) {
        // A number and a quoted number are different names: 5 gives number 5 with no text, while
        // "5" gives the text "5" with number 0, and the comparison looks at both.
        if (token.kind == TokenKind::Number) {
            if (token.value < 1 || token.value > 0xFFFF) fail(token, "a resource number must be 1 to 65535");
            return {"", static_cast<int>(token.value)};
        }
        if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String) {
            // Names are folded to upper case, so "Main" and MAIN are the same resource and count
            // as duplicates.
            std::string upper = token.text;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return {upper, 0};
        }
        fail(token, "expected a resource name, found " + Describe(token));
    }

    // These words may stand between a resource's type and its body and have no effect on the
    // result. They must be skipped before a dialog's x is read, where DISCARDABLE would be
    // reported as an unknown name.
    void skip_memory_options() {
        static const char* options[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                        "PURE",    "IMPURE",     "SHARED", "NONSHARED"};
        while (
            std::any_of(std::begin(options), std::end(options), [&](const char* o) { return Is(peek(), o); }))
            next();
    }

    void resource() {
        const Token name_token = next();
        // These statements have no name in front, so they are tested first; otherwise the keyword
        // would be taken for a name and the message would complain about the word after it.
        for (const char* nameless : {"STRINGTABLE", "ACCELERATORS", "VERSIONINFO", "RCDATA"})
            if (Is(name_token, nameless))
                fail(name_token, std::string(nameless) + " resources are not supported");
        const ResourceName name = name_of(name_token);
        const Token type = next();
        skip_memory_options();
        if (Is(type, "MENU"))
            menu(name, type);
        else if (Is(type, "DIALOG"))
            dialog(name, type);
        else if (Is(type, "BITMAP"))
            picture(name, PictureKind::Bitmap, type);
        else if (Is(type, "ICON"))
            picture(name, PictureKind::Icon, type);
        else if (Is(type, "CURSOR"))
            picture(name, PictureKind::Cursor, type);
        else if (type.kind == TokenKind::End)
            fail(type, "resource \"" + name.shown() + "\" without a type");
        else
            fail(type, "unknown resource type " + Describe(type) + " (MENU, DIALOG, BITMAP, ICON or CURSOR)");
    }

    template <typename T>
    void check_unique(const std::vector<T>& existing, const ResourceName& name, const Token& at,
                      const char* kind) {
        // A linear search among resources of one type. A menu and a dialog may share a name, since
        // each list is checked on its own.
        for (const T& other : existing)
            if (other.name == name)
                fail(at, std::string("a ") + kind + " named \"" + name.shown() + "\" already exists");
    }

    std::string file_name() {
        if (peek().kind == TokenKind::String) return next().text;
        // A bare file name runs over the tokens written without blanks between them: pictures/a.xpm
        if (peek().kind == TokenKind::End) fail(peek(), "expected a file name, found the end of the file");
        std::string name = next().text;
        // The first token is taken whatever its kind; the rest must touch it. So "pictures/a.xpm"
        // is joined from its pieces, and a blank, a new line or a quoted string ends the name.
        while (peek().kind != TokenKind::End && !peek().space_before && peek().kind != TokenKind::String)
            name += next().text;
        return name;
    }

    std::string resolve(const std::string& file, const Token& at) const {
        // The folder of the file that holds the statement is tried first, then the include
        // directories in the order given, and the first hit wins. If the name is an absolute path,
        // joining it to a folder yields the path itself.
        std::vector<fs::path> places{fs::path(at.where.file).parent_path()};
        for (const std::string& dir : include_dirs_)
            places.emplace_back(dir);
        for (const fs::path& dir : places) {
            std::error_code error; // a name the system cannot look up (too long, say) is just not found
            if (fs::exists(dir / file, error)) return (dir / file).string();
        }
        fail(at, "cannot find the picture \"" + file + "\"");
    }

    void picture(const ResourceName& name, PictureKind kind, const Token& type) {
        // Compares the kind as well as the name, because bitmaps, icons and cursors share one
        // list: an icon and a bitmap may both be called MAIN.
        for (const PictureResource& other : out_.pictures)
            if (other.kind == kind && other.name == name)
                fail(type, "a " + type.text + " named \"" + name.shown() + "\" already exists");
        // Copied before file_name() moves on, as its location serves both to find the picture and
        // to report errors about it.
        const Token at = peek();
        PictureResource resource;
        resource.name = name;
        resource.kind = kind;
        resource.where = at.where;
        resource.path = resolve(file_name(), at);
        resource.picture = ReadXpmFile(resource.path, at.where);
        // Recorded once the picture has been read. Finish() puts the lexer's files in front of
        // these.
        out_.files.push_back(resource.path);
        out_.pictures.push_back(std::move(resource));
    }

    // ---- menus ----
    unsigned menu_options(bool popup) {
        unsigned flags = 0;
        while (true) {
            // The comma is optional before an option, so "CHECKED GRAYED" and ", CHECKED, GRAYED"
            // give the same flags. Once a comma has been taken, though, an option must follow;
            // without one, any other token ends the list and stays unread.
            const bool comma = accept(",");
            const Token& token = peek();
            if (Is(token, "CHECKED"))
                flags |= MF_CHECKED;
            else if (Is(token, "GRAYED"))
                flags |= MF_GRAYED;
            else if (Is(token, "INACTIVE"))
                flags |= MF_DISABLED;
            else if (Is(token, "MENUBARBREAK"))
                flags |= MF_MENUBARBREAK;
            else if (Is(token, "MENUBREAK"))
                flags |= MF_MENUBREAK;
            else if (Is(token, "HELP"))
                flags |= MF_HELP;
            else if (comma)
                fail(token, std::string("expected a ") + (popup ? "POPUP" : "MENUITEM") +
                                " option (CHECKED, GRAYED, INACTIVE, MENUBARBREAK, MENUBREAK, HELP), found " +
                                Describe(token));
            else
                return flags;
            next();
        }
    }

    std::vector<MenuItemDef> menu_items() {
        expect_begin("to open the menu's items");
        std::vector<MenuItemDef> items;
        // Testing for the end first allows an empty menu. A nested call consumes the END of its
        // own pop-up, so the outer loop carries on with the item after it.
        while (!end()) {
            const Token keyword = next();
            MenuItemDef item;
            if (Is(keyword, "MENUITEM")) {
                if (Is(peek(), "SEPARATOR")) {
                    next();
                    item.flags = MF_SEPARATOR;
                } else {
                    item.text = string("the item's text");
                    expect(",", "after the item's text");
                    // The mask undoes the sign that ToId() gives, so menu ids run from 0 to 65535:
                    // 40000 becomes -25536 and then 40000 again. Control ids keep the signed form.
                    item.id = ToId(expression()) & 0xFFFF;
                    item.flags = menu_options(false);
                }
            } else if (Is(keyword, "POPUP")) {
                item.text = string("the pop-up's text");
                item.flags = MF_POPUP | menu_options(true);
                // Recursion handles pop-ups inside pop-ups; the items are owned by value, so the
                // whole tree moves with its menu.
                item.items = menu_items();
            } else if (keyword.kind == TokenKind::End) {
                fail(keyword, "the menu is not closed by END");
            } else {
                fail(keyword, "expected MENUITEM, POPUP or END, found " + Describe(keyword));
            }
            items.push_back(std::move(item));
        }
        return items;
    }

    void menu(const ResourceName& name, const Token& type) {
        check_unique(out_.menus, name, type, "MENU");
        MenuDef menu;
        menu.name = name;
        menu.where = type.where;
        menu.items = menu_items();
        out_.menus.push_back(std::move(menu));
    }

    // ---- dialogs ----
    void dialog(const ResourceName& name, const Token& type) {
        check_unique(out_.dialogs, name, type, "DIALOG");
        DialogDef dialog;
        dialog.name = name;
        dialog.where = type.where;
        dialog.x = integer();
        expect(",", "after the dialog's x");
        dialog.y = integer();
        expect(",", "after the dialog's y");
        dialog.cx = integer();
        expect(",", "after the dialog's width");
        dialog.cy = integer();
        bool has_style = false, has_caption = false;
        std::uint32_t style_value = 0;
        // The template's statements may come in any order up to BEGIN, and a repeated one replaces
        // the earlier value. They need no separators, because an expression stops at the next
        // keyword.
        while (!begin()) {
            const Token keyword = next();
            if (Is(keyword, "STYLE")) {
                style_value = style(0);
                has_style = true;
            } else if (Is(keyword, "EXSTYLE")) {
                dialog.ex_style = style(0);
            } else if (Is(keyword, "CAPTION")) {
                dialog.caption = string("the caption text");
                has_caption = true;
            } else if (Is(keyword, "FONT")) {
                const Token at = peek();
                dialog.point_size = integer();
                // Zero must be refused, because point_size 0 is what marks a dialog without a FONT
                // statement further down.
                if (dialog.point_size <= 0) fail(at, "the FONT's point size must be positive");
                expect(",", "after the FONT's point size");
                dialog.face = string("the FONT's face name");
            } else if (Is(keyword, "CLASS")) {
                dialog.class_name = string("the CLASS name");
            } else if (Is(keyword, "MENU")) {
                const Token menu = next();
                // Stored as text in the form shown() gives, so a numbered menu 5 becomes "#5" and
                // a named one is in upper case. Whether such a menu exists in this file is not
                // checked here.
                dialog.menu = name_of(menu).shown();
            } else if (keyword.kind == TokenKind::End) {
                fail(keyword, "dialog \"" + name.shown() + "\" has no BEGIN");
            } else {
                fail(keyword, "expected STYLE, EXSTYLE, CAPTION, FONT, CLASS, MENU or BEGIN, found " +
                                  Describe(keyword));
            }
        }
        // The flag, not the value, tells whether a STYLE was given, so "STYLE 0" stays 0 and does
        // not fall back to the default. The caption and font bits are added last and thus apply
        // even if STYLE left them out or came after those statements.
        dialog.style = has_style ? style_value : kDefaultDialogStyle;
        if (has_caption) dialog.style |= WS_CAPTION;
        if (dialog.point_size) dialog.style |= DS_SETFONT;
        while (!end())
            dialog.controls.push_back(control());
        out_.dialogs.push_back(std::move(dialog));
    }

    // With names allowed, the text may refer to a resource: a bare name comes back in upper case
    // and the number 7 as "#7". Quoted text is returned unchanged.
    std::string control_text(bool names_allowed) {
        const Token& token = peek();
        if (token.kind == TokenKind::String) return next().text;
        if (names_allowed && (token.kind == TokenKind::Identifier || token.kind == TokenKind::Number))
            return name_of(next()).shown();
        fail(token, "expected the control's text, found " + Describe(token));
    }

    void rectangle(ControlDef& control, bool size_optional) {
        expect(",", "before the control's x");
        control.x = integer();
        expect(",", "before the control's y");
        control.y = integer();
        // For an ICON the size may be left out, and width and height then stay 0. A comma after y
        // is read as the start of the size, so an ICON that gives a style must give its size
        // first.
        if (size_optional && !(peek().kind == TokenKind::Punct && peek().text == ",")) return;
        expect(",", "before the control's width");
        const Token at = peek();
        control.cx = integer();
        expect(",", "before the control's height");
        control.cy = integer();
        // Tested after both numbers are read; the error points at the width even when the height
        // is the negative one.
        if (control.cx < 0 || control.cy < 0) fail(at, "a control's size cannot be negative");
    }

    ControlDef control() {
        const Token keyword = next();
        ControlDef control;
        if (keyword.kind == TokenKind::End) fail(keyword, "the dialog is not closed by END");
        if (Is(keyword, "CONTROL")) {
            control.text = control_text(true);
            expect(",", "after the control's text");
            control.id = ToId(expression());
            expect(",", "after the control's id");
            const Token class_token = next();
            if (class_token.kind == TokenKind::String) {
                // A quoted class is taken as written, with no check against the known classes, so
                // a program can name its own. A bare word is lowered and must be one of
                // kPredefinedClasses.
                control.class_name = class_token.text;
            } else if (class_token.kind == TokenKind::Identifier) {
                control.class_name = class_token.text;
                for (char& c : control.class_name)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (std::none_of(std::begin(kPredefinedClasses), std::end(kPredefinedClasses),
                                 [&](const char* c) { return control.class_name == c; }))
                    fail(class_token,
                         "unknown control class " + Describe(class_token) + "; give a class name in quotes");
            } else {
                fail(class_token, "expected the control's class, found " + Describe(class_token));
            }
            if (control.class_name.empty()) fail(class_token, "the control's class name is empty");
            expect(",", "after the control's class");
            // In CONTROL the style is required and stands before the rectangle; in the other
            // statements it is optional and comes after. Starting from kControlBase lets "NOT
            // WS_VISIBLE" make a hidden control.
            control.style = style(kControlBase);
            rectangle(control, false);
            if (accept(",")) control.ex_style = style(0);
            return control;
        }
        if (Is(keyword, "ICON")) {
            control.class_name = "static";
            control.text = control_text(true);
            expect(",", "after the icon's name");
            control.id = ToId(expression());
            rectangle(control, true);
            control.style = kControlBase | SS_ICON;
            if (accept(",")) control.style = style(control.style);
            return control;
        }
        // CONTROL and ICON have returned by now, so what is left is either in the table or an
        // error.
        const auto statement = std::find_if(std::begin(kStatements), std::end(kStatements),
                                            [&](const Statement& s) { return Is(keyword, s.keyword); });
        if (statement == std::end(kStatements))
            fail(keyword, "unknown control statement " + Describe(keyword));
        control.class_name = statement->class_name;
        if (statement->has_text) {
            control.text = control_text(false);
            expect(",", "after the control's text");
        }
        control.id = ToId(expression());
        rectangle(control, false);
        control.style = kControlBase | statement->style;
        if (accept(",")) {
            control.style = style(control.style);
            // Nested because the extended style is the second optional field: it can be given only
            // after a style.
            if (accept(",")) control.ex_style = style(0);
        }
        return control;
    }

    std::vector<Token> tokens_;
    std::vector<std::string> include_dirs_;
    // Index of the next unread token; it stays at or below the index of the End token.
    std::size_t pos_ = 0;
    ResourceFile out_;
};

// The lexer must have run already, since its file list is read here. That list goes in front, so
// the .rc and its headers precede the pictures.
ResourceFile Finish(Lexer& lexer, std::vector<Token> tokens, const std::vector<std::string>& include_dirs) {
    ResourceFile file = Parser(std::move(tokens), include_dirs).parse();
    file.files.insert(file.files.begin(), lexer.files().begin(), lexer.files().end());
    return file;
}

} // namespace

ResourceFile CompileFile(const std::string& path, const std::vector<std::string>& include_dirs) {
    Lexer lexer(include_dirs);
    std::vector<Token> tokens = lexer.run(path);
    return Finish(lexer, std::move(tokens), include_dirs);
}

// The path need not be readable for the text itself, but its folder still matters: pictures are
// looked up next to the file named in each token's location.
ResourceFile CompileText(const std::string& text, const std::string& path,
                         const std::vector<std::string>& include_dirs) {
    Lexer lexer(include_dirs);
    std::vector<Token> tokens = lexer.run_text(text, path);
    return Finish(lexer, std::move(tokens), include_dirs);
}

} // namespace orv::rctool
