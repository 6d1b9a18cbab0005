// A serial device of the host, held for one port: opened exclusively, set up from a DCB, released.
#pragma once

#include "wincomm.h"

#include <string>

namespace orv::comm {

class Device {
public:
    Device() = default;
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Opens the device at `path` for this program alone: 0, or the IE_ result that says why not
    // (IE_BADID: missing or no serial device; IE_HARDWARE: held by another program, or refused).
    int Open(const std::string& path);
    void Close();

    // Sets the line up as the DCB says (raw bytes, speed, framing, flow control, DTR and RTS): 0 or
    // an IE_ result, the device unchanged then.
    int Apply(const DCB& dcb);

    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// The termios speed for a DCB's BaudRate (a speed or a CBR_ index); 0 when the device has none.
unsigned SpeedOf(UINT baud_rate);

} // namespace orv::comm
