/*
 * Gives each module name one instance handle. Lookup and creation both compare normalised names,
 * so different spellings of a module reach the same record. Creation searches first and adds only
 * on a miss, and the handles are kept in creation order, which is also the search order.
 */
#include "kernel/module_registry.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace orv::kernel {

ModuleRegistry& ModuleRegistry::instance() {
    // Built on first use: generated resource tables register from static initialisers of other files.
    static ModuleRegistry registry;
    return registry;
}

// The directory goes first, so a dot in a folder name cannot cut the module name:
// "/opt/v1.2/orvctls.so.1" becomes "ORVCTLS".
std::string ModuleRegistry::normalise(std::string_view name) {
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

HINSTANCE ModuleRegistry::find(std::string_view name) const {
    const std::string wanted = normalise(name);
    for (HINSTANCE instance : order_)
        if (const ModuleRecord* record = modules_.get(instance); record && record->name == wanted)
            return instance;
    return 0;
}

HINSTANCE ModuleRegistry::find_or_add(std::string_view name) {
    if (HINSTANCE existing = find(name)) return existing;
    auto record = std::make_unique<ModuleRecord>();
    record->name = normalise(name);
    const HINSTANCE instance = modules_.add(std::move(record));
    // A zero handle is never listed.
    if (instance) order_.push_back(instance);
    return instance;
}

} // namespace orv::kernel
