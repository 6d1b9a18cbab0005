// What the program's in-process tests share: the program's classes registered as WinMain registers
// them, its Windows directory, and scripts of the automation driver run among its windows.
#pragma once

#include "shell/program.h"
#include "shell/startup.h"

#include <automation.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace inprocess {

inline std::filesystem::path WindowsDirectory() {
    char dir[1024];
    GetWindowsDirectory(dir, sizeof dir);
    return dir;
}

// The program's instance and classes, for a test environment's SetUp (the libraries have started).
inline void RegisterProgram() {
    g_instance = orv::ProgramInstance();
    ASSERT_TRUE(RegisterProgramClasses(g_instance));
}

// A window class of the program's instance whose windows stand in for one of the program's.
inline void RegisterStandInClass(const char* name, WNDPROC proc) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = g_instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    ASSERT_NE(RegisterClass(&wc), 0);
}

// Runs a script among the program's windows; what its dumps printed.
inline std::vector<nlohmann::json> RunScript(const std::string& script) {
    std::vector<nlohmann::json> dumps;
    std::istringstream out(orv::automation::Run(script));
    for (std::string line; std::getline(out, line);)
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

} // namespace inprocess
