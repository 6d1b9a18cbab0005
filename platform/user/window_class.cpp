// Window classes: RegisterClass and friends. A class is found by name, letter case ignored: first among
// the classes of the instance asking, then among global classes (CS_GLOBALCLASS, which any module may
// use, as orvctls's classes are used by the program), then among the platform's own.
#include "user/dialogs/dialog_internal.h"
#include "user/extra_bytes.h"
#include "user/proc_value.h"
#include "user/stdctls/stdctls.h"
#include "user/window.h"

#include <cstring>
#include <strings.h>

namespace orv::user {

namespace {

// The system's global classes, there before any program looks a class up.
void RegisterSystemClasses() {
    stdctls::RegisterButtonClass();
    stdctls::RegisterStaticClass();
    stdctls::RegisterEditClass();
    stdctls::RegisterListBoxClass();
    stdctls::RegisterComboBoxClass();
    stdctls::RegisterScrollBarClass();
    dialog::RegisterDialogClass();
}

// The list is a static object, so the returned reference stays good while the nested registrations
// add to it. Iterators into it do not survive an insertion or an erase.
std::vector<std::shared_ptr<WindowClass>>& Classes() {
    static std::vector<std::shared_ptr<WindowClass>> classes;
    static bool system_registered = false;
    if (!system_registered) {
        system_registered = true; // before registering: RegisterClass comes back here
        RegisterSystemClasses();
    }
    return classes;
}

// Each successful registration takes the next number: 0xC000, then 0xC001. Unregistering a class
// does not give its number back.
ATOM g_next_atom = 0xC000;

// A null pointer counts as an atom name too, so callers that treat null differently must test for
// it first.
bool IsAtomName(const char* name) {
    return reinterpret_cast<std::uintptr_t>(name) < 0x10000;
}

bool SameName(const WindowClass& c, const char* name) {
    // Atoms are compared as numbers. The string comparison below must not be reached with one,
    // since it would use the number as an address.
    if (IsAtomName(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    return strcasecmp(c.name.c_str(), name) == 0;
}

// Takes the pointer by reference on purpose: a copy would raise the count itself and make every
// class look in use. Any other shared_ptr to the class held at this moment counts as a window as
// well.
bool HasWindows(const std::shared_ptr<WindowClass>& cls) {
    // The class list holds one reference; every window of the class holds another.
    return cls.use_count() > 1;
}

} // namespace

std::shared_ptr<WindowClass> FindClass(const char* name, HINSTANCE instance) {
    if (!name) return nullptr;
    std::shared_ptr<WindowClass> global, system;
    for (const auto& c : Classes()) {
        if (!SameName(*c, name)) continue;
        // A local class of the asking instance ends the search at once. Other matches are only
        // remembered, so a global class standing earlier in the list cannot hide it.
        if (!(c->style & CS_GLOBALCLASS) && c->instance == instance) return c;
        // The first match of each kind is kept, and later ones do not replace it.
        if (c->style & CS_GLOBALCLASS)
            global = global ? global : c;
        else if (!system)
            system = c;
    }
    if (global) return global;
    // A local class of another instance serves too: every module here shares one task, as the classes
    // registered by a first instance served later instances in Windows.
    return system;
}

// Instance and scope play no part here, because the atom alone identifies the class.
std::shared_ptr<WindowClass> FindClassByAtom(ATOM atom) {
    for (const auto& c : Classes())
        if (c->atom == atom) return c;
    return nullptr;
}

} // namespace orv::user

using namespace orv::user;

ATOM RegisterClass(const WNDCLASS* wc) {
    // A new class needs a real string for its name; an atom is accepted only when looking up a
    // class that already exists.
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || IsAtomName(wc->lpszClassName)) return 0;
    // Negative sizes must be stopped here, since the cast to size_t below would turn them into
    // huge ones. The upper bound of 40960 bytes is itself allowed.
    if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > 40 * 1024 || wc->cbWndExtra > 40 * 1024)
        return 0;
    const bool global = (wc->style & CS_GLOBALCLASS) != 0;
    for (const auto& c : Classes()) {
        if (!SameName(*c, wc->lpszClassName)) continue;
        const bool c_global = (c->style & CS_GLOBALCLASS) != 0;
        // Names clash only within one scope: global against global from any instance, or local
        // against local of the same instance. An instance can therefore register a local class
        // under a global one's name, and FindClass then gives it the local one.
        if (global ? c_global : (!c_global && c->instance == wc->hInstance)) return 0; // already there
    }
    auto cls = std::make_shared<WindowClass>();
    cls->name = wc->lpszClassName;
    cls->atom = g_next_atom++;
    cls->style = wc->style;
    cls->proc = ResolveProc(wc->lpfnWndProc); // a superclass may name the procedure by its value
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    if (wc->lpszMenuName) {
        // Only one of the two menu fields is filled. MAKEINTRESOURCE(5) gives menu_id 5 and leaves
        // menu_name empty, while a string is copied and leaves menu_id at 0.
        if (IsAtomName(wc->lpszMenuName))
            cls->menu_id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(wc->lpszMenuName));
        else
            cls->menu_name = wc->lpszMenuName;
    }
    cls->window_extra = wc->cbWndExtra;
    // The class's own words start out as zero.
    cls->extra.assign(static_cast<std::size_t>(wc->cbClsExtra), 0);
    Classes().push_back(cls);
    return cls->atom;
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance) {
    auto& classes = Classes();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        const auto& c = *it;
        if (!SameName(*c, class_name) || c->system) continue;
        // A local class can be removed only by the instance that registered it, a global one by
        // any instance.
        if (!(c->style & CS_GLOBALCLASS) && c->instance != instance) continue;
        if (HasWindows(c)) return FALSE; // Windows refuses while windows of the class exist
        // The erase invalidates both the iterator and the reference c, so the function must return
        // without touching them again.
        classes.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, LPWNDCLASS wc) {
    auto c = FindClass(class_name, instance);
    if (!c || !wc) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = static_cast<int>(c->extra.size());
    wc->cbWndExtra = c->window_extra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    // The id takes precedence over the name. Both string pointers handed out here point into the
    // class's own storage and are good only while the class exists.
    wc->lpszMenuName = c->menu_id ? reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(c->menu_id))
                                  : (c->menu_name.empty() ? nullptr : c->menu_name.c_str());
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int max_count) {
    Window* w = Find(hwnd);
    if (!w || !buffer || max_count <= 0) return 0;
    // Leaves room for the terminator: "Button" with a max_count of 4 gives "But" and returns 3.
    const int n = std::min<int>(static_cast<int>(w->cls->name.size()), max_count - 1);
    std::memcpy(buffer, w->cls->name.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

WORD GetClassWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    // The class record is shared, so a value changed through one window is seen through every
    // window of the class.
    WindowClass& c = *w->cls;
    switch (index) {
    case GCW_HBRBACKGROUND: return c.background;
    case GCW_HCURSOR: return c.cursor;
    case GCW_HICON: return c.icon;
    case GCW_HMODULE: return c.instance;
    // Fits a WORD, because RegisterClass allows no more than 40960 bytes.
    case GCW_CBWNDEXTRA: return static_cast<WORD>(c.window_extra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(c.extra.size());
    case GCW_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    default: break;
    }
    return ReadExtra<WORD>(c.extra, index).value_or(0);
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    WindowClass& c = *w->cls;
    const WORD old = GetClassWord(hwnd, index);
    switch (index) {
    case GCW_HBRBACKGROUND: c.background = value; return old;
    case GCW_HCURSOR: c.cursor = value; return old;
    case GCW_HICON: c.icon = value; return old;
    case GCW_STYLE: c.style = value; return old;
    // These are fixed at registration: the call changes nothing and returns 0.
    case GCW_HMODULE:
    case GCW_CBWNDEXTRA:
    case GCW_CBCLSEXTRA:
    case GCW_ATOM: return 0;
    default: break;
    }
    return WriteExtra(c.extra, index, value) ? old : 0;
}

LONG_PTR GetClassLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    WindowClass& c = *w->cls;
    if (index == GCL_WNDPROC) return ProcValue(c.proc);
    // The result is either a small id or a pointer to the class's own name string, and 0 when the
    // class has no menu.
    if (index == GCL_MENUNAME)
        return c.menu_id ? static_cast<LONG_PTR>(c.menu_id)
                         : (c.menu_name.empty() ? 0 : reinterpret_cast<LONG_PTR>(c.menu_name.c_str()));
    return ReadExtra<LONG>(c.extra, index).value_or(0);
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    WindowClass& c = *w->cls;
    const LONG_PTR old = GetClassLong(hwnd, index);
    if (index == GCL_WNDPROC) {
        if (!value) return 0;
        // Changes only the class record. Windows that already exist have their own proc field,
        // which stays as it is.
        c.proc = ResolveProc(value);
        return old;
    }
    // Any other index is an offset into the class's own words, which take 32 bits of the value. A
    // write that does not succeed gives 0.
    return WriteExtra(c.extra, index, static_cast<LONG>(value)) ? old : 0;
}
