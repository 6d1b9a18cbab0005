// The host keyboard in Windows' terms: which virtual key an SDL key event is.
#pragma once

#include <SDL_keyboard.h>

namespace orv::sdl {

// The virtual-key code of a key, or 0 for a key Windows 3.1 programs never see. Letters and digits
// follow the host layout (the key that types 'Z' on a German keyboard is 'Z'); punctuation keys are
// named by their place, as the US layout names them.
int VirtualKey(const SDL_Keysym& key);

} // namespace orv::sdl
