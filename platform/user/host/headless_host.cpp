// The headless host: no display at all. The screen lives only in the screen bitmap (screenshots
// read it); time is the virtual clock; the only events are those of the watched file descriptors and
// the input that the automation driver injects.
#include "user/host/host.h"

#include <cerrno>
#include <poll.h>

namespace orv::host {

namespace {

class Headless final : public Host {
public:
    const char* name() const override { return "headless"; }
    bool start(const Options&) override { return true; }
    bool virtual_clock() const override { return true; }

    void wait(int timeout_ms, std::vector<pollfd>& fds) override {
        if (fds.empty() && timeout_ms < 0) {
            // Nothing can ever wake us: no host input exists and the clock does not move by itself.
            // Sleep as a Windows program without input would, but in a way a signal still ends.
            ::poll(nullptr, 0, -1);
            return;
        }
        int r;
        do
            r = ::poll(fds.data(), fds.size(), timeout_ms);
        while (r < 0 && errno == EINTR);
    }

    void present(const RECT&) override {}
    void set_cursor(HCURSOR) override {}
};

} // namespace

std::unique_ptr<Host> MakeHeadless() {
    return std::make_unique<Headless>();
}

} // namespace orv::host
