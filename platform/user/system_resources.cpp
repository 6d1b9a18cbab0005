/*
 * Reports the free share of windows and of GDI objects in percent; any other kind gets the smaller
 * of the two.
 */
#include "gdi/objects.h"
#include "user/window.h"
#include "winuser.h"

#include <algorithm>

UINT GetFreeSystemResources(UINT kind) {
    const int user = orv::user::FreeWindowPercent();
    const int gdi = orv::gdi::FreeObjectPercent();
    switch (kind) {
    case GFSR_GDIRESOURCES: return static_cast<UINT>(gdi);
    case GFSR_USERRESOURCES: return static_cast<UINT>(user);
    default: return static_cast<UINT>(std::min(user, gdi));
    }
}
