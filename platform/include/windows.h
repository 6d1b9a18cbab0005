// The platform's public face: the Windows 3.1 API subset that the program and orvctls call.
// Each layer declares its part in a header of its own; this one gathers them.
#pragma once

#include "wintypes.h"

#include "winkernel.h"
#include "winmodule.h"

#include "wingdi.h"
#include "winprint.h"

#include "winctrl.h"
#include "winmenu.h"
#include "winuser.h"

#include "commdlg.h"
#include "ctl3d.h"
#include "wincomm.h"

#include "winhelp.h"
