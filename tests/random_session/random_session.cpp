// The random session on orvcards: the workspace, the program started (again when the user's keys
// closed it), the actions, the windows a modal loop keeps up too long taken down, and the end.
#include "random_session.h"

#include "book_maker.h"
#include "modem_simulator.h"

#include "store/book_file.h"
#include "store/card_store.h"

#include <fstream>
#include <memory>

namespace random_session {

namespace fs = std::filesystem;
using orv::test::LiveProgram;
using orv::test::ModemReply;

namespace {

// A window that stays on top longer than this many actions is taken down: every modal loop the
// user enters is left again.
constexpr int kMostActionsOnTop = 40;
constexpr std::size_t kActionsKept = 30;
constexpr int kScriptError = 3; // the driver's exit status for a script line it cannot carry out

struct Workspace {
    fs::path config, books, printed, book;

    explicit Workspace(const fs::path& folder)
        : config(folder / "config"), books(folder / "books"), printed(folder / "printed"),
          book(books / "book.ocf") {
        fs::create_directories(config);
        fs::create_directories(books);
        fs::create_directories(printed);
    }
    // Every port is the modem; the one printer writes its PDF files into printed/.
    void WriteSettings(const std::string& modem) const {
        std::ofstream win(config / "WIN.INI");
        win << "[ports]\n";
        for (int com = 1; com <= 4; ++com)
            win << "COM" << com << "=" << modem << "\n";
        win << "[windows]\ndevice=PDF,PDF," << printed.string() << "\n[devices]\nPDF=PDF," << printed.string()
            << "\n";
        std::ofstream(config / "orvcards.ini") << "[Start-up]\nfile=\n"; // no introduction
    }
};

bool MainWindowMinimized(const json& dump) {
    for (const json& w : dump.at("windows"))
        if (w.at("class") == "MainWndClass") return w.at("minimized");
    return false;
}

std::string EndOf(std::optional<int> status) {
    if (!status) return "did not end";
    if (*status == -1) return "was killed by a signal";
    return "ended with status " + std::to_string(*status);
}

// The visible top-level windows of a dump, from the top.
std::string Windows(const json& dump) {
    if (!dump.contains("windows")) return "(not looked at)";
    std::string list;
    for (const json& w : dump.at("windows"))
        if (w.at("visible")) list += (list.empty() ? "" : ", ") + Described(dump, w);
    return list;
}

// What went wrong with the program, with its last words.
std::string Trouble(LiveProgram& program, const std::string& what) {
    std::string errors = program.Errors();
    if (errors.size() > 4000) errors = "..." + errors.substr(errors.size() - 4000);
    return what + "\n" + errors;
}

} // namespace

namespace {

Result PlaySession(const Options& options, std::chrono::steady_clock::time_point start) {
    Result result;
    const Workspace ws(options.folder);
    orv::test::ModemSimulator modem;
    // A modem that never answers: an answer comes in real time, between a look at the screen and the
    // action chosen by it, and could end the dial dialog the action was meant for. The user stops
    // each dial (Cancel, then Kill).
    modem.Answer("*", ModemReply::Silence());
    ws.WriteSettings(modem.device());
    if (!orv::test::FillBook(options.cards, 0) || SaveBookFile(ws.book.c_str()) != 1) {
        result.trouble = "cannot make the book";
        return result;
    }
    ClearCardStore();

    std::mt19937 rng(options.seed);
    auto started = [&] {
        return std::make_unique<LiveProgram>("orvcards",
                                             LiveProgram::Options{ws.config, ws.books, {ws.book.string()}});
    };
    std::unique_ptr<LiveProgram> program = started();
    long on_top_for = 0;
    json on_top;
    auto remember = [&](const std::string& lines) {
        result.last_actions.push_back(lines);
        if (result.last_actions.size() > kActionsKept) result.last_actions.pop_front();
    };

    std::string lines; // the action to play before the next look at the screen
    json looked;       // the screen it was chosen by
    while (result.actions < options.actions && std::chrono::steady_clock::now() - start < options.budget) {
        auto dump = program->Dump(lines);
        lines.clear();
        if (!dump) {
            // The user's keys may close the program (Alt+F, X): a clean end, and it starts again.
            if (program->ended() == 0) {
                ++result.restarts;
                program = started();
                continue;
            }
            // The driver refused an action (a menu item it found no place of, a window gone between
            // the look and the action): no fault of the program's, which starts again.
            if (program->ended() == kScriptError && program->Errors().starts_with("script: ")) {
                ++result.refused;
                result.last_refusal = program->Errors() + "refused: " +
                                      (result.last_actions.empty() ? "\n" : result.last_actions.back()) +
                                      "on the screen: " + Windows(looked) + "\n";
                program = started();
                continue;
            }
            result.trouble = Trouble(*program, program->hung() ? "the program hung"
                                                               : "the program " + EndOf(program->ended()));
            return result;
        }
        const json& top = dump->at("windows").at(0);
        on_top_for = top.at("hwnd") == on_top ? on_top_for + 1 : 0;
        on_top = top.at("hwnd");
        lines = on_top_for > kMostActionsOnTop && top.at("class") != "MainWndClass" ? CloseTopWindow(*dump)
                                                                                    : NextAction(*dump, rng);
        remember(lines);
        ++result.actions;
        looked = std::move(*dump);
    }
    if (!program->Run(lines) && program->ended() != 0) {
        result.trouble = Trouble(*program, program->hung() ? "the program hung"
                                                           : "the program " + EndOf(program->ended()));
        return result;
    }
    if (program->ended()) program = started();
    program->Run("screenshot " + (options.folder / "end.png").string() + "\n"); // the screen as left

    // The end: every window but the main one closed, the book saved, and the program closed as the
    // user closes it (a save question answered No), so that the sanitizers look for leaks.
    remember("(the end)\n");
    // By the keyboard, which reaches the menus whatever the window's size; a minimized window is
    // restored first.
    for (const char* step : {"key Alt+F\nkey S\n", "key Alt+F\nkey X\n"}) {
        std::string trouble = CloseAllButMain(*program);
        if (const auto now = program->Dump(); now && MainWindowMinimized(*now))
            program->Run("dblclick @MainWndClass[0]\n");
        if (trouble.empty() && !program->Run(step) && !program->ended())
            trouble = "the program hung at the end";
        if (!trouble.empty() && program->ended() != 0) {
            result.trouble = Trouble(*program, trouble);
            return result;
        }
    }
    if (!program->ended()) CloseAllButMain(*program);
    const auto status = program->Finish();
    if (status != 0) {
        result.trouble = Trouble(*program, "the program " + EndOf(status) + " when closed");
        return result;
    }
    result.load_result = LoadBookFile(ws.book.c_str());
    result.cards = CardCount();
    ClearCardStore();
    if (result.load_result != 1) result.trouble = "the saved book does not load";
    return result;
}

} // namespace

Result Play(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    Result result = PlaySession(options, start);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace random_session
