/*
 * Wraps the serial driver's calls for one modem port, from opening to closing, with the id from
 * OpenModemPort passed to the other functions.
 */
#include "dialing/modem_port.h"

#include <windows.h>

#include <algorithm>
#include <string>

int OpenModemPort(int com, int baud_rate) {
    const std::string name = "COM" + std::to_string(com);
    const int port = OpenComm(name.c_str(), kModemQueueSize, kModemQueueSize);
    if (port < 0) return port;
    const std::string settings = name + ":" + std::to_string(baud_rate) + ",n,8,1";
    DCB dcb{};
    BuildCommDCB(settings.c_str(), &dcb);
    // SetCommState finds the port by this id, so it is set after BuildCommDCB has filled the
    // block.
    dcb.Id = static_cast<BYTE>(port);
    dcb.fDtrDisable = 0;
    SetCommState(&dcb);
    return port;
}

int ReadModemPort(int port, char* buffer, int size) {
    COMSTAT stat{};
    const UINT errors = GetCommError(port, &stat);
    // Waiting bytes come before the error, so a failed device's last answer is still delivered.
    if (stat.cbInQue == 0 || size <= 0) return errors & CE_IOE ? kModemGone : 0;
    const int n = ReadComm(port, buffer, std::min<int>(stat.cbInQue, size));
    // ReadComm reports an error by negating the count of bytes it read.
    return n < 0 ? -n : n;
}

bool WriteModemPort(int port, std::string_view command) {
    return WriteComm(port, command.data(), static_cast<int>(command.size())) ==
           static_cast<int>(command.size());
}

void CloseModemPort(int port) {
    GetCommError(port, nullptr);
    EnableCommNotification(port, 0, -1, -1);
    CloseComm(port);
}
