// book_saver: a program on the platform's entry point that does with a phone book what orvcards does,
// for the tests that kill it, limit it or measure it from outside.
//
//     book_saver --headless --config DIR save SOURCE TARGET
//         loads SOURCE and prints "loaded"; then, for each byte read on standard input, saves the
//         book as TARGET in a child process of its own (a copy of the program as it stands, the book
//         loaded), printing "saving PID" as it starts and "saved RESULT" (SaveBookFile's) or "killed
//         SIGNAL" when it ends. So a test can kill saves without paying for a load each time.
//     book_saver --headless --config DIR load FILE
//         prints LoadBookFile's result, the card count, the milliseconds the load took and the
//         largest memory the program has held (KB, its own: a figure the parent's fork cannot swell)
#include "store/book_file.h"
#include "store/card_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kUsage = 10;

int Save(const char* source, const char* target) {
    if (LoadBookFile(source) != 1) return kUsage;
    std::printf("loaded\n");
    std::fflush(stdout);
    char go;
    while (::read(0, &go, 1) == 1) {
        const pid_t saver = ::fork();
        if (saver < 0) return kUsage;
        if (saver == 0) ::_exit(SaveBookFile(target) + 1);
        std::printf("saving %d\n", static_cast<int>(saver));
        std::fflush(stdout);
        int status = 0;
        if (::waitpid(saver, &status, 0) != saver) return kUsage;
        if (WIFEXITED(status))
            std::printf("saved %d\n", WEXITSTATUS(status) - 1);
        else
            std::printf("killed %d\n", WTERMSIG(status));
        std::fflush(stdout);
    }
    ClearCardStore();
    return 0;
}

// The high-water mark of this program's resident memory, in KB.
long PeakMemory() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

int Load(const char* file) {
    const auto start = std::chrono::steady_clock::now();
    const int result = LoadBookFile(file);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%d %d %.0f %ld\n", result, CardCount(), took.count(), PeakMemory());
    ClearCardStore();
    return 0;
}

} // namespace

int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
    // The test's paths hold no blanks, so the command line splits back into its words.
    const std::string line = command_line;
    char verb[8], first[512], second[512];
    const int words = std::sscanf(line.c_str(), "%7s %511s %511s", verb, first, second);
    if (words == 3 && std::strcmp(verb, "save") == 0) return Save(first, second);
    if (words == 2 && std::strcmp(verb, "load") == 0) return Load(first);
    std::fprintf(stderr, "book_saver: save SOURCE TARGET, or load FILE\n");
    return kUsage;
}
