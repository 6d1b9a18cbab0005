// The ternary raster operations: the table (rop_table.h) and the choice of its row loops.
#include "gdi/rop_table.h"

#include <cstdlib>

namespace orv::gdi {

#if ORV_ROP_AVX2
RopRow RopRowAvx2(std::uint8_t index); // rop_avx2.cpp
#endif

namespace {

bool UseAvx2() {
#if ORV_ROP_AVX2
    // ORV_ROP_BASELINE in the environment keeps the baseline loops, so that tests cover both.
    static const bool avx2 = __builtin_cpu_supports("avx2") && !std::getenv("ORV_ROP_BASELINE");
    return avx2;
#else
    return false;
#endif
}

} // namespace

RopFormula RopFormulaOf(std::uint8_t index) {
    return kFormulas[index];
}

RopRow RopRowOf(std::uint8_t index) {
    // The loops built for AVX2 are about twice as fast as the baseline's SSE2 ones for the source
    // operations (SRCPAINT, SRCAND ...), which would otherwise not keep up with memory.
#if ORV_ROP_AVX2
    if (UseAvx2()) return RopRowAvx2(index);
#endif
    return kRows.rows[index];
}

const char* RopLoopsInUse() {
    return UseAvx2() ? "avx2" : "baseline";
}

} // namespace orv::gdi
