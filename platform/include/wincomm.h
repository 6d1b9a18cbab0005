// The serial communications driver: COM ports opened by name, queues of received and written bytes,
// the device control block, and the notification a window gets when bytes arrive.
//
// "COMn" names the device that WIN.INI section [ports] gives under the key COMn (COM2=/dev/ttyACM0).
// When [ports] has no entries at all the platform writes its defaults there once: COM1 /dev/ttyS0,
// COM2 the first USB modem (/dev/ttyACM*, /dev/ttyUSB*) or else /dev/ttyS1, COM3 and COM4 the next
// devices. A port is open in one program at a time: the platform takes the device exclusively and
// holds an advisory lock on it for as long as the port is open.
#pragma once

#include "wintypes.h"
#include "winuser.h"

// ---- Results of OpenComm and SetCommState ---------------------------------------------------------

inline constexpr int IE_BADID = -1;     // no such port, or its device is missing or no serial device
inline constexpr int IE_OPEN = -2;      // the port is already open in this program
inline constexpr int IE_NOPEN = -3;     // the port is not open
inline constexpr int IE_MEMORY = -4;    // no queues (a queue of no bytes, or the open-query of 0, 0)
inline constexpr int IE_DEFAULT = -5;   // the device refused the default settings
inline constexpr int IE_HARDWARE = -10; // the device is held by another program, or not ours to use
inline constexpr int IE_BYTESIZE = -11; // a byte size the device cannot do
inline constexpr int IE_BAUDRATE = -12; // a speed the device cannot do

// ---- Errors of GetCommError (bits) ----------------------------------------------------------------

inline constexpr UINT CE_RXOVER = 0x0001;   // bytes arrived while the input queue was full; they are lost
inline constexpr UINT CE_OVERRUN = 0x0002;  // the hardware lost a byte
inline constexpr UINT CE_RXPARITY = 0x0004; // a parity error
inline constexpr UINT CE_FRAME = 0x0008;    // a framing error
inline constexpr UINT CE_BREAK = 0x0010;    // a break on the line
inline constexpr UINT CE_CTSTO = 0x0020;
inline constexpr UINT CE_DSRTO = 0x0040;
inline constexpr UINT CE_RLSDTO = 0x0080;
inline constexpr UINT CE_TXFULL = 0x0100; // bytes written while the output queue was full; not sent
inline constexpr UINT CE_PTO = 0x0200;
inline constexpr UINT CE_IOE = 0x0400; // the device failed or went away (unplugged, the other end closed)
inline constexpr UINT CE_DNS = 0x0800;
inline constexpr UINT CE_OOP = 0x1000;
inline constexpr UINT CE_MODE = 0x8000; // no such open port

// COMSTAT.status bits.
inline constexpr BYTE CSTF_CTSHOLD = 0x01;
inline constexpr BYTE CSTF_DSRHOLD = 0x02;
inline constexpr BYTE CSTF_RLSDHOLD = 0x04;
inline constexpr BYTE CSTF_XOFFHOLD = 0x08;
inline constexpr BYTE CSTF_XOFFSENT = 0x10;
inline constexpr BYTE CSTF_EOF = 0x20;
inline constexpr BYTE CSTF_TXIM = 0x40;

struct COMSTAT {
    BYTE status;   // CSTF_ bits
    UINT cbInQue;  // bytes waiting in the input queue
    UINT cbOutQue; // bytes in the output queue not yet taken by the device
};

// ---- The device control block ----------------------------------------------------------------------

inline constexpr BYTE NOPARITY = 0;
inline constexpr BYTE ODDPARITY = 1;
inline constexpr BYTE EVENPARITY = 2;
inline constexpr BYTE MARKPARITY = 3;
inline constexpr BYTE SPACEPARITY = 4;

inline constexpr BYTE ONESTOPBIT = 0;
inline constexpr BYTE ONE5STOPBITS = 1;
inline constexpr BYTE TWOSTOPBITS = 2;

// BaudRate holds either the speed itself or one of these indices.
inline constexpr UINT CBR_110 = 0xFF10;
inline constexpr UINT CBR_300 = 0xFF11;
inline constexpr UINT CBR_600 = 0xFF12;
inline constexpr UINT CBR_1200 = 0xFF13;
inline constexpr UINT CBR_2400 = 0xFF14;
inline constexpr UINT CBR_4800 = 0xFF15;
inline constexpr UINT CBR_9600 = 0xFF16;
inline constexpr UINT CBR_14400 = 0xFF17;
inline constexpr UINT CBR_19200 = 0xFF18;
inline constexpr UINT CBR_38400 = 0xFF1B;
inline constexpr UINT CBR_56000 = 0xFF1F;
inline constexpr UINT CBR_128000 = 0xFF23;
inline constexpr UINT CBR_256000 = 0xFF27;

struct DCB {
    BYTE Id;       // the port's id, as OpenComm returned it
    UINT BaudRate; // bits per second, or a CBR_ index
    BYTE ByteSize; // data bits, 5 to 8
    BYTE Parity;   // NOPARITY ... SPACEPARITY
    BYTE StopBits; // ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS
    UINT RlsTimeout;
    UINT CtsTimeout;
    UINT DsrTimeout;
    UINT fBinary : 1;
    UINT fRtsDisable : 1;  // RTS stays low
    UINT fParity : 1;      // check the parity of received bytes
    UINT fOutxCtsFlow : 1; // send only while CTS is up
    UINT fOutxDsrFlow : 1;
    UINT fDummy : 2;
    UINT fDtrDisable : 1; // DTR stays low; by default the port raises it
    UINT fOutX : 1;       // XON/XOFF flow control of what is sent
    UINT fInX : 1;        // XON/XOFF flow control of what is received
    UINT fPeChar : 1;
    UINT fNull : 1;
    UINT fChEvt : 1;
    UINT fDtrflow : 1;
    UINT fRtsflow : 1; // RTS follows the input queue (hardware flow control)
    UINT fDummy2 : 1;
    char XonChar;
    char XoffChar;
    UINT XonLim;
    UINT XoffLim;
    char PeChar;
    char EofChar;
    char EvtChar;
    UINT TxDelay;
};

// ---- Notifications ----------------------------------------------------------------------------------

// WM_COMMNOTIFY (winuser.h) is posted to the window of EnableCommNotification: wParam the port's id,
// the low word of lParam the CN_ bits of what happened.
inline constexpr UINT CN_RECEIVE = 0x0001; // the input queue holds at least the asked count
inline constexpr UINT CN_TRANSMIT = 0x0002;
inline constexpr UINT CN_EVENT = 0x0004; // the device failed or went away (CE_IOE), posted once

// ---- The functions ------------------------------------------------------------------------------------

// Opens "COMn" (n from 1 to 9; a trailing colon is allowed) with an input and an output queue of the
// given sizes, the device raw at 9600 baud, no parity, 8 data bits, 1 stop bit, DTR and RTS raised, and
// its input emptied. The port's id (COM1 is 0) or an IE_ result. With both sizes 0 it only asks:
// IE_OPEN when the port is open in this program, else IE_MEMORY.
int OpenComm(LPCSTR device, UINT in_queue, UINT out_queue);
// Sends what waits in the output queue (for at most a second), then closes. 0, or IE_NOPEN.
int CloseComm(int id);

// Puts bytes into the output queue, sending what the device takes at once. The count taken, or, when
// some could not be (the queue is full: CE_TXFULL; the device failed: CE_IOE), minus the count taken.
int WriteComm(int id, const void* bytes, int count);
// Takes at most `count` bytes from the input queue. The count taken, or minus it when the port has an
// error that GetCommError has not yet reported.
int ReadComm(int id, void* buffer, int count);
// The port's error bits since the last call (then cleared; CE_IOE stays once the device has failed),
// and its state when `stat` is not null; CE_MODE for an id that is no open port.
UINT GetCommError(int id, COMSTAT* stat);
// Empties the output queue (queue 0) or the input queue (queue 1), the device's own buffer too. 0; a
// negative value for an id or queue that is none; the port's error bits when it has any.
int FlushComm(int id, int queue);

// Fills a DCB from a MODE-style text "COMn:baud[,parity[,data[,stop[,handshake]]]]" (parity n, e, o,
// m or s, default e; data 5 to 8, default 7; stop 1, 1.5 or 2, default 1, 2 at 110 baud; handshake x
// for XON/XOFF or p for hardware). The other fields are cleared, so DTR and RTS will be raised.
// 0, or -1 for a text it cannot read.
int BuildCommDCB(LPCSTR text, DCB* dcb);
// Applies a DCB to the open port its Id names. 0, or IE_NOPEN, IE_BAUDRATE, IE_BYTESIZE, IE_DEFAULT.
int SetCommState(const DCB* dcb);
// The DCB last applied to the port. 0, or IE_NOPEN.
int GetCommState(int id, DCB* dcb);

// From now on posts WM_COMMNOTIFY with CN_RECEIVE to `window` whenever the message wait finds that
// bytes have arrived and the input queue holds at least `in_count` (-1: never); at once when it holds
// that many already. One notification is outstanding at a time: the next comes once the program has
// read from the queue, and at once if the read left the count behind. When the device fails or goes
// away the window gets one WM_COMMNOTIFY with CN_EVENT, and nothing after. A null window stops them.
// FIXME: CN_TRANSMIT is never posted (`out_count` is ignored): no program here waits for its output.
// FALSE for an id that is no open port.
BOOL EnableCommNotification(int id, HWND window, int in_count, int out_count);
