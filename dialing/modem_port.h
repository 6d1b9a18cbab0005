// The modem's serial port as the dial dialog uses it, through the serial driver.
#pragma once

#include <string_view>

// Both queues of the port hold 128 bytes.
inline constexpr int kModemQueueSize = 128;

inline constexpr int kModemGone = -1;

// Opens COMn for the modem with both queues, "COMn:BAUD,n,8,1" applied with DTR raised (the results
// of building and applying the settings are not examined). The port's id, or negative when it cannot
// be opened (missing, held by another program, not permitted).
int OpenModemPort(int com, int baud_rate);

// What waits in the input queue, at most `size` bytes; 0 when nothing does, kModemGone when nothing
// does and the device has failed or gone away (unplugged). Bytes that come with an error report are
// taken all the same.
int ReadModemPort(int port, char* buffer, int size);

// Writes a command in one write: false when the port took less than all of it.
bool WriteModemPort(int port, std::string_view command);

// Clears the port's error state, stops its notifications, and closes it.
void CloseModemPort(int port);
