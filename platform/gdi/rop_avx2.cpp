// The raster operations' row loops built for AVX2, chosen at run time by rop.cpp.
#include "gdi/rop.h"

#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if ORV_ROP_AVX2
#pragma GCC push_options
#pragma GCC target("avx2")
#include "gdi/rop_table.h"
#pragma GCC pop_options

namespace orv::gdi {

RopRow RopRowAvx2(std::uint8_t index) {
    return kRows.rows[index];
}

} // namespace orv::gdi
#endif
