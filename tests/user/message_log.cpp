/*
 * Records the messages that windows of one class hear and checks them against an expected
 * sequence. The window procedure gives a new window its pending tag, logs the message under that
 * tag and then lets the default procedure act. The tags, the pending tag and the log are shared by
 * the whole process, so a test clears the log just before the action it examines, runs the waiting
 * messages, and then compares.
 */
#include "message_log.h"

#include <cstdio>
#include <map>

namespace test {

namespace {

std::map<HWND, int>& Tags() {
    static std::map<HWND, int> tags;
    return tags;
}

// Left out of the log because their number and timing depend on painting, the pointer and text
// queries rather than on the action under test.
bool Noisy(UINT msg) {
    switch (msg) {
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_NCPAINT:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE:
    case WM_CTLCOLOR:
    case WM_GETMINMAXINFO + 0x1000: return true;
    default: return false;
    }
}

// Zero means that no tag is pending.
int g_next_who = 0;

LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    // The tag is taken before logging, so even the first creation message carries it, although
    // CreateWindow has not yet returned the handle. It is used up at once and does not pass to the
    // next window.
    if (g_next_who && !WhoIs(hwnd)) {
        Tags()[hwnd] = g_next_who;
        g_next_who = 0;
    }
    // Logging comes before the default handling, so messages sent from inside DefWindowProc follow
    // the one that caused them.
    if (!Noisy(msg)) Log().push_back(Heard{WhoIs(hwnd), msg, wparam, lparam});
    // Handles can be reused, and a stale entry would give a later window the wrong tag. Erasing
    // after logging lets this last message keep its tag.
    if (msg == WM_NCDESTROY) Tags().erase(hwnd);
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

// Starts with two spaces, and Compare relies on them when it inserts its mark at position 2.
std::string Line(int who, UINT msg, WPARAM wp, LPARAM lp) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "  %d %s wParam=%#x lParam=%#lx\n", who, MessageName(msg), wp,
                  static_cast<long>(lp));
    return buf;
}

} // namespace

void RegisterRecorder() {
    static bool done = false;
    if (done) return;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RecorderProc;
    wc.lpszClassName = "Recorder";
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    // Only a successful registration is remembered, so after a failure the next call tries again.
    done = RegisterClass(&wc) != 0;
}

void Tag(HWND hwnd, int who) {
    Tags()[hwnd] = who;
}

void SetNextWho(int who) {
    g_next_who = who;
}

// Gives 0 for an untagged window, and looks it up with find so that asking adds no entry.
int WhoIs(HWND hwnd) {
    auto it = Tags().find(hwnd);
    return it == Tags().end() ? 0 : it->second;
}

std::vector<Heard>& Log() {
    static std::vector<Heard> log;
    return log;
}

void ClearLog() {
    Log().clear();
}

void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        // A quit message ends the loop after being removed, and messages behind it stay in the
        // queue.
        if (m.message == WM_QUIT) break;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

// Walks both lists once. Expecting A, optional B, C and hearing A, C, it skips B without advancing
// in the log and then matches C. There is no going back: an optional entry that matches uses up
// the message, even if a required entry after it wanted the same one. lParam is not compared.
std::string Compare(std::span<const Expected> expected) {
    const auto& log = Log();
    std::size_t i = 0;
    bool ok = true;
    for (const Expected& e : expected) {
        const bool match = i < log.size() && log[i].who == e.who && log[i].msg == e.msg &&
                           (!(e.flags & kWParam) || log[i].wparam == e.wparam);
        if (match) {
            ++i;
        } else if (!(e.flags & kOptional)) {
            ok = false;
            break;
        }
    }
    // Messages left over after the last expected entry count as a difference too.
    if (ok && i == log.size()) return {};
    std::string out = "expected:\n";
    for (const Expected& e : expected)
        out += Line(e.who, e.msg, e.wparam, 0).insert(2, (e.flags & kOptional) ? "(optional) " : "");
    out += "heard:\n";
    for (const Heard& h : log)
        out += Line(h.who, h.msg, h.wparam, h.lparam);
    return out;
}

struct MessageNameEntry {
    UINT msg;
    const char* name;
};

constexpr MessageNameEntry kMessageNames[] = {
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},
    {WM_ACTIVATE, "WM_ACTIVATE"},
    {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_KILLFOCUS, "WM_KILLFOCUS"},
    {WM_ENABLE, "WM_ENABLE"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
    {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
    {WM_CANCELMODE, "WM_CANCELMODE"},
    {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
    {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
    {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
    {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
    {WM_NCCREATE, "WM_NCCREATE"},
    {WM_NCDESTROY, "WM_NCDESTROY"},
    {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
    {WM_NCACTIVATE, "WM_NCACTIVATE"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},
    {WM_SYSCHAR, "WM_SYSCHAR"},
    {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_TIMER, "WM_TIMER"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
    {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
    {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
    {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
    {WM_NCRBUTTONDOWN, "WM_NCRBUTTONDOWN"},
    {WM_QUERYOPEN, "WM_QUERYOPEN"},
    {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"},
};

const char* MessageName(UINT msg) {
    for (const MessageNameEntry& e : kMessageNames)
        if (e.msg == msg) return e.name;
    // The buffer is shared, so the next unknown message overwrites the text; Line copies it into
    // its string straight away. 0x400, for example, is written as 0x0400.
    static char buf[16];
    std::snprintf(buf, sizeof buf, "%#06x", msg);
    return buf;
}

} // namespace test
