// A test control of the serial driver: make a write fail as a device that went away makes it fail, so
// that a program's "the modem could not be told" paths can be exercised on a peer that works. A real
// pseudo-terminal cannot fail one write and still deliver what came before it: its hang-up throws
// away the bytes not yet read.
#pragma once

namespace orv::comm {

// Lets `count` more writes (WriteComm calls with bytes) go out and fails the one after them (count 0:
// the very next one): that port fails as a device that went away fails (CE_IOE, nothing more read or
// sent). One failure per call.
void FailWriteAfter(long count);

// Back to normal: no write is failed.
void ClearWriteFailures();

// Used by the ports: true when the write being made is the one to fail.
bool TakeWriteFailure();

} // namespace orv::comm
