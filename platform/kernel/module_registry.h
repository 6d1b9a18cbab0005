// ModuleRegistry: the process's modules behind their instance handles. A module comes into being the
// first time anything names it (its resource table registering, or its start-up routine being set),
// so the order in which static initialisers of different files run does not matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/handle_table.h"
#include "rcdata.h"
#include "wintypes.h"

namespace orv::kernel {

struct ModuleRecord {
    std::string name;                              // upper case, no directory or extension
    const rc::Module* resources = nullptr;         // null until its table registers
    BOOL (*startup)(HINSTANCE) = nullptr;          // a library's start-up routine
    bool started = false;                          // the routine has run (it runs once per process)
    rc::ModuleKind kind = rc::ModuleKind::Library; // from its table; a program without one says so itself
};

class ModuleRegistry {
public:
    static ModuleRegistry& instance();

    // The instance of the module of that name, made when it does not exist yet.
    HINSTANCE find_or_add(std::string_view name);
    // The instance of the module of that name ("orvctls.dll", "ORVCTLS", any case), or 0.
    HINSTANCE find(std::string_view name) const;
    ModuleRecord* get(HINSTANCE instance) const { return modules_.get(instance); }
    // Instances in the order their modules came into being.
    const std::vector<HINSTANCE>& order() const { return order_; }

    // The module name a file or module name stands for: the part after the last '/', before the first
    // '.', in upper case.
    static std::string normalise(std::string_view name);

private:
    ModuleRegistry() = default;

    HandleTable<ModuleRecord, 8> modules_;
    std::vector<HINSTANCE> order_;
};

} // namespace orv::kernel
