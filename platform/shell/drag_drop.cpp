// The drop of files as SHELL hands it to the window: reading the block USER made (user/drop_block.h).
#include "shellapi.h"
#include "user/drop_block.h"
#include "winkernel.h"
#include "winuser.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using orv::user::DropHeader;

// The header and the names of a drop; empty for a handle that is no drop.
struct DropView {
    DropHeader header{};
    std::vector<std::string_view> names;
    bool valid = false;
};

// Reads the locked block; the views stay good until it is unlocked.
DropView View(const char* bytes, DWORD size) {
    DropView view;
    if (!bytes || size < sizeof(DropHeader) + 1) return view;
    std::memcpy(&view.header, bytes, sizeof(DropHeader));
    if (view.header.names < sizeof(DropHeader) || view.header.names >= size) return view;
    const char* at = bytes + view.header.names;
    const char* end = bytes + size;
    while (at < end && *at) {
        const std::size_t length = strnlen(at, static_cast<std::size_t>(end - at));
        if (at + length == end) return view; // a name with no end: not a block of ours
        view.names.emplace_back(at, length);
        at += length + 1;
    }
    view.valid = true;
    return view;
}

// Runs `read` on the drop's view while its block is locked.
template <typename Read> auto WithDrop(HDROP drop, Read read) {
    const auto* bytes = static_cast<const char*>(GlobalLock(drop));
    const auto result = read(View(bytes, bytes ? GlobalSize(drop) : 0));
    if (bytes) GlobalUnlock(drop);
    return result;
}

} // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    const LONG style = GetWindowLong(hwnd, GWL_EXSTYLE);
    SetWindowLong(hwnd, GWL_EXSTYLE, accept ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES);
}

UINT DragQueryFile(HDROP drop, UINT file, LPSTR buffer, UINT size) {
    return WithDrop(drop, [&](const DropView& view) -> UINT {
        if (!view.valid) return 0;
        if (file == 0xFFFF) return static_cast<UINT>(view.names.size()); // (UINT)-1: the count
        if (file >= view.names.size()) return 0;
        const std::string_view name = view.names[file];
        if (!buffer) return static_cast<UINT>(name.size());
        if (size == 0) return 0;
        const std::size_t copied = std::min<std::size_t>(name.size(), size - 1);
        std::memcpy(buffer, name.data(), copied);
        buffer[copied] = '\0';
        return static_cast<UINT>(copied);
    });
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    return WithDrop(drop, [&](const DropView& view) -> BOOL {
        if (!view.valid) return FALSE;
        if (point) *point = view.header.point;
        return view.header.in_client;
    });
}

void DragFinish(HDROP drop) {
    // Only a drop is freed: a stray handle given here must not take another block with it.
    if (WithDrop(drop, [](const DropView& view) { return view.valid; })) GlobalFree(drop);
}
