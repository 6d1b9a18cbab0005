// A few seeded random sessions on orvcards, each bounded in actions and in time: the program never
// crashes or hangs, every window the user opened is closed again, the program closes without a leak
// (in the sanitizer build) and the book it saved loads. A longer run is tests/random_session/run-long.
#include "random_session.h"
#include "run_program.h"

#include <gtest/gtest.h>

namespace {

class RandomSession : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomSession, LeavesTheProgramWholeAndTheBookReadable) {
    orv::test::TempDir folder;
    random_session::Options options;
    options.seed = GetParam();
    options.actions = 600;
    options.budget = std::chrono::seconds(20);
    options.folder = folder.path();
    const random_session::Result result = random_session::Play(options);
    std::string last;
    for (const std::string& action : result.last_actions)
        last += action;
    EXPECT_EQ(result.trouble, "") << "seed " << options.seed << ", after " << result.actions
                                  << " actions; the last ones:\n"
                                  << last;
    EXPECT_EQ(result.load_result, 1);
    std::printf("seed %u: %ld actions in %.1f s, %d restarts, %d refused by the driver; the saved book holds "
                "%d cards\n",
                options.seed, result.actions, result.seconds, result.restarts, result.refused, result.cards);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, ::testing::Values(1u, 2u, 3u));

} // namespace
