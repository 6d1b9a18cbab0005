// Fuzzes LoadBookFile with arbitrary files. Whatever the bytes, the load must give 1, 0 or -1,
// leave the store consistent (every card's notes inside the heap, every mark a card, no mark
// twice) and, after 0, empty. An input starting with 0xFF makes the allocation its second byte
// counts fail, to reach the paths where memory runs out part way.
#include "kernel/memory_hooks.h"
#include "store/book_file.h"
#include "store/piece_reader.h"
#include "store_snapshot.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string& BookPath() {
    static std::string path;
    return path;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "load_book: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/orv-fuzz-book-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) Fail("no temporary file");
    close(fd);
    BookPath() = name;
    std::atexit([] { unlink(BookPath().c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    long fail_after = -1;
    if (size >= 2 && data[0] == 0xFF) {
        fail_after = data[1];
        data += 2;
        size -= 2;
    }
    std::FILE* f = std::fopen(BookPath().c_str(), "wb");
    if (!f) Fail("cannot write the book");
    if (size && std::fwrite(data, 1, size, f) != size) Fail("cannot write the book");
    std::fclose(f);

    // The loader's fast reader and ReadFileLine must cut the file into the same pieces.
    for (int buffer_size : {kLineBufferSize, 7}) {
        std::FILE* a = std::fopen(BookPath().c_str(), "rb");
        std::FILE* b = std::fopen(BookPath().c_str(), "rb");
        PieceReader reader(b);
        char slow[kLineBufferSize], fast[kLineBufferSize];
        for (;;) {
            BOOL slow_ended = FALSE, fast_ended = FALSE;
            const bool got_slow = ReadFileLine(a, slow, buffer_size, &slow_ended) != nullptr;
            const bool got_fast = reader.next(fast, buffer_size, &fast_ended) != nullptr;
            if (got_slow != got_fast ||
                (got_slow && (std::strcmp(slow, fast) != 0 || slow_ended != fast_ended)))
                Fail("the two readers disagree");
            if (!got_slow) break;
        }
        std::fclose(a);
        std::fclose(b);
    }

    if (fail_after >= 0) orv::kernel::FailAllocationAfter(fail_after);
    const int result = LoadBookFile(BookPath().c_str());
    orv::kernel::ClearAllocationFailures();

    if (result != 1 && result != 0 && result != -1) Fail("result " + std::to_string(result));
    if (result == -1) Fail("an existing file was not opened");
    if (const std::string broken = CheckCardStore(); !broken.empty()) Fail(broken);
    if (result == 0 && !(SnapshotCardStore() == CardStoreSnapshot{})) Fail("a failed load left cards behind");
    ClearCardStore();
    return 0;
}
