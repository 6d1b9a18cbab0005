// The script driver: runs a script's commands one input event at a time, whenever the program looks
// for input and finds none waiting, so that commands reach modal loops as a user's input would.
#pragma once

#include "backend/automation/script_command.h"

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <windows.h>

namespace orv::automation {

// Where the lines of a script come from.
class LineSource {
public:
    struct Next {
        enum class Kind { Line, NotYet, End } kind;
        std::string line;
    };
    virtual ~LineSource() = default;
    virtual Next Read() = 0;
};

// The lines of a stream (a file, or the text of an in-process script).
std::unique_ptr<LineSource> StreamLines(std::unique_ptr<std::istream> in);
// The lines arriving on a descriptor (standard input), read without blocking, so the program keeps
// serving its windows while whatever feeds the pipe thinks.
std::unique_ptr<LineSource> DescriptorLines(int fd);

// A script mistake with the line it is on, from 1.
struct LineError {
    int line;
    std::string reason;
};

class Driver {
public:
    Driver(std::unique_ptr<LineSource> source, std::ostream& out);

    // What the driver answers when the program has nothing to do: whether it gave the program
    // something (input, timers, output), how long the program may wait for outside input before
    // asking again (-1: as long as it likes), and whether the script is over.
    struct Turn {
        bool acted = false;
        int wait_ms = 0;
        bool finished = false;
    };
    // Throws LineError.
    Turn Step();

    bool Finished() const { return finished_; }

private:
    struct Outcome {
        bool done = true; // false: run this action again at the next turn
        int wait_ms = 0;
    };
    using Action = std::function<Outcome()>;

    void Expand(const script::Command& cmd);
    void AddKeyStroke(const script::KeyStroke& stroke);
    void AddCharacter(char c);
    void AddClick(POINT at, int presses, bool right);
    void AddMenu(const std::vector<std::string>& items);
    void Then(std::function<void()> event);

    std::unique_ptr<LineSource> source_;
    std::ostream& out_;
    std::deque<Action> actions_;
    int line_ = 0;
    bool finished_ = false;
};

// The screen point of a target: its client point (default the client centre; the icon's centre for a
// minimised window). Throws ScriptError when the selector finds no window.
POINT TargetPoint(const script::Target& target);

} // namespace orv::automation
