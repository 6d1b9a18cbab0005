// The selector grammar of automation scripts: which window a command acts on.
//
// Steps are joined by '/'. The first chooses a visible top-level window: "Caption" (exact),
// "Capt*" (caption prefix), @ClassName, or active; focus alone is the focused window. Each later
// step chooses a child of the window before it: a control id (6, -1), "Text" (window text exact,
// '&' included) or @Class. [n] after a step takes the n-th match, counting from 0.
#pragma once

#include "backend/automation/script_lexer.h"

#include <string>
#include <vector>

namespace orv::script {

struct Step {
    enum class Kind { Caption, CaptionPrefix, Class, Active, Focus, Id, Text };
    Kind kind;
    std::string text; // UTF-8 caption, caption prefix, window text or class name
    int id = 0;       // for Kind::Id
    int index = 0;    // which match, from [n]

    bool operator==(const Step&) const = default;
};

struct Selector {
    std::vector<Step> steps;
    std::string source; // as written, for messages
};

// Throws ScriptError naming what is wrong with the selector.
Selector ParseSelector(const Argument& arg);

} // namespace orv::script
