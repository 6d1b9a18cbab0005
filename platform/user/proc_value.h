// Window procedures as 32-bit values. In the 16-bit API a procedure is a 32-bit far pointer, so a
// program may keep one in 32-bit window extra bytes (SetWindowLong(hwnd, 0, GetWindowLong(child,
// GWL_WNDPROC))) and later call it with CallWindowProc. A pointer of this machine does not fit, so
// GetWindowLong(GWL_WNDPROC) and GetClassLong(GCL_WNDPROC) give a small stand-in value instead, and
// every function that takes a procedure back accepts the stand-in as well as a real pointer.
#pragma once

#include "wintypes.h"

namespace orv::user {

// The 32-bit value that stands for proc (0 for none); the same procedure always gets the same value.
LONG_PTR ProcValue(WNDPROC proc);

// The procedure behind a value from ProcValue, or the value itself taken as a pointer.
WNDPROC ResolveProc(LONG_PTR value);

template <typename P> WNDPROC ResolveProc(P proc) {
    return ResolveProc(reinterpret_cast<LONG_PTR>(proc));
}

} // namespace orv::user
