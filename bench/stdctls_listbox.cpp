// Filling a sorted list box as the card list does on every refill: line texts added in file order
// (not sorted), with redrawing off, through the window's LB_ADDSTRING and through the line model
// alone, for books of a thousand to thirty thousand cards.
// bench-libs: orv_user
#include "windows.h"

#include "user/stdctls/listbox_items.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(int n) {
    std::vector<std::string> lines;
    unsigned seed = 12345;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        char text[64];
        std::snprintf(text, sizeof text, "Name %05u,   555-%04u,   home", (seed >> 8) % 100000, i % 10000);
        lines.emplace_back(text);
    }
    return lines;
}

void BM_ItemsAddSorted(benchmark::State& state) {
    const auto lines = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orv::stdctls::ListBoxItems items(true, true);
        for (const std::string& l : lines)
            items.add(l);
        benchmark::DoNotOptimize(items.count());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ItemsAddSorted)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ListBoxRefill(benchmark::State& state) {
    const auto lines = Lines(static_cast<int>(state.range(0)));
    const HWND list = CreateWindow("listbox", "",
                                   WS_POPUP | WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_NOTIFY |
                                       LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                   0, 0, 300, 400, 0, 0, 0, nullptr);
    for (auto _ : state) {
        SendMessage(list, WM_SETREDRAW, FALSE, 0);
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lines[i].c_str()));
            SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
        }
        SendMessage(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    DestroyWindow(list);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ListBoxRefill)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
