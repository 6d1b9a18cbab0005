#include "dialing/dial_session.h"

#include "dialing/dial_texts.h"
#include "dialing/phone_digits.h"

#include <cstdio>
#include <cstring>

namespace {

// The stop command: a lone carriage return makes a dialing modem give up and answer.
constexpr std::string_view kStopCommand = "\r";

// How much one notification reads at most. A modem that never stops sending must not keep the dialog
// from its other messages; what is left waits in the port, which notifies again.
constexpr int kReadsPerNotification = 8;

void OnAnswer(DialSession& s, const DialSettings& settings, DialLink& link, std::string_view line) {
    const ModemAnswer answer = MakeModemAnswer(line);
    const AnswerKind kind = KindOf(answer);
    if (s.state == InitSent) {
        if (kind == AnswerKind::Ok) {
            link.SendDialNow();
        } else if (!IsInitEcho(answer, settings.modem_init)) {
            link.SetStatus(dial_text::kInitError);
            link.SendDialNow();
        }
        return;
    }
    const char* message = nullptr;
    switch (kind) {
    case AnswerKind::Busy:
        if (settings.redial_if_busy) {
            link.SendEndDial(kEndBusyRedial);
            return;
        }
        message = dial_text::kBusy;
        break;
    case AnswerKind::NoCarrier: message = dial_text::kNoCarrier; break;
    case AnswerKind::NoDialtone: message = dial_text::kNoDialtone; break;
    default: return; // CONNECT, RING, the echo of the dial command ...
    }
    link.SendEndDial(kEndDial);
    link.Tell(message);
}

} // namespace

int DialResultOf(WPARAM end) {
    if (end == kEndDialFailed) return 0;
    return end == 0 ? 1 : static_cast<int>(end);
}

bool NumberTooLong(const char* number) {
    return std::strlen(number) > kMaxNumberText;
}

std::string PortName(int com) {
    return "COM" + std::to_string(com);
}

std::string InitCommand(const DialSettings& settings) {
    return std::string(settings.modem_init) + "\r";
}

DialCommand ComposeDial(const DialSettings& settings, const char* number) {
    char text[kMaxNumberText + 1];
    std::snprintf(text, sizeof text, "%s", number);
    char digits[kMaxNumberText + 1];
    MakePhoneDigits(text, digits);

    std::string prefix = settings.prefix;
    if (settings.smart_dial) {
        const std::size_t n = std::strlen(digits);
        if (n == 10 && prefix.empty())
            prefix = "1"; // an area code: the long-distance 1 goes before it
        else if (n == 7 && prefix == "1")
            prefix.clear(); // a local number
        else if (n == 11 && std::strcmp(settings.prefix, "1") == 0 && digits[0] == '1')
            prefix.clear(); // the number carries its 1 itself
    }
    const char type = settings.dial_type == 'p' ? 'p' : 't';
    DialCommand c;
    c.text = std::string("atd") + type + prefix + digits + "\r";
    char status[96];
    std::snprintf(status, sizeof status, dial_text::kDialingFormat, prefix.c_str(), text);
    c.status = status;
    return c;
}

void BeginDial(DialSession& s, const char* number) {
    s = DialSession{};
    std::snprintf(s.number, sizeof s.number, "%s", number);
}

bool SendInit(DialSession& s, const DialSettings& settings, DialLink& link) {
    if (!link.WriteModem(InitCommand(settings))) return false;
    s.state = InitSent;
    return true;
}

void OnModemReceive(DialSession& s, const DialSettings& settings, DialLink& link) {
    if (s.ended) return;
    char chunk[128];
    if (s.state == HangingUp) {
        // The modem answered the stop command, whatever it said: the line is the handset's now.
        int n = 0;
        for (int i = 0; i < kReadsPerNotification && (n = link.ReadModem(chunk, sizeof chunk)) > 0; ++i) {
        }
        link.SendEndDial(n < 0 ? kEndDialFailed : kEndDial);
        return;
    }
    for (int i = 0; i < kReadsPerNotification && !s.ended; ++i) {
        const int n = link.ReadModem(chunk, sizeof chunk);
        // A modem pulled out mid-dial answers nothing ever again: the dial failed.
        if (n < 0) link.SendEndDial(kEndDialFailed);
        if (n <= 0) return;
        // An answer may end the dial (and close the port) or send the dial command, which the lines
        // after it then answer; so each line is acted on before the next is cut.
        for (int k = 0; k < n && !s.ended; ++k)
            if (const auto line = s.answers.Take(chunk[k])) OnAnswer(s, settings, link, *line);
    }
}

void OnDialNow(DialSession& s, const DialSettings& settings, DialLink& link) {
    if (s.ended || s.state != InitSent) return; // the dial command goes out once
    const DialCommand command = ComposeDial(settings, s.number);
    link.SetStatus(command.status.c_str());
    if (!link.WriteModem(command.text)) {
        link.SendEndDial(kEndDialFailed);
        return;
    }
    s.state = DialSent;
    if (!link.StartPickUpTimer()) OnPickUpTime(s, link); // no timer to wait with: pick up now
}

void OnPickUpTime(DialSession& s, DialLink& link) {
    // A dial the user already stopped never asks to pick up.
    if (s.ended || s.hang_up_sent || s.state != DialSent) return;
    link.ShowPickUp();
    link.SetButton(dial_text::kPickedUpLabel);
    link.SetStatus(dial_text::kPickUp);
    link.KillPickUpTimer();
}

void OnDialButton(DialSession& s, DialLink& link) {
    if (s.ended) return;
    if (s.hang_up_sent || !link.WriteModem(kStopCommand)) {
        link.SendEndDial(kEndDial);
        return;
    }
    s.state = HangingUp;
    s.hang_up_sent = true;
    link.KillPickUpTimer();
    link.SetButton(dial_text::kKillLabel);
}

int OnEndDial(DialSession& s, DialLink& link, WPARAM end) {
    if (!s.ended) {
        s.ended = true;
        link.KillPickUpTimer();
        link.ClosePort();
    }
    return DialResultOf(end);
}
