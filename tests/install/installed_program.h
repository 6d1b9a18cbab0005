// What the install and package tests share: commands run with their output kept, and the program of an
// installed tree started as a user starts it.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace orv::test {

struct CommandResult {
    int status = -1; // exit status, or -1 when a signal ended it or it could not start
    std::string out;
    std::string err;
};

// Runs argv (its first word looked up on PATH) with nothing on its input, and waits for its end.
CommandResult RunCommand(const std::vector<std::string>& argv);

// The lines of text.
std::vector<std::string> LinesOf(const std::string& text);

// Starts ROOT/bin/orvcards headless on ROOT/share/orvcards/sample.ocf in a Windows directory of its own
// (under `work`), with no library path from outside, so that only its run path finds its libraries;
// presses F1, as a user asking for help does, and gives back the screen then (what `dump` printed).
nlohmann::json RunInstalledProgram(const std::filesystem::path& root, const std::filesystem::path& work);

// Checks that such a run showed the sample book in the main window and the program's help opened at
// its contents: the libraries loaded, the help file and the book found where the tree keeps them.
void ExpectBookAndHelpShown(const nlohmann::json& screen);

} // namespace orv::test
