// The screen in one desktop window (--desktop): the platform's own desktop and its icons inside it.
#include "backend/sdl/sdl_presenter.h"
#include "backend/sdl/sdl_screen.h"
#include "user/host/input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace orv::sdl {

namespace {

class DesktopWindow final : public Screen {
public:
    explicit DesktopWindow(std::unique_ptr<Presenter> presenter) : presenter_(std::move(presenter)) {}

    // SDL already maps host pixels to the renderer's logical size, which is the screen's.
    POINT ToScreen(Uint32, int x, int y) const override {
        return POINT{std::clamp(x, 0, presenter_->Width() - 1), std::clamp(y, 0, presenter_->Height() - 1)};
    }

    POINT WindowPointToScreen(Uint32 window_id, int x, int y) const override {
        float logical_x = 0, logical_y = 0;
        SDL_RenderWindowToLogical(presenter_->Renderer(), x, y, &logical_x, &logical_y);
        return ToScreen(window_id, static_cast<int>(std::floor(logical_x)),
                        static_cast<int>(std::floor(logical_y)));
    }

    void OnWindowEvent(const SDL_WindowEvent& e) override {
        switch (e.event) {
        // A resized, uncovered or restored host window shows the whole screen again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: Present(RECT{0, 0, presenter_->Width(), presenter_->Height()}); break;
        // Closing the window that holds the whole screen is the end of the session: the program may
        // still ask to save its work.
        case SDL_WINDOWEVENT_CLOSE: user::HostCloseRequested(); break;
        }
    }

    void Present(const RECT& dirty) override {
        const host::Pixels screen = host::ScreenPixels();
        if (!screen.data) return;
        presenter_->Present(PixelBuffer{screen.data, screen.width, screen.height, screen.stride}, dirty.left,
                            dirty.top, dirty.right, dirty.bottom);
    }
    void Show(const host::DesktopView&) override {}
    void PresentWindow(HWND, const RECT&) override {}

    int Scale() const override {
        int host_w = 0;
        SDL_GetWindowSize(presenter_->Window(), &host_w, nullptr);
        return std::max(1, host_w / presenter_->Width());
    }

    SDL_Window* AnyWindow() const override { return presenter_->Window(); }

private:
    std::unique_ptr<Presenter> presenter_;
};

} // namespace

std::unique_ptr<Screen> OpenDesktopWindow(const std::string& title, const host::Options& options,
                                          std::string& error) {
    auto presenter = Presenter::Open(title, options.width, options.height, options.scale, error);
    if (!presenter) return nullptr;
    return std::make_unique<DesktopWindow>(std::move(presenter));
}

} // namespace orv::sdl
