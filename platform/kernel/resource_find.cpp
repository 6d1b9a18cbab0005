// Finding a resource by name in a module's table.
#include <cstdlib>
#include <strings.h>

#include "winmodule.h"

namespace {

// A name asked for: a number (MAKEINTRESOURCE(n), or the text "#n" as Windows allows) or a text.
struct Wanted {
    const char* text = nullptr;
    WORD number = 0;
};

Wanted Parse(LPCSTR name) {
    // This test comes first because a numeric name is a small integer in a pointer's place, and
    // reading name[0] would follow it.
    if (IS_INTRESOURCE(name)) return {nullptr, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name))};
    if (name[0] == '#' && name[1] != '\0') {
        char* end = nullptr;
        const unsigned long number = std::strtoul(name + 1, &end, 10);
        // "#12" becomes number 12, while "#12x" (text left over) and "#70000" (above 0xFFFF) stay
        // text names.
        if (*end == '\0' && number <= 0xFFFF) return {nullptr, static_cast<WORD>(number)};
    }
    return {name, 0};
}

// Numbers and texts never match each other: a resource whose text is "12" is not found by number
// 12.
bool Matches(const orv::rc::Name& have, const Wanted& wanted) {
    if (!wanted.text) return !have.text && have.number == wanted.number;
    return have.text && strcasecmp(have.text, wanted.text) == 0;
}

// A null name must be turned away before Parse, which would take it for number 0. With duplicates
// the first entry wins, and the result points into the table itself.
template <typename T> const T* Find(std::span<const T> table, LPCSTR name) {
    if (!name) return nullptr;
    const Wanted wanted = Parse(name);
    for (const T& resource : table)
        if (Matches(resource.name, wanted)) return &resource;
    return nullptr;
}

} // namespace

namespace orv {

const rc::Menu* FindMenuResource(HINSTANCE instance, LPCSTR name) {
    // Null here means an unknown instance or one without a resource table; callers get the same
    // nullptr as for a missing name.
    const rc::Module* module = ModuleResources(instance);
    return module ? Find(module->menus, name) : nullptr;
}

const rc::Dialog* FindDialogResource(HINSTANCE instance, LPCSTR name) {
    const rc::Module* module = ModuleResources(instance);
    return module ? Find(module->dialogs, name) : nullptr;
}

const rc::Bitmap* FindBitmapResource(HINSTANCE instance, LPCSTR name) {
    const rc::Module* module = ModuleResources(instance);
    return module ? Find(module->bitmaps, name) : nullptr;
}

const rc::Icon* FindIconResource(HINSTANCE instance, LPCSTR name) {
    const rc::Module* module = ModuleResources(instance);
    return module ? Find(module->icons, name) : nullptr;
}

const rc::Icon* FindCursorResource(HINSTANCE instance, LPCSTR name) {
    const rc::Module* module = ModuleResources(instance);
    return module ? Find(module->cursors, name) : nullptr;
}

} // namespace orv
