// The module API: instances, module names and files, library start-up.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/module_registry.h"
#include "winkernel.h"
#include "winmodule.h"

namespace {

using orv::kernel::ModuleRecord;
using orv::kernel::ModuleRegistry;

std::string ExecutablePath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// The first module of a kind, made (without resources) when the process has none: a program built
// without an .rc still needs an instance for its classes and windows.
HINSTANCE InstanceOfKind(orv::rc::ModuleKind kind, std::string_view fallback_name) {
    ModuleRegistry& registry = ModuleRegistry::instance();
    for (HINSTANCE instance : registry.order())
        if (registry.get(instance)->kind == kind) return instance;
    const HINSTANCE instance = registry.find_or_add(fallback_name);
    if (ModuleRecord* record = registry.get(instance)) record->kind = kind;
    return instance;
}

} // namespace

namespace orv {

HINSTANCE RegisterModule(const rc::Module& module) {
    ModuleRegistry& registry = ModuleRegistry::instance();
    const HINSTANCE instance = registry.find_or_add(module.name);
    ModuleRecord* record = registry.get(instance);
    if (record && !record->resources) {
        record->resources = &module;
        record->kind = module.kind;
    }
    return instance;
}

HINSTANCE ProgramInstance() {
    std::string name = ExecutablePath();
    if (name.empty()) name = "PROGRAM";
    return InstanceOfKind(rc::ModuleKind::Program, name);
}

HINSTANCE PlatformInstance() {
    return InstanceOfKind(rc::ModuleKind::Platform, "ORVPLATFORM");
}

void SetModuleStartup(LPCSTR module_name, BOOL (*startup)(HINSTANCE)) {
    if (!module_name) return;
    ModuleRegistry& registry = ModuleRegistry::instance();
    if (ModuleRecord* record = registry.get(registry.find_or_add(module_name))) record->startup = startup;
}

bool RunLibraryStartups() {
    ModuleRegistry& registry = ModuleRegistry::instance();
    const std::vector<HINSTANCE> order = registry.order(); // a routine may add modules of its own
    for (HINSTANCE instance : order) {
        ModuleRecord* record = registry.get(instance);
        if (record->kind != rc::ModuleKind::Library || !record->startup || record->started) continue;
        record->started = true;
        if (!record->startup(instance)) {
            std::fprintf(stderr, "%s: the library could not start, so the program cannot run\n",
                         record->name.c_str());
            return false;
        }
    }
    return true;
}

const rc::Module* ModuleResources(HINSTANCE instance) {
    const ModuleRecord* record = ModuleRegistry::instance().get(instance);
    return record ? record->resources : nullptr;
}

} // namespace orv

HMODULE GetModuleHandle(LPCSTR module_name) {
    if (!module_name) return orv::ProgramInstance();
    return orv::kernel::ModuleRegistry::instance().find(module_name);
}

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size) {
    const ModuleRecord* record = ModuleRegistry::instance().get(instance);
    if (!record || !buffer || size <= 0) return 0;
    std::string path;
    // A library's file is the shared object its resource table (or start-up routine) lives in.
    const void* inside = record->resources;
    if (!inside && record->startup) inside = reinterpret_cast<const void*>(record->startup);
    Dl_info info{};
    if (record->kind != orv::rc::ModuleKind::Program && inside && dladdr(inside, &info) && info.dli_fname)
        path = info.dli_fname;
    if (path.empty() || path.find('/') == std::string::npos) path = ExecutablePath();
    path = orv::ProgramFileName(path); // the program holds file names in its code page
    const int length = std::min(static_cast<int>(path.size()), size - 1);
    std::memcpy(buffer, path.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}
