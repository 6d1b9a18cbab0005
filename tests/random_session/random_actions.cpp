// The random user: what one action does, chosen by what the dump shows.
#include "random_session.h"

#include <strings.h>

#include <array>

namespace random_session {

namespace {

constexpr int kFileDialogFolders = 1121; // the folder list of the open and save dialogs
constexpr int kCancel = 2;
constexpr int kExit = 100;   // File > Exit: the session's end closes the program itself
constexpr int kPrintAll = 8; // a thousand cards to print: rarely
constexpr char kMainClass[] = "MainWndClass";
constexpr char kPopupMenuClass[] = "#32768";
constexpr int kWidestMenuBar = 300; // the main window's bar in one line

bool SameClass(const json& a, const json& b) {
    return strcasecmp(a.at("class").get<std::string>().c_str(), b.at("class").get<std::string>().c_str()) ==
           0;
}

std::vector<const json*> VisibleTopLevel(const json& dump) {
    std::vector<const json*> windows;
    for (const json& w : dump.at("windows"))
        if (w.at("visible")) windows.push_back(&w);
    return windows;
}

const json* ChildWithId(const json& window, int id) {
    for (const json& c : window.at("children"))
        if (c.at("id") == id) return &c;
    return nullptr;
}

bool IsFileDialog(const json& window) {
    return window.at("class") == "#32770" && ChildWithId(window, kFileDialogFolders) != nullptr;
}

// A button's text as the user reads it: without its mnemonic's "&".
std::string Plain(std::string text) {
    std::erase(text, '&');
    if (const auto tab = text.find('\t'); tab != std::string::npos) text.resize(tab);
    return text;
}

std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

template <typename T> const T& PickOne(const std::vector<T>& from, std::mt19937& rng) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

bool Chance(std::mt19937& rng, int percent) {
    return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
}

int Below(std::mt19937& rng, int n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// A window to act on: mostly the topmost one, else any visible one; then, often, one of its visible
// children, and theirs. The chain from the top-level window down.
std::vector<const json*> PickWindow(const json& dump, std::mt19937& rng) {
    const std::vector<const json*> top = VisibleTopLevel(dump);
    if (top.empty()) return {};
    std::vector<const json*> chain = {Chance(rng, 70) ? top.front() : PickOne(top, rng)};
    while (Chance(rng, 65)) {
        std::vector<const json*> visible;
        for (const json& c : chain.back()->at("children"))
            if (c.at("visible")) visible.push_back(&c);
        if (visible.empty()) break;
        chain.push_back(PickOne(visible, rng));
    }
    return chain;
}

// A window and a point of its client area: "SEL X Y".
std::string PickPoint(const json& dump, std::mt19937& rng) {
    const std::vector<const json*> chain = PickWindow(dump, rng);
    if (chain.empty()) return "";
    const json& client = chain.back()->at("client");
    const int w = client.at(0), h = client.at(1);
    if (w <= 0 || h <= 0) return "";
    return Selector(dump, chain) + " " + std::to_string(Below(rng, w)) + " " + std::to_string(Below(rng, h));
}

std::string RandomKey(const json& dump, std::mt19937& rng) {
    static const std::array<const char*, 22> kNamed = {
        "Enter", "Esc",    "Tab",      "Space", "Backspace", "Delete", "Insert", "Home",
        "End",   "PageUp", "PageDown", "Up",    "Down",      "Left",   "Right",  "F1",
        "F2",    "F3",     "F5",       "F6",    "F7",        "F10"};
    std::string key;
    if (Chance(rng, 45))
        key = kNamed[static_cast<std::size_t>(Below(rng, static_cast<int>(kNamed.size())))];
    else if (Chance(rng, 80))
        key = std::string(1, static_cast<char>('A' + Below(rng, 26)));
    else
        key = std::string(1, static_cast<char>('0' + Below(rng, 10)));
    const int modifier = Below(rng, 100);
    if (modifier < 10)
        key = "Shift+" + key;
    else if (modifier < 16)
        key = "Ctrl+" + key;
    else if (modifier < 24)
        key = "Alt+" + key;
    // Alt+F4 on another window closes that one; on the main window it would end the session early.
    if (Chance(rng, 2)) {
        const json* active = nullptr;
        for (const json& w : dump.at("windows"))
            if (w.at("hwnd") == dump.at("active")) active = &w;
        if (active && active->at("class") != kMainClass) key = "Alt+F4";
    }
    return "key " + key + "\n";
}

std::string RandomText(std::mt19937& rng) {
    static const std::string kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.-()";
    std::string text;
    for (int n = 1 + Below(rng, 16); n > 0; --n)
        text += kLetters[static_cast<std::size_t>(Below(rng, static_cast<int>(kLetters.size())))];
    return "type " + Quoted(text) + "\n";
}

// A menu item of the active window that can be chosen, as "menu" takes it; "" when there is none.
std::string RandomMenuChoice(const json& dump, std::mt19937& rng) {
    // With a menu open (Alt, F10, a click on the bar) a choice from the bar would first close it.
    for (const json* w : VisibleTopLevel(dump))
        if (w->at("class") == kPopupMenuClass) return "";
    const json* active = nullptr;
    for (const json& w : dump.at("windows"))
        if (w.at("hwnd") == dump.at("active")) active = &w;
    // The bar of a window minimized or too narrow for it shows no item to click.
    if (!active || !active->contains("menu") || active->at("minimized")) return "";
    if (active->at("rect").at(2).get<int>() - active->at("rect").at(0).get<int>() < kWidestMenuBar) return "";
    std::vector<std::string> choices;
    for (const json& top : active->at("menu")) {
        if (!top.contains("items")) continue;
        for (const json& item : top.at("items")) {
            if (item.contains("items") || Plain(item.at("text")).empty() || item.at("grayed")) continue;
            if (item.at("id") == kExit || (item.at("id") == kPrintAll && !Chance(rng, 10))) continue;
            choices.push_back("menu " + Quoted(Plain(top.at("text"))) + " " + Quoted(Plain(item.at("text"))) +
                              "\n");
        }
    }
    return choices.empty() ? "" : PickOne(choices, rng);
}

} // namespace

std::string Described(const json& dump, const json& w) {
    const json& r = w.at("rect");
    std::string text = w.at("class").get<std::string>() + " \"" + w.at("text").get<std::string>() + "\" [" +
                       std::to_string(r.at(0).get<int>()) + " " + std::to_string(r.at(1).get<int>()) + " " +
                       std::to_string(r.at(2).get<int>()) + " " + std::to_string(r.at(3).get<int>()) + "]";
    if (!w.at("enabled")) text += " disabled";
    if (w.at("minimized")) text += " minimized";
    if (dump.at("active") == w.at("hwnd")) text += " active";
    return text;
}

std::string Selector(const json& dump, const std::vector<const json*>& chain) {
    std::string selector;
    int place = 0;
    for (const json* w : VisibleTopLevel(dump)) {
        if (w == chain.front()) break;
        if (SameClass(*w, *chain.front())) ++place;
    }
    selector = "@" + chain.front()->at("class").get<std::string>() + "[" + std::to_string(place) + "]";
    for (std::size_t i = 1; i < chain.size(); ++i) {
        place = 0;
        for (const json& sibling : chain[i - 1]->at("children")) {
            if (&sibling == chain[i]) break;
            if (SameClass(sibling, *chain[i])) ++place;
        }
        selector += "/@" + chain[i]->at("class").get<std::string>() + "[" + std::to_string(place) + "]";
    }
    return selector;
}

std::string NextAction(const json& dump, std::mt19937& rng) {
    // An open or save dialog is only ever cancelled.
    for (const json* w : VisibleTopLevel(dump))
        if (IsFileDialog(*w)) return "click " + Selector(dump, {w, ChildWithId(*w, kCancel)}) + "\n";

    const int kind = Below(rng, 100);
    std::string point;
    if (kind < 28) {
        point = PickPoint(dump, rng);
        if (!point.empty()) return "click " + point + "\n";
    } else if (kind < 36) {
        point = PickPoint(dump, rng);
        if (!point.empty()) return "dblclick " + point + "\n";
    } else if (kind < 39) {
        point = PickPoint(dump, rng);
        if (!point.empty()) return "rclick " + point + "\n";
    } else if (kind < 44) {
        const std::string from = PickPoint(dump, rng), to = PickPoint(dump, rng);
        if (!from.empty() && !to.empty()) return "drag " + from + " " + to + "\n";
    } else if (kind < 46) {
        point = PickPoint(dump, rng);
        if (!point.empty()) return "move " + point + "\n";
    } else if (kind < 56) {
        const std::string choice = RandomMenuChoice(dump, rng);
        if (!choice.empty()) return choice;
    } else if (kind < 64) {
        return RandomText(rng);
    } else if (kind < 68) {
        return "advance " + std::to_string(50 + Below(rng, 9000)) + "\n";
    }
    return RandomKey(dump, rng);
}

std::string CloseTopWindow(const json& dump) {
    const json* top = nullptr;
    for (const json* w : VisibleTopLevel(dump))
        if (w->at("class") != kMainClass) {
            top = w;
            break;
        }
    if (!top) return "";
    if (IsFileDialog(*top)) return "click " + Selector(dump, {top, ChildWithId(*top, kCancel)}) + "\n";
    if (top->at("class") == kPopupMenuClass) return "key Esc\n"; // an open menu
    for (const char* answer : {"No", "Cancel", "Kill", "Close", "OK"})
        for (const json& c : top->at("children"))
            if (c.at("class") == "Button" && c.at("visible") && Plain(c.at("text")) == answer)
                return "click " + Selector(dump, {top, &c}) + "\n";
    // A window without such a button: Alt+F4 once it is the active one (a click on its caption).
    if (dump.at("active") == top->at("hwnd")) return "key Alt+F4\n";
    const int w = top->at("client").at(0);
    return "click " + Selector(dump, {top}) + " " + std::to_string(w / 2) + " -8\nkey Alt+F4\n";
}

std::string CloseAllButMain(orv::test::LiveProgram& program) {
    std::string lines;
    json last_top;
    int tries = 0; // of the same window
    for (int round = 0; round < 40; ++round) {
        const auto dump = program.Dump(lines);
        if (!dump) return "the program ended or hung while its windows were closed, at: " + lines;
        lines = CloseTopWindow(*dump);
        if (lines.empty()) return "";
        const json* first = nullptr; // the window CloseTopWindow takes down
        for (const json* w : VisibleTopLevel(*dump))
            if (!first && w->at("class") != kMainClass) first = w;
        const json& top = *first;
        tries = top.at("hwnd") == last_top ? tries + 1 : 0;
        last_top = top.at("hwnd");
        // A window that stays: Esc, then time for its timers, then the way above again.
        if (tries % 3 == 1) lines = "key Esc\n";
        if (tries % 3 == 2) lines = "advance 10000\n";
        if (tries > 9) {
            std::string children;
            for (const json& c : top.at("children"))
                children += " " + c.at("class").get<std::string>() + " \"" + c.at("text").get<std::string>() +
                            "\"" + (c.at("visible") ? "" : " hidden") + (c.at("enabled") ? "" : " disabled");
            return "a window would not close: " + Described(*dump, top) + ", its children:" + children;
        }
    }
    return "windows kept coming: " + lines;
}

} // namespace random_session
