// The `dump` of the automation driver: what the screen shows, as one JSON object.
#pragma once

#include <nlohmann/json.hpp>

namespace orv::automation {

// {"clock","screen","active","focus","capture","cursor","windows":[…]}, keys in that order; the
// windows from the top of the z-order down, each with its children, and by kind the state of
// buttons, edits, list boxes, combo boxes and menus. Texts are UTF-8.
nlohmann::ordered_json DumpScreen();

} // namespace orv::automation
