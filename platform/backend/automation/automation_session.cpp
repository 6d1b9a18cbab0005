// The two faces of the driver: the command line's --script FILE, and Run() for in-process tests. Both
// run the driver from the USER core's idle hook.
#include "automation.h"

#include "backend/automation/automation_driver.h"
#include "backend/automation/automation_dump.h"
#include "backend/automation/automation_find.h"
#include "user/host/host.h"
#include "user/host/inspection.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace orv::automation {

namespace {

std::string FailureText(int line, const std::string& reason) {
    return "script: " + std::to_string(line) + ": " + reason;
}

// The driver of --script: nothing may outlive it but the process, which it ends.
[[noreturn]] void ExitProcess(int status) {
    std::cout.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    // At once, as a script's end means: no window is destroyed and no WM_DESTROY runs, so a scenario
    // that wants to test shutdown closes the main window itself.
    std::_Exit(status);
}

int CommandLineTurn(Driver& driver) {
    try {
        Driver::Turn turn = driver.Step();
        if (turn.finished) ExitProcess(0);
        return turn.acted ? 0 : turn.wait_ms;
    } catch (const LineError& e) {
        std::cout.flush();
        std::cerr << FailureText(e.line, e.reason) << std::endl;
        ExitProcess(3);
    }
}

} // namespace

ScriptFailure::ScriptFailure(int line, const std::string& reason)
    : std::runtime_error(FailureText(line, reason)), line_(line), reason_(reason) {}

bool StartScript(const std::string& path, std::string& error) {
    std::unique_ptr<LineSource> source;
    if (path == "-") {
        source = DescriptorLines(STDIN_FILENO);
    } else {
        auto file = std::make_unique<std::ifstream>(path);
        if (!*file) {
            error = "cannot read the script " + path;
            return false;
        }
        source = StreamLines(std::move(file));
    }
    // One driver for the life of the process; the hook holds it.
    auto driver = std::make_shared<Driver>(std::move(source), std::cout);
    user::SetIdleHook([driver] { return CommandLineTurn(*driver); });
    return true;
}

std::string Run(std::string_view script) {
    std::ostringstream out;
    auto driver =
        std::make_shared<Driver>(StreamLines(std::make_unique<std::istringstream>(std::string(script))), out);
    std::optional<LineError> failure;
    int wait_ms = 0;
    user::SetIdleHook([driver, &failure, &wait_ms]() -> int {
        if (failure) return -1;
        try {
            Driver::Turn turn = driver->Step();
            wait_ms = turn.finished ? 0 : turn.acted ? 0 : turn.wait_ms;
            return turn.finished ? -1 : wait_ms;
        } catch (const LineError& e) {
            failure = e;
            return -1;
        }
    });

    // Serve the program's messages until the script is over and nothing waits; a WM_QUIT the program
    // posts on the way is kept for its own loop.
    std::optional<int> quit;
    MSG msg;
    while (true) {
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = static_cast<int>(msg.wParam);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            continue;
        }
        if (failure || driver->Finished()) break;
        if (wait_ms > 0) host::WaitForEvents(wait_ms);
    }
    user::SetIdleHook(nullptr);
    if (quit) PostQuitMessage(*quit);
    if (failure) throw ScriptFailure(failure->line, failure->reason);
    return out.str();
}

HWND Find(std::string_view selector) {
    try {
        auto args = script::SplitArguments(selector);
        if (args.size() != 1) throw script::ScriptError("a selector is one argument");
        return FindWindowBySelector(script::ParseSelector(args[0]));
    } catch (const script::ScriptError& e) {
        throw ScriptFailure(0, e.what());
    }
}

nlohmann::ordered_json Dump() {
    return DumpScreen();
}

} // namespace orv::automation
