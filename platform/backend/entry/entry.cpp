#include "backend/entry/entry.h"

#include "automation.h"

#include "backend/entry/termination.h"
#include "backend/sdl/sdl_host.h"
#include "comm/port_map.h"
#include "kernel/windows_directory.h"
#include "printers/printers.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/second_copy.h"
#include "user/system_colors.h"
#include "user/winini_watch.h"
#include "winkernel.h"
#include "winmodule.h"
#include "winuser.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orv {

namespace {

struct Options {
    bool headless = false;
    bool desktop = false; // the whole screen in one desktop window rather than each window its own
    bool screen_given = false;
    std::string config;
    std::string script;
    int width = 1024;
    int height = 768;
    int scale = 0;
    std::string command_line; // the program's own arguments, joined by blanks
};

const char* Name(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}

void Usage(FILE* out, const char* name) {
    std::fprintf(
        out,
        "usage: %s [--headless | --desktop] [--config DIR] [--script FILE] [--screen WxH] [--scale N]\n"
        "       [ARGUMENTS...]\n"
        "  --headless      run without a display (a virtual screen and clock)\n"
        "  --desktop       show the whole screen in one window of the desktop, with its own desktop\n"
        "                  and icons (without it, each window of the program is a window of the desktop)\n"
        "  --config DIR    the Windows directory with WIN.INI (default ~/.config/orvcards)\n"
        "  --script FILE   play the commands of FILE ('-': standard input) as the user\n"
        "  --screen WxH    the size of the virtual screen (default 1024x768); with a display, implies\n"
        "                  --desktop\n"
        "  --scale N       host pixels per screen pixel, 1 to 8 (default GDK_SCALE, else\n"
        "                  QT_SCALE_FACTOR rounded down, else 2 from 192 dpi, 3 from 288 ...)\n"
        "  --help, --version\n"
        "What follows the options is the program's command line.\n",
        name);
}

bool ParseSize(const char* text, int& w, int& h) {
    char x = 0;
    int consumed = 0;
    if (std::sscanf(text, "%d%c%d%n", &w, &x, &h, &consumed) != 3 || (x != 'x' && x != 'X')) return false;
    return text[consumed] == '\0' && w >= 320 && h >= 200 && w <= 8192 && h <= 8192;
}

// 0 to go on, else the exit status plus one (3: a usage mistake, exit status 2).
int Parse(int argc, char** argv, Options& o) {
    const char* name = Name(argv[0]);
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* option) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: %s needs a value\n", name, option);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--help") {
            Usage(stdout, name);
            return 1;
        }
        if (a == "--version") {
            std::printf("%s (platform %d.%d)\n", name, LOBYTE(static_cast<WORD>(GetVersion())),
                        HIBYTE(static_cast<WORD>(GetVersion())));
            return 1;
        }
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--desktop") {
            o.desktop = true;
        } else if (a == "--config") {
            const char* v = value("--config");
            if (!v) return 3;
            o.config = v;
        } else if (a == "--script") {
            const char* v = value("--script");
            if (!v) return 3;
            o.script = v;
        } else if (a == "--screen") {
            const char* v = value("--screen");
            if (!v) return 3;
            if (!ParseSize(v, o.width, o.height)) {
                std::fprintf(stderr, "%s: --screen wants WIDTHxHEIGHT, such as 1024x768\n", name);
                return 3;
            }
            o.screen_given = true;
        } else if (a == "--scale") {
            const char* v = value("--scale");
            if (!v) return 3;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!end || *end || n < 1 || n > 8) {
                std::fprintf(stderr, "%s: --scale wants a whole number from 1 to 8\n", name);
                return 3;
            }
            o.scale = static_cast<int>(n);
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::fprintf(stderr, "%s: unknown option %s\n", name, a.c_str());
            Usage(stderr, name);
            return 3;
        } else {
            break; // the program's command line begins here
        }
    }
    if (o.headless && o.desktop) {
        std::fprintf(stderr, "%s: --headless and --desktop do not go together\n", name);
        return 3;
    }
    // The arguments are the host's text, and mostly file names: they reach the program in its code
    // page, a character it lacks written as the file names' escape, so that a name passed here opens.
    for (; i < argc; ++i) {
        if (!o.command_line.empty()) o.command_line += ' ';
        o.command_line += ProgramFileName(argv[i]);
    }
    return 0;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

bool StartHost(const Options& o, const char* name) {
    std::unique_ptr<host::Host> h;
    if (o.headless) {
        h = host::MakeHeadless();
    } else if (!HasDisplay()) {
        std::fprintf(stderr, "%s: there is no display here; run it with --headless\n", name);
        return false;
    } else {
        h = sdl::MakeSdlHost();
    }
    // A screen of a size of its own can only be the one in a desktop window: native windows share the
    // desktop's work area.
    const bool native = !o.desktop && !o.screen_given;
    if (!h || !h->start(host::Options{o.width, o.height, o.scale, native})) return false;
    host::Install(std::move(h));
    return true;
}

} // namespace

int PlatformMain(int argc, char** argv, WinMainProc win_main) {
    Options o;
    if (const int r = Parse(argc, argv, o)) return r - 1;
    const char* name = Name(argv[0]);
    // A file size limit makes a write fail, so that a save says it could not be made, instead of
    // killing the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::string dir = o.config.empty() ? kernel::DefaultWindowsDirectory() : o.config;
    if (!kernel::SetWindowsDirectory(dir)) {
        std::fprintf(stderr, "%s: cannot make the Windows directory %s\n", name, dir.c_str());
        return 1;
    }
    user::SetScreenSize(o.width, o.height);
    if (!StartHost(o, name)) return 1;
    CatchTermination();
    user::LoadSysColors();
    comm::WriteDefaultPorts(); // a fresh WIN.INI shows which device each COM port stands for
    // The printers: their drivers, their list in WIN.INI brought up to date, and USER told how to
    // check it again. From now on a change of WIN.INI by another program reaches the windows.
    printers::RegisterPrinterDrivers();
    printers::SyncPrinterProfile(true);
    user::SetPrinterListCheck([] { return printers::SyncPrinterProfile(false); });
    user::WatchWinIni();

    if (!o.script.empty()) {
        std::string error;
        if (!automation::StartScript(o.script, error)) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            return 3;
        }
    }
    if (!RunLibraryStartups()) return 1;
    if (!win_main) {
        std::fprintf(stderr, "%s: no WinMain to run\n", name);
        return 1;
    }
    // Another copy of this program for this user and Windows directory: WinMain hears of it through
    // its previous instance, as in Windows (its value only says "there is one").
    std::string problem;
    const bool first = user::ClaimFirstCopy(name, kernel::WindowsDirectory(), &problem);
    if (!problem.empty())
        std::fprintf(stderr, "%s: %s, so copies of the program cannot find each other\n", name,
                     problem.c_str());
    const HINSTANCE previous = first ? 0 : ProgramInstance();
    std::string command_line = o.command_line;
    return win_main(ProgramInstance(), previous, command_line.data(), SW_SHOWNORMAL);
}

} // namespace orv
