// The ternary raster operations: the table (rop_table.h) and the choice of its row loops.
#include "gdi/rop_table.h"

namespace orv::gdi {

#if ORV_ROP_AVX2
RopRow RopRowAvx2(std::uint8_t index); // rop_avx2.cpp
#endif

namespace {

#if ORV_ROP_AVX2
bool UseAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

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

} // namespace orv::gdi
