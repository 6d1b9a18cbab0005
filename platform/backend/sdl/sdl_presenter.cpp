/*
 * Keeps a copy of the virtual screen in a streaming texture and draws it into one host window.
 * Open creates window, renderer and texture in that order, the texture through SetScreenSize.
 * Present writes only the changed rectangle into the texture and then redraws all of it, relying
 * on the texture to hold the rest from earlier calls. After a size change the texture is new, so
 * its content has to be supplied again.
 */
#include "backend/sdl/sdl_presenter.h"

#include "backend/sdl/sdl_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv::sdl {

std::unique_ptr<Presenter> Presenter::Open(const std::string& title, int width, int height, int scale,
                                           std::string& error) {
    // Owned from the start, so each early return runs the destructor, which frees whatever was
    // already made.
    std::unique_ptr<Presenter> p(new Presenter());
    if (scale <= 0) scale = ScaleForDisplay(width, height);
    p->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                         height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (p->window_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    // Also catches a failed window, since the renderer is then still null.
    if (!p->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    p->SetScreenSize(width, height);
    if (!p->texture_) {
        error = SDL_GetError();
        return nullptr;
    }
    return p;
}

Presenter::~Presenter() {
    // Reverse order of creation: the texture belongs to the renderer, and the renderer to the
    // window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Presenter::SetScreenSize(int width, int height) {
    // An unchanged size keeps the texture and its pixels; a missing texture is tried again even at
    // the same size.
    if (texture_ && width == width_ && height == height_) return;
    if (texture_) SDL_DestroyTexture(texture_);
    width_ = width;
    height_ = height;
    // ARGB8888 is 0xAARRGGBB in a 32-bit word, which is the screen's own pixel layout; alpha is ignored
    // as the texture is drawn without blending.
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // Logical size: SDL letterboxes the screen into the host window and maps mouse positions back to
    // screen coordinates for us; integer scaling keeps pixels square and sharp.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
}

void Presenter::Present(const PixelBuffer& pixels, int left, int top, int right, int bottom) {
    // A buffer of another size is dropped whole, not clipped.
    if (!texture_ || pixels.width != width_ || pixels.height != height_) return;
    left = std::clamp(left, 0, width_);
    // Clamping from left turns a reversed rectangle into an empty one: left 50, right 20 becomes
    // 50 to 50, and nothing is copied.
    right = std::clamp(right, left, width_);
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom, top, height_);
    if (right > left && bottom > top) {
        SDL_Rect changed{left, top, right - left, bottom - top};
        // With a stride of 640, top 2 and left 5 start at pixel 1285.
        const std::uint32_t* first = pixels.data + static_cast<std::ptrdiff_t>(top) * pixels.stride + left;
        SDL_UpdateTexture(texture_, &changed, first, pixels.stride * static_cast<int>(sizeof(std::uint32_t)));
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Runs even when nothing was copied, and blackens the bars around the scaled screen.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

int Presenter::ScaleForDisplay(int width, int height) {
    int scale = ScaleForDpi();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // For 800x600 at scale 3 on a usable 1920x1080, 2400x1800 and 1600x1200 are both too big,
        // so it ends at 1, the floor even when that does not fit.
        while (scale > 1 && (width * scale > usable.w || height * scale > usable.h))
            --scale;
    }
    return scale;
}

} // namespace orv::sdl
