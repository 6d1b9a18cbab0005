/*
 * Holds the one host in use and the list of watched file descriptors, both kept between calls.
 * WaitForEvents joins them: it hands the descriptors to the current host, then runs the callbacks
 * of those that came back ready. The remaining functions give a host views of bitmaps and cursors,
 * and compare two desktop views so that a change can be told.
 */
#include "user/host/host.h"

#include "gdi/surface.h"
#include "user/host/inspection.h"
#include "user/rect_set.h"
#include "user/window_surface.h"

#include <poll.h>
#include <string>

namespace orv::host {

namespace {

std::unique_ptr<Host>& Slot() {
    static std::unique_ptr<Host> host;
    return host;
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

// An empty slot, at first use or after Install was given null, is filled with a started headless
// host.
Host& Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = MakeHeadless();
        slot->start(Options{});
    }
    return *slot;
}

// Destroys the previous host, so a reference kept from Current() dangles. The new one is not
// started here.
void Install(std::unique_ptr<Host> host) {
    Slot() = std::move(host);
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

// fds and ids run in parallel: entry i of both is the same watch, so the host may set revents but
// must not reorder fds.
void WaitForEvents(int timeout_ms) {
    std::vector<pollfd> fds;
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
            // Run a copy: the callback may unwatch itself, or add a watch and move the vector. The
            // loop must end after it for the same reason.
            FdCallback cb = w.callback;
            cb(fds[i].fd, fds[i].revents);
            break;
        }
    }
}

Pixels ScreenPixels() {
    const gdi::PixelView screen = gdi::BitmapPixels(user::ScreenBitmap());
    return Pixels{screen.data, screen.width, screen.height, screen.stride_in_pixels};
}

Pixels WindowPixels(HWND hwnd) {
    const HBITMAP picture = user::PictureOf(hwnd);
    if (!picture) return Pixels{};
    const gdi::PixelView view = gdi::BitmapPixels(picture);
    return Pixels{view.data, view.width, view.height, view.stride_in_pixels};
}

// A field added to WindowView must be added here too, or its changes go unseen.
bool operator==(const WindowView& a, const WindowView& b) {
    return a.hwnd == b.hwnd && user::RectEqual(a.place, b.place) && a.picture.x == b.picture.x &&
           a.picture.y == b.picture.y && a.owner == b.owner && a.popup == b.popup && a.state == b.state &&
           a.min_size.cx == b.min_size.cx && a.min_size.cy == b.min_size.cy &&
           a.max_size.cx == b.max_size.cx && a.max_size.cy == b.max_size.cy && a.title == b.title &&
           a.icon == b.icon;
}

bool operator==(const DesktopView& a, const DesktopView& b) {
    return a.windows == b.windows && a.keyboard == b.keyboard && a.keyboard_request == b.keyboard_request &&
           a.capture == b.capture;
}

bool GetCursorPicture(HCURSOR cursor, CursorPicture& picture) {
    const gdi::IconInfo* info = gdi::IconData(cursor);
    if (!info) return false;
    picture = CursorPicture{info->width, info->height, info->hot_spot, info->and_mask.data(),
                            info->xor_image.data()};
    return true;
}

} // namespace orv::host
