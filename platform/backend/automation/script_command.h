// One command of an automation script, parsed from its line.
#pragma once

#include "backend/automation/script_keys.h"
#include "backend/automation/script_lexer.h"
#include "backend/automation/script_selector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::script {

struct ClientPoint {
    int x;
    int y;
    bool operator==(const ClientPoint&) const = default;
};

// A window and, optionally, a client point in it (its client centre when none is given).
struct Target {
    Selector selector;
    std::optional<ClientPoint> point;
};

struct Command {
    enum class Name {
        Key,
        Type,
        Click,
        DblClick,
        RClick,
        Drag,
        Move,
        Drop,
        Menu,
        Advance,
        Wait,
        Sleep,
        Dump,
        Screenshot,
        Echo
    };
    Name name;
    std::vector<KeyStroke> keys;    // key
    std::string text;               // type (UTF-8), echo, screenshot's file
    std::vector<Target> targets;    // click, dblclick, rclick, move (one); drag, wait (its selector)
    std::vector<std::string> items; // menu item texts (UTF-8), outermost first; drop's files
    long milliseconds = 0;          // advance, sleep, wait's limit
};

// nullopt for a blank line or a comment; throws ScriptError for a line that is no command.
std::optional<Command> ParseCommand(std::string_view line);

} // namespace orv::script
