// What the editing scenarios share: the program's windows found in a dump by caption, the controls of
// a dialog by id, and a saved book read back by the program's own loader.
#pragma once

#include "orvcards_run.h"
#include "store_support.h"

#include <gtest/gtest.h>

namespace editing_test {

using namespace orvcards_test;
using store_test::Entry;

// The top-level window with this caption; throws when there is none.
inline const json& Window(const json& dump, const std::string& caption) {
    const json* w = FindWindow(dump.at("windows"), "text", caption);
    if (!w) throw std::runtime_error("no window \"" + caption + "\" in " + dump.dump());
    return *w;
}

inline bool HasWindow(const json& dump, const std::string& caption) {
    return FindWindow(dump.at("windows"), "text", caption) != nullptr;
}

inline std::string Text(const json& window, int id) {
    return ChildById(window, id).at("text");
}

inline int Checked(const json& window, int id) {
    return ChildById(window, id).at("checked");
}

inline bool HasFocus(const json& dump, const json& window, int id) {
    return dump.at("focus") == ChildById(window, id).at("hwnd");
}

// One run of the program on a book of the given text, in a workspace of its own with these settings.
struct BookRun {
    BookRun(const std::string& book_text, const std::string& script,
            const std::string& settings = kNotFirstRun)
        : book(ws.WriteBook("book.ocf", book_text)) {
        ws.WriteIni(settings);
        run = RunOrvcards(ws, script, {.args = {book.string()}});
        dumps = run.Dumps();
    }
    // The run ended well and dumped this many times; what it printed when not.
    ::testing::AssertionResult Dumped(std::size_t count) const {
        if (run.status != 0)
            return ::testing::AssertionFailure() << "status " << run.status << ": " << run.err;
        if (dumps.size() != count)
            return ::testing::AssertionFailure() << dumps.size() << " dumps: " << run.out;
        return ::testing::AssertionSuccess();
    }

    Workspace ws;
    fs::path book;
    RunResult run;
    std::vector<json> dumps;
};

// The cards of a phone book file as the program's loader reads them, in file order.
inline std::vector<Entry> ReadBack(const fs::path& book) {
    ClearCardStore();
    EXPECT_EQ(LoadBookFile(book.string().c_str()), 1) << book;
    std::vector<Entry> cards = store_test::StoredEntries();
    ClearCardStore();
    return cards;
}

} // namespace editing_test
