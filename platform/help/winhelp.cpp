// WinHelp: finding and reading the file, one viewer for each file, and what each command shows.
#include "help/help_load.h"
#include "help/help_locate.h"
#include "help/search_dialog.h"
#include "help/viewer.h"

#include <filesystem>
#include <system_error>

namespace orv::help {

namespace {

constexpr char kHowToUseHelp[] = "winhelp.hlp"; // the file that HELP_HELPONHELP opens

// The program's own file, as the file system names it.
std::string ProgramPath() {
    char path[4096] = {};
    GetModuleFileName(ProgramInstance(), path, sizeof path);
    return HostFileName(path);
}

// The viewer of the file the program names (in its code page), opened when it is not open yet;
// nullptr after telling the user why there is none.
Viewer* ViewerFor(HWND caller, const std::string& name) {
    const std::vector<std::string> folders = HelpFolders(ProgramPath());
    const std::optional<std::string> found = LocateHelpFile(HostFileName(name), folders);
    if (!found) {
        std::string text = "Help cannot find the file " + name + ".";
        if (name.find('/') == std::string::npos) {
            text += "\n\nIt looked for it in:";
            for (const std::string& f : folders)
                text += "\n" + ProgramFileName(f);
        }
        TellUser(caller, text);
        return nullptr;
    }
    std::error_code ec;
    const std::string path = std::filesystem::weakly_canonical(*found, ec).string();
    if (Viewer* open = Viewer::ForPath(path)) return open;
    std::optional<HelpFile> file = LoadHelpFile(caller, path);
    if (!file) return nullptr;
    Viewer* v = Viewer::Open(path, std::move(*file));
    if (!v) TellUser(caller, "Help cannot open a window for " + name + ": the system is short of memory.");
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
