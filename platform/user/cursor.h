// The standard cursors the window manager itself shows (the arrow, the sizing arrows, the hourglass).
#pragma once

#include "wintypes.h"

namespace orv::user {

// Standard cursor ids, as MAKEINTRESOURCE gives them (IDC_ARROW ...).
inline constexpr WORD kIdcArrow = 32512;
inline constexpr WORD kIdcIbeam = 32513;
inline constexpr WORD kIdcWait = 32514;
inline constexpr WORD kIdcCross = 32515;
inline constexpr WORD kIdcUpArrow = 32516;
inline constexpr WORD kIdcSize = 32640;
inline constexpr WORD kIdcIcon = 32641;
inline constexpr WORD kIdcSizeNwse = 32642;
inline constexpr WORD kIdcSizeNesw = 32643;
inline constexpr WORD kIdcSizeWe = 32644;
inline constexpr WORD kIdcSizeNs = 32645;

// The cursor of a standard id: LoadCursor(0, IDC_x), from the platform's own module.
HCURSOR StandardCursor(WORD id);

} // namespace orv::user
