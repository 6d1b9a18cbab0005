// Which host device a COM port stands for: WIN.INI section [ports], key COMn, value the device's path.
#pragma once

#include <array>
#include <string>

namespace orv::comm {

inline constexpr int kMaxPorts = 9; // COM1 to COM9

// The port number of a name "COMn" or "COMn:" (letter case ignored), 1 to 9; 0 for any other name.
int PortNumber(const char* name);

// The devices of COM1 to COM4 on a fresh install, from the serial devices in `dev` (a folder such as
// /dev): COM1 ttyS0; COM2 the first USB modem (ttyACM*, then ttyUSB*, in the order of their numbers),
// else ttyS1; COM3 and COM4 the devices after it, the other USB modems first.
std::array<std::string, 4> DefaultPortDevices(const std::string& dev);

// Writes DefaultPortDevices of /dev into [ports] when the section has no entries, so that the user
// sees the mapping and can change it. Called when the platform starts and before a port is opened.
void WriteDefaultPorts(const std::string& dev = "/dev");

// The device [ports] gives for COMn; empty when none.
std::string PortDevice(int number);

} // namespace orv::comm
