/*
 * Keeps the backend in use, the factories by name and the list of watched descriptors, and joins
 * them in WaitForEvents. That function copies the watches into a poll array, lets the current
 * backend wait and fill in the results, then calls the callbacks of the descriptors that are
 * ready.
 */
#include "backend/backend.h"

#include <map>
#include <poll.h>
#include <string>

namespace orv::backend {

namespace {

// Created on first use, so that a factory registered during static initialisation finds the map
// ready, whatever order the source files are initialised in.
std::map<std::string, Factory>& Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
}

std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

struct Watch {
    int id;
    int fd;
    short events;
    FdCallback callback;
};

std::vector<Watch>& Watches() {
    static std::vector<Watch> watches;
    return watches;
}

int g_next_watch = 1;

} // namespace

void RegisterBackend(const char* name, Factory factory) {
    // Registering a name again replaces the earlier factory.
    Factories()[name] = factory;
}

Factory FindBackend(const char* name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second;
}

Backend& Current() {
    // A reference, so the headless backend made below stays installed for later calls.
    auto& slot = Slot();
    if (!slot) {
        slot = MakeHeadless();
        slot->start(Options{});
    }
    return *slot;
}

void Install(std::unique_ptr<Backend> backend) {
    Slot() = std::move(backend);
}

int WatchFd(int fd, short events, FdCallback callback) {
    const int id = g_next_watch++;
    Watches().push_back(Watch{id, fd, events, std::move(callback)});
    return id;
}

void UnwatchFd(int id) {
    auto& w = Watches();
    std::erase_if(w, [id](const Watch& x) { return x.id == id; });
}

void WaitForEvents(int timeout_ms) {
    std::vector<pollfd> fds;
    // Runs parallel to fds, tying each result to its watch even when callbacks change the list.
    std::vector<int> ids;
    for (const Watch& w : Watches()) {
        fds.push_back(pollfd{w.fd, w.events, 0});
        ids.push_back(w.id);
    }
    Current().wait(timeout_ms, fds);
    for (std::size_t i = 0; i < fds.size(); ++i) {
        if (!fds[i].revents) continue;
        // A callback may unwatch descriptors, so look each one up again.
        for (const Watch& w : Watches()) {
            if (w.id != ids[i]) continue;
            // The copy keeps the callback alive while it runs, even if it unwatches itself or adds
            // a watch that makes the vector move its elements. The break that follows is needed
            // for the same reason: the loop's iterators may no longer be valid.
            FdCallback cb = w.callback;
            cb(fds[i].fd, fds[i].revents);
            break;
        }
    }
}

} // namespace orv::backend
