// The host window: the virtual screen shown through SDL, the host's keyboard, mouse, wheel, cursor and
// clipboard fed into the platform as a user at a Windows 3.1 machine would give them.
#include "backend/sdl/sdl_host.h"

#include "backend/sdl/sdl_beep.h"
#include "backend/sdl/sdl_cursor.h"
#include "backend/sdl/sdl_keys.h"
#include "backend/sdl/sdl_presenter.h"
#include "kernel/code_page.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "windows.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace orv::sdl {

namespace {

// Closing the host window is the end of the session: the program may still ask to save its work.
void CloseRequested() {
    user::HostCloseRequested();
}

// Wheel notches scroll like clicks on a scroll bar's arrows, as many lines as Windows later chose.
constexpr int kLinesPerNotch = 3;
// While descriptors are watched as well, SDL is asked for events in slices this long.
constexpr int kSliceMs = 10;

class SdlHost : public host::Host {
public:
    ~SdlHost() override {
        beeper_.reset(); // before the presenter shuts SDL down
        cursors_.reset();
        presenter_.reset();
    }

    const char* name() const override { return "sdl"; }
    bool virtual_clock() const override { return false; }

    bool start(const host::Options& options) override {
        std::string error;
        int scale = options.scale > 0 ? options.scale : 0;
        presenter_ = Presenter::Open(Title(), options.width, options.height, scale, error);
        if (!presenter_) {
            std::fprintf(stderr, "cannot open the host window: %s\n", error.c_str());
            return false;
        }
        int host_w = 0;
        SDL_GetWindowSize(presenter_->Window(), &host_w, nullptr);
        cursors_ = std::make_unique<CursorCache>(std::max(1, host_w / options.width));
        SDL_StartTextInput();
        return true;
    }

    void wait(int timeout_ms, std::vector<pollfd>& fds) override {
        using Clock = std::chrono::steady_clock;
        auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
        while (true) {
            if (DrainEvents()) return;
            if (!fds.empty() && ::poll(fds.data(), fds.size(), 0) > 0) return;
            int slice = -1;
            if (timeout_ms >= 0) {
                auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
                if (left <= 0) return;
                slice = static_cast<int>(left);
            }
            if (!fds.empty()) slice = slice < 0 ? kSliceMs : std::min(slice, kSliceMs);
            SDL_Event event;
            if (slice < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, slice)) {
                Handle(event);
                DrainEvents();
                return;
            }
        }
    }

    void present(const RECT& dirty) override {
        const host::Pixels screen = host::ScreenPixels();
        if (!screen.data) return;
        presenter_->Present(PixelBuffer{screen.data, screen.width, screen.height, screen.stride}, dirty.left,
                            dirty.top, dirty.right, dirty.bottom);
    }

    void set_cursor(HCURSOR cursor) override { cursors_->Show(cursor); }

    void beep() override { beeper_->beep(presenter_->Window()); }

    std::string clipboard_text() override {
        if (!SDL_HasClipboardText()) return {};
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    void set_clipboard_text(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    static std::string Title() {
        // The host window is named after the program, as a user looks for it in the task bar.
        return ::program_invocation_short_name ? ::program_invocation_short_name : "orvane";
    }

    // Feeds every event SDL holds into the platform; true when there was any.
    bool DrainEvents() {
        bool any = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event);
            any = true;
        }
        return any;
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: CloseRequested(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_TEXTINPUT: OnText(event.text.text); break;
        case SDL_MOUSEMOTION: user::InjectMouseMove(ScreenPoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
        // A resized, uncovered or restored host window shows the whole screen again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: present(RECT{0, 0, presenter_->Width(), presenter_->Height()}); break;
        case SDL_WINDOWEVENT_CLOSE: CloseRequested(); break;
        // Keys held when the host window loses the keyboard are let go, or they would stay down.
        case SDL_WINDOWEVENT_FOCUS_LOST: ReleaseHeldKeys(); break;
        }
    }

    void OnKey(const SDL_KeyboardEvent& e) {
        int vk = VirtualKey(e.keysym);
        if (vk == 0 || vk >= 256) return;
        bool down = e.type == SDL_KEYDOWN;
        held_[vk] = down;
        // The host layout's characters arrive as text input, so the platform's own US layout must not
        // make them again; with Alt held there is no text, and Alt+letter (WM_SYSCHAR) comes from the
        // key as in Windows.
        unsigned flags = (e.keysym.mod & KMOD_LALT) ? 0 : user::kKeyNoText;
        user::InjectKey(static_cast<UINT>(vk), down, flags);
    }

    void OnText(const char* utf8) {
        // Alt and Ctrl chords are keys, not text; some hosts send their letter as text anyway.
        if (SDL_GetModState() & (KMOD_LALT | KMOD_CTRL)) return;
        for (char c : text::Utf8ToCp1252(utf8))
            user::InjectChar(static_cast<BYTE>(c));
    }

    void OnButton(const SDL_MouseButtonEvent& e) {
        int button = e.button == SDL_BUTTON_LEFT     ? user::kLeftButton
                     : e.button == SDL_BUTTON_RIGHT  ? user::kRightButton
                     : e.button == SDL_BUTTON_MIDDLE ? user::kMiddleButton
                                                     : -1;
        if (button < 0) return;
        user::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, ScreenPoint(e.x, e.y));
    }

    // Windows 3.1 has no wheel message: the wheel scrolls the window under the mouse that has a
    // vertical scroll bar (a list box, an edit, a scrolling window), as clicks on its arrows would.
    void OnWheel(const SDL_MouseWheelEvent& e) {
        int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
        if (notches == 0) return;
        POINT at{};
        GetCursorPos(&at);
        HWND target = WindowFromPoint(at);
        while (target && !(GetWindowLong(target, GWL_STYLE) & WS_VSCROLL))
            target = GetParent(target);
        if (!target) return;
        UINT code = notches > 0 ? 0 /* SB_LINEUP */ : 1 /* SB_LINEDOWN */;
        for (int i = 0; i < std::abs(notches) * kLinesPerNotch; ++i)
            PostMessage(target, WM_VSCROLL, code, 0);
        PostMessage(target, WM_VSCROLL, 8 /* SB_ENDSCROLL */, 0);
    }

    void ReleaseHeldKeys() {
        for (int vk = 0; vk < 256; ++vk) {
            if (!held_[vk]) continue;
            held_[vk] = false;
            user::InjectKey(static_cast<UINT>(vk), false, user::kKeyNoText);
        }
    }

    // SDL already maps host pixels to the renderer's logical size, which is the screen's.
    POINT ScreenPoint(int x, int y) const {
        return POINT{std::clamp(x, 0, presenter_->Width() - 1), std::clamp(y, 0, presenter_->Height() - 1)};
    }

    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<CursorCache> cursors_;
    std::unique_ptr<Beeper> beeper_ = std::make_unique<Beeper>();
    bool held_[256] = {};
};

} // namespace

std::unique_ptr<host::Host> MakeSdlHost() {
    return std::make_unique<SdlHost>();
}

} // namespace orv::sdl
