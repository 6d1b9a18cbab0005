// What the dialing scenarios share: a workspace whose COM2 is the scripted modem and whose book holds
// one card, the script lines that dial it, and the dial dialog as a dump shows it.
#pragma once

#include "modem_simulator.h"
#include "orvcards_run.h"

#include <string>

namespace orvcards_test {

inline constexpr char kInit[] = "ATQ0V1E0X4S0=0\r"; // the default init string's command
// Selects the book's one card and dials it.
inline constexpr char kStartDial[] = "click @MainWndClass/6/10 60 9\nmenu \"Entry\" \"Dial\"\n";

// The dial dialog's controls.
inline constexpr int kStatus = 10;
inline constexpr int kIcon = 12;
inline constexpr int kButton = 2;

// A workspace for one dial: WIN.INI maps COM2 to the modem, orvcards.ini holds the [Dialing] keys
// given, and the book (opened at the start) has the card "Ann" with the phone#.
struct DialWorkspace {
    DialWorkspace(const orv::test::ModemSimulator& modem, const std::string& phone,
                  const std::string& dialing = "");
    RunResult Run(const std::string& script) const { return RunOrvcards(ws, script, options); }

    Workspace ws;
    Options options; // the book as the argument
};

// Where a scenario writes a screenshot for review: beside the tests.
inline std::string Shot(const std::string& name) {
    return (fs::path(ORV_TEST_BINARY_DIR) / name).string();
}

// The dial dialog: the visible top-level window with the phone icon; nullptr when there is none.
const json* FindDialDialog(const json& dump);
// The same, throwing when there is none.
const json& DialDialog(const json& dump);

} // namespace orvcards_test
