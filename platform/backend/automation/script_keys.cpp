/*
 * Translates key names and single characters into virtual-key codes with modifier flags, along two
 * separate paths. ParseKey peels modifiers off the front of a name and gives the remainder to
 * KeyCode, while KeyForCharacter tests character ranges and the US punctuation tables. Both return
 * nullopt for what they do not know and leave the error message to the caller.
 */
#include "backend/automation/script_keys.h"

#include <windows.h>

#include <array>
#include <cctype>
#include <string>

namespace orv::script {

namespace {

struct NamedKey {
    std::string_view name;
    int vk;
};

// Alt, Shift and Ctrl are listed as ordinary keys too, which lets them stand as the last or only
// part of a name.
constexpr std::array kNamedKeys = {
    NamedKey{"Enter", VK_RETURN},  NamedKey{"Esc", VK_ESCAPE},     NamedKey{"Tab", VK_TAB},
    NamedKey{"Space", VK_SPACE},   NamedKey{"Backspace", VK_BACK}, NamedKey{"Delete", VK_DELETE},
    NamedKey{"Insert", VK_INSERT}, NamedKey{"Home", VK_HOME},      NamedKey{"End", VK_END},
    NamedKey{"PageUp", VK_PRIOR},  NamedKey{"PageDown", VK_NEXT},  NamedKey{"Up", VK_UP},
    NamedKey{"Down", VK_DOWN},     NamedKey{"Alt", VK_MENU},       NamedKey{"Shift", VK_SHIFT},
    NamedKey{"Ctrl", VK_CONTROL},  NamedKey{"Left", VK_LEFT},      NamedKey{"Right", VK_RIGHT},
};

// The US layout's punctuation: unshifted and shifted character of each key.
struct PunctuationKey {
    char plain;
    char shifted;
    int vk;
};

constexpr std::array kPunctuation = {
    PunctuationKey{';', ':', VK_OEM_1},      PunctuationKey{'=', '+', VK_OEM_PLUS},
    PunctuationKey{',', '<', VK_OEM_COMMA},  PunctuationKey{'-', '_', VK_OEM_MINUS},
    PunctuationKey{'.', '>', VK_OEM_PERIOD}, PunctuationKey{'/', '?', VK_OEM_2},
    PunctuationKey{'`', '~', VK_OEM_3},      PunctuationKey{'[', '{', VK_OEM_4},
    PunctuationKey{'\\', '|', VK_OEM_5},     PunctuationKey{']', '}', VK_OEM_6},
    PunctuationKey{'\'', '"', VK_OEM_7},
};

// Shift with the digit keys 0..9.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because tolower is undefined for a negative char, which is what a
        // byte above 127 is where char is signed.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The name must not be empty, since name[0] is read below; ParseKey checks this first.
std::optional<int> KeyCode(std::string_view name) {
    if (name.size() == 1) {
        auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
        // The virtual-key codes of letters and digits equal their ASCII codes in upper case, so
        // 'a' becomes 'A', 0x41, and is returned as it is.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
        return std::nullopt;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (SameName(name, key.name)) return key.vk;
    }
    // One-character names have already returned, so at least one character follows the F. F12
    // gives n = 12 and VK_F1 + 11, while F0, F05 and F13 end in nullopt.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12 && name[1] != '0') return VK_F1 + n - 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyStroke> ParseKey(std::string_view name) {
    KeyStroke stroke{0};
    // Each pass removes one modifier and its '+': Ctrl+Alt+Delete sets ctrl, then alt, and leaves
    // Delete for KeyCode.
    while (true) {
        auto plus = name.find('+');
        if (plus == std::string_view::npos) break;
        std::string_view modifier = name.substr(0, plus);
        bool* flag = SameName(modifier, "Shift")  ? &stroke.shift
                     : SameName(modifier, "Ctrl") ? &stroke.ctrl
                     : SameName(modifier, "Alt")  ? &stroke.alt
                                                  : nullptr;
        // An unknown modifier fails, and so does a repeated one, as in Shift+Shift+A. A lone "+"
        // fails too, because the part before it is empty.
        if (!flag || *flag) return std::nullopt;
        *flag = true;
        name.remove_prefix(plus + 1);
    }
    // Reached with nothing left by an empty name or one that ends in a plus sign, such as "Ctrl+".
    if (name.empty()) return std::nullopt;
    auto vk = KeyCode(name);
    if (!vk) return std::nullopt;
    stroke.vk = *vk;
    return stroke;
}

std::optional<KeyStroke> KeyForCharacter(char c) {
    if (c >= 'a' && c <= 'z') return KeyStroke{c - 'a' + 'A'};
    if (c >= 'A' && c <= 'Z') return KeyStroke{c, true};
    if (c >= '0' && c <= '9') return KeyStroke{c};
    if (c == ' ') return KeyStroke{VK_SPACE};
    if (c == '\t') return KeyStroke{VK_TAB};
    // The position in the string is the digit itself: '%' stands at index 5, so it is typed with
    // Shift and the 5 key.
    if (auto digit = kShiftedDigits.find(c); digit != std::string_view::npos) {
        return KeyStroke{static_cast<int>('0' + digit), true};
    }
    // A character found in neither column, such as a newline, falls through to nullopt.
    for (const PunctuationKey& key : kPunctuation) {
        if (c == key.plain) return KeyStroke{key.vk};
        if (c == key.shifted) return KeyStroke{key.vk, true};
    }
    return std::nullopt;
}

} // namespace orv::script
