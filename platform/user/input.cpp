// Keyboard and mouse input. Injected events wait raw until the program looks for a message; only then
// are they hit-tested and routed (so a capture or activation that an earlier message caused applies to
// the next one, as with a real mouse): WM_MOUSEACTIVATE and activation for a press on an inactive
// window, WM_SETCURSOR, double clicks, WM_PARENTNOTIFY, the WH_MOUSE hook, then the message itself.
#include "user/host/input.h"
#include "user/host/host.h"
#include "user/host/inspection.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/window_manager.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>

namespace orv::user {

namespace {

// One injected event. The kind decides which fields count; a Char carries its character in vk. The
// Inject functions fill the fields by position, so their order matters.
struct RawInput {
    enum Kind { Key, Char, Move, Button, Desktop } kind;
    UINT vk = 0;
    bool down = false;
    unsigned flags = 0;
    int button = 0;
    POINT pt{};
    DWORD time = 0;
    std::function<void()> desktop; // what the desktop did, applied in its turn
    HWND within = 0;               // the top-level window the host saw the mouse in, when it knows
};

// All keyboard and mouse state. The two key tables differ in time: async_keys changes on
// injection, while keys follows a key when its message is retrieved and a mouse button when
// CookMouse handles it.
struct InputState {
    std::deque<RawInput> raw;
    std::array<BYTE, 256> keys{};       // GetKeyState: as of the messages retrieved
    std::array<BYTE, 256> async_keys{}; // GetAsyncKeyState: as injected
    POINT cursor{0, 0};
    RECT clip{0, 0, 0, 0};
    // clip counts only while this is true.
    bool clipped = false;
    // The last press, for double clicks.
    int last_button = -1;
    HWND last_hwnd = 0;
    DWORD last_time = 0;
    POINT last_pt{};
    bool last_client = true;
    UINT double_click_time = 500;
    bool swap = false;
};

InputState& In() {
    static InputState s;
    return s;
}

// Both tables are indexed by kLeftButton, kRightButton and kMiddleButton.
constexpr int kButtonVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
// The release message is the press plus 1 and the double click the press plus 2; CookMouse relies
// on it.
constexpr UINT kButtonDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};

// Scan codes of the PC keyboard, for the lParam of key messages.
BYTE ScanCode(UINT vk) {
    static constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // Letters in one row have consecutive codes, so a letter's code is its row's start plus its
    // place: S is second in the middle row, 0x1E + 1 = 0x1F.
    static constexpr BYTE kRowStart[] = {0x10, 0x1E, 0x2C};
    if (vk >= 'A' && vk <= 'Z')
        for (int r = 0; r < 3; ++r)
            for (int i = 0; kRows[r][i]; ++i)
                if (static_cast<UINT>(kRows[r][i]) == vk) return static_cast<BYTE>(kRowStart[r] + i);
    if (vk >= '1' && vk <= '9') return static_cast<BYTE>(0x02 + vk - '1');
    if (vk == '0') return 0x0B;
    if (vk >= VK_F1 && vk <= VK_F10) return static_cast<BYTE>(0x3B + vk - VK_F1);
    switch (vk) {
    case VK_F11: return 0x57;
    case VK_F12: return 0x58;
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_MENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_CAPITAL: return 0x3A;
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    default: return 0;
    }
}

bool Down(const std::array<BYTE, 256>& keys, int vk) {
    return (keys[static_cast<std::size_t>(vk & 0xFF)] & 0x80) != 0;
}

WPARAM MouseKeys() {
    const auto& k = In().keys;
    WPARAM mk = 0;
    if (Down(k, VK_LBUTTON)) mk |= MK_LBUTTON;
    if (Down(k, VK_RBUTTON)) mk |= MK_RBUTTON;
    if (Down(k, VK_MBUTTON)) mk |= MK_MBUTTON;
    if (Down(k, VK_SHIFT)) mk |= MK_SHIFT;
    if (Down(k, VK_CONTROL)) mk |= MK_CONTROL;
    return mk;
}

// Bit 0x80 is "down", bit 0x01 the toggle. Only a change from up to down flips the toggle, so
// auto-repeat leaves it alone. Caps Lock from 0x00: press 0x81, release 0x01, press 0x80, release
// 0x00.
void SetKey(std::array<BYTE, 256>& keys, UINT vk, bool down) {
    BYTE& k = keys[vk & 0xFF];
    if (down && !(k & 0x80)) k ^= 0x01; // each press toggles (Caps Lock, Num Lock)
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

// Turns a raw key into a message for the focus window, or the active one. A queued key does not
// touch the key table here; NoteRetrievedInput does that when the program gets the message. The
// two early returns queue nothing, so they must update the table themselves.
void CookKey(const RawInput& r) {
    InputState& in = In();
    const State& s = GetState();
    const bool was_down = Down(in.keys, static_cast<int>(r.vk));
    // Alt's own press is not in the table yet, so it is tested for separately. On its release the
    // table still shows it down, which makes that a system key too.
    const bool alt = Down(in.keys, VK_MENU) || (r.vk == VK_MENU && r.down);
    const bool ctrl = Down(in.keys, VK_CONTROL);
    HWND target = s.focus;
    bool sys = (alt && !ctrl) || r.vk == VK_F10;
    if (!target) {
        target = s.active; // with no focus the active window hears every key as a system key
        sys = true;
    }
    if (!target) {
        SetKey(in.keys, r.vk, r.down); // no window hears it, but the key is up or down all the same
        return;
    }
    UINT msg = r.down ? WM_KEYDOWN : WM_KEYUP;
    if (sys) msg = r.down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    // Repeat count 1 in the low word, the scan code from bit 16, then the flags: 29 Alt, 30 was
    // already down, 31 release. F4 pressed with Alt held gives 0x203E0001, and its release
    // 0xE03E0001.
    DWORD lp = 1u | (static_cast<DWORD>(ScanCode(r.vk)) << 16);
    if (alt && !ctrl) lp |= 1u << 29;
    if (was_down) lp |= 1u << 30;
    if (!r.down) lp |= 1u << 31;
    // Carries kKeyNoText to TranslateMessage, which sees only the message.
    if (r.flags & kKeyNoText) lp |= 1u << 25;
    if (CallHooks(WH_KEYBOARD, HC_ACTION, static_cast<WPARAM>(r.vk), static_cast<LPARAM>(lp))) {
        SetKey(in.keys, r.vk, r.down); // swallowed, but the key moved all the same
        return;
    }
    QueueInput(MSG{target, msg, static_cast<WPARAM>(r.vk), static_cast<LPARAM>(lp), r.time, in.cursor});
}

// Goes past the keyboard hooks and the key table, as no key moved. Without a focus window the
// character is dropped.
void CookChar(const RawInput& r) {
    const HWND target = GetState().focus;
    if (!target) return;
    QueueInput(MSG{target, WM_CHAR, static_cast<WPARAM>(r.vk), 1, r.time, In().cursor});
}

// Climbs from the clicked window and tells each parent, with the point in that parent's client
// coordinates, until a window is not a child or has WS_EX_NOPARENTNOTIFY. Each round looks the
// window up again, because the parent's handler may have destroyed it.
void SendParentNotifyClick(HWND hwnd, UINT msg, POINT screen) {
    HWND child = hwnd;
    while (Window* c = Find(child)) {
        if (!(c->style & WS_CHILD) || (c->ex_style & WS_EX_NOPARENTNOTIFY)) break;
        const HWND parent = c->parent;
        POINT p = screen;
        ScreenToClient(parent, &p);
        Send(parent, WM_PARENTNOTIFY, msg, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        child = parent;
    }
}

// Whether a press makes a double click with the last one: the same button on the same window and
// part (client or frame), soon enough and near enough.
bool IsSecondClick(const InputState& in, int button, HWND hwnd, bool client, POINT pt, DWORD time) {
    // The unsigned subtraction stays right when the tick count wraps. A last_button of -1 matches
    // no button. The distance allowed is half the metric plus 1: a metric of 4 lets the mouse
    // stray 3 pixels each way.
    return in.last_button == button && in.last_hwnd == hwnd && in.last_client == client &&
           time - in.last_time <= in.double_click_time &&
           std::abs(pt.x - in.last_pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 + 1 &&
           std::abs(pt.y - in.last_pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 + 1;
}

} // namespace

// Asks the target whether a press may activate its top-level window, and answers whether the press
// is to be eaten. An answer of 0 counts as MA_ACTIVATE; MA_NOACTIVATE leaves activation alone and
// lets the press through. The handlers run here may destroy the target, so the caller must look it
// up again.
bool ActivateByClick(HWND target, int hit, UINT message) {
    const HWND top = TopLevelOf(target);
    if (!top || top == GetState().active) return false;
    const LRESULT ma = Send(target, WM_MOUSEACTIVATE, top, MAKELPARAM(static_cast<WORD>(hit), message));
    if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0) ActivateWindow(top, WA_CLICKACTIVE, true);
    return ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT;
}

namespace {

// Routes one mouse event: clip, find the target, activate, set the cursor, settle double clicks,
// call the hooks, queue. Several steps send messages into the program, which may destroy the
// target, hence the repeated Find.
void CookMouse(const RawInput& r) {
    InputState& in = In();
    State& s = GetState();
    POINT pt = r.pt;
    if (in.clipped) {
        // Right and bottom are exclusive: a clip from 10 to 20 turns x = 25 into 19. The max keeps
        // the upper bound from falling below the lower one for an empty rectangle, which
        // std::clamp does not allow.
        pt.x = std::clamp(pt.x, in.clip.left, std::max(in.clip.left, in.clip.right - 1));
        pt.y = std::clamp(pt.y, in.clip.top, std::max(in.clip.top, in.clip.bottom - 1));
    }
    // Set before anything is sent, so handlers that call GetCursorPos see the new place.
    in.cursor = pt;
    // Swapping exchanges left and right, 0 and 1; the middle button keeps its number.
    const int button = in.swap && r.button < 2 ? 1 - r.button : r.button;
    UINT msg = WM_MOUSEMOVE;
    if (r.kind == RawInput::Button) {
        msg = kButtonDown[button] + (r.down ? 0 : 1);
        // Done now, not at retrieval as for keys, so that MouseKeys below includes a button just
        // pressed and leaves out one just released.
        SetKey(in.keys, static_cast<UINT>(kButtonVk[button]), r.down);
    }

    HWND target;
    int hit;
    // A living capture window gets the event without a hit test, as if in its client area, even
    // when the point lies outside it.
    if (s.capture && Find(s.capture)) {
        target = s.capture;
        hit = HTCLIENT;
    } else {
        target = WindowAt(pt, &hit, r.within);
        // Nothing found in the window the host named: search without that limit, and fall back on
        // the desktop window.
        if (!target && r.within) target = WindowAt(pt, &hit);
        if (!target) {
            target = Desktop();
            hit = HTCLIENT;
        }
        // HTERROR keeps a disabled window from being activated or getting the mouse message;
        // without capture it still gets WM_SETCURSOR.
        if (Window* w = Find(target); w && (w->style & WS_DISABLED)) hit = HTERROR;
    }
    const bool press = r.kind == RawInput::Button && r.down;
    const bool eat = press && !s.capture && hit != HTERROR && ActivateByClick(target, hit, msg);
    if (!Find(target)) return;
    if (!s.capture) Send(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<WORD>(hit), msg));
    if (eat || hit == HTERROR || !Find(target)) return;

    const bool client = hit == HTCLIENT;
    if (press) {
        const bool again = IsSecondClick(in, button, target, client, pt, r.time);
        Window* w = Find(target);
        const bool class_wants = w && (w->cls->style & CS_DBLCLKS);
        // The frame takes double clicks whatever the class; the client area needs CS_DBLCLKS.
        // Otherwise a second press is recorded as a fresh first one.
        if (again && (!client || class_wants)) {
            msg += 2;            // WM_xBUTTONDBLCLK
            in.last_button = -1; // a third press is a click again
        } else {
            in.last_button = button;
            in.last_hwnd = target;
            in.last_time = r.time;
            in.last_pt = pt;
            in.last_client = client;
        }
        if (client) SendParentNotifyClick(target, msg, pt);
        if (!Find(target)) return;
    }

    MOUSEHOOKSTRUCT data{pt, target, static_cast<UINT>(hit), 0};
    // The hooks get the number the program would see. The offset turns a client message into its
    // frame counterpart: WM_LBUTTONDOWN 0x201 becomes WM_NCLBUTTONDOWN 0xA1.
    if (CallMouseHooks(client ? msg : msg + (WM_NCMOUSEMOVE - WM_MOUSEMOVE), data, true)) return;

    MSG m{target, msg, MouseKeys(), 0, r.time, pt};
    if (client) {
        POINT p = pt;
        ScreenToClient(target, &p);
        // Under capture the coordinates can be negative; the cast keeps the low 16 bits, so -5
        // travels as 0xFFFB and reads back as a signed word.
        m.lParam = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
    } else {
        // Frame messages carry the hit code instead of the key flags, and screen instead of client
        // coordinates.
        m.message = msg + (WM_NCMOUSEMOVE - WM_MOUSEMOVE);
        m.wParam = static_cast<WPARAM>(hit);
        m.lParam = MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
    }
    QueueInput(m);
}

} // namespace

// True means that an event was taken, not that a message was queued: a swallowed key also answers
// true.
bool CookNextInput() {
    InputState& in = In();
    if (in.raw.empty()) return false;
    const RawInput r = in.raw.front();
    // Off the queue before it is handled, since the handlers run program code that may come back
    // here.
    in.raw.pop_front();
    switch (r.kind) {
    case RawInput::Key: CookKey(r); break;
    case RawInput::Char: CookChar(r); break;
    case RawInput::Move:
    case RawInput::Button: CookMouse(r); break;
    case RawInput::Desktop: r.desktop(); break;
    }
    return true;
}

// Shares the queue with keys and mouse, which keeps the desktop's changes in order with the input
// around them.
void QueueDesktopEvent(std::function<void()> apply) {
    RawInput r{RawInput::Desktop};
    r.desktop = std::move(apply);
    In().raw.push_back(std::move(r));
}

// The range from WM_KEYFIRST to WM_KEYLAST also holds character messages, whose wParam is no
// virtual key, so they are left out. This is what makes GetKeyState agree with the message the
// program is handling.
void NoteRetrievedInput(const MSG& m) {
    if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST && m.message != WM_CHAR &&
        m.message != WM_SYSCHAR && m.message != WM_DEADCHAR && m.message != WM_SYSDEADCHAR)
        SetKey(In().keys, m.wParam, m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN);
}

POINT CursorPos() {
    return In().cursor;
}
void SetCursorPosInternal(POINT p) {
    In().cursor = p;
}

// The time is taken at injection, however long the event then waits.
void InjectKey(UINT virtual_key, bool down, unsigned flags) {
    InputState& in = In();
    SetKey(in.async_keys, virtual_key, down);
    in.raw.push_back(RawInput{RawInput::Key, virtual_key, down, flags, 0, in.cursor, Now()});
}

void InjectChar(BYTE ch) {
    InputState& in = In();
    in.raw.push_back(RawInput{RawInput::Char, ch, true, 0, 0, in.cursor, Now()});
}

void InjectMouseMove(POINT screen, HWND within) {
    RawInput r{RawInput::Move, 0, false, 0, 0, screen, Now()};
    r.within = within;
    In().raw.push_back(std::move(r));
}

void InjectMouseButton(int button, bool down, POINT screen, HWND within) {
    // The number indexes the button tables, so others are ignored.
    if (button < 0 || button > 2) return;
    InputState& in = In();
    SetKey(in.async_keys, static_cast<UINT>(kButtonVk[button]), down);
    RawInput r{RawInput::Button, 0, down, 0, button, screen, Now()};
    r.within = within;
    in.raw.push_back(std::move(r));
}

void ForgetLastClick() {
    In().last_button = -1;
}

bool InputPending() {
    return !In().raw.empty();
}

// Looks past keys and moves to the first button event. Only if that is a press is its point
// returned; a release waiting ahead of a press gives nothing. The point is as injected, before any
// clipping.
std::optional<POINT> WaitingPress() {
    for (const RawInput& r : In().raw)
        if (r.kind == RawInput::Button) return r.down ? std::optional<POINT>(r.pt) : std::nullopt;
    return std::nullopt;
}

bool PressWaiting() {
    return WaitingPress().has_value();
}

// Asks about a left press on the frame, not the client area, as if it came now.
bool PressMakesDoubleClick(HWND hwnd, POINT screen) {
    return IsSecondClick(In(), kLeftButton, hwnd, false, screen, Now());
}

// Records a left press on the frame as CookMouse would, so that the next one can count as its
// second click.
void NoteFrameClick(HWND hwnd, POINT screen) {
    InputState& in = In();
    in.last_button = kLeftButton;
    in.last_hwnd = hwnd;
    in.last_time = Now();
    in.last_pt = screen;
    in.last_client = false;
}

} // namespace orv::user

using namespace orv::user;

int GetKeyState(int virtual_key) {
    const BYTE k = In().keys[static_cast<std::size_t>(virtual_key & 0xFF)];
    // Down makes the result negative and the low bit is the toggle: 0x81 gives -127, 0x01 gives 1.
    return static_cast<std::int16_t>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

int GetAsyncKeyState(int virtual_key) {
    const BYTE k = In().async_keys[static_cast<std::size_t>(virtual_key & 0xFF)];
    return (k & 0x80) ? static_cast<std::int16_t>(0x8000) : 0;
}

void GetKeyboardState(LPBYTE state) {
    if (state) std::copy(In().keys.begin(), In().keys.end(), state);
}

// Reads 256 bytes. Only the retrieved state changes; GetAsyncKeyState does not see it.
void SetKeyboardState(LPBYTE state) {
    if (state) std::copy(state, state + 256, In().keys.begin());
}

UINT GetDoubleClickTime() {
    return In().double_click_time;
}
// Zero restores the default of 500.
void SetDoubleClickTime(UINT ms) {
    In().double_click_time = ms ? ms : 500;
}

// Applied when an event is routed, so presses already waiting are swapped too.
BOOL SwapMouseButton(BOOL swap) {
    const BOOL old = In().swap;
    In().swap = swap != 0;
    return old;
}

void GetCursorPos(LPPOINT point) {
    if (point) *point = In().cursor;
}

void SetCursorPos(int x, int y) {
    In().cursor = POINT{x, y};
}

// Null lifts the limit; a rectangle also pulls the cursor inside at once.
void ClipCursor(LPCRECT rect) {
    InputState& in = In();
    in.clipped = rect != nullptr;
    if (rect) {
        in.clip = *rect;
        in.cursor.x = std::clamp(in.cursor.x, rect->left, std::max(rect->left, rect->right - 1));
        in.cursor.y = std::clamp(in.cursor.y, rect->top, std::max(rect->top, rect->bottom - 1));
    }
}

void GetClipCursor(LPRECT rect) {
    if (!rect) return;
    const InputState& in = In();
    *rect = in.clipped ? in.clip : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

namespace {

// The character a key makes on the US keyboard, or 0.
int KeyChar(UINT vk, bool shift, bool caps, bool ctrl) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl+A to Ctrl+Z give 1 to 26: Ctrl+C is 3.
        if (ctrl) return static_cast<int>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other out, and Caps Lock matters for letters only.
        return (shift != caps) ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
    }
    if (ctrl) {
        switch (vk) {
        case VK_RETURN: return '\n';
        case VK_BACK: return 0x7F;
        case VK_OEM_4: return 0x1B;
        case VK_OEM_5: return 0x1C;
        case VK_OEM_6: return 0x1D;
        case VK_ESCAPE: return 0x1B;
        case VK_SPACE: return ' ';
        default: return 0;
        }
    }
    // Indexed by the digit: Shift+0 gives ')', Shift+2 gives '@'.
    static constexpr char kDigits[] = ")!@#$%^&*(";
    if (vk >= '0' && vk <= '9') return shift ? kDigits[vk - '0'] : static_cast<int>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int>('0' + vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_BACK: return '\b';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    default: return 0;
    }
}

} // namespace

// Works only on key presses, using the modifiers as of the messages retrieved. TRUE means that a
// character message was posted.
BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const auto& k = In().keys;
    const bool shift = Down(k, VK_SHIFT), ctrl = Down(k, VK_CONTROL), caps = (k[VK_CAPITAL] & 1) != 0;
    if (ctrl && Down(k, VK_MENU)) return FALSE; // Ctrl+Alt makes no character on this layout
    const int ch = KeyChar(msg->wParam, shift, caps, ctrl);
    if (!ch) return FALSE;
    // The host types the text of this key itself; only control characters come from here.
    if ((msg->lParam & (1 << 25)) && ch >= 0x20 && ch != 0x7F) return FALSE;
    // A system key makes a system character, with the key's own window, lParam, time and point.
    const UINT out = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    PostFront(MSG{msg->hwnd, out, static_cast<WPARAM>(ch), msg->lParam, msg->time, msg->pt});
    return TRUE;
}

namespace {
int g_beeps = 0;
} // namespace

// Every kind of beep sounds the same: the host's one tone. The count is for tests, which run headless
// and so in silence.
void MessageBeep(UINT) {
    ++g_beeps;
    orv::host::Current().beep();
}

int orv::user::BeepCount() {
    return g_beeps;
}
