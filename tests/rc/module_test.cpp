// The module registry and resource lookups, over a small table made by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "windows.h"

namespace {

using namespace orv::rc;

// A popup points at its children and carries their count, so these arrays need static storage.
// Both menus share the one bar, which is harmless because the lookups are checked by the menu's
// address, not its content.
constexpr std::array<MenuItem, 1> kFileItems{{{"&New", 110, 0, nullptr, 0}}};
constexpr std::array<MenuItem, 1> kBar{{{"&File", 0, MF_POPUP, kFileItems.data(), 1}}};
// An entry is identified by a text or by a number: the first menu has a name and 0, the second a
// null name and 7.
constexpr std::array<Menu, 2> kMenus{{{{"MAIN_MENU", 0}, kBar}, {{nullptr, 7}, kBar}}};
constexpr std::array<DialogItem, 1> kItems{{{"button", "OK", 1, 1, 2, 3, 4, WS_CHILD, 0}}};
constexpr std::array<Dialog, 2> kDialogs{
    {{{"SMALL_DIALOG", 0}, WS_POPUP, 0, 0, 0, 10, 10, "Small", 8, "Helv", "", "", kItems},
     {{nullptr, 300}, WS_POPUP, 0, 0, 0, 10, 10, "Numbered", 0, "", "", "", {}}}};
// The lookups hand out pointers into kMenus and kDialogs, and the tests compare those addresses.
// The tables must therefore outlive the registration.
const Module kTestLibrary{"TESTLIB", ModuleKind::Library, {}, {}, {}, kMenus, kDialogs};

// Runs during static initialisation, before any test. It has to stay below kTestLibrary, since
// objects in one source file are initialised in order of definition.
HINSTANCE test_library = orv::RegisterModule(kTestLibrary);

int startup_runs = 0;
HINSTANCE startup_instance = 0;
BOOL CountingStartup(HINSTANCE instance) {
    ++startup_runs;
    startup_instance = instance;
    return TRUE;
}
BOOL FailingStartup(HINSTANCE) {
    return FALSE;
}

TEST(Modules, EachModuleHasItsOwnInstance) {
    EXPECT_NE(test_library, 0);
    EXPECT_NE(orv::ProgramInstance(), 0);
    EXPECT_NE(orv::ProgramInstance(), test_library);
    EXPECT_EQ(orv::ProgramInstance(), orv::ProgramInstance());
    EXPECT_EQ(orv::RegisterModule(kTestLibrary), test_library); // the same name, the same instance
}

// Reduces the argument to a bare name before comparing: "/some/dir/libdir/testlib.so" loses its
// directory and its ".so" and then matches TESTLIB. A null name means the program itself.
TEST(Modules, GetModuleHandleIgnoresCaseDirectoryAndExtension) {
    for (const char* name : {"TESTLIB", "testlib", "TestLib.dll", "/some/dir/libdir/testlib.so"})
        EXPECT_EQ(GetModuleHandle(name), test_library) << name;
    EXPECT_EQ(GetModuleHandle("NOSUCH"), 0);
    EXPECT_EQ(GetModuleHandle(nullptr), orv::ProgramInstance());
}

TEST(Modules, ModuleFileNameIsTheFileHoldingItsTable) {
    char path[512];
    const int length = GetModuleFileName(test_library, path, sizeof path);
    ASSERT_GT(length, 0);
    // The table is compiled into the test binary, so its path is the one returned. Renaming that
    // binary means changing this text.
    EXPECT_NE(std::string(path).find("module_tests"), std::string::npos) << path;
    char small[5];
    // Five bytes hold four characters and the terminator; the result counts the characters without
    // the terminator.
    EXPECT_EQ(GetModuleFileName(test_library, small, sizeof small), 4); // truncated, terminated
    EXPECT_EQ(std::string(small), std::string(path, 4));
    EXPECT_EQ(GetModuleFileName(0x7777, path, sizeof path), 0);
}

// Expected values are addresses, so a hit must be the very table entry and not an equal copy. "#7"
// is read as the number 7, "MAIN_MENUX" shows that a matching prefix is not enough, and "#"
// without digits finds nothing.
TEST(Resources, FoundByNameWithoutRegardToCaseAndByNumber) {
    struct Case {
        LPCSTR name;
        const void* expected;
    };
    const Case cases[] = {
        {"MAIN_MENU", &kMenus[0]},
        {"main_menu", &kMenus[0]},
        {MAKEINTRESOURCE(7), &kMenus[1]},
        {"#7", &kMenus[1]},
        {"MAIN_MENUX", nullptr},
        {MAKEINTRESOURCE(8), nullptr},
        {"#", nullptr},
    };
    // A numbered name is an integer inside a pointer, so streaming it as text would read a bad
    // address; the message prints "number" instead.
    for (const Case& c : cases)
        EXPECT_EQ(orv::FindMenuResource(test_library, c.name), c.expected)
            << (IS_INTRESOURCE(c.name) ? "number" : c.name);
    EXPECT_EQ(orv::FindDialogResource(test_library, "small_dialog"), &kDialogs[0]);
    EXPECT_EQ(orv::FindDialogResource(test_library, MAKEINTRESOURCE(300)), &kDialogs[1]);
    EXPECT_EQ(orv::FindDialogResource(test_library, "MAIN_MENU"), nullptr);              // kinds are apart
    EXPECT_EQ(orv::FindDialogResource(orv::ProgramInstance(), "SMALL_DIALOG"), nullptr); // modules too
    EXPECT_EQ(orv::FindDialogResource(0x7777, "SMALL_DIALOG"), nullptr);
    // A null name has the same value as MAKEINTRESOURCE(0). It must not match kDialogs[0], whose
    // number field is 0 because that dialog goes by its text.
    EXPECT_EQ(orv::FindDialogResource(test_library, nullptr), nullptr);
}

TEST(Startup, RoutineSetBeforeTheTableRegistersRunsOnceWithTheInstance) {
    // The routine is tied to the library by name, so it can be set before any table of that name
    // exists. The second run below succeeds without calling it again.
    orv::SetModuleStartup("LATELIB", CountingStartup);
    // Static, so that the table outlives this test once the registry knows it.
    static const Module late{"LATELIB", ModuleKind::Library, {}, {}, {}, {}, {}};
    const HINSTANCE instance = orv::RegisterModule(late);
    EXPECT_TRUE(orv::RunLibraryStartups());
    EXPECT_TRUE(orv::RunLibraryStartups());
    EXPECT_EQ(startup_runs, 1);
    EXPECT_EQ(startup_instance, instance);
}

TEST(Startup, FailureIsReportedWithTheLibraryName) {
    orv::SetModuleStartup("BADLIB", FailingStartup);
    // Capture has to begin before the run, and GetCapturedStderr ends it. No table named BADLIB is
    // registered here, yet its routine is still run and its failure reported.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(orv::RunLibraryStartups());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("BADLIB"), std::string::npos);
}

} // namespace

namespace {

TEST(Modules, ThePlatformModuleHoldsTheStandardCursorsAndIcons) {
    const HINSTANCE platform = orv::PlatformInstance();
    EXPECT_EQ(GetModuleHandle("ORVPLATFORM"), platform);
    char path[512];
    ASSERT_GT(GetModuleFileName(platform, path, sizeof path), 0);
    // The platform's table sits in a shared library of its own, so its file differs from the one
    // the test library above reports.
    EXPECT_NE(std::string(path).find("liborvplatform.so"), std::string::npos) << path;
    for (const char* name : {"IDC_ARROW", "IDC_IBEAM", "IDC_WAIT", "IDC_CROSS", "IDC_UPARROW", "IDC_SIZE",
                             "IDC_ICON", "IDC_SIZENWSE", "IDC_SIZENESW", "IDC_SIZEWE", "IDC_SIZENS"}) {
        // Cursors and icons share the type orv::rc::Icon; the cursor flag tells them apart, and
        // separate lookups keep them in separate lists.
        const orv::rc::Icon* cursor = orv::FindCursorResource(platform, name);
        ASSERT_NE(cursor, nullptr) << name;
        EXPECT_TRUE(cursor->cursor) << name;
    }
    for (const char* name :
         {"IDI_APPLICATION", "IDI_HAND", "IDI_QUESTION", "IDI_EXCLAMATION", "IDI_ASTERISK"})
        EXPECT_NE(orv::FindIconResource(platform, name), nullptr) << name;
    // The arrow points with its tip.
    EXPECT_EQ(orv::FindCursorResource(platform, "IDC_ARROW")->hot_x, 0);
    EXPECT_EQ(orv::FindCursorResource(platform, "IDC_ARROW")->hot_y, 0);
}

} // namespace
