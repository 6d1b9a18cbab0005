// The SDL host: the platform shown through SDL (each top-level window a window of the desktop, or the
// whole screen in one desktop window), the host's keyboard, mouse, wheel, cursor and clipboard fed
// into the platform as a user at a Windows 3.1 machine would give them.
#include "backend/sdl/sdl_host.h"

#include "backend/sdl/sdl_beep.h"
#include "backend/sdl/sdl_cursor.h"
#include "backend/sdl/sdl_keys.h"
#include "backend/sdl/sdl_screen.h"
#include "backend/sdl/sdl_x11.h"
#include "kernel/code_page.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "windows.h"

#include <SDL.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orv::sdl {

namespace {

// Wheel notches scroll like clicks on a scroll bar's arrows, as many lines as Windows later chose.
constexpr int kLinesPerNotch = 3;
// While descriptors are watched as well, SDL is asked for events in slices this long.
constexpr int kSliceMs = 10;

class SdlHost : public host::Host {
public:
    ~SdlHost() override {
        beeper_.reset(); // before SDL is shut down
        cursors_.reset();
        if (screen_) {
            screen_.reset();
            StopVideo();
        }
    }

    const char* name() const override { return "sdl"; }
    bool virtual_clock() const override { return false; }

    bool start(const host::Options& options) override {
        std::string error;
        if (!StartVideo(error)) {
            std::fprintf(stderr, "cannot open the host window: %s\n", error.c_str());
            return false;
        }
        if (options.native) {
            screen_ = OpenNativeWindows(options, error);
            // Said once: the program still runs, in the one window that holds its whole screen.
            if (!screen_)
                std::fprintf(stderr, "%s: %s; showing the program in one desktop window\n", Title().c_str(),
                             error.c_str());
        }
        if (!screen_) screen_ = OpenDesktopWindow(Title(), options, error);
        if (!screen_) {
            std::fprintf(stderr, "cannot open the host window: %s\n", error.c_str());
            StopVideo();
            return false;
        }
        cursors_ = std::make_unique<CursorCache>(screen_->Scale());
        SDL_StartTextInput();
        return true;
    }

    void wait(int timeout_ms, std::vector<pollfd>& fds) override {
        using Clock = std::chrono::steady_clock;
        auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
        // On X11 every event SDL has for us comes through one connection: a poll of it beside the
        // descriptors sleeps until either has something, where slices would wake us all the time.
        const int x_fd = fds.empty() ? -1 : X11ConnectionFd(screen_->AnyWindow());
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
            if (!fds.empty() && x_fd < 0) slice = slice < 0 ? kSliceMs : std::min(slice, kSliceMs);
            if (const int every = screen_->FlushEveryMs(); every >= 0)
                slice = slice < 0 ? every : std::min(slice, every);
            if (x_fd >= 0) {
                // What woke us is read at the top: SDL's events, or the descriptors' own poll.
                SleepOn(x_fd, fds, slice);
                if (screen_->Flush()) return;
                continue;
            }
            SDL_Event event;
            if (slice < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, slice)) {
                Handle(event);
                DrainEvents();
                return;
            }
            if (screen_->Flush()) return;
        }
    }

    void present(const RECT& dirty) override { screen_->Present(dirty); }
    bool native_windows() const override { return screen_->native(); }
    void show_windows(const host::DesktopView& view) override { screen_->Show(view); }
    void present_window(HWND hwnd, const RECT& dirty) override { screen_->PresentWindow(hwnd, dirty); }

    void set_cursor(HCURSOR cursor) override { cursors_->Show(cursor); }

    void beep() override { beeper_->beep(screen_->AnyWindow()); }

    std::string clipboard_text() override {
        if (!SDL_HasClipboardText()) return {};
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    void set_clipboard_text(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    // Sleeps until the X connection or a descriptor has something, or the slice (-1: none) ends.
    static void SleepOn(int x_fd, const std::vector<pollfd>& fds, int slice) {
        std::vector<pollfd> all(fds);
        all.push_back(pollfd{x_fd, POLLIN, 0});
        while (::poll(all.data(), all.size(), slice) < 0 && errno == EINTR) {
        }
    }

    static std::string Title() {
        // The host window is named after the program, as a user looks for it in the task bar.
        return ::program_invocation_short_name ? ::program_invocation_short_name : "orvane";
    }

    // Feeds every event SDL holds into the platform, then what the desktop did meanwhile; true when
    // there was any.
    bool DrainEvents() {
        bool any = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event);
            any = true;
        }
        return screen_->Flush() || any;
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        // The host session ends (SIGTERM, or the desktop logs out): the program may still ask to save.
        case SDL_QUIT: user::HostCloseRequested(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_TEXTINPUT: OnText(event.text.text); break;
        case SDL_MOUSEMOTION: OnMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
        case SDL_DROPBEGIN: dropped_.clear(); break;
        case SDL_DROPFILE: OnDropFile(event.drop); break;
        // Dropped text has no Windows 3.1 message; SDL hands it over all the same, to be freed.
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
        case SDL_DROPCOMPLETE: OnDropComplete(event.drop.windowID); break;
        }
    }

    // The desktop hands over the files of one drop one by one and then says it is complete: the
    // program gets them in one WM_DROPFILES, as one drop.
    void OnDropFile(const SDL_DropEvent& e) {
        if (!e.file) return;
        dropped_.emplace_back(e.file);
        SDL_free(e.file);
    }

    void OnDropComplete(Uint32 window_id) {
        std::vector<std::string> files;
        files.swap(dropped_);
        if (files.empty()) return;
        screen_->Flush();
        user::InjectDrop(files, DropPoint(window_id), screen_->WindowOf(window_id));
    }

    // Where the pointer let the files go: the desktop's drag holds the pointer, so no mouse event
    // said where it went. Where the desktop does not tell (Wayland), the middle of the window.
    POINT DropPoint(Uint32 window_id) const {
        SDL_Window* window = SDL_GetWindowFromID(window_id);
        if (!window) window = screen_->AnyWindow();
        int x = 0, y = 0, w = 0, h = 0, global_x = 0, global_y = 0;
        if (window) {
            SDL_GetWindowPosition(window, &x, &y);
            SDL_GetWindowSize(window, &w, &h);
        }
        SDL_GetGlobalMouseState(&global_x, &global_y);
        int at_x = global_x - x, at_y = global_y - y;
        if (at_x < 0 || at_y < 0 || at_x >= w || at_y >= h) at_x = w / 2, at_y = h / 2;
        return screen_->WindowPointToScreen(window ? SDL_GetWindowID(window) : window_id, at_x, at_y);
    }

    void OnWindowEvent(const SDL_WindowEvent& e) {
        // Keys held when the host window loses the keyboard are let go, or they would stay down.
        if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseHeldKeys();
        screen_->OnWindowEvent(e);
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
        // One WM_CHAR a character; one the code page lacks is dropped, as a key that types nothing,
        // for a stand-in such as '?' would be a character the user never typed.
        const std::string_view text(utf8);
        for (std::size_t pos = 0; pos < text.size();) {
            const char ch = text::CodePointToCp1252(text::DecodeUtf8(text, pos));
            if (ch != '\0') user::InjectChar(static_cast<BYTE>(ch));
        }
    }

    // With no button held the mouse is in the host window the event names; with one held the desktop
    // keeps sending it to the window where the button went down, wherever it is.
    void OnMotion(const SDL_MouseMotionEvent& e) {
        screen_->Flush();
        const HWND within = e.state == 0 ? screen_->WindowOf(e.windowID) : 0;
        user::InjectMouseMove(screen_->ToScreen(e.windowID, e.x, e.y), within);
    }

    void OnButton(const SDL_MouseButtonEvent& e) {
        int button = e.button == SDL_BUTTON_LEFT     ? user::kLeftButton
                     : e.button == SDL_BUTTON_RIGHT  ? user::kRightButton
                     : e.button == SDL_BUTTON_MIDDLE ? user::kMiddleButton
                                                     : -1;
        if (button < 0) return;
        screen_->Flush();
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const bool others_held = (SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON(e.button)) != 0;
        const HWND within = down && !others_held ? screen_->WindowOf(e.windowID) : 0;
        user::InjectMouseButton(button, down, screen_->ToScreen(e.windowID, e.x, e.y), within);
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

    std::unique_ptr<Screen> screen_;
    std::unique_ptr<CursorCache> cursors_;
    std::unique_ptr<Beeper> beeper_ = std::make_unique<Beeper>();
    bool held_[256] = {};
    std::vector<std::string> dropped_; // the files of the drop under way
};

} // namespace

std::unique_ptr<host::Host> MakeSdlHost() {
    return std::make_unique<SdlHost>();
}

} // namespace orv::sdl
