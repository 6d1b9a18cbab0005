// A program for the entry point's test: prints what WinMain was given and ends with status 7.
#include <windows.h>

#include <cstdio>

int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    std::printf("instance=%d previous=%d show=%d screen=%dx%d line=[%s] title=%06lx\n", instance != 0,
                previous != 0, show, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                command_line, static_cast<unsigned long>(GetSysColor(COLOR_ACTIVECAPTION)));
    return 7;
}
