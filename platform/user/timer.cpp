// Timers and the clock. WM_TIMER is made when the queue has nothing better, as in Windows: a timer that
// fell due several times while the program was busy gives one message, and is rearmed from the moment
// that message is taken. Headless, the clock is virtual and moves only through AdvanceClock.
#include "user/host/host.h"
#include "user/host/inspection.h"
#include "user/queue.h"
#include "user/window.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace orv::user {

namespace {

struct Timer {
    HWND hwnd;
    UINT id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

constexpr std::size_t kMaxTimers = 32; // Windows 3.1 had 16 for the whole system

DWORD g_offset = 0; // what AdvanceClock added

DWORD RealElapsed() {
    static const auto start = std::chrono::steady_clock::now();
    const auto d = std::chrono::steady_clock::now() - start;
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

bool Due(const Timer& t, DWORD now) {
    return static_cast<std::int32_t>(now - t.due) >= 0;
}

} // namespace

DWORD Now() {
    return (host::Current().virtual_clock() ? 0 : RealElapsed()) + g_offset;
}

long NextTimerDue() {
    const DWORD now = Now();
    long best = -1;
    for (const Timer& t : Timers()) {
        const long in = Due(t, now) ? 0 : static_cast<long>(t.due - now);
        if (best < 0 || in < best) best = in;
    }
    return best;
}

DWORD AdvanceClock(DWORD ms) {
    // Timers already due fire anyway; stop only at the next one that falls due on the way.
    const DWORD now = Now();
    DWORD step = ms;
    for (const Timer& t : Timers())
        if (!Due(t, now)) step = std::min(step, t.due - now);
    g_offset += step;
    return step;
}

bool TakeDueTimer(HWND filter, bool remove, MSG* out) {
    const DWORD now = Now();
    Timer* pick = nullptr;
    for (Timer& t : Timers()) {
        if (filter && t.hwnd != filter) continue;
        if (!Due(t, now)) continue;
        if (!pick || static_cast<std::int32_t>(t.due - pick->due) < 0) pick = &t;
    }
    if (!pick) return false;
    *out = MSG{pick->hwnd, WM_TIMER,   static_cast<WPARAM>(pick->id), reinterpret_cast<LPARAM>(pick->proc),
               now,        CursorPos()};
    if (remove) pick->due = now + pick->elapse;
    return true;
}

void ForgetWindowTimers(HWND hwnd) {
    std::erase_if(Timers(), [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

} // namespace orv::user

using namespace orv::user;

UINT SetTimer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc) {
    if (hwnd && !Find(hwnd)) return 0;
    auto& timers = Timers();
    const UINT elapse = std::max<UINT>(elapse_ms, 1);
    if (hwnd) {
        for (Timer& t : timers)
            if (t.hwnd == hwnd && t.id == id) {
                t.elapse = elapse;
                t.proc = proc;
                t.due = Now() + elapse;
                return id ? id : 1;
            }
    } else {
        // A timer without a window is known by the id the system gives it.
        id = 1;
        while (
            std::any_of(timers.begin(), timers.end(), [id](const Timer& t) { return !t.hwnd && t.id == id; }))
            ++id;
    }
    if (timers.size() >= kMaxTimers) return 0;
    timers.push_back(Timer{hwnd, id, elapse, proc, Now() + elapse});
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    auto& timers = Timers();
    const auto before = timers.size();
    std::erase_if(timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return timers.size() != before;
}

DWORD GetTickCount() {
    return Now();
}
DWORD GetCurrentTime() {
    return Now();
}
