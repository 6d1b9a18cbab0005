// BitBlt of a 1024 x 768 screen against memcpy of the same bytes, in the same run.
// bench-libs: orv_gdi
#include "windows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Times copies between two 32-bit memory bitmaps under several raster operations, with a plain
// memory copy as the floor. Screens builds the DCs and bitmaps before the timed loop and tears
// them down after it, so only the blit is timed. The benchmarks report bytes processed, which
// makes their rates comparable.
constexpr int kWidth = 1024, kHeight = 768;
constexpr std::size_t kBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;

void BM_Memcpy(benchmark::State& state) {
    std::vector<std::uint32_t> a(kBytes / 4, 0x123456), b(kBytes / 4);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), kBytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBytes);
}
BENCHMARK(BM_Memcpy);

struct Screens {
    HDC src, dst;
    HBITMAP src_bm, dst_bm;
    HGDIOBJ src_old, dst_old;
    Screens() {
        src = CreateCompatibleDC(0);
        dst = CreateCompatibleDC(0);
        src_bm = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        dst_bm = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        src_old = SelectObject(src, src_bm);
        dst_old = SelectObject(dst, dst_bm);
        PatBlt(src, 0, 0, kWidth, kHeight, WHITENESS);
        // The brush matters only to the operations that use a pattern, PATCOPY and PSDPxax.
        SelectObject(dst, GetStockObject(GRAY_BRUSH));
    }
    ~Screens() {
        // A bitmap must leave its DC before it can be deleted, so the objects kept at the start go
        // back first.
        SelectObject(src, src_old);
        SelectObject(dst, dst_old);
        DeleteDC(src);
        DeleteDC(dst);
        DeleteObject(src_bm);
        DeleteObject(dst_bm);
    }
};

void BM_BitBlt(benchmark::State& state, DWORD rop) {
    Screens s;
    for (auto _ : state) {
        BitBlt(s.dst, 0, 0, kWidth, kHeight, s.src, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBytes);
}
BENCHMARK_CAPTURE(BM_BitBlt, SRCCOPY, SRCCOPY);

// Rows shorter than the bitmaps' (a window's worth of the screen), copied row by row.
void BM_BitBltPartialRows(benchmark::State& state) {
    Screens s;
    for (auto _ : state) {
        BitBlt(s.dst, 8, 0, kWidth - 16, kHeight, s.src, 8, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    // Eight pixels are left out at either side, so 1008 * 4 = 4032 of a row's 4096 bytes count.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (kWidth - 16) * kHeight * 4);
}
BENCHMARK(BM_BitBltPartialRows);
BENCHMARK_CAPTURE(BM_BitBlt, SRCAND, SRCAND);
BENCHMARK_CAPTURE(BM_BitBlt, SRCPAINT, SRCPAINT);
BENCHMARK_CAPTURE(BM_BitBlt, SRCINVERT, SRCINVERT);
BENCHMARK_CAPTURE(BM_BitBlt, PATCOPY, PATCOPY);
// Computes P ^ (S & (D ^ P)): a white source bit keeps the destination, a black one takes the
// brush.
BENCHMARK_CAPTURE(BM_BitBlt, 0xB8_PSDPxax, 0x00B8074A);

} // namespace
