#include "user/proc_value.h"

#include <unordered_map>
#include <vector>

namespace orv::user {

namespace {

// Stand-ins sit just below 2^31: positive in a signed 32-bit LONG, so they survive window words,
// and far above the code of any executable or library, which this machine maps above 4 GB.
constexpr LONG_PTR kFirstValue = 0x7FFF0000;
constexpr std::size_t kMaxValues = 0xFFFF;

struct ProcTable {
    std::vector<WNDPROC> procs;                   // procs[value - kFirstValue]
    std::unordered_map<WNDPROC, LONG_PTR> values; // the reverse
};

ProcTable& Table() {
    static ProcTable table;
    return table;
}

} // namespace

LONG_PTR ProcValue(WNDPROC proc) {
    if (!proc) return 0;
    ProcTable& t = Table();
    if (auto it = t.values.find(proc); it != t.values.end()) return it->second;
    if (t.procs.size() >= kMaxValues) return reinterpret_cast<LONG_PTR>(proc); // FIXME: no room left
    const LONG_PTR value = kFirstValue + static_cast<LONG_PTR>(t.procs.size());
    t.procs.push_back(proc);
    t.values.emplace(proc, value);
    return value;
}

WNDPROC ResolveProc(LONG_PTR value) {
    const ProcTable& t = Table();
    if (value >= kFirstValue && value < kFirstValue + static_cast<LONG_PTR>(t.procs.size()))
        return t.procs[static_cast<std::size_t>(value - kFirstValue)];
    return reinterpret_cast<WNDPROC>(value);
}

} // namespace orv::user
