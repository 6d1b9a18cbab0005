// Small text helpers that the readers share: vCard names and CSV headers compare without regard
// to ASCII letter case.
#pragma once

#include <string>
#include <string_view>

namespace contacts {

inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

inline std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

inline bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

// Without the blanks and tabs at either end.
inline std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Whether a flag's value sets it: anything but empty, 0, n, no, false, off.
inline bool SaysYes(std::string_view value) {
    const std::string v = Lower(Trim(value));
    return !(v.empty() || v == "0" || v == "n" || v == "no" || v == "false" || v == "off");
}

} // namespace contacts
