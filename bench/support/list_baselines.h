// What the benchmarks of the list box and of the card list share: the sizes of book they fill a list
// with, the list's order, and the baselines they stand beside (std::sort of the line texts, and
// std::lower_bound over them once sorted).
#pragma once

#include "user/stdctls/text_fold.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orv::bench {

// The list's comparison: the platform's order without regard to letter case.
inline bool Before(std::string_view a, std::string_view b) {
    return stdctls::CompareNoCase(a, b) < 0;
}

// Books of 1,000 to 32,767 cards, in milliseconds: the growth shows in the times at each size.
inline void BookSizes(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 3000, 10000, 32767})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// The fill's baseline: the texts sorted by the list's comparison, at each turn of the state.
inline void SortTexts(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state) {
        std::vector<std::string_view> sorted(texts.begin(), texts.end());
        std::sort(sorted.begin(), sorted.end(), Before);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The search's baseline: std::lower_bound of each searched text in turn over the sorted texts.
inline void LowerBoundOfEach(benchmark::State& state, std::vector<std::string> texts,
                             const std::vector<std::string>& searched) {
    std::stable_sort(texts.begin(), texts.end(), Before);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& text = searched[next++ % searched.size()];
        benchmark::DoNotOptimize(std::lower_bound(texts.begin(), texts.end(), text, Before));
    }
}

// Every 32nd of the texts, so that successive searches take different paths.
inline std::vector<std::string> EveryThirtySecond(const std::vector<std::string>& texts) {
    std::vector<std::string> picked;
    for (std::size_t i = 0; i < texts.size(); i += 32)
        picked.push_back(texts[i]);
    return picked;
}

} // namespace orv::bench
