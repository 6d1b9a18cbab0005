// `main` of every program built on the platform: the program itself only defines WinMain. This file is
// its own small static library (orvmain), so that the platform's shared library does not carry a main
// that test programs with their own would clash with.
#include "backend/entry.h"
#include "winuser.h"

int main(int argc, char** argv) {
    return orv::PlatformMain(argc, argv, WinMain);
}
