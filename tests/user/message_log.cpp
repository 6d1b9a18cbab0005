#include "message_log.h"

#include <cstdio>
#include <map>

namespace test {

namespace {

std::map<HWND, int>& Tags() {
    static std::map<HWND, int> tags;
    return tags;
}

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

int g_next_who = 0;

LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (g_next_who && !WhoIs(hwnd)) {
        Tags()[hwnd] = g_next_who;
        g_next_who = 0;
    }
    if (!Noisy(msg)) Log().push_back(Heard{WhoIs(hwnd), msg, wparam, lparam});
    if (msg == WM_NCDESTROY) Tags().erase(hwnd);
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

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
    done = RegisterClass(&wc) != 0;
}

void Tag(HWND hwnd, int who) {
    Tags()[hwnd] = who;
}

void SetNextWho(int who) {
    g_next_who = who;
}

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
        if (m.message == WM_QUIT) break;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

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
    if (ok && i == log.size()) return {};
    std::string out = "expected:\n";
    for (const Expected& e : expected)
        out += Line(e.who, e.msg, e.wparam, 0).insert(2, (e.flags & kOptional) ? "(optional) " : "");
    out += "heard:\n";
    for (const Heard& h : log)
        out += Line(h.who, h.msg, h.wparam, h.lparam);
    return out;
}

const char* MessageName(UINT msg) {
    switch (msg) {
#define NAME(m)                                                                                              \
    case m: return #m;
        NAME(WM_CREATE)
        NAME(WM_DESTROY)
        NAME(WM_MOVE)
        NAME(WM_SIZE)
        NAME(WM_ACTIVATE)
        NAME(WM_SETFOCUS)
        NAME(WM_KILLFOCUS) NAME(WM_ENABLE) NAME(WM_SETTEXT) NAME(WM_CLOSE) NAME(WM_SHOWWINDOW)
            NAME(WM_ACTIVATEAPP) NAME(WM_CANCELMODE) NAME(WM_MOUSEACTIVATE) NAME(WM_GETMINMAXINFO)
                NAME(WM_WINDOWPOSCHANGING) NAME(WM_WINDOWPOSCHANGED) NAME(WM_NCCREATE) NAME(WM_NCDESTROY)
                    NAME(WM_NCCALCSIZE) NAME(WM_NCACTIVATE) NAME(WM_KEYDOWN) NAME(WM_KEYUP) NAME(WM_CHAR)
                        NAME(WM_SYSKEYDOWN) NAME(WM_SYSKEYUP) NAME(WM_SYSCHAR) NAME(WM_COMMAND)
                            NAME(WM_SYSCOMMAND) NAME(WM_TIMER) NAME(WM_LBUTTONDOWN) NAME(WM_LBUTTONUP)
                                NAME(WM_LBUTTONDBLCLK) NAME(WM_RBUTTONDOWN) NAME(WM_RBUTTONUP)
                                    NAME(WM_PARENTNOTIFY) NAME(WM_NCLBUTTONDOWN) NAME(WM_NCLBUTTONUP)
                                        NAME(WM_NCLBUTTONDBLCLK) NAME(WM_NCRBUTTONDOWN) NAME(WM_QUERYOPEN)
                                            NAME(WM_CHILDACTIVATE)
#undef NAME
                                                default : {
            static char buf[16];
            std::snprintf(buf, sizeof buf, "%#06x", msg);
            return buf;
        }
    }
}

} // namespace test
