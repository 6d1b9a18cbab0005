// The library's own state, shared by its window classes: one copy each, as the library has one user
// thread.
#pragma once

#include "windows.h"

namespace orvctls {

inline constexpr int kTextBufferSize = 250;

// The library's module instance, kept by the start-up routine; the classes are registered under it and
// the balloon's pictures come from its resources.
extern HINSTANCE g_library_instance;
// Receives window texts for reading, measuring and painting, inside one message at a time.
extern char g_text[kTextBufferSize];

// The library's start-up routine, which the platform runs once before WinMain: registers the three
// classes in order and answers FALSE, having said why on standard error, as soon as one fails.
BOOL LibMain(HINSTANCE instance);

inline HINSTANCE InstanceOf(HWND hwnd) {
    return static_cast<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE));
}

} // namespace orvctls
