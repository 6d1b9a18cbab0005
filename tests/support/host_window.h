// The test's stand-in for the program: the library started as the entry point starts it, a top-level
// host window that records the WM_COMMANDs its controls send, and the screen's pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "orvctls.h"

namespace test {

struct Command {
    WPARAM id;
    HWND from;         // LOWORD(lParam)
    WORD notification; // HIWORD(lParam)
};

// A visible, active top-level window of the program's instance, 400 x 300 at (20, 20), with a white
// client area; destroyed (with everything it holds) at the end of the test.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND hwnd() const { return hwnd_; }
    // What reached the host as WM_COMMAND since the last call, cleared.
    std::vector<Command> TakeCommands();

private:
    HWND hwnd_ = 0;
};

// Runs everything waiting (posted messages, input, painting) through the loop.
void Pump();

// The screen pixel (0x00RRGGBB) at a point of the window's client area.
std::uint32_t ClientPixel(HWND hwnd, int x, int y);
// COLORREF 0x00BBGGRR as a screen pixel 0x00RRGGBB.
std::uint32_t Px(COLORREF c);

// Real input at a point of the window's client area, as the user's mouse and keyboard make it.
void Click(HWND hwnd, int x, int y, int button = 0);
void DoubleClick(HWND hwnd, int x, int y);
void MouseDown(HWND hwnd, int x, int y);
void MouseUp(HWND hwnd, int x, int y); // moves there first, as a hand does
void Key(UINT virtual_key);

} // namespace test
