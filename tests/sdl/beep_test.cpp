// The SDL host's beep without a display: the tone itself, the tone reaching an audio device (SDL's
// disk driver, which writes what it plays to a file), and a machine without sound, where a beep is
// silent.
#include "backend/sdl/sdl_beep.h"

#include "file_bytes.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using orv::sdl::Beeper;
using orv::sdl::ToneSamples;

// An environment variable set for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
    ~ScopedEnv() { unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
};

TEST(Tone, IsASineOfItsPitchThatStartsAndEndsWithoutAClick) {
    const std::vector<std::int16_t> tone = ToneSamples(22050, 880, 125);
    ASSERT_EQ(tone.size(), 2756u);
    int peak = 0, crossings = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(tone[i])));
        if (i > 0 && (tone[i - 1] < 0) != (tone[i] < 0)) ++crossings;
    }
    // 880 cycles a second for an eighth of a second cross zero twice a cycle.
    EXPECT_NEAR(crossings, 220, 2);
    // Loud enough to hear, far from clipping.
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 16384);
    // The first and last millisecond rise from and fall to silence.
    for (std::size_t i = 0; i < 22; ++i) {
        EXPECT_LT(std::abs(static_cast<int>(tone[i])), peak / 4) << i;
        EXPECT_LT(std::abs(static_cast<int>(tone[tone.size() - 1 - i])), peak / 4) << i;
    }
    EXPECT_TRUE(ToneSamples(22050, 880, 0).empty());
}

// What SDL's disk driver wrote, as 16-bit samples.
std::vector<std::int16_t> Samples(const std::filesystem::path& file) {
    const std::string bytes = orv::test::ReadFileBytes(file);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST(Beeper, TheToneGoesToTheAudioDevice) {
    orv::test::TempDir dir;
    const std::filesystem::path file = dir.path() / "played.raw";
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    const std::vector<std::int16_t> tone = ToneSamples(22050, 880, 125);
    Beeper beeper;
    beeper.beep(nullptr);
    EXPECT_EQ(beeper.output(), Beeper::Output::Audio);
    // The driver plays at the pace of real sound, after the silence it played before the beep.
    std::vector<std::int16_t> played;
    std::vector<std::int16_t>::iterator start;
    for (int i = 0; i < 300; ++i) {
        played = Samples(file);
        start = std::find_if(played.begin(), played.end(), [](std::int16_t s) { return s != 0; });
        if (played.end() - start >= static_cast<std::ptrdiff_t>(tone.size())) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(played.end() - start, static_cast<std::ptrdiff_t>(tone.size())) << "the tone was not played";
    // The tone's first sample is silence itself.
    ASSERT_GT(start, played.begin());
    EXPECT_TRUE(std::equal(tone.begin(), tone.end(), start - 1));
}

// No audio driver at all, as on a machine without sound: the beep does not fail, and with no window to
// ring a desktop bell through it is silent.
TEST(Beeper, WithoutSoundABeepIsSilent) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Beeper beeper;
    beeper.beep(nullptr);
    beeper.beep(nullptr);
    EXPECT_EQ(beeper.output(), Beeper::Output::Silent);
}

} // namespace
