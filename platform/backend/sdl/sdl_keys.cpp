/*
 * Turns an SDL key event into a Windows virtual-key code, keeping no state. VirtualKey first uses
 * arithmetic on runs of consecutive keycodes, then looks in the two constant tables, and last
 * falls back to letter positions. The first match wins, so what the host layout types on a key
 * takes precedence over where the key sits.
 */
#include "backend/sdl/sdl_keys.h"

#include <windows.h>

#include <array>

namespace orv::sdl {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Searched by keycode. Left and right Shift, Ctrl and Alt share one code each, as do the two Enter
// keys, so the result does not tell them apart.
constexpr std::array kNamed = {
    KeyPair{SDLK_RETURN, VK_RETURN},
    KeyPair{SDLK_KP_ENTER, VK_RETURN},
    KeyPair{SDLK_ESCAPE, VK_ESCAPE},
    KeyPair{SDLK_BACKSPACE, VK_BACK},
    KeyPair{SDLK_TAB, VK_TAB},
    KeyPair{SDLK_SPACE, VK_SPACE},
    KeyPair{SDLK_DELETE, VK_DELETE},
    KeyPair{SDLK_INSERT, VK_INSERT},
    KeyPair{SDLK_HOME, VK_HOME},
    KeyPair{SDLK_END, VK_END},
    KeyPair{SDLK_PAGEUP, VK_PRIOR},
    KeyPair{SDLK_PAGEDOWN, VK_NEXT},
    KeyPair{SDLK_UP, VK_UP},
    KeyPair{SDLK_DOWN, VK_DOWN},
    KeyPair{SDLK_LEFT, VK_LEFT},
    KeyPair{SDLK_RIGHT, VK_RIGHT},
    KeyPair{SDLK_LSHIFT, VK_SHIFT},
    KeyPair{SDLK_RSHIFT, VK_SHIFT},
    KeyPair{SDLK_LCTRL, VK_CONTROL},
    KeyPair{SDLK_RCTRL, VK_CONTROL},
    KeyPair{SDLK_LALT, VK_MENU},
    KeyPair{SDLK_RALT, VK_MENU},
    KeyPair{SDLK_CAPSLOCK, VK_CAPITAL},
    KeyPair{SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    KeyPair{SDLK_SCROLLLOCK, VK_SCROLL},
    KeyPair{SDLK_PAUSE, VK_PAUSE},
    KeyPair{SDLK_PRINTSCREEN, VK_SNAPSHOT},
    KeyPair{SDLK_KP_MULTIPLY, VK_MULTIPLY},
    KeyPair{SDLK_KP_PLUS, VK_ADD},
    KeyPair{SDLK_KP_MINUS, VK_SUBTRACT},
    KeyPair{SDLK_KP_PERIOD, VK_DECIMAL},
    KeyPair{SDLK_KP_DIVIDE, VK_DIVIDE},
};

// Punctuation by its place on the keyboard, whatever the layout prints on it.
struct ScanPair {
    SDL_Scancode scan;
    int vk;
};

constexpr std::array kPunctuation = {
    ScanPair{SDL_SCANCODE_SEMICOLON, VK_OEM_1},   ScanPair{SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    ScanPair{SDL_SCANCODE_COMMA, VK_OEM_COMMA},   ScanPair{SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    ScanPair{SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, ScanPair{SDL_SCANCODE_SLASH, VK_OEM_2},
    ScanPair{SDL_SCANCODE_GRAVE, VK_OEM_3},       ScanPair{SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    ScanPair{SDL_SCANCODE_BACKSLASH, VK_OEM_5},   ScanPair{SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    ScanPair{SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
};

} // namespace

int VirtualKey(const SDL_Keysym& key) {
    SDL_Keycode code = key.sym;
    // SDL's letter keycodes are lowercase ASCII while virtual keys use the uppercase codes: SDLK_c
    // is 2 past SDLK_a and gives 'C'.
    if (code >= SDLK_a && code <= SDLK_z) return 'A' + (code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return '0' + (code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return VK_F1 + (code - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and then 0, whereas Windows puts 0 before 1, so 0 cannot join
    // this range and has its own test.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return VK_NUMPAD1 + (code - SDLK_KP_1);
    if (code == SDLK_KP_0) return VK_NUMPAD0;
    for (const KeyPair& k : kNamed) {
        if (k.sdl == code) return k.vk;
    }
    // Must come after the letter test: on a French layout the key in the semicolon position types
    // M and has already returned 'M', not VK_OEM_1.
    for (const ScanPair& s : kPunctuation) {
        if (s.scan == key.scancode) return s.vk;
    }
    // A letter key of a layout whose letters are not Latin still sits where a Latin letter would.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    return 0;
}

} // namespace orv::sdl
