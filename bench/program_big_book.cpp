// The program's windows with a big book, in this process as WinMain starts them, headless, on books
// made by the generator. Each is measured beside its baseline:
// - the refill of the card list (UM_REFILL through the window's procedure: with redrawing off, every
//   card's line composed and added, its item data set) beside std::sort of the same line texts with
//   the list's comparison; its growth from 1,000 to 32,767 cards shows in its times at each size;
// - UM_SELECTTEXT of a card's name beside std::lower_bound over the sorted texts;
// - the walk of the find by notes dialog for a text that only the last card's notes hold, beside
//   memmem over the notes heap;
// - the walk of the find by phone# dialog for a number only the last card has, beside MakePhoneDigits
//   of every card's phone# in a loop.
// bench-libs: orvshell orvcards_resources orvplatform_internals orv_bench_books
#include "book_generator.h"
#include "list_baselines.h"

#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "cardlist/line_text.h"
#include "dialing/phone_digits.h"
#include "kernel/windows_directory.h"
#include "search/find_walks.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "store/book_file.h"
#include "store/card_store.h"
#include "store/card_store_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orv::bench::BookSizes;

// A text of the last card's notes and a phone# of the last card only, as the finds are typed.
constexpr const char* kOnlyInLastNotes = "Ask for Mr Zanzibar at the gate";
constexpr const char* kOnlyLastPhone = "(099) 7312-8865";
constexpr const char* kSearchedNotes = "mr zanzibar";
constexpr const char* kSearchedPhone = "099 7312";

// The program started once, as the entry point and WinMain start it, on an empty book.
void StartProgram() {
    static const bool started = [] {
        const auto dir = orv::bench::BenchFolder() / "windows";
        std::filesystem::create_directories(dir);
        if (!orv::kernel::SetWindowsDirectory(dir.string()) || !orv::RunLibraryStartups()) std::abort();
        g_instance = orv::ProgramInstance();
        if (!RegisterProgramClasses(g_instance)) std::abort();
        // No introduction on a first run, and no book to open at start.
        std::ofstream(dir / "orvcards.ini") << "[Start-up]\nfile=\n";
        if (!StartMainWindow(nullptr, SW_SHOW)) std::abort();
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return true;
    }();
    (void)started;
}

// The card store holding a generated book of this many cards, loaded from its file as the program
// loads it, and the cards' names in file order.
const std::vector<std::string>& LoadBook(int cards) {
    StartProgram(); // which starts on an empty book
    static std::map<int, std::vector<std::string>> names;
    static int loaded = -1;
    auto& book_names = names[cards];
    if (loaded != cards) {
        auto book = orv::bench::MakeBook(cards);
        // What the finds look for, on the last card alone.
        auto& last = book.back();
        last.notes += last.notes.empty() ? kOnlyInLastNotes : "\r\n" + std::string(kOnlyInLastNotes);
        last.phone = kOnlyLastPhone;
        const auto path = orv::bench::BenchFolder() / ("book" + std::to_string(cards) + ".ocf");
        std::ofstream(path, std::ios::binary) << orv::bench::BookFileBytes(book);
        ClearCardStore();
        if (LoadBookFile(path.string().c_str()) != 1) std::abort();
        book_names.clear();
        for (const auto& entry : book)
            book_names.push_back(entry.name);
        loaded = cards;
    }
    return book_names;
}

// The line texts the card list composes, in card order.
std::vector<std::string> LineTexts() {
    std::vector<std::string> texts;
    char text[256];
    for (int i = 0; i < CardCount(); ++i) {
        Card card;
        GetCard(i, &card);
        ComposeLineText(card, g_display_flags.show_phone_type != 0, text, sizeof text);
        texts.emplace_back(text);
    }
    return texts;
}

void BM_RefillSortBaseline(benchmark::State& state) {
    LoadBook(static_cast<int>(state.range(0)));
    orv::bench::SortTexts(state, LineTexts());
}
BENCHMARK(BM_RefillSortBaseline)->Apply(BookSizes);

void BM_Refill(benchmark::State& state) {
    LoadBook(static_cast<int>(state.range(0)));
    for (auto _ : state)
        SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    if (SendMessage(g_card_list_box, LB_GETCOUNT, 0, 0) != state.range(0))
        state.SkipWithError("the list does not hold every card");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Refill)->Apply(BookSizes);

void BM_SelectTextBaseline(benchmark::State& state) {
    const auto searched = orv::bench::EveryThirtySecond(LoadBook(32767));
    orv::bench::LowerBoundOfEach(state, LineTexts(), searched);
}
BENCHMARK(BM_SelectTextBaseline);

void BM_SelectText(benchmark::State& state) {
    const auto searched = orv::bench::EveryThirtySecond(LoadBook(32767));
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& name = searched[next++ % searched.size()];
        const LRESULT line = SendMessage(g_windows.card_list, UM_SELECTTEXT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(name.c_str()));
        if (line < 0) state.SkipWithError("a card's name was not found");
    }
}
BENCHMARK(BM_SelectText);

void BM_FindByNotesBaseline(benchmark::State& state) {
    LoadBook(32767);
    const auto* heap = static_cast<const char*>(GlobalLock(theStore.heap));
    const std::size_t length = std::strlen(kOnlyInLastNotes);
    for (auto _ : state)
        benchmark::DoNotOptimize(memmem(heap, theStore.heap_size, kOnlyInLastNotes, length));
    GlobalUnlock(theStore.heap);
}
BENCHMARK(BM_FindByNotesBaseline)->Unit(benchmark::kMicrosecond);

// The walk starts where the dialog starts it when the first line is selected.
void BM_FindByNotes(benchmark::State& state) {
    LoadBook(32767);
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    const int last_line = LineOfCard(CardCount() - 1);
    for (auto _ : state) {
        int offset = -1;
        if (FindNotes(kSearchedNotes, 1, &offset) != last_line || offset < 0)
            state.SkipWithError("the last card's notes were not found");
    }
}
BENCHMARK(BM_FindByNotes)->Unit(benchmark::kMicrosecond);

void BM_FindByPhoneBaseline(benchmark::State& state) {
    LoadBook(32767);
    std::vector<std::array<char, sizeof Card::phone>> phones(static_cast<std::size_t>(CardCount()));
    for (int i = 0; i < CardCount(); ++i) {
        Card card;
        GetCard(i, &card);
        std::memcpy(phones[static_cast<std::size_t>(i)].data(), card.phone, sizeof card.phone);
    }
    for (auto _ : state) {
        for (const auto& phone : phones) {
            char digits[sizeof Card::phone];
            MakePhoneDigits(phone.data(), digits);
            benchmark::DoNotOptimize(digits);
        }
    }
}
BENCHMARK(BM_FindByPhoneBaseline)->Unit(benchmark::kMicrosecond);

void BM_FindByPhone(benchmark::State& state) {
    LoadBook(32767);
    SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    const int last_line = LineOfCard(CardCount() - 1);
    for (auto _ : state)
        if (FindPhone(kSearchedPhone, 1, nullptr) != last_line)
            state.SkipWithError("the last card was not found");
}
BENCHMARK(BM_FindByPhone)->Unit(benchmark::kMicrosecond);

} // namespace
