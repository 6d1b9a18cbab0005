#include "backend/sdl/sdl_beep.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <numbers>
#include <unistd.h>

namespace orv::sdl {

namespace {

// The tone: an A two octaves above concert pitch for an eighth of a second, at a quarter of full scale,
// which is about what a PC speaker's beep sounded like.
constexpr int kRate = 22050;
constexpr int kHz = 880;
constexpr int kMs = 125;
constexpr double kLevel = 0.25;
constexpr int kFadeMs = 5;

// Standard error goes nowhere while it lives. ALSA writes its reasons to standard error when a machine
// has no sound card; SDL reports them as a failed open too, and the beep falls back to the bell, so they
// would only be noise in the user's terminal.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// The desktop's own bell, where the host window is an X11 window; false where there is none.
bool RingDesktopBell(SDL_Window* window) {
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XBell(info.info.x11.display, 0);
    XFlush(info.info.x11.display);
    return true;
}

} // namespace

std::vector<std::int16_t> ToneSamples(int rate, int hz, int ms) {
    const int count = rate * ms / 1000;
    const int fade = std::max(1, std::min(rate * kFadeMs / 1000, count / 2));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
        const double wave = std::sin(2 * std::numbers::pi * hz * i / rate);
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(32767 * kLevel * envelope * wave));
    }
    return samples;
}

Beeper::~Beeper() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Beeper::open_audio() {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // No changes allowed: SDL converts to whatever the device takes, so the tone is written once.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    tone_ = ToneSamples(kRate, kHz, kMs);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Beeper::beep(SDL_Window* window) {
    if (output_ == Output::Undecided && open_audio()) output_ = Output::Audio;
    if (output_ == Output::Audio) {
        SDL_ClearQueuedAudio(device_);
        SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof tone_[0]));
        return;
    }
    output_ = RingDesktopBell(window) ? Output::Bell : Output::Silent;
}

} // namespace orv::sdl
