// A dial dialog without a window, for the dial logic's tests and its fuzz target: the bytes each
// notification finds at the port are given; every call the logic makes is written down as one line
// of a transcript; UM_DIALNOW and UM_ENDDIAL reach the logic at once, as the dialog's own messages do.
#pragma once

#include "dialing/dial_session.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class RecordingLink : public DialLink {
public:
    RecordingLink(DialSession& session, const DialSettings& settings)
        : session_(session), settings_(settings) {}

    // What the logic's writes give: true for each write that succeeds (by default, all).
    std::function<bool(std::string_view command)> write_succeeds = [](std::string_view) { return true; };
    bool timer_available = true;
    bool modem_gone = false; // the port reads as a modem pulled out once what waits is read

    std::vector<std::string> transcript;
    int result = -2; // the dialog's result once ended
    int ends = 0;    // UM_ENDDIAL sent
    bool timer_on = false;
    std::string written; // every byte written to the modem

    // One receive notification that finds `bytes` at the port (read in pieces of at most 128).
    void Notify(std::string_view bytes) {
        waiting_.assign(bytes.begin(), bytes.end());
        OnModemReceive(session_, settings_, *this);
        waiting_.clear(); // the port closed, or what the logic left it reads at the next notification
    }
    // The modem pulled out: the port's one notification of it, after `bytes` that came before.
    void PullOut(std::string_view bytes = "") {
        modem_gone = true;
        Notify(bytes);
    }
    void Press() { OnDialButton(session_, *this); }
    void TimerFires() { OnPickUpTime(session_, *this); }

    int ReadModem(char* buffer, int size) override {
        int n = 0;
        while (n < size && !waiting_.empty()) {
            buffer[n++] = waiting_.front();
            waiting_.pop_front();
        }
        return n == 0 && modem_gone ? -1 : n;
    }
    bool WriteModem(std::string_view command) override {
        const bool ok = write_succeeds(command);
        transcript.push_back((ok ? "write " : "write failed ") + Escaped(command));
        if (ok) written += command;
        return ok;
    }
    void SetStatus(const char* text) override { transcript.push_back(std::string("status ") + text); }
    void SetButton(const char* label) override { transcript.push_back(std::string("button ") + label); }
    void ShowPickUp() override { transcript.push_back("pick up icon"); }
    bool StartPickUpTimer() override {
        transcript.push_back(timer_available ? "timer" : "no timer");
        timer_on = timer_available;
        return timer_available;
    }
    void KillPickUpTimer() override { timer_on = false; }
    void SendDialNow() override { OnDialNow(session_, settings_, *this); }
    void SendEndDial(WPARAM end) override {
        ++ends;
        result = OnEndDial(session_, *this, end);
        transcript.push_back("end " + std::to_string(result));
    }
    void Tell(const char* message) override { transcript.push_back(std::string("tell ") + message); }
    void ClosePort() override { transcript.push_back("close"); }

    static std::string Escaped(std::string_view bytes) {
        std::string out;
        for (char c : bytes)
            out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        return out;
    }

private:
    DialSession& session_;
    const DialSettings& settings_;
    std::deque<char> waiting_;
};
