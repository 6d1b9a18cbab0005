#include "backend/automation/automation_driver.h"

#include "backend/automation/automation_dump.h"
#include "backend/automation/automation_find.h"
#include "kernel/code_page.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace orv::automation {

using script::Command;
using script::ScriptError;

namespace {

class StreamSource : public LineSource {
public:
    explicit StreamSource(std::unique_ptr<std::istream> in) : in_(std::move(in)) {}
    Next Read() override {
        std::string line;
        if (!std::getline(*in_, line)) return Next{Next::Kind::End, {}};
        return Next{Next::Kind::Line, std::move(line)};
    }

private:
    std::unique_ptr<std::istream> in_;
};

// Lines of a pipe, read whenever the pipe has something: the descriptor is watched by the message
// wait, which sleeps on it with everything else, and what arrives is taken in at once (so a readable
// pipe never keeps waking a wait while the driver is busy with a `sleep` or a `wait`).
class DescriptorSource : public LineSource {
public:
    explicit DescriptorSource(int fd)
        : fd_(fd), watch_(host::WatchFd(fd, POLLIN, [this](int, short) { TakeIn(); })) {}
    ~DescriptorSource() override { Unwatch(); }

    Next Read() override {
        if (auto eol = buffer_.find('\n'); eol != std::string::npos) {
            std::string line = buffer_.substr(0, eol);
            buffer_.erase(0, eol + 1);
            return Next{Next::Kind::Line, std::move(line)};
        }
        if (!ended_) return Next{Next::Kind::NotYet, {}};
        if (buffer_.empty()) return Next{Next::Kind::End, {}};
        return Next{Next::Kind::Line, std::exchange(buffer_, {})}; // a last line without '\n'
    }

private:
    void TakeIn() {
        char chunk[4096];
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (got > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(got));
            return;
        }
        ended_ = true; // the end of the pipe, or an error on it: nothing more will come
        Unwatch();
    }
    void Unwatch() {
        if (watch_) host::UnwatchFd(watch_);
        watch_ = 0;
    }

    int fd_;
    int watch_;
    std::string buffer_;
    bool ended_ = false;
};

using Clock = std::chrono::steady_clock;

int MillisecondsUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// ---- The hands: input exactly as the keyboard and the mouse make it --------------------------------

void PressKey(int vk) {
    user::InjectKey(static_cast<UINT>(vk), true);
}
void ReleaseKey(int vk) {
    user::InjectKey(static_cast<UINT>(vk), false);
}
void TypeCharacter(char c) {
    user::InjectChar(static_cast<BYTE>(c));
}
void MoveMouse(POINT at) {
    user::InjectMouseMove(at);
}

enum class Button { Left, Right };
int ButtonCode(Button b) {
    return b == Button::Left ? user::kLeftButton : user::kRightButton;
}
void PressButton(Button b, POINT at) {
    user::InjectMouseButton(ButtonCode(b), true, at);
}
void ReleaseButton(Button b, POINT at) {
    user::InjectMouseButton(ButtonCode(b), false, at);
}

// How often `wait` looks for its window while the program serves outside input.
constexpr int kWaitPollMs = 10;

HWND RequireWindow(const script::Selector& selector) {
    HWND hwnd = FindWindowBySelector(selector);
    if (!hwnd) throw ScriptError("no window matches " + selector.source);
    return hwnd;
}

// ---- Menus -----------------------------------------------------------------------------------------

// `wanted` is Windows-1252, as the menu's texts are.
int FindMenuItem(HMENU menu, const std::string& wanted, const std::string& path) {
    int count = GetMenuItemCount(menu);
    for (int pos = 0; pos < count; ++pos) {
        char text[256] = {};
        int length = GetMenuString(menu, static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
        std::string_view item(text, static_cast<std::size_t>(length > 0 ? length : 0));
        if (user::MenuItemTextMatches(item, wanted)) return pos;
    }
    throw ScriptError("no menu item \"" + text::Cp1252ToUtf8(wanted) + "\"" +
                      (path.empty() ? "" : " in " + path));
}

// Checks the whole path through the menus before the first click, so a mistake in a script never
// leaves a menu hanging open.
void CheckMenuPath(HWND window, const std::vector<std::string>& items) {
    HMENU menu = GetMenu(window);
    if (!menu) throw ScriptError("the active window has no menu");
    std::string path;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!menu) throw ScriptError("menu item \"" + path + "\" opens no menu");
        int pos = FindMenuItem(menu, text::Utf8ToCp1252(items[i]), path);
        UINT state = GetMenuState(menu, static_cast<UINT>(pos), MF_BYPOSITION);
        path += (path.empty() ? "" : " / ") + items[i];
        if (state & (MF_GRAYED | MF_DISABLED)) throw ScriptError("menu item \"" + path + "\" is grayed");
        menu = GetSubMenu(menu, pos);
    }
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

std::unique_ptr<LineSource> StreamLines(std::unique_ptr<std::istream> in) {
    return std::make_unique<StreamSource>(std::move(in));
}

std::unique_ptr<LineSource> DescriptorLines(int fd) {
    return std::make_unique<DescriptorSource>(fd);
}

POINT TargetPoint(const script::Target& target) {
    HWND hwnd = RequireWindow(target.selector);
    if (!target.point && IsIconic(hwnd)) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return Centre(r);
    }
    POINT pt{};
    if (target.point) {
        pt = POINT{target.point->x, target.point->y};
    } else {
        RECT client{};
        GetClientRect(hwnd, &client);
        pt = Centre(client);
    }
    ClientToScreen(hwnd, &pt);
    return pt;
}

Driver::Driver(std::unique_ptr<LineSource> source, std::ostream& out)
    : source_(std::move(source)), out_(out) {}

Driver::Turn Driver::Step() {
    try {
        while (actions_.empty()) {
            if (finished_) return Turn{false, -1, true};
            LineSource::Next next = source_->Read();
            // Nothing until the pipe brings more: the wait sleeps on it.
            if (next.kind == LineSource::Next::Kind::NotYet) return Turn{false, -1, false};
            if (next.kind == LineSource::Next::Kind::End) {
                finished_ = true;
                return Turn{false, -1, true};
            }
            ++line_;
            if (auto cmd = script::ParseCommand(next.line)) Expand(*cmd);
        }
        Action action = std::move(actions_.front());
        actions_.pop_front();
        Outcome outcome = action();
        if (!outcome.done) actions_.push_front(std::move(action));
        return Turn{outcome.done, outcome.wait_ms, false};
    } catch (const ScriptError& e) {
        actions_.clear();
        finished_ = true;
        throw LineError{line_, e.what()};
    }
}

void Driver::Then(std::function<void()> event) {
    actions_.push_back([event = std::move(event)] {
        event();
        return Outcome{};
    });
}

void Driver::AddKeyStroke(const script::KeyStroke& stroke) {
    // Modifiers go down first and come up last, as fingers do.
    if (stroke.ctrl) Then([] { PressKey(VK_CONTROL); });
    if (stroke.alt) Then([] { PressKey(VK_MENU); });
    if (stroke.shift) Then([] { PressKey(VK_SHIFT); });
    int vk = stroke.vk;
    Then([vk] { PressKey(vk); });
    Then([vk] { ReleaseKey(vk); });
    if (stroke.shift) Then([] { ReleaseKey(VK_SHIFT); });
    if (stroke.alt) Then([] { ReleaseKey(VK_MENU); });
    if (stroke.ctrl) Then([] { ReleaseKey(VK_CONTROL); });
}

void Driver::AddCharacter(char c) {
    if (auto stroke = script::KeyForCharacter(c)) {
        AddKeyStroke(*stroke);
    } else {
        Then([c] { TypeCharacter(c); });
    }
}

void Driver::AddClick(POINT at, int presses, bool right) {
    Button button = right ? Button::Right : Button::Left;
    // Each command's click is a click of its own: the virtual clock does not move between commands,
    // and two clicks would otherwise make a double click.
    Then([at] {
        user::ForgetLastClick();
        MoveMouse(at);
    });
    for (int i = 0; i < presses; ++i) {
        Then([at, button] { PressButton(button, at); });
        Then([at, button] { ReleaseButton(button, at); });
    }
}

void Driver::AddMenu(const std::vector<std::string>& items) {
    HWND window = GetActiveWindow();
    if (!window) throw ScriptError("no window is active");
    CheckMenuPath(window, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each item's place is known only once the menu before it has opened, so it is looked up at
        // the moment of the click.
        bool bar = i == 0;
        std::string name = items[i];
        std::string label = text::Utf8ToCp1252(name);
        actions_.push_back([this, window, bar, name, label] {
            std::optional<RECT> r =
                bar ? user::MenuBarItemRect(window, label) : user::OpenPopupItemRect(label);
            if (!r) throw ScriptError("menu item \"" + name + "\" is not shown");
            POINT at = Centre(*r);
            // The click goes in front of what follows it.
            actions_.push_front([at] {
                ReleaseButton(Button::Left, at);
                return Outcome{};
            });
            actions_.push_front([at] {
                PressButton(Button::Left, at);
                return Outcome{};
            });
            user::ForgetLastClick();
            MoveMouse(at);
            return Outcome{};
        });
    }
}

void Driver::Expand(const Command& cmd) {
    switch (cmd.name) {
    case Command::Name::Key:
        for (const script::KeyStroke& stroke : cmd.keys)
            AddKeyStroke(stroke);
        break;
    case Command::Name::Type:
        for (char c : text::Utf8ToCp1252(cmd.text))
            AddCharacter(c);
        break;
    case Command::Name::Click: AddClick(TargetPoint(cmd.targets[0]), 1, false); break;
    case Command::Name::DblClick: AddClick(TargetPoint(cmd.targets[0]), 2, false); break;
    case Command::Name::RClick: AddClick(TargetPoint(cmd.targets[0]), 1, true); break;
    case Command::Name::Move: {
        POINT at = TargetPoint(cmd.targets[0]);
        Then([at] { MoveMouse(at); });
        break;
    }
    case Command::Name::Drag: {
        // Both ends are fixed before the button goes down: dragging a window by its caption moves the
        // window, and the end point must not move with it.
        POINT from = TargetPoint(cmd.targets[0]);
        POINT to = TargetPoint(cmd.targets[1]);
        Then([from] {
            user::ForgetLastClick();
            MoveMouse(from);
        });
        Then([from] { PressButton(Button::Left, from); });
        constexpr int kMoves = 4;
        for (int k = 1; k <= kMoves; ++k) {
            POINT at{from.x + (to.x - from.x) * k / kMoves, from.y + (to.y - from.y) * k / kMoves};
            Then([at] { MoveMouse(at); });
        }
        Then([to] { ReleaseButton(Button::Left, to); });
        break;
    }
    case Command::Name::Drop: {
        const POINT at = TargetPoint(cmd.targets[0]);
        actions_.push_back([at, files = cmd.items] {
            if (!user::InjectDrop(files, at)) throw ScriptError("no window there takes dropped files");
            return Outcome{};
        });
        break;
    }
    case Command::Name::Menu: AddMenu(cmd.items); break;
    case Command::Name::Advance: {
        // The clock stops at each timer that falls due, so that the program's loop fires it before
        // the clock goes on: one step a turn until all the time has passed.
        auto left = std::make_shared<DWORD>(static_cast<DWORD>(cmd.milliseconds));
        actions_.push_back([left] {
            *left -= user::AdvanceClock(*left);
            return Outcome{*left == 0};
        });
        break;
    }
    case Command::Name::Wait: {
        script::Selector selector = cmd.targets[0].selector;
        auto deadline = Clock::now() + std::chrono::milliseconds(cmd.milliseconds);
        double seconds = static_cast<double>(cmd.milliseconds) / 1000.0;
        actions_.push_back([selector, deadline, seconds] {
            if (FindWindowBySelector(selector)) return Outcome{};
            if (Clock::now() >= deadline) {
                char limit[32];
                std::snprintf(limit, sizeof limit, "%g", seconds);
                throw ScriptError("no window matches " + selector.source + " after " + limit + " s");
            }
            return Outcome{false, std::min(kWaitPollMs, MillisecondsUntil(deadline))};
        });
        break;
    }
    case Command::Name::Sleep: {
        // The time runs from when the sleep begins, not from when the line was read.
        auto ms = cmd.milliseconds;
        auto deadline = std::make_shared<std::optional<Clock::time_point>>();
        actions_.push_back([ms, deadline] {
            if (!*deadline) *deadline = Clock::now() + std::chrono::milliseconds(ms);
            int left = MillisecondsUntil(**deadline);
            return Outcome{left == 0, left};
        });
        break;
    }
    case Command::Name::Dump: Then([this] { out_ << DumpScreen().dump() << std::endl; }); break;
    case Command::Name::Screenshot: {
        std::string path = cmd.text;
        actions_.push_back([path] {
            if (!user::WriteScreenPng(path)) throw ScriptError("cannot write " + path);
            return Outcome{};
        });
        break;
    }
    case Command::Name::Echo: {
        std::string text = cmd.text;
        Then([this, text] { out_ << text << std::endl; });
        break;
    }
    }
}

} // namespace orv::automation
