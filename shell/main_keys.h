// The keys of the main window. The card list box and the picture buttons hand them to the main window
// instead of acting on them, so that each works wherever the focus is.
#pragma once

#include <windows.h>

constexpr bool IsLetterOrDigitKey(WPARAM key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// Page Up, Page Down, End, Home, Up and Down, which move the card list.
constexpr bool IsListMoveKey(WPARAM key) {
    return key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME || key == VK_UP ||
           key == VK_DOWN;
}

// The focus ring (Tab, Left, Right), Add (Insert), Delete, help (F1), the find commands (F5 to F7) and
// the find window (a letter or digit).
constexpr bool IsMainWindowCommandKey(WPARAM key) {
    switch (key) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_F1:
    case VK_F5:
    case VK_F6:
    case VK_F7: return true;
    default: return IsLetterOrDigitKey(key);
    }
}
