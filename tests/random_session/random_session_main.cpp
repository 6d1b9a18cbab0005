// random_session: a long random session on orvcards, as many actions as fit in the time given.
//
//     random_session [--seed N] [--actions N] [--minutes N] [--folder DIR]
//
// Prints the figures (actions, seconds, restarts, the saved book's cards) and, when the session did
// not hold, what went wrong and the last actions; exits 1 then. Without --folder the session's
// folder is a temporary one, removed at the end.
#include "random_session.h"
#include "run_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

int main(int argc, char** argv) {
    random_session::Options options;
    options.actions = 100000;
    options.budget = std::chrono::minutes(15);
    const char* folder = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--actions") == 0)
            options.actions = std::strtol(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--minutes") == 0)
            options.budget = std::chrono::minutes(std::strtol(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--folder") == 0)
            folder = argv[i + 1];
        else {
            std::fprintf(stderr, "random_session: [--seed N] [--actions N] [--minutes N] [--folder DIR]\n");
            return 2;
        }
    }
    std::optional<orv::test::TempDir> temporary;
    if (folder) {
        options.folder = folder;
    } else {
        temporary.emplace();
        options.folder = temporary->path();
    }
    const random_session::Result r = random_session::Play(options);
    std::printf("seed %u: %ld actions in %.0f s, %d restarts, %d refused by the driver; the saved book loads "
                "with %d (%d cards)\n",
                options.seed, r.actions, r.seconds, r.restarts, r.refused, r.load_result, r.cards);
    if (r.refused) std::printf("the last refusal: %s", r.last_refusal.c_str());
    if (r.trouble.empty()) return 0;
    std::printf("trouble: %s\nthe last actions:\n", r.trouble.c_str());
    for (const std::string& action : r.last_actions)
        std::printf("%s", action.c_str());
    return 1;
}
