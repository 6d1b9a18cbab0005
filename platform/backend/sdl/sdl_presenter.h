// Shows the virtual screen in one host window through SDL's software renderer.
//
// The platform draws everything itself; the host window only ever receives finished pixels, scaled by
// a whole factor so that the 1-pixel lines of the Windows 3.1 look stay crisp. When the user resizes
// the host window the screen keeps its size and is shown centred at the largest whole scale that fits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace orv::sdl {

// Pixels 0x00RRGGBB, rows `stride` pixels apart.
struct PixelBuffer {
    const std::uint32_t* data;
    int width;
    int height;
    int stride;
};

class Presenter {
public:
    // Opens the host window (SDL's video started); nullptr with `error` set when it cannot.
    static std::unique_ptr<Presenter> Open(const std::string& title, int width, int height, int scale,
                                           std::string& error);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Copies the part of the buffer that changed (screen coordinates, clipped to the screen) and shows
    // the screen; the buffer's size must be the screen's.
    void Present(const PixelBuffer& pixels, int left, int top, int right, int bottom);
    void Present(const PixelBuffer& pixels) { Present(pixels, 0, 0, pixels.width, pixels.height); }
    // Takes a new screen size (the buffer of the next Present has it).
    void SetScreenSize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    // The factor a display of this density wants (1 at 96 dpi, 2 at 192 …), never so large that the
    // screen would not fit on the display.
    static int ScaleForDisplay(int width, int height);

private:
    Presenter() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace orv::sdl
