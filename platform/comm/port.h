// An open COM port: its device, its input and output queues, its error bits and its notifications.
//
// Windows fills a port's input queue from the serial interrupt; here the queue is filled whenever the
// platform looks at the device: in the message wait, which watches every open port, and in each call
// on the port. Bytes that arrive while the input queue is full are lost (CE_RXOVER), as on a real
// port whose program does not read in time; bytes the device cannot take yet wait in the output queue
// and go out from the message wait.
#pragma once

#include "comm/byte_queue.h"
#include "comm/device.h"
#include "wincomm.h"

#include <string>

namespace orv::comm {

class Port {
public:
    Port(int id, UINT in_size, UINT out_size);
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Opens the device, sets it to the default state and empties its input: 0 or an IE_ result.
    int Open(const std::string& path);

    int Write(const char* bytes, int count);
    int Read(char* buffer, int count);
    UINT TakeErrors(COMSTAT* stat);
    int Flush(int queue);
    int Apply(const DCB& dcb);
    const DCB& state() const { return dcb_; }
    void Notify(HWND window, int in_count);

private:
    void Service(); // takes what arrived and sends what waits
    bool Receive(); // true when bytes arrived
    void Send();
    void OnReady(short revents);
    void Watch(); // asks the message wait for what the port waits for now
    void Fail();  // the device failed or went away
    void NotifyIfDue();

    int id_;
    Device device_;
    ByteQueue in_;
    ByteQueue out_;
    UINT errors_ = 0;         // CE_ bits not yet reported by GetCommError
    DCB dcb_{};               // the state last applied
    HWND window_ = 0;         // gets the notifications; 0: none
    int in_count_ = -1;       // the input queue's count that makes a notification; -1: never
    bool notice_out_ = false; // a notification was posted and the program has not read since
    int watch_ = 0;           // the message wait's watch of the device; 0: none
    short watched_ = 0;       // the poll events it watches
    bool dead_ = false;       // the device failed: nothing more is read or sent
};

} // namespace orv::comm
