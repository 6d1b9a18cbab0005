#include "comm/write_faults.h"

namespace orv::comm {

namespace {

long g_writes_left = -1; // writes that go out before the failing one; -1: none fails

} // namespace

void FailWriteAfter(long count) {
    g_writes_left = count < 0 ? -1 : count;
}

void ClearWriteFailures() {
    g_writes_left = -1;
}

bool TakeWriteFailure() {
    if (g_writes_left < 0) return false;
    if (g_writes_left-- > 0) return false;
    return true;
}

} // namespace orv::comm
