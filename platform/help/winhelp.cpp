// WinHelp: finding and reading the file, one viewer for each file, and what each command shows.
#include "help/help_locate.h"
#include "help/search_dialog.h"
#include "help/viewer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace orv::help {

namespace {

constexpr char kCaption[] = "Help";
constexpr char kHowToUseHelp[] = "winhelp.hlp"; // the file that HELP_HELPONHELP opens

void Tell(HWND owner, const std::string& text) {
    MessageBox(owner, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

std::string ProgramPath() {
    char path[4096] = {};
    GetModuleFileName(ProgramInstance(), path, sizeof path);
    return path;
}

// The file's bytes, or an empty optional with `error` set.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (size > kMaxHelpFileBytes) {
        error = "it is larger than the 8 MB a help file may have";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "it could not be read to its end";
        return std::nullopt;
    }
    return bytes.str();
}

// The viewer of the file the program names, opened when it is not open yet; nullptr after telling the
// user why there is none.
Viewer* ViewerFor(HWND caller, const std::string& name) {
    const std::vector<std::string> folders = HelpFolders(ProgramPath());
    const std::optional<std::string> found = LocateHelpFile(name, folders);
    if (!found) {
        std::string text = "Help cannot find the file " + name + ".";
        if (name.find('/') == std::string::npos) {
            text += "\n\nIt looked for it in:";
            for (const std::string& f : folders)
                text += "\n" + f;
        }
        Tell(caller, text);
        return nullptr;
    }
    std::error_code ec;
    const std::string path = std::filesystem::weakly_canonical(*found, ec).string();
    if (Viewer* open = Viewer::ForPath(path)) return open;
    std::string error;
    const std::optional<std::string> bytes = ReadWhole(path, error);
    if (!bytes) {
        Tell(caller, "Help cannot read the file " + path + ":\n" + error + ".");
        return nullptr;
    }
    ParseResult parsed = ParseHelpFile(*bytes);
    if (!parsed.file) {
        const std::string where = parsed.error.line ? "line " + std::to_string(parsed.error.line) + ": " : "";
        Tell(caller, "Help cannot show the file " + path + ", which is damaged:\n" + where +
                         parsed.error.message + ".");
        return nullptr;
    }
    Viewer* v = Viewer::Open(path, std::move(*parsed.file));
    if (!v) Tell(caller, "Help cannot open a window for " + path + ": the system is short of memory.");
    return v;
}

void Quit(HTASK task) {
    for (Viewer* v : Viewer::All())
        if (!v->RemoveUser(task)) DestroyWindow(v->frame()); // its destruction deletes it
}

} // namespace

} // namespace orv::help

using namespace orv::help;

BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, LONG_PTR data) {
    const HTASK task = GetCurrentTask();
    if (command == HELP_QUIT) {
        Quit(task);
        return TRUE;
    }
    if (command != HELP_CONTENTS && command != HELP_CONTEXT && command != HELP_KEY &&
        command != HELP_HELPONHELP)
        return FALSE;
    const char* name = command == HELP_HELPONHELP ? kHowToUseHelp : file;
    if (!name || !*name) return FALSE;
    if (command == HELP_KEY && !data) return FALSE;
    Viewer* v = ViewerFor(hwnd, name);
    if (!v) return FALSE;
    v->AddUser(task);
    v->BringToFront();
    switch (command) {
    case HELP_CONTEXT: {
        const int topic = v->file().FindContext(static_cast<std::uint32_t>(data));
        if (topic >= 0 && !v->file().topics[topic].popup) {
            v->Show(topic);
            return TRUE;
        }
        v->ShowContents();
        const std::string text = "This help file has no topic numbered " +
                                 std::to_string(static_cast<std::uint32_t>(data)) +
                                 ", which the program asked for; here are its contents.";
        MessageBox(v->frame(), text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    case HELP_KEY: {
        const char* keyword = reinterpret_cast<const char*>(data);
        const std::vector<int> topics = TopicsWithKeyword(v->file(), keyword);
        if (v->current() < 0) v->ShowContents(); // what the window shows behind the dialog
        if (topics.size() == 1)
            v->Show(topics.front());
        else
            v->ShowSearch(keyword);
        return TRUE;
    }
    default: v->ShowContents(); return TRUE;
    }
}
