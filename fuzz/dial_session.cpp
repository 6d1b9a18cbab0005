// Fuzzes the dial dialog's logic with arbitrary modem answers, split over notifications in arbitrary
// ways, mixed with presses of the dialog's button, the pick-up timer and failing writes. Whatever
// comes, the logic must stay in its three states, keep at most 128 bytes of an answer line, write
// only its three commands in their order, end at most once, and do nothing after the end.
//
// The input: a byte of settings (bit 0 redial, 1 smart dialing, 2 pulse, 3 no timer, bits 4 to 6 the
// init string), a byte choosing the prefix, a byte whose bits make the first eight writes fail, the
// number text up to a zero byte, then events: a byte whose value modulo 8 is 0 to 4 is a notification
// carrying the next byte's count of bytes, 5 a press of the button, 6 the timer, 7 an empty
// notification.
#include "dialing/dial_session.h"
#include "recording_link.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "dial_session: %s\n", what.c_str());
    std::abort();
}

constexpr const char* kInits[] = {"ATQ0V1E0X4S0=0", "AT", "ATZ", "AT&F", "ATE1V1", "atq0", "OK", "BUSY"};
constexpr const char* kPrefixes[] = {"", "1", "9", ","};

void Check(const DialSession& s, const RecordingLink& link, const std::string& init,
           const std::string& dial) {
    if (s.state != InitSent && s.state != DialSent && s.state != HangingUp)
        Fail("a state that does not exist");
    if (s.answers.kept() >= AnswerLines::kLongest) Fail("an answer line beyond 128 bytes");
    if (link.ends > 1) Fail("ended twice");
    if (link.result != -2 && link.result != 0 && link.result != 1 && link.result != 3)
        Fail("a result of no meaning");
    // What was written: the init command, then at most the dial command, then at most the stop command.
    std::string rest = link.written;
    if (rest.compare(0, init.size(), init) != 0) Fail("the init command is not first");
    rest.erase(0, init.size());
    if (rest.compare(0, dial.size(), dial) == 0) rest.erase(0, dial.size());
    if (rest == "\r") rest.clear();
    if (!rest.empty()) Fail("wrote more than its commands: " + RecordingLink::Escaped(link.written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    DialSettings settings;
    settings.redial_if_busy = data[0] & 1;
    settings.smart_dial = (data[0] >> 1) & 1;
    settings.dial_type = (data[0] & 4) ? 'p' : 't';
    std::snprintf(settings.modem_init, sizeof settings.modem_init, "%s", kInits[(data[0] >> 4) & 7]);
    std::snprintf(settings.prefix, sizeof settings.prefix, "%s", kPrefixes[data[1] % 4]);
    const unsigned failing = data[2];
    std::size_t at = 3;
    std::string number;
    while (at < size && data[at] != 0 && number.size() < 64)
        number += static_cast<char>(data[at++]);
    ++at;

    DialSession session;
    RecordingLink link(session, settings);
    int writes = 0;
    link.write_succeeds = [&](std::string_view) { return writes < 8 ? !((failing >> writes++) & 1) : true; };
    link.timer_available = !(data[0] & 8);
    BeginDial(session, number.c_str());
    if (std::strlen(session.number) > kMaxNumberText) Fail("a number text beyond 29 characters");
    if (!SendInit(session, settings, link)) return 0;
    const std::string init = InitCommand(settings);
    const std::string dial = ComposeDial(settings, session.number).text;

    std::size_t after_end = 0; // the transcript's length when the dial ended
    while (at < size) {
        const int op = data[at++] % 8;
        if (op <= 4) {
            const std::size_t count = at < size ? data[at++] : 0;
            const std::size_t n = std::min(count, size - at);
            link.Notify(std::string_view(reinterpret_cast<const char*>(data + at), n));
            at += n;
        } else if (op == 5) {
            link.Press();
        } else if (op == 6) {
            link.TimerFires();
        } else {
            link.Notify({});
        }
        Check(session, link, init, dial);
        if (session.ended && !after_end) after_end = link.transcript.size();
        if (after_end && link.transcript.size() != after_end) Fail("acted after the end");
    }
    return 0;
}
