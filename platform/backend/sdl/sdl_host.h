// The SDL host: the screen in one window of the user's desktop, with the host's keyboard, mouse, wheel,
// cursor and clipboard fed into the platform as a user at a Windows 3.1 machine would give them.
#pragma once

#include "user/host/host.h"

#include <memory>

namespace orv::sdl {

std::unique_ptr<host::Host> MakeSdlHost();

} // namespace orv::sdl
