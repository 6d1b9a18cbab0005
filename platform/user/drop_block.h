// The memory block a drop of files hands a window as WM_DROPFILES's HDROP: USER makes it where the
// user drops, SHELL's DragQueryFile, DragQueryPoint and DragFinish read and free it.
//
// One movable global block: this header, then the file names (Windows-1252, each ending with a zero
// byte) and one more zero byte after the last.
#pragma once

#include "wintypes.h"

#include <string>
#include <vector>

namespace orv::user {

struct DropHeader {
    DWORD names;    // offset of the first name from the block's start
    POINT point;    // where the files were dropped, in the window's client coordinates
    BOOL in_client; // whether that point lies in the client area
};

// The block for `names` dropped at `screen` on `target`; 0 when there is no memory for it.
HGLOBAL MakeDropBlock(HWND target, POINT screen, const std::vector<std::string>& names);

} // namespace orv::user
