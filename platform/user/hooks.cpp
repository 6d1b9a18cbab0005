// Hooks: SetWindowsHookEx chains. WH_MOUSE is called for every mouse message and WH_KEYBOARD for every
// key message before it is retrieved; a non-zero answer swallows the message. WH_GETMESSAGE sees each
// message GetMessage or PeekMessage is about to return, and may change it. The newest hook of a kind is
// called first and passes on with CallNextHookEx. Other kinds are refused.
#include "user/queue.h"
#include "user/window.h"

#include <algorithm>
#include <vector>

namespace orv::user {

namespace {

struct Hook {
    HHOOK handle;
    int kind;
    HOOKPROC proc;
};

std::vector<Hook>& Hooks() { // newest first
    static std::vector<Hook> hooks;
    return hooks;
}

HHOOK g_next_hook = 1;

} // namespace

LRESULT CallHooks(int kind, int code, WPARAM wparam, LPARAM lparam) {
    for (const Hook& h : Hooks()) {
        if (h.kind != kind) continue;
        const HOOKPROC proc = h.proc; // the hook may unhook itself
        return proc(code, wparam, lparam);
    }
    return 0;
}

bool CallMouseHooks(UINT message, MOUSEHOOKSTRUCT& data, bool remove) {
    return CallHooks(WH_MOUSE, remove ? HC_ACTION : HC_NOREMOVE, message, reinterpret_cast<LPARAM>(&data)) !=
           0;
}

} // namespace orv::user

using namespace orv::user;

HHOOK SetWindowsHookEx(int id_hook, HOOKPROC proc, HINSTANCE, HTASK) {
    if (!proc) return 0;
    if (id_hook != WH_MOUSE && id_hook != WH_KEYBOARD && id_hook != WH_GETMESSAGE) return 0;
    // The 16-bit handles come round again in a long session: skip those still in use.
    auto in_use = [](HHOOK h) {
        return std::any_of(Hooks().begin(), Hooks().end(), [h](const Hook& k) { return k.handle == h; });
    };
    if (Hooks().size() >= 0xFFFF) return 0; // every handle taken
    HHOOK h = 0;
    do {
        h = g_next_hook++;
        if (!g_next_hook) g_next_hook = 1;
    } while (in_use(h));
    Hooks().insert(Hooks().begin(), Hook{h, id_hook, proc});
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    auto& hooks = Hooks();
    const auto before = hooks.size();
    std::erase_if(hooks, [hook](const Hook& h) { return h.handle == hook; });
    return hooks.size() != before;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wparam, LPARAM lparam) {
    auto& hooks = Hooks();
    auto it = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (it == hooks.end()) return 0;
    const int kind = it->kind;
    for (++it; it != hooks.end(); ++it)
        if (it->kind == kind) {
            const HOOKPROC proc = it->proc;
            return proc(code, wparam, lparam);
        }
    return 0;
}
