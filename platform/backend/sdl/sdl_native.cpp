// Native windows: each visible top-level window of the platform is a borderless desktop window of its
// own size at its own place, showing that window's picture, and the screen is the desktop's work area.
// The desktop's window manager moves, sizes, stacks, activates and minimizes them: an SDL hit-test
// callback answers its question where a press may move or size a window from the platform's hit-test
// codes, and what it did is reported to USER (input.h), which decides what that means. This file only
// makes the desktop show what USER's view says, and tells USER what the desktop changed.
#include "backend/sdl/sdl_cursor.h"
#include "backend/sdl/sdl_screen.h"
#include "backend/sdl/sdl_x11.h"
#include "user/host/input.h"
#include "winuser.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace orv::sdl {

namespace {

using State = host::WindowView::State;

// SDL says nothing when the work area changes (a panel comes or goes): it is looked at this often.
constexpr Uint32 kWorkAreaCheckMs = 1000;
// The keyboard leaves the program's windows for a moment while the desktop hands it from one of them
// to another (a closed box's owner gets it next): only gone for this long is it another program's.
constexpr Uint32 kKeyboardGoneMs = 150;
// The whole of a picture.
constexpr RECT kWhole{0, 0, 1 << 15, 1 << 15};

SDL_HitTestResult DesktopDrag(int hit) {
    switch (hit) {
    case HTCAPTION: return SDL_HITTEST_DRAGGABLE;
    case HTLEFT: return SDL_HITTEST_RESIZE_LEFT;
    case HTRIGHT: return SDL_HITTEST_RESIZE_RIGHT;
    case HTTOP: return SDL_HITTEST_RESIZE_TOP;
    case HTTOPLEFT: return SDL_HITTEST_RESIZE_TOPLEFT;
    case HTTOPRIGHT: return SDL_HITTEST_RESIZE_TOPRIGHT;
    case HTBOTTOM: return SDL_HITTEST_RESIZE_BOTTOM;
    case HTBOTTOMLEFT: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
    case HTBOTTOMRIGHT: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
    default: return SDL_HITTEST_NORMAL;
    }
}

bool Same(const SDL_Point& a, const SDL_Point& b) {
    return a.x == b.x && a.y == b.y;
}

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Places or sizes asked of the desktop that it has not answered yet: its answers to them are no
// doing of the user's, and a later answer to an older request must not undo a newer one.
class Requests {
public:
    void Add(SDL_Point p) {
        if (asked_.size() == kKept) asked_.erase(asked_.begin());
        asked_.push_back(p);
    }
    bool Awaits(SDL_Point p) const { return !asked_.empty() && Same(asked_.back(), p); }
    // Whether `p` answers one of them; that one and those before it are then answered.
    bool Answered(SDL_Point p) {
        const auto found =
            std::find_if(asked_.begin(), asked_.end(), [p](SDL_Point a) { return Same(a, p); });
        if (found == asked_.end()) {
            asked_.clear(); // the desktop went its own way
            return false;
        }
        asked_.erase(asked_.begin(), found + 1);
        return true;
    }

private:
    static constexpr std::size_t kKept = 8;
    std::vector<SDL_Point> asked_;
};

// One window of the platform as a window of the desktop.
struct Shown {
    SDL_Window* window = nullptr;
    host::WindowView view;               // what it shows
    State desktop_state = State::Normal; // as the desktop has it, or will have once it did what we asked
    Requests places, sizes;
    bool moved = false; // the user moved or sized it with the desktop's means, not reported yet
};

class NativeWindows final : public Screen {
public:
    NativeWindows(int scale, SDL_Rect work) : scale_(scale), work_(work), work_checked_(SDL_GetTicks()) {}
    ~NativeWindows() override {
        for (auto& [hwnd, shown] : shown_)
            SDL_DestroyWindow(shown.window);
    }

    POINT ToScreen(Uint32 window_id, int x, int y) const override {
        SDL_Point at{work_.x, work_.y};
        if (const Shown* s = ById(window_id)) SDL_GetWindowPosition(s->window, &at.x, &at.y);
        return ToPlatform(SDL_Point{at.x + x, at.y + y});
    }
    HWND WindowOf(Uint32 window_id) const override {
        const Shown* s = ById(window_id);
        return s ? s->view.hwnd : 0;
    }
    int FlushEveryMs() const override {
        return static_cast<int>(keyboard_gone_ ? kKeyboardGoneMs : kWorkAreaCheckMs);
    }
    bool native() const override { return true; }
    void Present(const RECT&) override {}
    int Scale() const override { return scale_; }
    SDL_Window* AnyWindow() const override {
        if (SDL_Window* focused = SDL_GetKeyboardFocus()) return focused;
        return shown_.empty() ? nullptr : shown_.begin()->second.window;
    }

    void OnWindowEvent(const SDL_WindowEvent& e) override;
    bool Flush() override;
    void Show(const host::DesktopView& view) override;
    void PresentWindow(HWND hwnd, const RECT& dirty) override {
        const auto found = shown_.find(hwnd);
        if (found != shown_.end() && found->second.desktop_state != State::Minimized)
            Blit(found->second, dirty);
    }

private:
    static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* at, void* self);

    SDL_Point ToHost(int x, int y) const { return SDL_Point{work_.x + x * scale_, work_.y + y * scale_}; }
    SDL_Point HostSize(const RECT& r) const {
        return SDL_Point{std::max(1, (r.right - r.left) * scale_), std::max(1, (r.bottom - r.top) * scale_)};
    }
    POINT ToPlatform(SDL_Point p) const {
        return POINT{FloorDiv(p.x - work_.x, scale_), FloorDiv(p.y - work_.y, scale_)};
    }
    const Shown* ById(Uint32 id) const {
        const auto found = ids_.find(id);
        if (found == ids_.end()) return nullptr;
        const auto shown = shown_.find(found->second);
        return shown == shown_.end() ? nullptr : &shown->second;
    }
    Shown* ById(Uint32 id) { return const_cast<Shown*>(std::as_const(*this).ById(id)); }

    void Create(const host::WindowView& view, bool gets_keyboard);
    void Update(Shown& s, const host::WindowView& view);
    void Destroy(Shown& s);
    void ApplyState(Shown& s, State state);
    void ApplyPlace(Shown& s, const RECT& place);
    void ApplyLimits(Shown& s, const host::WindowView& view);
    void ApplyIcon(Shown& s, HICON icon);
    void OnStateChanged(Shown& s);
    bool CheckWorkArea(); // true when the work area changed
    void Blit(Shown& s, const RECT& dirty);

    int scale_;
    SDL_Rect work_; // the desktop's work area, host pixels: the platform's screen
    Uint32 work_checked_;
    std::map<HWND, Shown> shown_;
    std::map<Uint32, HWND> ids_;
    unsigned keyboard_request_ = 0;
    HWND keyboard_ = 0;        // where the desktop last had the keyboard, as reported
    Uint32 keyboard_gone_ = 0; // when it left the program's windows, while that is not reported yet
    bool captured_ = false;
};

// ---- showing the view -----------------------------------------------------------------------------

void NativeWindows::Show(const host::DesktopView& view) {
    for (auto it = shown_.begin(); it != shown_.end();) {
        const bool kept = std::any_of(view.windows.begin(), view.windows.end(),
                                      [&](const host::WindowView& v) { return v.hwnd == it->first; });
        if (kept) {
            ++it;
        } else {
            Destroy(it->second);
            it = shown_.erase(it);
        }
    }
    // Bottom first, so that an owner is there before the windows it owns are made transient for it.
    for (auto it = view.windows.rbegin(); it != view.windows.rend(); ++it) {
        auto found = shown_.find(it->hwnd);
        if (found != shown_.end() && found->second.view.popup != it->popup) {
            Destroy(found->second);
            shown_.erase(found);
            found = shown_.end();
        }
        if (found == shown_.end())
            Create(*it, it->hwnd == view.keyboard);
        else
            Update(found->second, *it);
    }
    if (view.keyboard_request != keyboard_request_) {
        keyboard_request_ = view.keyboard_request;
        const auto found = shown_.find(view.keyboard);
        if (found != shown_.end() && found->second.desktop_state != State::Minimized)
            SDL_RaiseWindow(found->second.window);
    }
    if (view.capture != captured_ && SDL_CaptureMouse(view.capture ? SDL_TRUE : SDL_FALSE) == 0)
        captured_ = view.capture;
}

void NativeWindows::Create(const host::WindowView& view, bool gets_keyboard) {
    const SDL_Point at = ToHost(view.place.left, view.place.top);
    const SDL_Point size = HostSize(view.place);
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    // A pop-up is an override-redirect window: the desktop neither places nor decorates it.
    if (view.popup) flags |= SDL_WINDOW_POPUP_MENU;
    if (view.min_size.cx != view.max_size.cx || view.min_size.cy != view.max_size.cy)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(view.title.c_str(), at.x, at.y, size.x, size.y, flags);
    if (!window) return;
    Shown& s = shown_[view.hwnd];
    s = Shown{};
    s.window = window;
    s.view = view;
    ids_[SDL_GetWindowID(window)] = view.hwnd;
    if (!view.popup) {
        SDL_SetWindowHitTest(window, HitTest, this);
        // An owned window stays above its owner: the desktop keeps a transient above its window.
        if (const auto owner = shown_.find(view.owner); view.owner && owner != shown_.end())
            SDL_SetWindowModalFor(window, owner->second.window);
        ApplyLimits(s, view);
        ApplyIcon(s, view.icon);
        if (!gets_keyboard) AppearWithoutKeyboard(window);
    }
    // A window that starts minimized is shown before it goes to the taskbar: SDL waits for a window it
    // shows to be mapped, which the desktop would not do with one asked to start iconic.
    SDL_ShowWindow(window);
    ApplyState(s, view.state);
}

void NativeWindows::Update(Shown& s, const host::WindowView& view) {
    const host::WindowView was = s.view;
    s.view = view;
    if (view.title != was.title) SDL_SetWindowTitle(s.window, view.title.c_str());
    if (view.icon != was.icon) ApplyIcon(s, view.icon);
    if (view.min_size.cx != was.min_size.cx || view.min_size.cy != was.min_size.cy ||
        view.max_size.cx != was.max_size.cx || view.max_size.cy != was.max_size.cy)
        ApplyLimits(s, view);
    ApplyState(s, view.state);
    if (view.state == State::Normal) ApplyPlace(s, view.place);
    if (view.picture.x != was.picture.x || view.picture.y != was.picture.y) Blit(s, kWhole);
}

void NativeWindows::Destroy(Shown& s) {
    ids_.erase(SDL_GetWindowID(s.window));
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
}

void NativeWindows::ApplyState(Shown& s, State state) {
    if (s.view.popup || state == s.desktop_state) return;
    s.desktop_state = state;
    switch (state) {
    case State::Minimized: SDL_MinimizeWindow(s.window); break;
    case State::Maximized: SDL_MaximizeWindow(s.window); break;
    case State::Normal: SDL_RestoreWindow(s.window); break;
    }
}

void NativeWindows::ApplyPlace(Shown& s, const RECT& place) {
    const SDL_Point at = ToHost(place.left, place.top);
    const SDL_Point size = HostSize(place);
    SDL_Point now_at, now_size;
    SDL_GetWindowPosition(s.window, &now_at.x, &now_at.y);
    SDL_GetWindowSize(s.window, &now_size.x, &now_size.y);
    if (!Same(at, now_at) && !s.places.Awaits(at)) {
        s.places.Add(at);
        SDL_SetWindowPosition(s.window, at.x, at.y);
    }
    if (!Same(size, now_size) && !s.sizes.Awaits(size)) {
        s.sizes.Add(size);
        SDL_SetWindowSize(s.window, size.x, size.y);
    }
}

void NativeWindows::ApplyLimits(Shown& s, const host::WindowView& view) {
    const bool sizable = view.min_size.cx != view.max_size.cx || view.min_size.cy != view.max_size.cy;
    SDL_SetWindowResizable(s.window, sizable ? SDL_TRUE : SDL_FALSE);
    if (!sizable) return;
    SDL_SetWindowMinimumSize(s.window, std::max(1, view.min_size.cx * scale_),
                             std::max(1, view.min_size.cy * scale_));
    SDL_SetWindowMaximumSize(s.window, std::max(1, view.max_size.cx * scale_),
                             std::max(1, view.max_size.cy * scale_));
}

void NativeWindows::ApplyIcon(Shown& s, HICON icon) {
    host::CursorPicture picture;
    if (!icon || !host::GetCursorPicture(icon, picture)) return;
    if (SDL_Surface* surface = PictureSurface(picture, 1)) {
        SDL_SetWindowIcon(s.window, surface);
        SDL_FreeSurface(surface);
    }
}

// Copies the changed part of the window's picture (picture coordinates) into its desktop window.
void NativeWindows::Blit(Shown& s, const RECT& dirty) {
    const host::Pixels picture = host::WindowPixels(s.view.hwnd);
    SDL_Surface* target = SDL_GetWindowSurface(s.window);
    if (!picture.data || !target) return;
    const POINT from = s.view.picture;
    RECT r{std::max({dirty.left, from.x, 0}), std::max({dirty.top, from.y, 0}),
           std::min({dirty.right, from.x + target->w / scale_, picture.width}),
           std::min({dirty.bottom, from.y + target->h / scale_, picture.height})};
    if (r.right <= r.left || r.bottom <= r.top) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.data), picture.width, picture.height, 32,
        picture.stride * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_Rect part{r.left, r.top, r.right - r.left, r.bottom - r.top};
    SDL_Rect to{(r.left - from.x) * scale_, (r.top - from.y) * scale_, part.w * scale_, part.h * scale_};
    const SDL_Rect shown = to;
    if (scale_ == 1)
        SDL_BlitSurface(source, &part, target, &to);
    else
        SDL_BlitScaled(source, &part, target, &to);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(s.window, &shown, 1);
}

// ---- what the desktop did -------------------------------------------------------------------------

SDL_HitTestResult NativeWindows::HitTest(SDL_Window* window, const SDL_Point* at, void* data) {
    const auto* self = static_cast<const NativeWindows*>(data);
    const Shown* s = self->ById(SDL_GetWindowID(window));
    if (!s || s->view.state != State::Normal) return SDL_HITTEST_NORMAL;
    // Where the platform has the window, so that the answer is about its frame as it drew it.
    const POINT screen{s->view.place.left + at->x / self->scale_, s->view.place.top + at->y / self->scale_};
    return DesktopDrag(user::DesktopHitTest(s->view.hwnd, screen));
}

void NativeWindows::OnWindowEvent(const SDL_WindowEvent& e) {
    Shown* s = ById(e.windowID);
    if (!s) return;
    switch (e.event) {
    case SDL_WINDOWEVENT_MOVED:
        if (!s->places.Answered(SDL_Point{e.data1, e.data2})) s->moved = true;
        break;
    case SDL_WINDOWEVENT_RESIZED:
        if (!s->sizes.Answered(SDL_Point{e.data1, e.data2})) s->moved = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED: Blit(*s, kWhole); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: OnStateChanged(*s); break;
    // The desktop's close button or its key for it: the window's system-menu Close.
    case SDL_WINDOWEVENT_CLOSE: user::DesktopCommand(s->view.hwnd, SC_CLOSE); break;
    }
}

void NativeWindows::OnStateChanged(Shown& s) {
    const Uint32 flags = SDL_GetWindowFlags(s.window);
    const State now = (flags & SDL_WINDOW_MINIMIZED)   ? State::Minimized
                      : (flags & SDL_WINDOW_MAXIMIZED) ? State::Maximized
                                                       : State::Normal;
    if (now == s.desktop_state) return; // what the platform asked for
    const State was = s.desktop_state;
    s.desktop_state = now;
    // Out of the taskbar a window comes back as the platform had it, maximized or not.
    const UINT command = now == State::Minimized                              ? SC_MINIMIZE
                         : now == State::Maximized && was != State::Minimized ? SC_MAXIMIZE
                                                                              : SC_RESTORE;
    user::DesktopCommand(s.view.hwnd, command);
}

bool NativeWindows::Flush() {
    bool reported = SDL_GetTicks() - work_checked_ >= kWorkAreaCheckMs && CheckWorkArea();
    for (auto& [hwnd, s] : shown_) {
        if (!s.moved) continue;
        s.moved = false;
        if (s.view.popup || s.desktop_state != State::Normal) continue;
        SDL_Point at, size;
        SDL_GetWindowPosition(s.window, &at.x, &at.y);
        SDL_GetWindowSize(s.window, &size.x, &size.y);
        const POINT p = ToPlatform(at);
        user::DesktopMovedWindow(hwnd, RECT{p.x, p.y, p.x + size.x / scale_, p.y + size.y / scale_});
        reported = true;
    }
    const Shown* focused = ById(SDL_GetKeyboardFocus() ? SDL_GetWindowID(SDL_GetKeyboardFocus()) : 0);
    const HWND keyboard = focused ? focused->view.hwnd : 0;
    if (keyboard) keyboard_gone_ = 0;
    if (keyboard == keyboard_) return reported;
    if (!keyboard) {
        const Uint32 now = std::max<Uint32>(SDL_GetTicks(), 1);
        if (!keyboard_gone_) keyboard_gone_ = now;
        if (now - keyboard_gone_ < kKeyboardGoneMs) return reported;
        keyboard_gone_ = 0;
    }
    keyboard_ = keyboard;
    user::DesktopActivated(keyboard);
    return true;
}

bool NativeWindows::CheckWorkArea() {
    work_checked_ = SDL_GetTicks();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return false;
    if (usable.x == work_.x && usable.y == work_.y && usable.w == work_.w && usable.h == work_.h)
        return false;
    const bool origin_moved = usable.x != work_.x || usable.y != work_.y;
    work_ = usable;
    user::DesktopScreenChanged(usable.w / scale_, usable.h / scale_);
    // The windows stay where they are on the desktop, so their places on the screen moved.
    if (origin_moved)
        for (auto& [hwnd, s] : shown_)
            s.moved = true;
    return true;
}

} // namespace

std::unique_ptr<Screen> OpenNativeWindows(const host::Options& options, std::string& error) {
    // Only on X11 may a program place its windows itself and keep pop-ups where it puts them.
    if (!OnX11()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        error = std::string("the desktop (") + (driver ? driver : "unknown") +
                ") does not let a program place its own windows";
        return nullptr;
    }
    SDL_Rect work;
    if (SDL_GetDisplayUsableBounds(0, &work) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const int scale = options.scale > 0 ? options.scale : ScaleForDpi();
    user::SetScreenSize(work.w / scale, work.h / scale);
    return std::make_unique<NativeWindows>(scale, work);
}

} // namespace orv::sdl
