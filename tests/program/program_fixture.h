// The fixture of the program's in-process tests: the main window started as WinMain starts it, on a
// book and settings of the test's own, with everything it made gone at the end; and what the tests
// read of the card list's pixels.
#pragma once

#include "host_window.h"
#include "inprocess_program.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace inprocess {

class ProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (HWND* tool : {&g_windows.notes, &g_windows.alphabet, &g_windows.quick_list}) {
            if (*tool) DestroyWindow(*tool);
            *tool = 0;
        }
        if (IsWindow(g_windows.main)) DestroyWindow(g_windows.main);
        test::Pump();
        std::filesystem::remove(WindowsDirectory() / "orvcards.ini");
        std::filesystem::remove(book_);
    }

    static void WriteIni(const std::string& text) {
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

    std::filesystem::path book_ = WindowsDirectory() / "book.ocf";
};

// Where the first pixel of text colour lies in a line of the card list, from x on; -1 when none.
inline int FirstInk(int line, int from) {
    RECT r;
    SendMessage(g_card_list_box, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&r));
    const std::uint32_t ground = test::Px(GetSysColor(COLOR_WINDOW));
    for (int x = from; x < r.right; ++x)
        for (int y = r.top; y < r.bottom; ++y)
            if (test::ClientPixel(g_card_list_box, x, y) != ground) return x;
    return -1;
}

// Measures in a font made from the display font description, as the card list makes its own.
struct DisplayFontMeasure {
    int average_width; // of a character
    int height;        // of a character cell
    int text_width;    // of the text asked about
};
inline DisplayFontMeasure MeasureDisplayFont(const char* text = "") {
    const HDC dc = GetDC(g_card_list_box);
    const HFONT font = CreateFontIndirect(&g_display_font);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int width = LOWORD(GetTextExtent(dc, text, lstrlen(text)));
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(g_card_list_box, dc);
    return {tm.tmAveCharWidth, tm.tmHeight, width};
}

} // namespace inprocess
