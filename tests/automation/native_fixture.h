// What the native-windows scenarios share: the test program on an X desktop with a real window
// manager (openbox, which the suite starts on the display xvfb-run gives it), handled by xdotool as the
// user's hands and by the desktop's own requests (a taskbar's close, activate and minimize), and seen
// both as the desktop has the windows and as the platform reports them (the script's dump).
#pragma once

#include "host_program.h"
#include "run_program.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace orv::test {

using nlohmann::json;

// Frame metrics of the Windows 3.1 look: a thick frame, a caption band and its buttons.
inline constexpr int kFrame = 4;
inline constexpr int kCaption = 20;
inline constexpr int kMinTrackWidth = 100;
inline constexpr int kMinTrackHeight = 27;

// A top-level window of a dump by its text or (visible) by its class; a child by its id.
const json* Find(const json& dump, const std::string& text);
const json& Top(const json& dump, const std::string& text);
const json* OfClass(const json& dump, const std::string& cls);
const json& Child(const json& window, int id);

struct Rect {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int cx() const { return (left + right) / 2; }
    int cy() const { return (top + bottom) / 2; }
};
Rect RectOf(const json& window);

// The desktop shows the window where the platform has it, at its size.
::testing::AssertionResult ShownAt(const std::optional<DesktopWindow>& shown, const Rect& r);

// The user's hands on the real pointer and keyboard.
void Xdotool(const std::string& args);
// A press at one point, moves in steps, the release at another, as a hand drags.
void Drag(int x0, int y0, int x1, int y1);

class NativeWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The test program with each of its windows a window of the desktop; the first dump, once its
    // main window is there (and, `on_desktop`, the desktop shows it).
    json Start(const std::vector<std::pair<std::string, std::string>>& env = {}, bool on_desktop = true);
    json Dump();
    // Dumps until `holds` says the platform got there (at most 10 seconds); the last dump.
    json DumpUntil(const std::function<bool(const json&)>& holds);
    std::optional<DesktopWindow> Shown(const std::string& name) {
        return desktop_.Named(program_->pid(), name);
    }

    static std::unique_ptr<TempDir> wm_dir_;
    static std::unique_ptr<WindowManager> wm_;
    TempDir dir_;
    XDesktop desktop_;
    std::unique_ptr<HostProgram> program_;
    std::size_t lines_ = 0;
};

// Another program's window on the desktop (xlogo), for as long as this lives.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Its window, once the desktop shows it.
    std::optional<DesktopWindow> Window(XDesktop& desktop);

private:
    pid_t pid_;
};

} // namespace orv::test
