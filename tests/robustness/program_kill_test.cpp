// The running program saving a full book (32,767 cards, one of them just deleted by the user) is
// killed at random moments across the save: each time the book on disk is the old one or the new one,
// whole, and once the program has run again and saved, nothing of the killed saves lies beside it.
//
// ORV_PROGRAM_KILLS sets the number of kills (30 by default: about 30 s in the sanitizer build;
// tests/robustness/run-kills runs 200), ORV_CRASH_SEED the seed (21).
#include "book_maker.h"
#include "file_bytes.h"
#include "kill_tally.h"
#include "live_program.h"
#include "run_program.h"

#include "store/book_file.h"
#include "store/card_store.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using orv::test::LiveProgram;
using Clock = std::chrono::steady_clock;

// Lines are 18 pixels high: this selects the first card, deletes it and confirms.
constexpr char kDeleteFirstCard[] = "click @MainWndClass/6/10 60 9\nkey Delete\nkey Y\n";
constexpr char kSave[] = "menu \"File\" \"Save\"\n";

unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// One side of the harness: a Windows directory and a book of its own, saved by one program after
// another.
class Side {
public:
    explicit Side(const fs::path& root) : config_(root / "config"), books_(root / "books") {
        fs::create_directories(config_);
        fs::create_directories(books_);
        std::ofstream(config_ / "orvcards.ini") << "[Start-up]\nfile=\n"; // no introduction
    }
    fs::path book() const { return books_ / "book.ocf"; }
    int temporaries() const { return orv::test::SaveTemporaries(books_, "book.ocf"); }

    // The program on the book, the first card deleted and nothing saved yet; nothing when it failed.
    std::unique_ptr<LiveProgram> Start() const {
        auto program = std::make_unique<LiveProgram>(
            "orvcards", LiveProgram::Options{config_, books_, {book().string()}});
        if (!program->Run(kDeleteFirstCard, 120000)) return nullptr;
        return program;
    }

    // A whole save: how long it took, nothing when the program failed.
    std::optional<Clock::duration> SaveWhole() const {
        auto program = Start();
        if (!program) return std::nullopt;
        const auto start = Clock::now();
        if (!program->Run(kSave, 120000)) return std::nullopt;
        const auto took = Clock::now() - start;
        if (program->Finish() != 0) return std::nullopt;
        return took;
    }

    // A save killed `after` its start.
    bool SaveKilled(Clock::duration after) const {
        auto program = Start();
        if (!program || !program->Send(kSave)) return false;
        std::this_thread::sleep_for(after);
        ::kill(program->pid(), SIGKILL);
        program->Finish();
        return true;
    }

private:
    fs::path config_, books_;
};

TEST(ProgramKill, ASaveKilledAtAnyMomentLeavesTheOldBookOrTheNewOneWhole) {
    orv::test::TempDir dir;
    ASSERT_TRUE(orv::test::FillBook(kMaxCards, 0));
    const fs::path old_path = dir.path() / "old.ocf";
    ASSERT_EQ(SaveBookFile(old_path.c_str()), 1);
    ClearCardStore();
    const std::string old_bytes = orv::test::ReadFileBytes(old_path);

    // Two sides side by side, so that the harness takes half the time where there are two processors.
    Side sides[2] = {Side(dir.path() / "a"), Side(dir.path() / "b")};

    // The new book is what a whole save makes of it. The kills fall anywhere from the start of a save
    // to a little past its end: a quarter longer than the quickest of three whole saves took.
    Clock::duration window = std::chrono::hours(1);
    std::string new_bytes;
    for (int i = 0; i < 3; ++i) {
        orv::test::WriteFileBytes(sides[0].book(), old_bytes);
        const auto took = sides[0].SaveWhole();
        ASSERT_TRUE(took) << "a whole save failed";
        window = std::min(window, *took * 5 / 4);
        const std::string saved = orv::test::ReadFileBytes(sides[0].book());
        if (i > 0) {
            ASSERT_TRUE(saved == new_bytes) << "two saves of the same change differ";
        }
        new_bytes = saved;
        ASSERT_EQ(sides[0].temporaries(), 0);
    }
    ASSERT_NE(new_bytes, old_bytes);
    // Both load as whole books; a file that holds exactly the bytes of one of them loads as it does.
    ASSERT_EQ(LoadBookFile(old_path.c_str()), 1);
    EXPECT_EQ(CardCount(), kMaxCards);
    ASSERT_EQ(LoadBookFile(sides[0].book().c_str()), 1);
    EXPECT_EQ(CardCount(), kMaxCards - 1);
    ClearCardStore();

    const unsigned kills = FromEnvironment("ORV_PROGRAM_KILLS", 30);
    const unsigned seed = FromEnvironment("ORV_CRASH_SEED", 21);
    orv::test::KillTally tallies[2];
    int failures[2] = {0, 0};
    auto kill_saves = [&](int side) {
        std::mt19937 rng(seed + static_cast<unsigned>(side));
        std::uniform_int_distribution<Clock::rep> moment(0, window.count());
        const Side& s = sides[side];
        for (unsigned round = static_cast<unsigned>(side); round < kills; round += 2) {
            orv::test::WriteFileBytes(s.book(), old_bytes);
            if (!s.SaveKilled(Clock::duration(moment(rng)))) ++failures[side];
            // Each save first removes what earlier killed saves left: never more than its own.
            tallies[side].Count(orv::test::ReadFileBytes(s.book()), old_bytes, new_bytes, s.temporaries());
        }
    };
    std::thread other_side(kill_saves, 1);
    kill_saves(0);
    other_side.join();

    orv::test::KillTally all = tallies[0];
    all += tallies[1];
    all.Print("the program's save", static_cast<long>(window / std::chrono::milliseconds(1)), seed);
    EXPECT_EQ(failures[0] + failures[1], 0) << "programs that did not start or load";
    EXPECT_EQ(all.others, 0);
    EXPECT_LE(all.most_temporaries, 1);
    EXPECT_GT(all.old_books, 0); // the kills did fall inside the save

    // The program run again saves the book whole and leaves nothing beside it.
    for (const Side& s : sides) {
        orv::test::WriteFileBytes(s.book(), old_bytes); // the temporary of the last kill stays
        EXPECT_TRUE(s.SaveWhole());
        EXPECT_TRUE(orv::test::ReadFileBytes(s.book()) == new_bytes);
        EXPECT_EQ(s.temporaries(), 0);
    }
}

} // namespace
