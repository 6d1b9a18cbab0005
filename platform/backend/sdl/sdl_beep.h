// MessageBeep on the host: a short tone through SDL's audio; where no audio device opens, the bell of
// the desktop the host window is on (X11); else silence. The audio device opens at the first beep and
// stays open, so a program that never beeps never touches the host's sound, and a machine without
// sound costs one failed attempt.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace orv::sdl {

// The tone's samples: a sine of `hz` for `ms` at `rate` samples a second, signed 16-bit mono, rising
// and falling over its first and last milliseconds so that it starts and stops without a click.
std::vector<std::int16_t> ToneSamples(int rate, int hz, int ms);

class Beeper {
public:
    // Where the beeps go, once the first one has decided it.
    enum class Output { Undecided, Audio, Bell, Silent };

    Beeper() = default;
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;
    ~Beeper();

    // Sounds one beep. A beep while the last still plays starts it again rather than queueing behind
    // it. `window` is the host window whose desktop rings its bell when there is no audio.
    void beep(SDL_Window* window);

    Output output() const { return output_; }

private:
    bool open_audio();

    Output output_ = Output::Undecided;
    std::uint32_t device_ = 0; // SDL_AudioDeviceID
    std::vector<std::int16_t> tone_;
};

} // namespace orv::sdl
