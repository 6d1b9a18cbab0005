// Filling a sorted list box as the card list does on every refill, and finding a line in it, with the
// line texts of realistic books of 1,000 to 32,767 cards. The fill adds the texts in file order (not
// sorted) with redrawing off, through the window's LB_ADDSTRING and LB_SETITEMDATA and through the
// line model alone, beside its baseline: std::sort of the same texts with the list's comparison.
// LB_FINDSTRING of a card's name in the full list stands beside std::lower_bound over the sorted
// texts. The growth from 1,000 to 32,767 lines shows in the fill's times at each size.
// bench-libs: orv_user orv_bench_books
#include "windows.h"

#include "book_generator.h"
#include "list_baselines.h"
#include "user/stdctls/listbox_items.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Lines {
    std::vector<std::string> texts; // in file order
    std::vector<std::string> names; // of the cards, in file order
};

const Lines& LinesOf(int cards) {
    static std::map<int, Lines> made;
    Lines& lines = made[cards];
    if (lines.texts.empty()) {
        for (const auto& entry : orv::bench::MakeBook(cards)) {
            lines.texts.push_back(orv::bench::LineText(entry));
            lines.names.push_back(entry.name);
        }
    }
    return lines;
}

using orv::bench::BookSizes;

void BM_SortBaseline(benchmark::State& state) {
    orv::bench::SortTexts(state, LinesOf(static_cast<int>(state.range(0))).texts);
}
BENCHMARK(BM_SortBaseline)->Apply(BookSizes);

void BM_ItemsAddSorted(benchmark::State& state) {
    const auto& texts = LinesOf(static_cast<int>(state.range(0))).texts;
    for (auto _ : state) {
        orv::stdctls::ListBoxItems items(true, true);
        for (std::size_t i = 0; i < texts.size(); ++i)
            items.set_data(items.add(texts[i]), static_cast<LPARAM>(i));
        benchmark::DoNotOptimize(items.count());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ItemsAddSorted)->Apply(BookSizes);

HWND MakeCardList() {
    return CreateWindow("listbox", "",
                        WS_POPUP | WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                            LBS_HASSTRINGS | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL,
                        0, 0, 300, 400, 0, 0, 0, nullptr);
}

void Fill(HWND list, const std::vector<std::string>& texts) {
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i].c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void BM_ListBoxRefill(benchmark::State& state) {
    const auto& texts = LinesOf(static_cast<int>(state.range(0))).texts;
    const HWND list = MakeCardList();
    for (auto _ : state)
        Fill(list, texts);
    DestroyWindow(list);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ListBoxRefill)->Apply(BookSizes);

void BM_FindStringBaseline(benchmark::State& state) {
    const Lines& lines = LinesOf(32767);
    orv::bench::LowerBoundOfEach(state, lines.texts, orv::bench::EveryThirtySecond(lines.names));
}
BENCHMARK(BM_FindStringBaseline);

void BM_FindString(benchmark::State& state) {
    const Lines& lines = LinesOf(32767);
    const HWND list = MakeCardList();
    Fill(list, lines.texts);
    const auto names = orv::bench::EveryThirtySecond(lines.names);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& name = names[next++ % names.size()];
        const LRESULT found =
            SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
        if (found < 0) state.SkipWithError("a card's name was not found");
        benchmark::DoNotOptimize(found);
    }
    DestroyWindow(list);
}
BENCHMARK(BM_FindString);

} // namespace
