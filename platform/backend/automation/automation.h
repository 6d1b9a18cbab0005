// The automation driver: plays the user of a program from a script, as scenario tests do.
//
// The script language (one command a line; see the commands below) is the same on the command line
// (--script FILE) and in process. Commands run whenever the program looks for input and none is
// waiting, so they reach modal dialogs and a print job's abort procedure as a user's input would:
//   key K …            press and release keys (A, F4, Enter, Shift+Tab, Alt+F4 …)
//   type "TEXT"        type the characters as keys
//   click SEL [X Y]    also dblclick, rclick, move: at a client point (default the client centre)
//   drag SEL [X Y] SEL [X Y]
//   menu "ITEM" …      choose an item of the active window's menu by its texts
//   advance MS         move the virtual clock on, firing the timers that fall due in order
//   wait SEL [SECONDS] let the program run in real time until SEL finds a window
//   sleep MS           let the program run for MS real milliseconds
//   dump               print one line of JSON describing the screen
//   screenshot FILE    write the virtual screen as PNG
//   echo TEXT          print TEXT on its own line
// Selectors: "Caption", "Capt*", @Class, active or focus, then /id, /"Text" or /@Class steps, each
// optionally with [n] for the n-th match.
#pragma once

#include "windows.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace orv::automation {

// A mistake in a script: the line it is on (from 1) and what is wrong. what() is the line the command
// line driver prints: "script: LINE: reason".
class ScriptFailure : public std::runtime_error {
public:
    ScriptFailure(int line, const std::string& reason);
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

// Runs a script in this process: each command when the program next looks for input, the program's
// messages served between them (here, or by the program's own loops, modal ones included). Returns
// what dump and echo printed once the script is done and nothing is left waiting; throws ScriptFailure.
std::string Run(std::string_view script);

// The window a selector chooses, 0 when it chooses none; throws ScriptFailure (line 0) when the
// selector is malformed.
HWND Find(std::string_view selector);

// What `dump` prints.
nlohmann::ordered_json Dump();

// The command-line driver of --script FILE ('-' is standard input): reads the script as the program
// runs. At its end the process exits at once with status 0; at a mistake it prints "script: LINE:
// reason" on standard error and exits with status 3. False (with `error` set) when FILE cannot be read.
bool StartScript(const std::string& path, std::string& error);

} // namespace orv::automation
