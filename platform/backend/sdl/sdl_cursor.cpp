#include "backend/sdl/sdl_cursor.h"

#include "user/host/host.h"

#include <SDL.h>

namespace orv::sdl {

CursorCache::~CursorCache() {
    for (auto& [handle, cursor] : built_) {
        if (cursor) SDL_FreeCursor(cursor);
    }
}

// A Windows cursor or icon is drawn as (screen AND mask) XOR image. A host colour picture has alpha
// instead: mask 0 is the image's colour, mask 1 with image 0 shows the screen through, and mask 1 with
// a coloured image (inverting the screen) has no alpha equivalent, so it is drawn black, the colour it
// mostly shows on the light grounds of Windows 3.1.
SDL_Surface* PictureSurface(const host::CursorPicture& info, int scale) {
    if (info.width <= 0 || info.height <= 0 || scale <= 0) return nullptr;
    int w = info.width * scale;
    int h = info.height * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            std::size_t i =
                static_cast<std::size_t>(y / scale) * info.width + static_cast<std::size_t>(x / scale);
            std::uint32_t colour = info.xor_image[i] & 0x00FFFFFF;
            bool through = info.and_mask[i] != 0;
            row[x] = !through ? 0xFF000000 | colour : colour == 0 ? 0x00000000 : 0xFF000000;
        }
    }
    return surface;
}

SDL_Cursor* CursorCache::Build(HCURSOR handle) const {
    host::CursorPicture info;
    if (!host::GetCursorPicture(handle, info)) return nullptr;
    SDL_Surface* surface = PictureSurface(info, scale_);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, info.hot_spot.x * scale_, info.hot_spot.y * scale_);
    SDL_FreeSurface(surface);
    return cursor;
}

void CursorCache::Show(HCURSOR handle) {
    if (handle == shown_) return;
    shown_ = handle;
    if (!handle) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    auto found = built_.find(handle);
    if (found == built_.end()) found = built_.emplace(handle, Build(handle)).first;
    if (found->second) SDL_SetCursor(found->second);
    SDL_ShowCursor(SDL_ENABLE);
}

} // namespace orv::sdl
