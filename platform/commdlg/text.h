// Names compared as Windows compares them: without regard to letter case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace orv::commdlg {

inline bool SameWithoutCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace orv::commdlg
