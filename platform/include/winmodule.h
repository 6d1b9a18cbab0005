// KERNEL: modules, instances and resources.
//
// Every module (the program, each library loaded with it, the platform itself) has its own instance
// handle and its own resource table, which tools/rc compiled from the module's .rc file and which the
// module registers while the process starts. The finders below look a resource up by name in the
// module of the instance they are given; the loaders that make GDI objects of pictures (LoadBitmap,
// LoadIcon, LoadCursor) are USER's, in winuser.h.
#pragma once

#include <cstdint>

#include "rcdata.h"
#include "wintypes.h"

// A resource number in the place of a resource name: a "pointer" below 0x10000, as the 16-bit API
// passes numbered resources.
inline LPCSTR MAKEINTRESOURCE(WORD number) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(number));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

// The instance of the module with this name ("ORVCTLS", "orvctls.dll", any letter case), or 0.
HMODULE GetModuleHandle(LPCSTR module_name);
// The path of the file the module was loaded from; answers the length copied (at most size - 1), 0
// for an unknown instance.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

namespace orv {

// Called by the code tools/rc generates, at static-initialisation time: gives the module its instance
// (the same one on every call with the same module name) and its resources. A second table under a name
// that already has one is ignored.
HINSTANCE RegisterModule(const rc::Module& module);

// The program's instance, which WinMain gets. A program built without resources still has one.
HINSTANCE ProgramInstance();
// The platform's own module, which holds the standard cursors and icons.
HINSTANCE PlatformInstance();

// The start-up routine of a library module, run by RunLibraryStartups with the library's instance. May
// be called before or after the module's resources register (static-initialisation order is free).
void SetModuleStartup(LPCSTR module_name, BOOL (*startup)(HINSTANCE));
// Runs each library's start-up routine once, in the order the modules registered. The entry point calls
// it before WinMain. When a routine answers FALSE it writes a line naming the library on standard error
// and answers false (the entry point then exits with status 1); the later routines do not run.
bool RunLibraryStartups();

// A module's resource table, or nullptr for an unknown instance.
const rc::Module* ModuleResources(HINSTANCE instance);

// The resource of that name (a text, "#n", or MAKEINTRESOURCE(n)) in the instance's module, or nullptr.
const rc::Menu* FindMenuResource(HINSTANCE instance, LPCSTR name);
const rc::Dialog* FindDialogResource(HINSTANCE instance, LPCSTR name);
const rc::Bitmap* FindBitmapResource(HINSTANCE instance, LPCSTR name);
const rc::Icon* FindIconResource(HINSTANCE instance, LPCSTR name);
const rc::Icon* FindCursorResource(HINSTANCE instance, LPCSTR name);

} // namespace orv
