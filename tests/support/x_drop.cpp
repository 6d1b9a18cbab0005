/*
 * Plays the source of an XDND drag over a connection of its own. DropFiles announces the file
 * list, sends a single position, waits for the target's consent, drops, and waits for the target
 * to say it has finished. The list itself travels through a selection owned by a small window that
 * is not shown, and the target asks for it while DropFiles is waiting. Await therefore answers
 * such requests as it looks for its message; otherwise a target that waits for the data could not
 * finish. One deadline of ten seconds covers both waits.
 */
#include "x_drop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace orv::test {

namespace {

// The protocol version this source speaks; a target answers in the same or an older one.
constexpr long kVersion = 5;

// Atom numbers are given out by the X server, so they are looked up for each drop instead of being
// constants.
struct Atoms {
    explicit Atoms(Display* d)
        : aware(XInternAtom(d, "XdndAware", False)), enter(XInternAtom(d, "XdndEnter", False)),
          position(XInternAtom(d, "XdndPosition", False)), status(XInternAtom(d, "XdndStatus", False)),
          drop(XInternAtom(d, "XdndDrop", False)), finished(XInternAtom(d, "XdndFinished", False)),
          leave(XInternAtom(d, "XdndLeave", False)), selection(XInternAtom(d, "XdndSelection", False)),
          copy(XInternAtom(d, "XdndActionCopy", False)), uri_list(XInternAtom(d, "text/uri-list", False)) {}
    Atom aware, enter, position, status, drop, finished, leave, selection, copy, uri_list;
};

// file:// URIs, with every byte outside the unreserved set and "/" escaped, one a line (CR LF).
std::string UriList(const std::vector<std::filesystem::path>& files) {
    std::string list;
    for (const std::filesystem::path& file : files) {
        list += "file://";
        for (const unsigned char c : std::filesystem::absolute(file).string()) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
            if (plain) {
                list += static_cast<char>(c);
            } else {
                // Room for the percent sign, two digits and the closing zero.
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                list += escaped;
            }
        }
        list += "\r\n";
    }
    return list;
}

void Send(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = target;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    // With no event mask the event goes to the client that created the target window, whatever
    // events that client has selected.
    XSendEvent(d, target, False, NoEventMask, &e);
    XFlush(d);
}

// Hands the selection's data to the target when it asks for it.
void Answer(Display* d, const XSelectionRequestEvent& request, const Atoms& atoms, const std::string& list) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // None tells the requestor that it was refused. It stays so for any form but text/uri-list,
    // and the reply is sent either way, so that the target is not left waiting.
    reply.xselection.property = None;
    if (request.target == atoms.uri_list && request.property != None) {
        // The data must be in the property before the notice goes out, since the notice is what
        // tells the target to read it.
        XChangeProperty(d, request.requestor, request.property, atoms.uri_list, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(d, request.requestor, False, NoEventMask, &reply);
    XFlush(d);
}

// The next client message of that type to the source, serving selection requests meanwhile; nullopt
// past the deadline.
std::optional<XClientMessageEvent> Await(Display* d, Atom type, const Atoms& atoms, const std::string& list,
                                         std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        // XNextEvent blocks on an empty queue, which would outlast the deadline; XPending lets the
        // loop look without blocking.
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == SelectionRequest) Answer(d, e.xselectionrequest, atoms, list);
            if (e.type == ClientMessage && e.xclient.message_type == type) return e.xclient;
        }
        XFlush(d);
        struct timespec pause {
            0, 10'000'000
        };
        nanosleep(&pause, nullptr);
    }
    return std::nullopt;
}

} // namespace

std::string DropFiles(unsigned long target, const std::vector<std::filesystem::path>& files, int x, int y) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return "no display";
    const Atoms atoms(d);
    const std::string list = UriList(files);
    // The window is not mapped. It is the address for the target's replies and the owner of the
    // selection, so it has to live until the drop is over.
    const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    // The selection is owned before the target hears of the drag, so that it can ask for the data
    // from the first message on.
    XSetSelectionOwner(d, atoms.selection, source, CurrentTime);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string problem;

    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* version = nullptr;
    if (XGetWindowProperty(d, target, atoms.aware, 0, 1, False, XA_ATOM, &actual, &format, &count, &after,
                           &version) != Success ||
        count == 0) {
        problem = "the window takes no drops (no XdndAware)";
    }
    // Both sides speak the older of the two versions: a target at 4 gives 4, one at 6 gives 5.
    // Xlib delivers the item as a long.
    const long target_version = version && count ? std::min(kVersion, *reinterpret_cast<long*>(version)) : 0;
    if (version) XFree(version);

    if (problem.empty()) {
        // The version sits in the top byte, so 5 is sent as 0x05000000. The lowest bit stays 0,
        // which says that the types offered are in this message itself, here just one.
        Send(d, target, atoms.enter, static_cast<long>(source), target_version << 24,
             static_cast<long>(atoms.uri_list), None, None);
        // The root point is packed into one value, x in the upper 16 bits and y in the lower:
        // (100, 50) becomes 0x00640032. The mask keeps the sign bits of a negative y out of x's
        // half.
        Send(d, target, atoms.position, static_cast<long>(source), 0,
             (static_cast<long>(x) << 16) | (y & 0xFFFF), CurrentTime, static_cast<long>(atoms.copy));
        const auto status = Await(d, atoms.status, atoms, list, deadline);
        if (!status) {
            problem = "no XdndStatus from the window";
        } else if (!(status->data.l[1] & 1)) {
            // After a refusal the drag is called off, so that the target can drop what it keeps
            // about it.
            Send(d, target, atoms.leave, static_cast<long>(source), 0, 0, 0, 0);
            problem = "the window refused the files";
        }
    }
    if (problem.empty()) {
        // Sent only after the target has accepted the position.
        Send(d, target, atoms.drop, static_cast<long>(source), 0, CurrentTime, 0, 0);
        const auto finished = Await(d, atoms.finished, atoms, list, deadline);
        if (!finished) problem = "no XdndFinished from the window";
        // From version 5 on the target says whether it took the drop.
        else if (target_version >= 5 && !(finished->data.l[1] & 1))
            problem = "the window did not take the files";
    }
    XDestroyWindow(d, source);
    XCloseDisplay(d);
    return problem;
}

} // namespace orv::test
