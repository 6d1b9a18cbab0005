// `main` of every program built on the platform: the program itself only defines WinMain. This file is
// its own small static library (orvmain), so that test programs with a main of their own can still
// call PlatformMain (orventry).
#include "backend/entry/entry.h"
#include "winuser.h"

int main(int argc, char** argv) {
    return orv::PlatformMain(argc, argv, WinMain);
}
