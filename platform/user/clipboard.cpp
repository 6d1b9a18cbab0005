// The clipboard: CF_TEXT as a global memory block, as Windows keeps it, shared with the host's text
// clipboard through the host (UTF-8 and LF line ends there, Windows-1252 and CR LF here). Other formats are
// kept but stay in the process.
#include "kernel/code_page.h"
#include "user/host/host.h"
#include "user/window.h"
#include "winkernel.h"

#include <cstring>
#include <map>
#include <string>

namespace orv::user {

namespace {

struct Clipboard {
    bool open = false;
    HWND opener = 0;
    HWND owner = 0;
    std::map<UINT, HANDLE> data;
    std::string pushed; // the UTF-8 text we last gave the host, to tell a copy made elsewhere
};

Clipboard& Board() {
    static Clipboard board;
    return board;
}

// The desktop's programs end lines with LF alone and speak UTF-8; Windows text ends them with CR LF.
std::string ToHostText(const std::string& cp1252) {
    std::string lines;
    lines.reserve(cp1252.size());
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (cp1252[i] == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') continue;
        lines += cp1252[i];
    }
    return orv::text::Cp1252ToUtf8(lines);
}

// A character the code page lacks becomes '?', as Windows' own conversion of the clipboard makes it:
// the paste still shows that something stood there.
std::string FromHostText(const std::string& utf8) {
    std::string lines;
    lines.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\n' && (lines.empty() || lines.back() != '\r')) lines += '\r';
        lines += c;
    }
    return orv::text::Utf8ToCp1252(lines);
}

std::string BlockText(HANDLE block) {
    const char* p = static_cast<const char*>(GlobalLock(block));
    if (!p) return {};
    const std::string text(p, strnlen(p, GlobalSize(block)));
    GlobalUnlock(block);
    return text;
}

HANDLE TextBlock(const std::string& text) {
    const HANDLE h = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, static_cast<DWORD>(text.size() + 1));
    if (char* p = static_cast<char*>(GlobalLock(h))) {
        std::memcpy(p, text.c_str(), text.size() + 1);
        GlobalUnlock(h);
    }
    return h;
}

void Drop(UINT format) {
    auto& d = Board().data;
    auto it = d.find(format);
    if (it == d.end()) return;
    if (it->second) GlobalFree(it->second);
    d.erase(it);
}

} // namespace

} // namespace orv::user

using namespace orv::user;

BOOL OpenClipboard(HWND hwnd) {
    Clipboard& b = Board();
    if (b.open) return FALSE;
    b.open = true;
    b.opener = hwnd;
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& b = Board();
    if (!b.open) return FALSE;
    b.open = false;
    b.opener = 0;
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& b = Board();
    if (!b.open) return FALSE;
    if (b.owner && b.owner != b.opener && IsWindow(b.owner)) SendMessage(b.owner, WM_DESTROYCLIPBOARD, 0, 0);
    while (!b.data.empty())
        Drop(b.data.begin()->first);
    b.owner = b.opener;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& b = Board();
    if (!b.open) return 0;
    if (b.data.count(format) && b.data[format] != data) Drop(format);
    b.data[format] = data;
    if (format == CF_TEXT && data) {
        b.pushed = ToHostText(BlockText(data));
        orv::host::Current().set_clipboard_text(b.pushed);
    }
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& b = Board();
    if (!b.open) return 0;
    if (format == CF_TEXT || format == CF_OEMTEXT) {
        // Text copied in another program of the host replaces ours.
        const std::string host = orv::host::Current().clipboard_text();
        if (!host.empty() && host != b.pushed) {
            Drop(CF_TEXT);
            b.data[CF_TEXT] = TextBlock(FromHostText(host));
            b.pushed = host;
            b.owner = 0;
        }
        format = CF_TEXT;
    }
    auto it = b.data.find(format);
    return it == b.data.end() ? 0 : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    Clipboard& b = Board();
    if (format == CF_TEXT || format == CF_OEMTEXT) {
        const std::string host = orv::host::Current().clipboard_text();
        if (!host.empty() && host != b.pushed) return TRUE;
        format = CF_TEXT;
    }
    return b.data.count(format) ? TRUE : FALSE;
}

HWND GetClipboardOwner() {
    return IsWindow(Board().owner) ? Board().owner : 0;
}
