/*
 * Looks at and handles an X desktop through window properties, client messages and the pixels of
 * the root window. WindowManager starts openbox in a child process and waits until it has
 * announced itself. XDesktop holds one display connection, which its methods use without testing
 * it, so a caller checks the object's bool first. WindowsOf flattens the window tree and reads the
 * properties of each match. Close, Activate and Minimize merely send a request to the window
 * manager and return at once, so their effect has to be awaited, for instance with WaitFor.
 */
#include "x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv::test {

namespace {

using namespace std::chrono_literals;

Display* Dpy(void* d) {
    return static_cast<Display*>(d);
}

Atom Intern(Display* d, const char* name) {
    // False has the server create a name it does not know yet, so the result can be compared and
    // sent without a test for None.
    return XInternAtom(d, name, False);
}

// The property's items (32-bit ones as longs), empty when it is not there.
std::vector<unsigned long> Property(Display* d, Window w, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length is counted in 32-bit units, so at most 1024 items come back and a longer
    // property, such as a large icon, is cut there. A property of another type than `type` yields
    // no items.
    if (XGetWindowProperty(d, w, Intern(d, name), 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        // Xlib stores each 32-bit item in a long, which is 8 bytes on 64-bit Linux; reading
        // through a 32-bit pointer would split one item into two.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        items.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return items;
}

// The UTF-8 name comes first; XFetchName reads the older WM_NAME, for programs that set no other.
// A window with neither has an empty name.
std::string Name(Display* d, Window w) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(d, w, Intern(d, "_NET_WM_NAME"), 0, 1024, False, Intern(d, "UTF8_STRING"), &actual,
                           &format, &count, &after, &data) == Success &&
        data)
        name.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(d, w, &plain) && plain) name = plain;
        if (plain) XFree(plain);
    }
    return name;
}

bool HasState(Display* d, Window w, const char* state) {
    for (unsigned long atom : Property(d, w, "_NET_WM_STATE", XA_ATOM))
        if (atom == Intern(d, state)) return true;
    return false;
}

// Every window under `w` (the window manager puts the program's windows in frames of its own), in
// stacking order from the bottom.
void Collect(Display* d, Window w, std::vector<Window>& out) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        out.push_back(children[i]);
        // A window is listed before the windows inside it. A root holding A (with a1 inside) and
        // then B gives A, a1, B, which WindowsOf reads backwards as B, a1, A.
        Collect(d, children[i], out);
    }
    if (children) XFree(children);
}

void SendToRoot(Display* d, Window w, const char* message, long a0, long a1 = 0) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = Intern(d, message);
    e.xclient.format = 32;
    e.xclient.data.l[0] = a0;
    e.xclient.data.l[1] = a1;
    // The event names the window it is about but is sent to the root. The two masks bring it to
    // the client that manages the root's children, which is the window manager.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    // Xlib keeps requests in a buffer; without the flush this one could wait there until some
    // later call.
    XFlush(d);
}

} // namespace

WindowManager::WindowManager(const std::filesystem::path& dir) {
    const std::string home = (dir / "wm").string();
    std::filesystem::create_directories(home);
    pid_ = fork();
    if (pid_ == 0) {
        // From here to _exit runs in the child alone, so the changed environment does not reach
        // the test process.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        setenv("XDG_CACHE_HOME", home.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        // Reached only when openbox could not be started. _exit skips the exit handlers and stream
        // buffers that the child copied from the test process, which exit would run and write a
        // second time.
        _exit(127);
    }
    // It runs once it has said so on the root window.
    Display* d = XOpenDisplay(nullptr);
    // Without a display running() stays false, yet pid_ is set and the destructor still ends the
    // child.
    if (!d) return;
    running_ = WaitFor([&] {
        return !Property(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty() &&
               !Property(d, DefaultRootWindow(d), "_NET_WORKAREA", XA_CARDINAL).empty();
    });
    XCloseDisplay(d);
}

WindowManager::~WindowManager() {
    // After a failed fork pid_ is -1, and kill with -1 would signal every process the user is
    // allowed to signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waiting collects the child, so no zombie is left, and the manager is gone from the display
    // when the destructor returns.
    waitpid(pid_, nullptr, 0);
}

XDesktop::XDesktop() : display_(XOpenDisplay(nullptr)) {}

XDesktop::~XDesktop() {
    if (display_) XCloseDisplay(Dpy(display_));
}

std::vector<DesktopWindow> XDesktop::WindowsOf(pid_t pid) {
    Display* d = Dpy(display_);
    XSync(d, False);
    std::vector<Window> all;
    Collect(d, DefaultRootWindow(d), all);
    std::vector<DesktopWindow> found;
    // Collect lists from the bottom up, so walking backwards puts the topmost window first.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const std::vector<unsigned long> owner = Property(d, *it, "_NET_WM_PID", XA_CARDINAL);
        // With a pid, windows without an owner property are skipped along with those of other
        // processes; with 0, a window needs just a name.
        if (pid ? owner.empty() || static_cast<pid_t>(owner[0]) != pid : Name(d, *it).empty()) continue;
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, *it, &a)) continue;
        DesktopWindow w;
        w.id = *it;
        w.name = Name(d, *it);
        Window child = 0;
        // The position in the attributes is relative to the parent, which is the manager's frame
        // for a framed window. Translating the window's own corner (0, 0) to the root gives its
        // place on the screen.
        XTranslateCoordinates(d, *it, DefaultRootWindow(d), 0, 0, &w.x, &w.y, &child);
        w.width = a.width;
        w.height = a.height;
        w.viewable = a.map_state == IsViewable;
        w.override_redirect = a.override_redirect;
        Window transient = 0;
        if (XGetTransientForHint(d, *it, &transient)) w.transient_for = transient;
        const std::vector<unsigned long> state = Property(d, *it, "WM_STATE", Intern(d, "WM_STATE"));
        w.iconic = !state.empty() && state[0] == IconicState;
        // The two directions are separate states, and a window stretched in one of them is not
        // maximized.
        w.maximized = HasState(d, *it, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                      HasState(d, *it, "_NET_WM_STATE_MAXIMIZED_HORZ");
        w.has_icon = !Property(d, *it, "_NET_WM_ICON", XA_CARDINAL).empty();
        found.push_back(w);
    }
    return found;
}

std::optional<DesktopWindow> XDesktop::Named(pid_t pid, const std::string& name) {
    for (const DesktopWindow& w : WindowsOf(pid))
        if (w.name == name) return w;
    return std::nullopt;
}

unsigned long XDesktop::Active() {
    Display* d = Dpy(display_);
    XSync(d, False);
    const std::vector<unsigned long> active =
        Property(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active[0];
}

// Source 2: a pager or taskbar, which the window manager obeys as the user's own doing.
void XDesktop::Close(unsigned long id) {
    SendToRoot(Dpy(display_), id, "_NET_CLOSE_WINDOW", CurrentTime, 2);
}

void XDesktop::Activate(unsigned long id) {
    // The data goes in the opposite order from _NET_CLOSE_WINDOW: here the source comes first and
    // the time second.
    SendToRoot(Dpy(display_), id, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

void XDesktop::Minimize(unsigned long id) {
    SendToRoot(Dpy(display_), id, "WM_CHANGE_STATE", IconicState);
}

void XDesktop::ReserveTop(unsigned long id, int height) {
    Display* d = Dpy(display_);
    // Xlib expects longs for a property of format 32, whatever the size of a long, so an array of
    // int would be misread.
    const long strut[4] = {0, 0, height, 0}; // left, right, top, bottom
    XChangeProperty(d, id, Intern(d, "_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XFlush(d);
}

bool XDesktop::SavePng(const std::string& path) {
    Display* d = Dpy(display_);
    XWindowAttributes root;
    XGetWindowAttributes(d, DefaultRootWindow(d), &root);
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, root.width, root.height, AllPlanes, ZPixmap);
    if (!image) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(root.width);
    png.height = static_cast<png_uint_32>(root.height);
    png.format = PNG_FORMAT_RGB;
    // Three bytes a pixel with no padding between rows, which is what the row stride of 0 tells
    // libpng below.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(root.width) * root.height * 3);
    for (int y = 0; y < root.height; ++y)
        for (int x = 0; x < root.width; ++x) {
            // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so the
            // display needs that true-colour layout: 0x336699 gives 0x33, 0x66, 0x99.
            const unsigned long pixel = XGetPixel(image, x, y);
            unsigned char* p = &rgb[(static_cast<std::size_t>(y) * root.width + x) * 3];
            p[0] = static_cast<unsigned char>(pixel >> 16);
            p[1] = static_cast<unsigned char>(pixel >> 8);
            p[2] = static_cast<unsigned char>(pixel);
        }
    // This frees the image's pixel data too; `rgb` already holds its own copy.
    XDestroyImage(image);
    return png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::vector<std::uint32_t> XDesktop::Grab(int x, int y, int width, int height) {
    Display* d = Dpy(display_);
    XSync(d, False);
    XWindowAttributes root;
    XGetWindowAttributes(d, DefaultRootWindow(d), &root);
    // XGetImage on a rectangle that leaves the root raises an X error, and Xlib's default handler
    // for those ends the process. On a root 1024 wide, x 1000 with width 24 passes and width 25
    // gives an empty result.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > root.width || y + height > root.height)
        return {};
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // The mask in this loop drops the bits above the three colours, which may hold anything, so
    // that grabbed pixels compare equal to plain 0x00RRGGBB values.
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            pixels[static_cast<std::size_t>(row) * width + col] =
                static_cast<std::uint32_t>(XGetPixel(image, col, row) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

// The steady clock keeps the limit right when the system time is changed. `done` runs at least
// once, even with 0 seconds.
bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    // One last look after the time is up catches a condition that came true during the final
    // sleep.
    return done();
}

} // namespace orv::test
