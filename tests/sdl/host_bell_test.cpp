// The SDL host on an X display (CTest runs this under an xvfb-run of its own) where no sound plays:
// MessageBeep rings the desktop's bell, which another client of the display hears as an XKB bell event.
#include "backend/sdl/sdl_host.h"
#include "user/host/host.h"
#include "user/host/inspection.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/XKBlib.h>

// SDL's video keeps what its D-Bus connection and its probe of the display's GL allocated until the
// process ends, which a leak check at exit would blame on the test; the headless tests check the
// platform's own.
// Those libraries have no frame pointers, so the leak check unwinds slowly here to see them; and it
// keeps quiet about what it passed over, since any report of the sanitizers fails the test run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\n";
}
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:print_suppressions=0";
}

namespace {

// A second client of the display that hears its bell.
class BellListener {
public:
    BellListener() : display_(XOpenDisplay(nullptr)) {
        int opcode = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (!display_ || !XkbQueryExtension(display_, &opcode, &event_base_, &error_base, &major, &minor))
            return;
        XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        XSync(display_, False);
        ready_ = true;
    }
    ~BellListener() {
        if (display_) XCloseDisplay(display_);
    }
    BellListener(const BellListener&) = delete;
    BellListener& operator=(const BellListener&) = delete;

    bool ready() const { return ready_; }

    // Whether the bell rings within a few seconds.
    bool Rang() {
        for (int i = 0; i < 300; ++i) {
            while (XPending(display_)) {
                XkbEvent event;
                XNextEvent(display_, &event.core);
                if (event.type == event_base_ && event.any.xkb_type == XkbBellNotify) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    Display* display_;
    int event_base_ = 0;
    bool ready_ = false;
};

TEST(SdlHost, WithoutSoundMessageBeepRingsTheDesktopsBell) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    BellListener bell;
    ASSERT_TRUE(bell.ready());
    std::unique_ptr<orv::host::Host> host = orv::sdl::MakeSdlHost();
    ASSERT_TRUE(host->start(orv::host::Options{320, 240, 1}));
    orv::host::Install(std::move(host));
    const int beeps = orv::user::BeepCount();
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(orv::user::BeepCount(), beeps + 1);
    EXPECT_TRUE(bell.Rang());
    // SDL shuts down with its host.
    orv::host::Install(orv::host::MakeHeadless());
}

} // namespace
