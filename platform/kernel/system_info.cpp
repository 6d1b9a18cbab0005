// Figures of the machine in the units of Windows 3.1.
#include "winkernel.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdint>

DWORD GetFreeSpace(UINT) {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    // Free plus reclaimable buffers is what the process could still get without swapping.
    const std::uint64_t bytes = (std::uint64_t{info.freeram} + info.bufferram) * unit;
    return static_cast<DWORD>(std::min<std::uint64_t>(bytes, 0xFFFFFFFFu));
}

DWORD GetWinFlags() {
    return WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87;
}
