// A Hayes modem for tests, on a pseudo-terminal pair: the simulator holds the master side and a
// program opens the slave (device()) as its serial port, in this process or in another one (a WIN.INI
// whose [ports] COM2 is device()). It records every byte it gets and answers each command line (the
// bytes up to a CR) as the test scripted it, from a thread of its own.
//
//   ModemSimulator modem;
//   modem.Answer("AT*", ModemReply::Result("OK"));          // any command beginning AT
//   modem.Answer("ATD*", ModemReply::Split({"\r\nBU", "SY", "\r\n"}), 1);  // the first dial only
//   modem.Answer("", ModemReply::Result("OK"));             // the lone CR
//   ... the program dials ...
//   EXPECT_TRUE(modem.WaitForReceived("atdt15551234567\r"));
#pragma once

#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orv::test {

// What the modem sends for a command: pieces, each in one write of its own.
struct ModemReply {
    struct Piece {
        std::string bytes;
        int pause_ms = 0;         // waited before this piece is written
        bool after_drain = false; // written only once the program has read everything before it
    };
    std::vector<Piece> pieces; // none: silence

    // A verbose result as a modem frames it: "\r\nTEXT\r\n".
    static ModemReply Result(std::string_view text);
    // The bytes given, in several writes: each piece waits until the program has read the one before
    // and then `pause_ms`, so that each reaches the program on its own.
    static ModemReply Split(std::initializer_list<std::string_view> pieces, int pause_ms = 30);
    // `count` bytes of text with no line end.
    static ModemReply Burst(std::size_t count);
    static ModemReply Silence() { return {}; }
};

class ModemSimulator {
public:
    // Off: nothing is echoed. Immediate: each byte is sent back as it arrives, as a modem in E1 does.
    // WithAnswer: a command line is sent back whole together with the first piece of its reply, in
    // one write, as some modem emulators do.
    enum class Echo { Off, Immediate, WithAnswer };

    ModemSimulator();
    ~ModemSimulator();
    ModemSimulator(const ModemSimulator&) = delete;
    ModemSimulator& operator=(const ModemSimulator&) = delete;

    // The slave side's path, the device a program opens.
    const std::string& device() const { return device_; }

    void SetEcho(Echo echo);
    // Scripts the answer to command lines that match `pattern` (letter case ignored): the whole line,
    // or, when the pattern ends in '*', its beginning; "" is the lone CR. The first rule that matches
    // and has uses left answers; `uses` -1 is for ever. A line no rule answers gets silence.
    void Answer(std::string pattern, ModemReply reply, int uses = -1);
    // Sends bytes now, unasked.
    void Send(std::string_view bytes);
    // The modem pulled out: it stops answering and its side of the pair closes, so that the
    // program's side hangs up. Nothing more is received.
    void PullOut();

    // The line's speed in baud as the program last set it (0 when it is none the simulator knows).
    int LineSpeed() const;

    // Every byte received so far.
    std::string Received() const;
    // The command lines received so far (without their CR).
    std::vector<std::string> Commands() const;
    // Waits (real time) until the bytes received contain `text`; false after `timeout_ms`.
    bool WaitForReceived(std::string_view text, int timeout_ms = 5000) const;
    // Waits until everything scripted so far has been written to the program's side.
    bool WaitUntilSent(int timeout_ms = 5000) const;
    // Waits until, besides, the program has read it all.
    bool WaitUntilRead(int timeout_ms = 5000) const;

private:
    struct Rule {
        std::string pattern;
        ModemReply reply;
        int uses;
    };
    struct Pending {
        ModemReply::Piece piece;
        std::size_t written = 0;
    };

    void Run();
    void Stop();
    void OnBytes(const char* bytes, std::size_t count);
    void OnLine(const std::string& line);
    void Queue(ModemReply reply, std::string echo_first);
    void WriteDue(int& timeout_ms);
    bool SlaveDrained() const;
    void Wake();

    int master_ = -1;
    int slave_ = -1; // held open so that the program may close and reopen its side at will
    int wake_[2] = {-1, -1};
    std::string device_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Echo echo_ = Echo::Off;
    std::vector<Rule> rules_;
    std::string received_;
    std::string line_; // the command line being received
    std::vector<std::string> commands_;
    std::vector<Pending> pending_; // in order; the front is being written
    long front_since_ms_ = -1;     // when the front piece's pause began; -1: not yet
    long became_front_ms_ = 0;     // when the front piece became the front
    long last_write_ms_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace orv::test
