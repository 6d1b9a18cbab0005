// The platform's public face: the Windows 3.1 API subset that the program and orvctls call.
// Each layer declares its part in a header of its own; this one gathers those that exist.
#pragma once

#include "wintypes.h"

#if __has_include("winkernel.h")
#include "winkernel.h"
#endif
#if __has_include("winmodule.h")
#include "winmodule.h"
#endif
#if __has_include("wingdi.h")
#include "wingdi.h"
#endif
#if __has_include("winuser.h")
#include "winuser.h"
#endif
#if __has_include("winmenu.h")
#include "winmenu.h"
#endif
#if __has_include("winctrl.h")
#include "winctrl.h"
#endif
#if __has_include("wincomm.h")
#include "wincomm.h"
#endif
#if __has_include("winprint.h")
#include "winprint.h"
#endif
#if __has_include("commdlg.h")
#include "commdlg.h"
#endif
#if __has_include("ctl3d.h")
#include "ctl3d.h"
#endif
#if __has_include("winhelp.h")
#include "winhelp.h"
#endif
