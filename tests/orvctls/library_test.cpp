// The library as the program finds it: its classes registered at start-up under its own instance with
// the class table's settings, and its exports by name in the shared object.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "host_window.h"

namespace {

TEST(Library, ClassesRegisteredUnderTheLibraryInstance) {
    const HINSTANCE library = GetModuleHandle("orvctls.dll");
    ASSERT_NE(library, 0);
    EXPECT_NE(library, orv::ProgramInstance());
    const struct {
        const char* name;
        UINT style;
        WNDPROC proc;
        int extra;
        HBRUSH background;
    } classes[] = {
        {"GPBClass", CS_GLOBALCLASS, GPBWNDPROC, 6, 0},
        {"MsgBarClass", CS_GLOBALCLASS | CS_HREDRAW, MESSAGEWNDPROC, 0,
         static_cast<HBRUSH>(COLOR_BTNFACE + 1)},
        {"BaloonHelpClass", CS_GLOBALCLASS, BALOONHELPWNDPROC, 2, 0},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.name);
        WNDCLASS wc{};
        ASSERT_TRUE(GetClassInfo(orv::ProgramInstance(), c.name, &wc)) << "any module finds it";
        EXPECT_EQ(wc.hInstance, library);
        EXPECT_EQ(wc.style, c.style);
        EXPECT_EQ(wc.lpfnWndProc, c.proc);
        EXPECT_EQ(wc.cbWndExtra, c.extra);
        EXPECT_EQ(wc.cbClsExtra, 0);
        EXPECT_EQ(wc.hbrBackground, c.background);
        EXPECT_EQ(wc.hCursor, LoadCursor(0, IDC_ARROW));
        EXPECT_EQ(wc.hIcon, 0);
    }
}

TEST(Library, StartsOncePerProcess) {
    // Running the start-up again would find its classes taken and fail.
    EXPECT_TRUE(orv::RunLibraryStartups());
}

TEST(Library, ExportsByName) {
    void* self = dlopen("liborvctls.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(self, nullptr);
    for (const char* name : {"GPBWNDPROC", "GPBCreate", "MESSAGEWNDPROC", "MsgBarCreate", "BALOONHELPWNDPROC",
                             "BaloonHelp", "DRAWTRANSPARENTBITMAP"})
        EXPECT_NE(dlsym(self, name), nullptr) << name;
    EXPECT_EQ(dlsym(self, "LibMain"), nullptr) << "nothing else is visible";
    dlclose(self);
}

} // namespace
