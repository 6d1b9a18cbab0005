// The program's windows started inside a test as WinMain starts them: a fixture that opens a book
// in the main window, runs scripts through the automation driver, and ends it all after the test.
// The program's classes are registered once for the whole test program (inprocess_test.cpp).
#pragma once

#include "host.h"

#include "cardlist/button_bar.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "user/stdctls/listbox_items.h"

#include <automation.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace program_test {

namespace fs = std::filesystem;
using nlohmann::json;

inline fs::path WindowsDirectory() {
    char dir[1024];
    GetWindowsDirectory(dir, sizeof dir);
    return dir;
}

inline const json* TopLevelNamed(const json& dump, const std::string& text) {
    for (const json& w : dump.at("windows"))
        if (w.at("text") == text) return &w;
    return nullptr;
}

class Program : public ::testing::Test {
protected:
    void TearDown() override {
        for (HWND* tool : {&g_windows.notes, &g_windows.alphabet, &g_windows.quick_list}) {
            if (*tool) DestroyWindow(*tool);
            *tool = 0;
        }
        if (IsWindow(g_windows.main)) DestroyWindow(g_windows.main);
        test::Pump();
        orv::stdctls::SetListBoxCapacity(capacity_);
        fs::remove(WindowsDirectory() / "orvcards.ini");
        fs::remove(book_);
    }

    void WriteIni(const std::string& text) const {
        std::ofstream(WindowsDirectory() / "orvcards.ini", std::ios::binary) << text;
    }

    // Starts the program on a book of this text, as WinMain does, with the settings given; or with no
    // book, leaving the book to a load that the test posts.
    void Start(const std::string& book, const std::string& settings = "", bool open_book = true) {
        g_bar = ButtonBar{};
        std::ofstream(book_, std::ios::binary) << book;
        WriteIni("[Start-up]\nfile=" + (open_book ? book_.string() : "") + "\n" + settings);
        ASSERT_TRUE(StartMainWindow(nullptr, SW_SHOW));
        test::Pump();
    }

    // A top-level window standing in for a tool window.
    static HWND StandIn(const char* caption, int x) {
        return CreateWindow("StandIn", caption, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, x, 500, 150, 100, 0,
                            0, g_instance, nullptr);
    }

    static LRESULT ToCardList(UINT message, WPARAM wparam = 0, const char* text = nullptr) {
        return SendMessage(g_windows.card_list, message, wparam, reinterpret_cast<LPARAM>(text));
    }

    static std::vector<json> RunScript(const std::string& script) {
        std::vector<json> dumps;
        std::istringstream out(orv::automation::Run(script));
        for (std::string line; std::getline(out, line);)
            if (!line.empty() && line.front() == '{') dumps.push_back(json::parse(line));
        return dumps;
    }

    fs::path book_ = WindowsDirectory() / "book.ocf";
    std::size_t capacity_ = orv::stdctls::ListBoxCapacity();
};

} // namespace program_test
