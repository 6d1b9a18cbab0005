// The message queue: posted messages, input, WM_PAINT, WM_TIMER, WM_QUIT, retrieved in that order as
// Windows does, and the wait that sleeps on host input, timers and watched descriptors when there is
// nothing to retrieve. Modal loops are simply GetMessage loops inside a window procedure.
#include "user/caret.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/paint.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/winini_watch.h"

#include <deque>
#include <map>
#include <strings.h>

namespace orv::user {

namespace {

struct Queue {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quit = false;
    int quit_code = 0;
    DWORD last_pos = 0; // GetMessagePos of the last retrieved message
    LONG last_time = 0;
    IdleHook idle;
    bool in_idle = false;
};

Queue& Q() {
    static Queue q;
    return q;
}

bool InFilter(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd && m.hwnd != hwnd) return false;
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

bool TakeFrom(std::deque<MSG>& q, HWND hwnd, UINT lo, UINT hi, bool remove, MSG* out) {
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!InFilter(*it, hwnd, lo, hi)) continue;
        *out = *it;
        if (remove) q.erase(it);
        return true;
    }
    return false;
}

MSG Stamp(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return MSG{hwnd, message, wparam, lparam, Now(), CursorPos()};
}

// One look at everything that can give a message; false when nothing does.
bool Look(MSG* out, HWND hwnd, UINT lo, UINT hi, bool remove) {
    Queue& q = Q();
    if (TakeFrom(q.posted, hwnd, lo, hi, remove, out)) return true;
    for (;;) {
        if (TakeFrom(q.input, hwnd, lo, hi, remove, out)) {
            if (remove) NoteRetrievedInput(*out);
            return true;
        }
        if (!CookNextInput()) break;
    }
    if (q.quit && !hwnd && InFilter(MSG{0, WM_QUIT, 0, 0, 0, {}}, 0, lo, hi)) {
        *out = Stamp(0, WM_QUIT, static_cast<WPARAM>(q.quit_code), 0);
        if (remove) q.quit = false;
        return true;
    }
    if ((lo == 0 && hi == 0) || (WM_PAINT >= lo && WM_PAINT <= hi)) {
        if (HWND p = FindWindowToPaint(hwnd)) {
            *out = Stamp(p, WM_PAINT, 0, 0);
            return true;
        }
    }
    if (TakeDueTimer(hwnd, remove, out)) return true;
    return false;
}

void Remember(const MSG& m) {
    Queue& q = Q();
    q.last_pos = MAKELONG(static_cast<WORD>(m.pt.x), static_cast<WORD>(m.pt.y));
    q.last_time = static_cast<LONG>(m.time);
}

// Runs the idle hook once; the answer is how long the caller may sleep.
int RunIdle() {
    PresentScreen(); // everything is painted: show it before the driver or the host looks
    Queue& q = Q();
    if (!q.idle || q.in_idle) return -1;
    q.in_idle = true;
    IdleHook hook = q.idle; // the hook may replace itself
    const int sleep = hook();
    q.in_idle = false;
    return sleep;
}

int WaitTimeout(int idle_answer) {
    int timeout = idle_answer;
    if (!host::Current().virtual_clock()) {
        for (const long due : {NextTimerDue(), CaretBlinkDue(), PrinterCheckDue()})
            if (due >= 0 && (timeout < 0 || due < timeout)) timeout = static_cast<int>(due);
    }
    return timeout;
}

bool GetOrPeek(MSG* msg, HWND hwnd, UINT lo, UINT hi, bool remove, bool wait) {
    MSG m{};
    for (;;) {
        if (Look(&m, hwnd, lo, hi, remove)) break;
        BlinkCaretIfDue();
        CheckPrintersIfDue();
        const int idle = RunIdle();
        if (Look(&m, hwnd, lo, hi, remove)) break;
        if (!wait) {
            // PeekMessage never blocks; it lets watched descriptors deliver, though, so a modal phase
            // that polls (a print job's abort procedure) still hears the serial port.
            host::WaitForEvents(0);
            if (Look(&m, hwnd, lo, hi, remove)) break;
            return false;
        }
        if (idle == 0) continue; // the hook did something and wants another look
        host::WaitForEvents(WaitTimeout(idle));
    }
    CallHooks(WH_GETMESSAGE, HC_ACTION, remove ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(&m));
    if (msg) *msg = m;
    Remember(m);
    return true;
}

} // namespace

void QueueInput(const MSG& msg) {
    Q().input.push_back(msg);
}

void PostFront(const MSG& msg) {
    Q().posted.push_front(msg);
}

void SetIdleHook(IdleHook hook) {
    Q().idle = std::move(hook);
}

void ForgetWindowMessages(HWND hwnd) {
    auto drop = [hwnd](const MSG& m) { return m.hwnd == hwnd; };
    std::erase_if(Q().posted, drop);
    std::erase_if(Q().input, drop);
}

} // namespace orv::user

using namespace orv::user;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND top : TopLevelWindows())
            Send(top, message, wparam, lparam);
        return 0;
    }
    return Send(hwnd, message, wparam, lparam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND top : TopLevelWindows())
            Q().posted.push_back(MSG{top, message, wparam, lparam, Now(), CursorPos()});
        return TRUE;
    }
    if (hwnd && !Find(hwnd)) return FALSE;
    Q().posted.push_back(MSG{hwnd, message, wparam, lparam, Now(), CursorPos()});
    return TRUE;
}

BOOL PostAppMessage(HTASK, UINT message, WPARAM wparam, LPARAM lparam) {
    return PostMessage(0, message, wparam, lparam);
}

void PostQuitMessage(int exit_code) {
    Q().quit = true;
    Q().quit_code = exit_code;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max) {
    MSG m{};
    GetOrPeek(&m, hwnd, filter_min, filter_max, true, true);
    if (msg) *msg = m;
    return m.message != WM_QUIT;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
    return GetOrPeek(msg, hwnd, filter_min, filter_max, (remove & PM_REMOVE) != 0, false);
}

BOOL WaitMessage() {
    MSG m;
    GetOrPeek(&m, 0, 0, 0, false, true);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd) return 0;
    const LRESULT r = Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    return r;
}

DWORD GetMessagePos() {
    return Q().last_pos;
}
LONG GetMessageTime() {
    return Q().last_time;
}
BOOL InSendMessage() {
    return FALSE;
} // one task: nothing is ever sent from another

BOOL GetInputState() {
    return InputPending() || !Q().input.empty();
}

HTASK GetCurrentTask() {
    return 1;
}

UINT RegisterWindowMessage(LPCSTR name) {
    static std::map<std::string, UINT, bool (*)(const std::string&, const std::string&)> names(
        [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    static UINT next = 0xC000; // 0 once 0xFFFF is given: the 16-bit count must not wrap onto WM_CREATE
    if (!name || !*name) return 0;
    if (auto known = names.find(name); known != names.end()) return known->second;
    if (!next) return 0;
    names.emplace(name, next);
    return next++;
}
