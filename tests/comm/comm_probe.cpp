// Opens a COM port as a separate program would, so that a test can run it as another user.
//   comm_probe WINDOWS_DIR PORT   prints what OpenComm gives
//   comm_probe --plain DEVICE     opens the device as a program that takes no lock would: prints 0 or
//                                 the errno of the refusal
#include "kernel/windows_directory.h"
#include "windows.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--plain") == 0) {
        const int fd = open(argv[2], O_RDWR | O_NOCTTY | O_NONBLOCK);
        std::printf("%d\n", fd >= 0 ? 0 : errno);
        return 0;
    }
    if (argc != 3 || !orv::kernel::SetWindowsDirectory(argv[1])) {
        std::fprintf(stderr, "usage: comm_probe WINDOWS_DIR PORT | --plain DEVICE\n");
        return 2;
    }
    const int id = OpenComm(argv[2], 128, 128);
    std::printf("%d\n", id);
    if (id >= 0) CloseComm(id);
    return 0;
}
