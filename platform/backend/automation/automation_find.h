// Finds the windows that a script's selectors name.
#pragma once

#include "backend/automation/script_selector.h"

#include <string>
#include <vector>
#include <windows.h>

namespace orv::automation {

// The window the selector chooses, or 0 when it chooses none.
HWND FindWindowBySelector(const script::Selector& selector);

// The top-level windows, visible or not, from the top of the z-order down.
std::vector<HWND> TopLevelWindows();
// A window's children from the top of their z-order down.
std::vector<HWND> ChildWindows(HWND parent);

// Texts of a window, as UTF-8.
std::string WindowTextUtf8(HWND hwnd);
std::string ClassNameUtf8(HWND hwnd);

} // namespace orv::automation
