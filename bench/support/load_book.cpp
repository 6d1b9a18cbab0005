// The smallest program that loads a phone book: LoadBookFile of the file named on its command line,
// and nothing else. The whole-process benchmark runs it beside the program itself, both through the
// same harness, so that what the program adds to loading its book shows alone.
#include "store/book_file.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BOOK\n", argv[0]);
        return 2;
    }
    return LoadBookFile(argv[1]) == 1 ? 0 : 1;
}
