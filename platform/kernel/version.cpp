/*
 * Reports Windows 3.10, major number in the low byte: 0x0A03.
 */
#include "winkernel.h"

DWORD GetVersion() {
    return MAKEWORD(3, 10);
}
