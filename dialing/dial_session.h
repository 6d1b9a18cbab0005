// The dial dialog's logic, without its window: the state of one dial, the commands it sends, and what
// each event does. DIALDLGPROC keeps a DialSession and calls one function here per message; what the
// logic does to the world (the port, the dialog's controls, its timer, its own messages) goes through
// the DialLink that the dialog implements, so tests and the fuzzer drive the logic with links of
// their own.
//
//   WM_INITDIALOG      BeginDial, the port opened (modem_port.h), SendInit, notifications on
//   WM_COMMNOTIFY      OnModemReceive, for CN_RECEIVE and for CN_EVENT (the modem gone)
//   UM_DIALNOW         OnDialNow
//   WM_TIMER           OnPickUpTime
//   WM_COMMAND 2       OnDialButton
//   UM_ENDDIAL         OnEndDial, whose result ends the dialog
#pragma once

#include "dialing/dial_settings.h"
#include "dialing/modem_answers.h"

#include <windows.h>

#include <string>
#include <string_view>

// The states of one dial (no other values occur).
enum DialState : WORD {
    InitSent = 0,  // the init command is written; its answer is awaited
    DialSent = 1,  // the dial command is written
    HangingUp = 4, // the stop command is written; any answer ends
};

// The longest number text that is dialed; a longer one is refused before dialing.
inline constexpr std::size_t kMaxNumberText = 29;

// UM_ENDDIAL's wParam: the dialog ends with it, 0 standing for 1, except kEndDialFailed (a command
// that could not be written, a modem gone), which ends it with 0 so that the caller reports the
// failed dial.
inline constexpr WPARAM kEndDial = 0;
inline constexpr WPARAM kEndBusyRedial = 3;
inline constexpr WPARAM kEndDialFailed = 0x100;
int DialResultOf(WPARAM end);

// The dialog's side of a dial.
class DialLink {
public:
    virtual ~DialLink() = default;
    // Bytes that wait at the port, at most `size`; 0 when none; negative when none will ever come
    // again, the modem having failed or gone away (unplugged).
    virtual int ReadModem(char* buffer, int size) = 0;
    // Writes a whole command in one write; false when the port took less.
    virtual bool WriteModem(std::string_view command) = 0;
    virtual void SetStatus(const char* text) = 0;  // control 10
    virtual void SetButton(const char* label) = 0; // button 2
    virtual void ShowPickUp() = 0;                 // PHONE_UP_ICON in place of control 12
    virtual bool StartPickUpTimer() = 0;           // timer 1, 8000 ms; false when none can be had
    virtual void KillPickUpTimer() = 0;
    virtual void SendDialNow() = 0;             // UM_DIALNOW to the dialog, at once
    virtual void SendEndDial(WPARAM end) = 0;   // UM_ENDDIAL to the dialog, at once
    virtual void Tell(const char* message) = 0; // a message box, owned by the dialog
    virtual void ClosePort() = 0;
};

struct DialSession {
    char number[kMaxNumberText + 1] = ""; // the number text as the caller gave it
    DialState state = InitSent;
    bool hang_up_sent = false; // the stop command is written
    bool ended = false;        // UM_ENDDIAL ran; nothing more happens
    AnswerLines answers;       // the answer line being received
};

// True for a number text that is refused before dialing (dial_text::kNumberTooLong).
bool NumberTooLong(const char* number);

// "COMn" of the port number.
std::string PortName(int com);
// The init command: the init string and a carriage return.
std::string InitCommand(const DialSettings& settings);

// The dial command for a number text, with the prefix that smart dialing chose, and the status line
// that goes with it.
struct DialCommand {
    std::string text;   // "atd%c%s%s\r": dial type, prefix, the number's keypad digits
    std::string status; // "Dialing %s %s...": the prefix, the number text as given
};
DialCommand ComposeDial(const DialSettings& settings, const char* number);

// A fresh session for a number text (at most kMaxNumberText characters are kept).
void BeginDial(DialSession& session, const char* number);
// Writes the init command: false when it cannot be, and the dialog then ends with 0.
bool SendInit(DialSession& session, const DialSettings& settings, DialLink& link);

void OnModemReceive(DialSession& session, const DialSettings& settings, DialLink& link);
void OnDialNow(DialSession& session, const DialSettings& settings, DialLink& link);
void OnPickUpTime(DialSession& session, DialLink& link);
void OnDialButton(DialSession& session, DialLink& link);
// Ends the session: the timer killed, the port closed; the dialog's result.
int OnEndDial(DialSession& session, DialLink& link, WPARAM end);
