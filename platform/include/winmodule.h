// KERNEL: modules, instances and resources.
//
// Every module (the program, each library loaded with it, the platform itself) has its own instance
// handle and its own resource table, which tools/rc compiled from the module's .rc file and which the
// module registers while the process starts. The loaders find a resource by name in the module of
// the instance they are given; instance 0 means the platform's standard cursors and icons.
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

// The standard cursors and icons, loaded with instance 0. (Macros, as a pointer made from a number
// cannot be a constant expression.)
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

// The instance of the module with this name ("ORVCTLS", "orvctls.dll", any letter case), or 0.
HMODULE GetModuleHandle(LPCSTR module_name);
// The path of the file the module was loaded from; answers the length copied (at most size - 1), 0
// for an unknown instance.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// A new bitmap of the module's BITMAP resource (the caller deletes it), or 0.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// The module's ICON / CURSOR resource, or with instance 0 a standard IDI_ / IDC_ one. As in Windows,
// every load of one resource answers the same handle, which belongs to the module and is not destroyed
// by the caller. Its GDI name is the resource's name ("DRAG_CURSOR", "IDC_ARROW").
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);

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
