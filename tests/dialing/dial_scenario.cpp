/*
 * Sets up the files that a dial scenario starts from and finds the dial dialog in a dump's window
 * list.
 */
#include "dial_scenario.h"

#include <fstream>
#include <stdexcept>

namespace orvcards_test {

DialWorkspace::DialWorkspace(const orv::test::ModemSimulator& modem, const std::string& phone,
                             const std::string& dialing) {
    std::ofstream(ws.config() / "WIN.INI") << "[ports]\nCOM2=" << modem.device() << "\n";
    // The caller's keys come last so that they fall under [Dialing].
    ws.WriteIni(std::string(kNotFirstRun) + "[Dialing]\n" + dialing);
    options.args = {ws.WriteBook("book.ocf", "Ann\n" + phone + "\nhome\n\n").string()};
}

// The result points into the dump, which must outlive it.
const json* FindDialDialog(const json& dump) {
    for (const json& w : dump.at("windows")) {
        // Message boxes share this dialog class, so the icon child decides.
        if (!w.at("visible") || w.at("class") != "#32770") continue;
        if (FindWindow(w.at("children"), "id", kIcon)) return &w;
    }
    return nullptr;
}

const json& DialDialog(const json& dump) {
    const json* dialog = FindDialDialog(dump);
    if (!dialog) throw std::runtime_error("no dial dialog in " + dump.dump());
    return *dialog;
}

} // namespace orvcards_test
