// The serial driver's functions: the table of open ports by id, and the calls on them.
#include "comm/port.h"
#include "comm/port_map.h"
#include "wincomm.h"

#include <array>
#include <memory>

namespace orv::comm {
namespace {

// An open port's id is its number less one, as in Windows: COM1 is 0.
std::array<std::unique_ptr<Port>, kMaxPorts>& Ports() {
    // The table is built on first use, and a port still open when the process ends is destroyed
    // with it.
    static std::array<std::unique_ptr<Port>, kMaxPorts> ports;
    return ports;
}

// Null stands both for an id out of range and for a slot with no open port, so callers need one
// test.
Port* Find(int id) {
    if (id < 0 || id >= kMaxPorts) return nullptr;
    return Ports()[static_cast<std::size_t>(id)].get();
}

} // namespace
} // namespace orv::comm

using namespace orv::comm;

int OpenComm(LPCSTR device, UINT in_queue, UINT out_queue) {
    const int number = PortNumber(device);
    if (!number) return IE_BADID;
    auto& slot = Ports()[static_cast<std::size_t>(number - 1)];
    // Two zero sizes only ask about the port and open nothing: IE_OPEN when it is in use,
    // IE_MEMORY when it is free.
    if (in_queue == 0 && out_queue == 0) return slot ? IE_OPEN : IE_MEMORY;
    if (slot) return IE_OPEN;
    if (in_queue == 0 || out_queue == 0) return IE_MEMORY;
    // This has to come before the lookup, which reads the section it may fill.
    WriteDefaultPorts();
    const std::string path = PortDevice(number);
    if (path.empty()) return IE_BADID;
    // The port enters the table only once its device is open. On failure it is destroyed here and
    // the slot stays empty, so a later call can try again.
    auto port = std::make_unique<Port>(number - 1, in_queue, out_queue);
    if (const int r = port->Open(path); r < 0) return r;
    slot = std::move(port);
    return number - 1;
}

int CloseComm(int id) {
    if (!Find(id)) return IE_NOPEN;
    // Destroying the port can block for up to a second while its output queue drains.
    Ports()[static_cast<std::size_t>(id)].reset();
    return 0;
}

int WriteComm(int id, const void* bytes, int count) {
    Port* port = Find(id);
    return port ? port->Write(static_cast<const char*>(bytes), count) : 0;
}

int ReadComm(int id, void* buffer, int count) {
    Port* port = Find(id);
    return port ? port->Read(static_cast<char*>(buffer), count) : 0;
}

UINT GetCommError(int id, COMSTAT* stat) {
    Port* port = Find(id);
    if (port) return port->TakeErrors(stat);
    if (stat) *stat = COMSTAT{};
    return CE_MODE;
}

int FlushComm(int id, int queue) {
    Port* port = Find(id);
    return port ? port->Flush(queue) : IE_NOPEN;
}

int SetCommState(const DCB* dcb) {
    // The DCB itself names its port: Id 1 is COM2.
    Port* port = dcb ? Find(dcb->Id) : nullptr;
    return port ? port->Apply(*dcb) : IE_NOPEN;
}

int GetCommState(int id, DCB* dcb) {
    Port* port = Find(id);
    if (!port || !dcb) return IE_NOPEN;
    *dcb = port->state();
    return 0;
}

// A negative in_count stops the notices of received bytes, but the window still hears of a failed
// device.
BOOL EnableCommNotification(int id, HWND window, int in_count, int) {
    Port* port = Find(id);
    if (!port) return FALSE;
    port->Notify(window, in_count);
    return TRUE;
}
