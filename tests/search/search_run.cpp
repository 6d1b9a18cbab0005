/*
 * Writes phone book text from test cards and reads facts back out of a dump, the JSON tree of
 * windows a run prints. The pointers returned lead into the caller's dump, so it must outlive
 * them.
 */
#include "search_run.h"

namespace orvcards_test {

// A quick card Ann with phone 1 and no notes becomes "!Ann\n1\n\n\n"; notes "x\n" replace the last
// newline with "[x\n]\n\n".
std::string BookText(const std::vector<TestCard>& cards) {
    std::string text;
    for (const TestCard& c : cards) {
        text += (c.quick ? "!" : "") + c.name + "\n" + c.phone + "\n\n";
        text += c.notes.empty() ? "\n" : "[" + c.notes + "]\n\n";
    }
    return text;
}

const json* TopLevel(const json& dump, const std::string& caption) {
    return FindWindow(dump.at("windows"), "text", caption);
}

const json* Holding(const json& window, int hwnd) {
    if (window.at("hwnd") == hwnd) return &window;
    for (const json& child : window.at("children"))
        if (const json* found = Holding(child, hwnd)) return found;
    return nullptr;
}

bool HasFocus(const json& dump, const json& window) {
    return Holding(window, dump.at("focus")) != nullptr;
}

// Throws when the item is absent, so a mistyped caption can't pass for an unchecked one.
bool ViewItemChecked(const json& dump, const std::string& item) {
    for (const json& menu : MainWindow(dump).at("menu"))
        if (menu.at("text") == "&View")
            for (const json& entry : menu.at("items"))
                if (entry.at("text") == item) return entry.at("checked");
    throw std::runtime_error("no View item " + item);
}

std::vector<std::string> Items(const json& list) {
    std::vector<std::string> texts;
    for (const json& item : list.at("items"))
        texts.push_back(item.at("text"));
    return texts;
}

std::string SelectedLine(const json& dump) {
    const int line = ListSelection(dump);
    return line < 0 ? "" : ListTexts(dump).at(static_cast<std::size_t>(line));
}

} // namespace orvcards_test
