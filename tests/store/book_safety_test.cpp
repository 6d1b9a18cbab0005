// The book on disk is never lost: a save killed at any moment leaves the old book or the new one
// whole, a file size limit or a book the user may not replace gives the save failure with the book
// as it was, and a huge file of garbage is refused without a crash or a great deal of memory. The
// saves run in book_saver, a program on the platform's entry point as orvcards is.
#include "book_maker.h"
#include "child_process.h"
#include "kill_tally.h"
#include "store_support.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <thread>

namespace store_test {
namespace {

using orv::test::Child;

const std::string kSaver = std::string(ORV_TEST_BINARY_DIR) + "/bin/book_saver";

void FillBook(int cards, int variant) {
    ASSERT_TRUE(orv::test::FillBook(cards, variant));
}

class BookSafety : public StoreTest {
protected:
    // The saver's arguments: the platform's options, then the program's command line.
    std::vector<std::string> Saver(const std::vector<std::string>& words) const {
        std::vector<std::string> argv = {kSaver, "--headless", "--config", Path("config")};
        argv.insert(argv.end(), words.begin(), words.end());
        return argv;
    }
    // The temporary files that saves of `name` leave beside it.
    int Temporaries(const std::string& name) const { return orv::test::SaveTemporaries(dir_, name); }
};

// ---- Killed saves ------------------------------------------------------------------------------

// A book_saver that has loaded a book: each save of it is a process of its own, killed after
// `kill_after` when one is given.
class KilledSaves {
public:
    explicit KilledSaves(const std::vector<std::string>& argv) : saver_(argv) {}
    bool ready() { return saver_.ReadLine() == "loaded"; }

    struct Run {
        std::string end; // what the saver said of the save's end: "saved 1", "killed 9"
        std::chrono::microseconds took;
    };
    Run save(std::optional<std::chrono::microseconds> kill_after) {
        saver_.Write("!");
        int pid = 0;
        std::sscanf(saver_.ReadLine().c_str(), "saving %d", &pid);
        const auto start = std::chrono::steady_clock::now();
        if (kill_after && pid > 0) {
            std::this_thread::sleep_for(*kill_after);
            kill(pid, SIGKILL);
        }
        std::string end = saver_.ReadLine();
        return Run{end, std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)};
    }

private:
    Child saver_;
};

TEST_F(BookSafety, ASaveKilledAtAnyMomentLeavesTheOldBookOrTheNewOneWhole) {
    const std::string old_path = Path("old.ocf"), new_path = Path("new.ocf");
    FillBook(kMaxCards, 0);
    ASSERT_EQ(SaveBookFile(old_path.c_str()), 1);
    FillBook(kMaxCards, 1);
    ASSERT_EQ(SaveBookFile(new_path.c_str()), 1);
    const std::string old_bytes = ReadBytes(old_path), new_bytes = ReadBytes(new_path);
    ASSERT_NE(old_bytes, new_bytes);
    // Both load as whole books; a file that holds exactly the bytes of one of them loads as it does.
    for (const std::string& path : {old_path, new_path}) {
        ClearCardStore();
        ASSERT_EQ(LoadBookFile(path.c_str()), 1);
        EXPECT_EQ(CardCount(), kMaxCards);
    }
    ClearCardStore();

    // Two savers, each saving new.ocf over a book of its own that holds old.ocf, take 100 kills
    // each side by side, so that the harness takes half the time where there are two processors.
    const std::string names[2] = {"book-a.ocf", "book-b.ocf"};
    std::vector<std::unique_ptr<KilledSaves>> savers;
    for (const std::string& name : names) {
        savers.push_back(std::make_unique<KilledSaves>(Saver({"save", new_path, Path(name)})));
        ASSERT_TRUE(savers.back()->ready());
    }

    // The kills fall anywhere from the start of a save to its end: as long as the quickest of three
    // whole saves took, since a sync of the disk now and then takes much longer.
    std::chrono::microseconds window = std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) {
        WriteBytes(Path(names[0]), old_bytes);
        const KilledSaves::Run whole = savers[0]->save(std::nullopt);
        ASSERT_EQ(whole.end, "saved 1");
        ASSERT_TRUE(ReadBytes(Path(names[0])) == new_bytes);
        ASSERT_EQ(Temporaries(names[0]), 0);
        window = std::min(window, whole.took);
    }
    const char* seed_text = std::getenv("ORV_CRASH_SEED");
    const unsigned seed = seed_text ? static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10)) : 21;

    orv::test::KillTally tallies[2];
    auto kill_saves = [&](int side) {
        std::mt19937 rng(seed + static_cast<unsigned>(side));
        std::uniform_int_distribution<long> moment(0, window.count());
        const std::string book = Path(names[side]);
        orv::test::KillTally& tally = tallies[side];
        for (int round = 0; round < 100; ++round) {
            WriteBytes(book, old_bytes);
            savers[static_cast<std::size_t>(side)]->save(std::chrono::microseconds(moment(rng)));
            // Each save first removes what earlier killed saves left: never more than its own.
            tally.Count(ReadBytes(book), old_bytes, new_bytes, Temporaries(names[side]));
        }
    };
    std::thread other_side(kill_saves, 1);
    kill_saves(0);
    other_side.join();

    orv::test::KillTally all = tallies[0];
    all += tallies[1];
    all.Print("a save", static_cast<long>(window.count() / 1000), seed);
    EXPECT_EQ(all.others, 0);
    EXPECT_LE(all.most_temporaries, 1);
    EXPECT_GT(all.old_books, 0); // the kills did fall inside the save

    // The program run again saves the book whole and leaves nothing beside it.
    for (std::size_t side = 0; side < 2; ++side) {
        EXPECT_EQ(savers[side]->save(std::nullopt).end, "saved 1");
        EXPECT_TRUE(ReadBytes(Path(names[side])) == new_bytes);
        EXPECT_EQ(Temporaries(names[side]), 0);
    }
}

// ---- Saves that cannot be made -----------------------------------------------------------------

TEST_F(BookSafety, ASaveOverAFileSizeLimitFailsInsteadOfKillingTheProgram) {
    const std::string source = Path("new.ocf"), book = Path("book.ocf");
    FillBook(4000, 1);
    ASSERT_EQ(SaveBookFile(source.c_str()), 1);
    ASSERT_GT(fs::file_size(source), 200'000u);
    const std::string old_book = "Old Card\r\n1\r\n\r\n\r\n\r\n";
    WriteBytes(book, old_book);

    Child saver(Saver({"save", source, book}), [] {
        const rlimit limit{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_EQ(saver.ReadLine(), "loaded");
    saver.Write("!");
    EXPECT_TRUE(saver.ReadLine().starts_with("saving "));
    EXPECT_EQ(saver.ReadLine(), "saved -1"); // not "killed 25", SIGXFSZ
    EXPECT_EQ(ReadBytes(book), old_book);
    EXPECT_EQ(Temporaries("book.ocf"), 0);
}

// Run as another user than root, whom no permission stops: a book whose file, folder or both the
// user may not write (as on a read-only medium) gives the save failure, and the book stays as it was.
TEST_F(BookSafety, ABookTheUserMayNotReplaceStaysAsItWas) {
    struct Case {
        const char* what;
        mode_t folder, file;
    } cases[] = {
        {"a read-only file in a folder the user may write", 0755, 0444},
        {"a file the user may write in a read-only folder", 0555, 0644},
        {"a read-only file in a read-only folder", 0555, 0444},
    };
    FillBook(50, 1);
    fs::permissions(dir_, fs::perms(0755)); // the other user may reach the cases' folders
    const std::string old_book = "Old Card\r\n1\r\n\r\n\r\n\r\n";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir_ / ("case" + std::to_string(n++));
        fs::create_directory(folder);
        const std::string book = (folder / "book.ocf").string();
        WriteBytes(book, old_book);
        if (orv::test::IsRoot()) {
            ASSERT_EQ(chown(folder.c_str(), orv::test::kOtherUser, orv::test::kOtherUser), 0);
            ASSERT_EQ(chown(book.c_str(), orv::test::kOtherUser, orv::test::kOtherUser), 0);
        }
        ASSERT_EQ(chmod(book.c_str(), c.file), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folder), 0);

        EXPECT_EQ(orv::test::RunUnprivileged([&] { return SaveBookFile(book.c_str()) + 1; }), 0);
        EXPECT_EQ(ReadBytes(book), old_book);
        struct stat st {};
        ASSERT_EQ(stat(book.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.file);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        chmod(folder.c_str(), 0755); // so that the folder can be removed
    }
}

// A read-only medium for real: a file system mounted read-only, in a mount namespace of the child's
// own so that nothing outside sees it. Only root may mount.
TEST_F(BookSafety, ABookOnAReadOnlyMediumStaysAsItWas) {
    if (!orv::test::IsRoot()) GTEST_SKIP() << "only root can mount a file system";
    FillBook(50, 1);
    const fs::path medium = dir_ / "medium";
    fs::create_directory(medium);
    enum { kKept = 0, kNotRefused = 1, kChanged = 2, kCannotMount = 3 };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string old_book = "Old Card\r\n1\r\n\r\n\r\n\r\n";
        const std::string book = (medium / "book.ocf").string();
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("medium", medium.c_str(), "tmpfs", 0, nullptr) != 0)
            _exit(kCannotMount);
        WriteBytes(book, old_book);
        if (mount(nullptr, medium.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            _exit(kCannotMount);
        if (SaveBookFile(book.c_str()) != -1) _exit(kNotRefused);
        _exit(ReadBytes(book) == old_book ? kKept : kChanged);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "this machine lets no one mount a file system";
    EXPECT_EQ(WEXITSTATUS(status), kKept) << (WEXITSTATUS(status) == kNotRefused ? "saved" : "changed");
}

// ---- Garbage -----------------------------------------------------------------------------------

// 200 MB of random bytes with no Ctrl-Z (which would end the book), loaded by the program. The
// loader reads through a small buffer and keeps only what a book holds, and a random file breaks
// the format (a notes block without its end or longer than a card's notes may be) long before it
// could fill the store: whatever the result, the program's memory may not grow by more than 64 MB
// beyond what the load of an empty book takes, where a reader that kept the file would need 200 MB.
TEST_F(BookSafety, TwoHundredMegabytesOfRandomBytesLoadWithoutCrashOrGreatMemory) {
    constexpr std::size_t kSize = 200u << 20;
    const std::string garbage = Path("garbage.ocf"), empty = Path("empty.ocf");
    WriteBytes(empty, "");
    {
        std::FILE* out = std::fopen(garbage.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::uint64_t state = 0x9E3779B97F4A7C15u; // xorshift: fast even in a build without optimisation
        std::vector<char> block(1 << 20);
        for (std::size_t written = 0; written < kSize;) {
            std::size_t n = 0;
            while (n < block.size()) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                for (int b = 0; b < 8 && n < block.size(); ++b) {
                    const char c = static_cast<char>(state >> (8 * b));
                    if (c != 0x1A) block[n++] = c;
                }
            }
            ASSERT_EQ(std::fwrite(block.data(), 1, n, out), n);
            written += n;
        }
        ASSERT_EQ(std::fclose(out), 0);
    }

    struct Load {
        int result = -2, cards = -1;
        double ms = 0;
        long peak_kb = 0;
    };
    auto load = [&](const std::string& file) {
        Child loader(Saver({"load", file}));
        Load l;
        const std::string line = loader.ReadLine();
        EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %lf %ld", &l.result, &l.cards, &l.ms, &l.peak_kb), 4)
            << line;
        EXPECT_EQ(loader.Wait(), 0) << line;
        return l;
    };
    const Load base = load(empty);
    EXPECT_EQ(base.result, 1);
    const Load big = load(garbage);
    fs::remove(garbage);
    std::printf("200 MB of random bytes: LoadBookFile gave %d with %d cards in %.0f ms; largest memory "
                "%ld KB (%ld KB for an empty book)\n",
                big.result, big.cards, big.ms, big.peak_kb, base.peak_kb);
    EXPECT_TRUE(big.result == 0 || big.result == 1) << big.result;
    EXPECT_LE(big.peak_kb - base.peak_kb, 64 * 1024);
}

} // namespace
} // namespace store_test
