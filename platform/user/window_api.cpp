// Window relations, text, words and properties: the Windows functions over the window table.
#include "user/dialogs/dialog_words.h"
#include "user/extra_bytes.h"
#include "user/proc_value.h"
#include "user/second_copy.h"
#include "user/window.h"
#include "winctrl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <strings.h>

using namespace orv::user;

namespace {

// Counts outstanding MakeProcInstance calls for each resolved procedure. MakeProcInstance and
// FreeProcInstance must both use the resolved pointer as the key, or a free would miss the entry
// its make created.
std::map<FARPROC, int>& ProcInstances() {
    static std::map<FARPROC, int> instances;
    return instances;
}

// A null name matches every window. Otherwise the comparison is exact, letter case included,
// unlike the one for class names.
bool TextMatches(const Window& w, LPCSTR name) {
    return !name || w.text == name;
}

bool ClassMatches(const Window& w, LPCSTR class_name) {
    if (!class_name) return true;
    // A pointer value below 0x10000 is a class atom, not an address. It has to be tested before
    // strcasecmp, which would read memory at that small number.
    if (reinterpret_cast<std::uintptr_t>(class_name) < 0x10000)
        return w.cls->atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(class_name));
    return strcasecmp(w.cls->name.c_str(), class_name) == 0;
}

} // namespace

BOOL IsWindow(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

// Climbs the parent links for as long as the window has WS_CHILD. A window is not its own child,
// and a top-level window without WS_CHILD is not reported as a child of the desktop.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent) return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    // WS_CHILD is tested first, so it decides when both style bits are set. An overlapped window
    // has neither bit and gives 0, even though its parent field holds the desktop.
    if (w->style & WS_CHILD) return w->parent;
    if (w->style & WS_POPUP) return w->owner;
    return 0;
}

HWND SetParent(HWND child, HWND new_parent) {
    Window* w = Find(child);
    if (!w || w->hwnd == Desktop()) return 0;
    if (!new_parent) new_parent = Desktop();
    Window* np = Find(new_parent);
    // Refuses to put a window under itself or under one of its own descendants. Such a loop would
    // leave the climbs through the parent links without an end.
    if (!np || IsDescendant(child, new_parent)) return 0;
    const HWND old = w->parent;
    const bool visible = (w->style & WS_VISIBLE) != 0;
    if (visible) ShowWindow(child, SW_HIDE);
    if (Window* op = Find(old)) std::erase(op->children, child);
    // Hiding the window runs window procedures, and these may destroy either window. Both pointers
    // are therefore looked up again before use.
    w = Find(child);
    np = Find(new_parent);
    if (!w || !np) return 0;
    w->parent = new_parent;
    // The front of the list is the top of the z-order. The rectangles are not converted, so the
    // window keeps the same offsets, now measured in the new parent's client area.
    np->children.insert(np->children.begin(), child);
    if (visible) ShowWindow(child, SW_SHOWNA);
    return old == Desktop() ? 0 : old;
}

HWND GetDesktopWindow() {
    return Desktop();
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    // Owner and first child come from the window itself. The remaining relations need its position
    // in the parent's list of children.
    if (relation == GW_OWNER) return w->owner;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    Window* p = Find(w->parent);
    if (!p) return 0;
    const auto& sib = p->children;
    auto it = std::find(sib.begin(), sib.end(), hwnd);
    if (it == sib.end()) return 0;
    switch (relation) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    // Next means one step lower in the z-order. With siblings {5, 8, 9}, the next of 8 is 9 and
    // the previous is 5; 9 has no next and gives 0.
    case GW_HWNDNEXT: return (it + 1 == sib.end()) ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == sib.begin() ? 0 : *(it - 1);
    default: return 0;
    }
}

HWND GetTopWindow(HWND hwnd) {
    return GetWindow(hwnd ? hwnd : Desktop(), GW_CHILD);
}
HWND GetNextWindow(HWND hwnd, UINT relation) {
    return GetWindow(hwnd, relation);
}

HWND FindWindow(LPCSTR class_name, LPCSTR window_name) {
    for (HWND top : TopLevelWindows()) {
        Window* w = Find(top);
        if (w && ClassMatches(*w, class_name) && TextMatches(*w, window_name)) return top;
    }
    // Asked only when no top-level window in this table matches, so a window found here takes
    // precedence.
    return FindWindowOfFirstCopy(class_name, window_name);
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lparam) {
    if (!proc) return FALSE;
    for (HWND top : TopLevelWindows()) // a copy: the callback may create or destroy windows
        if (IsWindow(top) && !proc(top, lparam)) return FALSE;
    return TRUE;
}

namespace {

// Visits each child before that child's own children. False means the callback asked to stop, and
// it ends the recursion at every level. A parent that has gone stale gives true, so a callback
// that destroys the window it was handed does not end the enumeration.
bool EnumChildren(HWND parent, WNDENUMPROC proc, LPARAM lparam) {
    Window* p = Find(parent);
    if (!p) return true;
    // A copy, because the callback may create, destroy or reorder children while the loop runs.
    const std::vector<HWND> children = p->children;
    for (HWND c : children) {
        if (!IsWindow(c)) continue;
        if (!proc(c, lparam)) return false;
        if (!EnumChildren(c, proc, lparam)) return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lparam) {
    return proc && EnumChildren(parent, proc, lparam) ? TRUE : FALSE;
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* d = Find(dialog);
    if (!d) return 0;
    for (HWND c : d->children) {
        Window* w = Find(c);
        // The id is cut to 16 bits as the stored one is, so -1 finds a child whose id is 0xFFFF.
        // Only direct children are searched, and the topmost wins when ids repeat.
        if (w && w->id == static_cast<WORD>(id)) return c;
    }
    return 0;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = Find(hwnd);
    // Sign-extended, so a stored 0xFFFF comes back as -1.
    return (w && (w->style & WS_CHILD)) ? static_cast<std::int16_t>(w->id) : 0;
}

HINSTANCE GetWindowInstance(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->instance : 0;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    // The text travels as a message, so the window's own procedure decides what to do with it. A
    // null text is sent as an empty string.
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int max_count) {
    if (!buffer || max_count <= 0) return 0;
    // The caller gets a terminated string even if the window's procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(max_count), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWW_HINSTANCE: return w->instance;
    case GWW_HWNDPARENT: return GetParent(hwnd);
    // One index serves two fields: the control id of a child, the menu handle of any other window.
    case GWW_ID: return (w->style & WS_CHILD) ? w->id : w->menu;
    default: break;
    }
    return ReadExtra<WORD>(w->extra, index).value_or(0);
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    // Read before the switch, since every successful path returns the value from before the
    // change.
    const WORD old = GetWindowWord(hwnd, index);
    switch (index) {
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_ID:
        if (w->style & WS_CHILD) w->id = value;
        return old;
    case GWW_HWNDPARENT:
        if (!(w->style & WS_CHILD)) w->owner = value; // as in Windows, this changes the owner
        return old;
    default: break;
    }
    return WriteExtra(w->extra, index, value) ? old : 0;
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: return ProcValue(w->proc);
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->ex_style);
    // These indexes are shared with the word functions, which keep the child and top-level cases
    // in one place.
    case GWW_HINSTANCE:
    case GWW_HWNDPARENT:
    case GWW_ID: return GetWindowWord(hwnd, index);
    default: break;
    }
    return ReadExtra<LONG>(w->extra, index).value_or(0);
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    const LONG_PTR old = GetWindowLong(hwnd, index);
    switch (index) {
    case GWL_WNDPROC:
        // A zero procedure is refused, so the window keeps the one it has.
        if (!value) return 0;
        w->proc = ResolveProc(value);
        return old;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); return old;
    case GWL_EXSTYLE: w->ex_style = static_cast<DWORD>(value); return old;
    case GWW_HINSTANCE:
    case GWW_HWNDPARENT:
    case GWW_ID: return SetWindowWord(hwnd, index, static_cast<WORD>(value));
    default: break;
    }
    // A dialog procedure given as a pointer of this machine goes into its 32-bit word as its stand-in.
    if (index == DWL_DLGPROC && orv::dialog::IsDialog(hwnd)) value = ProcValue(ResolveProc(value));
    // The extra bytes hold 32-bit values, so a wider value is cut here. If the write does not
    // succeed, the result is 0 instead of the old value.
    return WriteExtra(w->extra, index, static_cast<LONG>(value)) ? old : 0;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = Find(hwnd);
    if (!w || !name) return FALSE;
    // Setting a name again replaces its handle without freeing the old one. The table stores only
    // the handle, and names differ by letter case.
    w->props[name] = data;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (!w || !name) return 0;
    auto it = w->props.find(name);
    return it == w->props.end() ? 0 : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (!w || !name) return 0;
    auto it = w->props.find(name);
    if (it == w->props.end()) return 0;
    // Saved before the erase, which invalidates the iterator. The handle goes back to the caller
    // and is not freed here.
    const HANDLE h = it->second;
    w->props.erase(it);
    return h;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The procedure may be a value obtained from GetWindowLong, so it is resolved to a callable
    // pointer first.
    const WNDPROC real = ResolveProc(proc);
    return real ? real(hwnd, message, wparam, lparam) : 0;
}

LRESULT CallWindowProc(FARPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return CallWindowProc(reinterpret_cast<WNDPROC>(proc), hwnd, message, wparam, lparam);
}

// Makes no thunk: the result is the resolved procedure itself, and the instance is ignored. Two
// calls for one procedure return the same pointer and raise its count to 2, so two frees are
// needed to drop it.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) {
    proc = reinterpret_cast<FARPROC>(ResolveProc(proc));
    if (proc) ++ProcInstances()[proc];
    return proc;
}

void FreeProcInstance(FARPROC proc) {
    auto& m = ProcInstances();
    auto it = m.find(reinterpret_cast<FARPROC>(ResolveProc(proc)));
    // A procedure that was never counted, or has already been freed as often as it was made, is
    // ignored.
    if (it == m.end()) return;
    if (--it->second == 0) m.erase(it);
}

namespace orv::user {

// Adds up the counts, not the entries: one procedure made twice and another made once give 3.
int LiveProcInstances() {
    int n = 0;
    for (const auto& [proc, count] : ProcInstances())
        n += count;
    return n;
}

} // namespace orv::user
