// The clipboard: CF_TEXT as a global memory block, as Windows keeps it, shared with the host's text
// clipboard through the host (UTF-8 there, Windows-1252 here). Other formats are kept but stay in
// the process.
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

// Windows-1252's 0x80 to 0x9F; 0 where the code page leaves a hole.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char32_t u = c;
        if (c >= 0x80 && c < 0xA0) u = kHigh[c - 0x80] ? kHigh[c - 0x80] : U'?';
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::string FromUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t u;
        std::size_t n;
        if (c < 0x80)
            u = c, n = 1;
        else if ((c & 0xE0) == 0xC0)
            u = c & 0x1F, n = 2;
        else if ((c & 0xF0) == 0xE0)
            u = c & 0x0F, n = 3;
        else
            u = c & 0x07, n = 4;
        if (i + n > text.size()) break;
        for (std::size_t k = 1; k < n; ++k)
            u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        if (u == '\n' && (out.empty() || out.back() != '\r'))
            out += '\r'; // Windows text ends lines with CR LF
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            out += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == u) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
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
        b.pushed = ToUtf8(BlockText(data));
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
            b.data[CF_TEXT] = TextBlock(FromUtf8(host));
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
