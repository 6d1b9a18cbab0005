// Helpers shared by the store's tests: a temporary folder, cards made from texts, and the store's
// content in a form that compares and prints.
#pragma once

#include "file_bytes.h"
#include "kernel/memory_hooks.h"
#include "store/book_file.h"
#include "store/card_store.h"
#include "store_snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace store_test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    return orv::test::ReadFileBytes(path);
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    orv::test::WriteFileBytes(path, bytes);
}

inline fs::path Fixture(const std::string& name) {
    return fs::path(ORV_TEST_SOURCE_DIR) / "tests/fixtures" / name;
}

// One card as the tests think of it.
struct Entry {
    std::string name, phone, type, notes;
    bool operator==(const Entry&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{" << testing::PrintToString(e.name) << ", " << testing::PrintToString(e.phone) << ", "
              << testing::PrintToString(e.type) << ", " << testing::PrintToString(e.notes) << "}";
}

inline Card MakeCard(const Entry& e) {
    Card card{};
    std::strncpy(card.name, e.name.c_str(), sizeof card.name - 1);
    std::strncpy(card.phone, e.phone.c_str(), sizeof card.phone - 1);
    std::strncpy(card.type, e.type.c_str(), sizeof card.type - 1);
    return card;
}

// Adds a card as the card entry dialog does: notes first, then the Card.
inline bool AddEntry(const Entry& e) {
    Card card = MakeCard(e);
    if (!StoreNotes(e.notes.c_str(), &card.notes_offset)) return false;
    card.notes_length = static_cast<std::int16_t>(e.notes.size());
    return AppendCard(&card);
}

inline std::vector<Entry> StoredEntries() {
    std::vector<Entry> out;
    for (int i = 0; i < CardCount(); ++i) {
        Card card;
        GetCard(i, &card);
        std::string notes(static_cast<std::size_t>(std::max<int>(card.notes_length, 0)) + 1, '\0');
        if (!ReadNotes(&card, notes.data())) notes.clear();
        notes.resize(std::strlen(notes.c_str()));
        out.push_back({card.name, card.phone, card.type, notes});
    }
    return out;
}

inline std::vector<int> StoredMarks() {
    std::vector<int> marks;
    for (int i = 0; i < QuickMarkCount(); ++i)
        marks.push_back(QuickMark(i));
    return marks;
}

// Every test starts and ends with an empty store and the memory manager in its normal mode, in a
// folder of its own.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearCardStore();
        std::string pattern = (fs::temp_directory_path() / "orv-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        orv::kernel::ClearAllocationFailures();
        orv::kernel::SetMoveOnReAlloc(false);
        EXPECT_EQ(CheckCardStore(), "");
        ClearCardStore();
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

} // namespace store_test
