// KERNEL: version, memory blocks, profiles, system figures.
#pragma once

#include "wintypes.h"

// Windows 3.10: the low byte is the major version, the next byte the minor version.
DWORD GetVersion();
