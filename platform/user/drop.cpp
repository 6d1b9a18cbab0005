// Files dropped from the desktop's file manager: the window under the point that takes files gets
// them as WM_DROPFILES, as a drop from File Manager reaches a Windows 3.1 program.
#include "kernel/code_page.h"
#include "user/drop_block.h"
#include "user/host/input.h"
#include "winkernel.h"
#include "winuser.h"

#include <cstring>

namespace orv::user {

namespace {

bool IsChild(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0;
}

HWND TopLevelOf(HWND hwnd) {
    while (hwnd && IsChild(hwnd))
        hwnd = GetParent(hwnd);
    return hwnd;
}

// The window under the point or, when it does not take files (a list box of a window that does),
// the nearest of its parents that does; never its owner, which is another window of the screen.
HWND DropTarget(POINT screen, HWND within) {
    HWND hwnd = WindowFromPoint(screen);
    // Under native windows the desktop, not the platform's stacking, says which window lay on top.
    if (within && TopLevelOf(hwnd) != within) hwnd = within;
    while (hwnd && !(GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
        hwnd = IsChild(hwnd) ? GetParent(hwnd) : 0;
    return hwnd;
}

} // namespace

HGLOBAL MakeDropBlock(HWND target, POINT screen, const std::vector<std::string>& names) {
    DWORD size = sizeof(DropHeader) + 1;
    for (const std::string& name : names)
        size += static_cast<DWORD>(name.size() + 1);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, size);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        if (block) GlobalFree(block);
        return 0;
    }
    DropHeader header{sizeof(DropHeader), screen, FALSE};
    RECT client{};
    GetClientRect(target, &client);
    ScreenToClient(target, &header.point);
    header.in_client = PtInRect(&client, header.point);
    std::memcpy(bytes, &header, sizeof header);
    char* at = bytes + sizeof header;
    for (const std::string& name : names) {
        std::memcpy(at, name.c_str(), name.size() + 1);
        at += name.size() + 1;
    }
    GlobalUnlock(block);
    return block;
}

bool InjectDrop(const std::vector<std::string>& files, POINT screen, HWND within) {
    if (files.empty()) return false;
    const HWND target = DropTarget(screen, within);
    if (!target) return false;
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const std::string& file : files)
        names.push_back(text::Utf8ToFileName(file));
    const HGLOBAL block = MakeDropBlock(target, screen, names);
    if (!block) return false;
    if (PostMessage(target, WM_DROPFILES, block, 0)) return true;
    GlobalFree(block);
    return false;
}

} // namespace orv::user
