// Serving a test's messages in real time, for input from outside such as a serial port. Header only:
// it needs USER's host interface, which the test reaches through the layer or the platform it links.
#pragma once

#include "user/host/host.h"
#include "windows.h"

#include <chrono>
#include <functional>

namespace orv::test {

// Serves messages, letting real time pass, until `done` holds or `timeout_ms` is over; `done` at the end.
inline bool PumpUntil(const std::function<bool()>& done, int timeout_ms = 3000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        orv::host::WaitForEvents(10);
    }
}

// Serves messages for `ms` of real time (to show that something does not come).
inline void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

} // namespace orv::test
