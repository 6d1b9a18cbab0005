// The program's cursors as host cursors: each one built once from the platform's picture of it.
#pragma once

#include "user/host/host.h"
#include "wintypes.h"

#include <map>

struct SDL_Cursor;
struct SDL_Surface;

namespace orv::sdl {

// A cursor's or icon's picture as a host picture with alpha, `scale` host pixels a pixel; the caller
// frees it (SDL_FreeSurface). nullptr for an empty picture.
SDL_Surface* PictureSurface(const host::CursorPicture& picture, int scale);

class CursorCache {
public:
    explicit CursorCache(int scale) : scale_(scale) {}
    ~CursorCache();
    CursorCache(const CursorCache&) = delete;
    CursorCache& operator=(const CursorCache&) = delete;

    // Shows the cursor in the host window; 0 hides it.
    void Show(HCURSOR cursor);

private:
    SDL_Cursor* Build(HCURSOR cursor) const;

    int scale_;
    std::map<HCURSOR, SDL_Cursor*> built_;
    HCURSOR shown_ = 0;
};

} // namespace orv::sdl
