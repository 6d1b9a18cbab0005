// The KERNEL string helpers. Null pointers are refused quietly rather than followed.
#include "winkernel.h"

#include <cstring>

LPSTR lstrcpy(LPSTR destination, LPCSTR source) {
    if (!destination || !source) return nullptr;
    return std::strcpy(destination, source);
}

// The length includes the closing zero: 5 copies at most 4 characters, and 1 gives an empty
// string. The source is read no further than that, and the rest of the destination is left
// untouched.
LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int length) {
    if (!destination || !source || length <= 0) return nullptr;
    const std::size_t n = strnlen(source, static_cast<std::size_t>(length - 1));
    std::memcpy(destination, source, n);
    destination[n] = '\0';
    return destination;
}

LPSTR lstrcat(LPSTR destination, LPCSTR source) {
    if (!destination || !source) return nullptr;
    return std::strcat(destination, source);
}

int lstrlen(LPCSTR text) {
    // Null counts as an empty text.
    return text ? static_cast<int>(std::strlen(text)) : 0;
}
