// Loading and saving realistic phone books of 1,000 and 32,767 cards, each measured beside a
// baseline that does only the file work: reading the same file line by line with fgets into a
// 250-byte buffer, and writing the same bytes with fwrite line by line. The load also reports the
// memory the loaded book holds against its notes bytes plus 128 bytes a card.
// bench-libs: orvstore orvplatform_internals orv_bench_books
#include "book_generator.h"
#include "kernel/memory_hooks.h"
#include "store/book_file.h"
#include "store/card_store.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The book file of each size, written once from the generator's book.
struct Book {
    std::string path;
    std::string bytes;
    std::uint64_t notes_bytes = 0;
};

const Book& BookOf(int cards) {
    static std::map<int, Book> books;
    Book& book = books[cards];
    if (book.path.empty()) {
        const auto entries = orv::bench::MakeBook(cards);
        for (const auto& e : entries)
            book.notes_bytes += e.notes.size();
        book.bytes = orv::bench::BookFileBytes(entries);
        book.path = (orv::bench::BenchFolder() / ("book" + std::to_string(cards) + ".ocf")).string();
        std::ofstream(book.path, std::ios::binary) << book.bytes;
    }
    return book;
}

void BM_LoadBookFile(benchmark::State& state) {
    const Book& book = BookOf(static_cast<int>(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        ClearCardStore();
        if (LoadBookFile(book.path.c_str()) != 1) state.SkipWithError("load failed");
        state.PauseTiming();
        held = static_cast<double>(orv::kernel::CurrentMemoryFigures().reserved_bytes);
        state.ResumeTiming();
    }
    const double needed = static_cast<double>(book.notes_bytes) + 128.0 * static_cast<double>(state.range(0));
    state.counters["held_vs_needed"] = held / needed;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.bytes.size()));
    ClearCardStore();
}

void BM_LoadBaselineFgets(benchmark::State& state) {
    const Book& book = BookOf(static_cast<int>(state.range(0)));
    char line[250];
    for (auto _ : state) {
        std::FILE* f = std::fopen(book.path.c_str(), "rb");
        std::size_t lines = 0;
        while (std::fgets(line, sizeof line, f))
            ++lines;
        std::fclose(f);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.bytes.size()));
}

void BM_SaveBookFile(benchmark::State& state) {
    const Book& book = BookOf(static_cast<int>(state.range(0)));
    ClearCardStore();
    LoadBookFile(book.path.c_str());
    const std::string out = (orv::bench::BenchFolder() / "saved.ocf").string();
    for (auto _ : state)
        if (SaveBookFile(out.c_str()) != 1) state.SkipWithError("save failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.bytes.size()));
    ClearCardStore();
}

void BM_SaveBaselineFwrite(benchmark::State& state) {
    const Book& book = BookOf(static_cast<int>(state.range(0)));
    // The same bytes, cut at the same line ends the store writes.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < book.bytes.size();) {
        std::size_t end = book.bytes.find('\n', at);
        end = end == std::string::npos ? book.bytes.size() : end + 1;
        lines.emplace_back(book.bytes.data() + at, end - at);
        at = end;
    }
    const std::string out = (orv::bench::BenchFolder() / "baseline.ocf").string();
    for (auto _ : state) {
        std::FILE* f = std::fopen(out.c_str(), "wb");
        for (const auto& line : lines)
            std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.bytes.size()));
}

BENCHMARK(BM_LoadBookFile)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBaselineFgets)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBookFile)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBaselineFwrite)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace
