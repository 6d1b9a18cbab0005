// The whole program with a big book, as a user starts it: orvcards headless on a generated book of
// 32,767 cards, from the start of the process until the list of every card is shown and the program
// has exited, beside the smallest program that only loads the same book (bench_load_book). Both run
// through one harness: fork, exec, wait, with the wall time of the whole and the child's peak
// resident memory, which is reported against the book's size on disk.
// bench-libs: orv_bench_books
#include "book_generator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kCards = 32767;

fs::path BinFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

struct Book {
    fs::path path;
    fs::path config; // the program's Windows directory, past its first run
    fs::path script; // what the program does once the list is shown: nothing, so it exits
    std::uintmax_t bytes = 0;
};

const Book& TheBook() {
    static const Book book = [] {
        Book b;
        b.path = orv::bench::BenchFolder() / "big.ocf";
        std::ofstream(b.path, std::ios::binary) << orv::bench::BookFileBytes(orv::bench::MakeBook(kCards));
        b.bytes = fs::file_size(b.path);
        b.config = orv::bench::BenchFolder() / "windows";
        fs::create_directories(b.config);
        // A Start-up file key says the program ran before: no introduction.
        std::ofstream(b.config / "orvcards.ini") << "[Start-up]\nfile=\n";
        b.script = orv::bench::BenchFolder() / "shown.txt";
        // The script's first line runs once everything waiting, the painting included, is done.
        std::ofstream(b.script) << "echo shown\n";
        return b;
    }();
    return book;
}

struct Run {
    double seconds = 0;
    long peak_kb = 0; // the child's peak resident memory
    int status = -1;
};

// Runs a program of the build to its end, its output thrown away.
Run RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        rusage usage{};
        if (wait4(pid, &run.status, 0, &usage) == pid) run.peak_kb = usage.ru_maxrss;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    const Book& book = TheBook();
    long peak_kb = 0;
    for (auto _ : state) {
        const Run run = RunProgram(args);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak_kb = std::max(peak_kb, run.peak_kb);
    }
    const double peak = static_cast<double>(peak_kb) * 1024.0;
    state.counters["peak_MB"] = peak / (1 << 20);
    state.counters["book_MB"] = static_cast<double>(book.bytes) / (1 << 20);
    // The goal: at most four times the book and 16 MB.
    state.counters["peak_vs_4book+16MB"] = peak / (4.0 * static_cast<double>(book.bytes) + 16.0 * (1 << 20));
}

void BM_StartShowExit(benchmark::State& state) {
    const Book& book = TheBook();
    Measure(state, {(BinFolder() / "orvcards").string(), "--headless", "--config", book.config.string(),
                    "--script", book.script.string(), book.path.string()});
}
BENCHMARK(BM_StartShowExit)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartBaselineLoadOnly(benchmark::State& state) {
    Measure(state, {(BinFolder() / "bench_load_book").string(), TheBook().path.string()});
}
BENCHMARK(BM_StartBaselineLoadOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
