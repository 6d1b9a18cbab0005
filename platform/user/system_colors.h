// System colours: the Windows 3.1 defaults, read from and written to WIN.INI [colors] as Windows does.
#pragma once

#include "wintypes.h"

namespace orv::user {

inline constexpr int kSysColorCount = 21;

// The WIN.INI [colors] key of each colour index.
const char* SysColorKey(int index);
COLORREF DefaultSysColor(int index);

// Reads WIN.INI [colors]; on the first start (no [colors] section) writes the defaults there.
void LoadSysColors();
void SetSysColorInternal(int index, COLORREF color);

// DefWindowProc's WM_ERASEBKGND (the class brush, which may name a system colour) and WM_CTLCOLOR.
LRESULT EraseWithClassBrush(HWND hwnd, HDC hdc);
LRESULT DefaultControlColor(HDC hdc, UINT type);

} // namespace orv::user
