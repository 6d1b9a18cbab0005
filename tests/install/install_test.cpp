// `cmake --install` of this build tree into a prefix of its own, then the tree moved elsewhere, as a
// user who unpacks it in another place would: the programs must still find their libraries, the help
// and the data through paths relative to themselves.
#include "installed_program.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using orv::test::CommandResult;
using orv::test::RunCommand;

// The library that ldd says `program` loads for `name`, or empty when it loads none by that name.
fs::path LoadedLibrary(const fs::path& program, const std::string& name) {
    const CommandResult r = RunCommand({"ldd", program.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string& line : orv::test::LinesOf(r.out)) {
        const std::size_t arrow = line.find(" => ");
        if (arrow == std::string::npos || line.find(name + " ") == std::string::npos) continue;
        const std::string path = line.substr(arrow + 4, line.find(" (") - arrow - 4);
        return fs::weakly_canonical(path);
    }
    return {};
}

TEST(Install, AMovedTreeRunsOnItsOwnLibrariesHelpAndData) {
    orv::test::TempDir work;
    const fs::path first = work.path() / "first";
    const CommandResult install =
        RunCommand({ORV_CMAKE, "--install", ORV_TEST_BINARY_DIR, "--prefix", first.string()});
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    const fs::path root = work.path() / "moved" / "elsewhere";
    fs::create_directories(root.parent_path());
    fs::rename(first, root);

    for (const char* file :
         {"bin/orvcards", "bin/orvbook", "lib/orvcards/liborvplatform.so", "lib/orvcards/liborvctls.so",
          "share/orvcards/orvcards.hlp", "share/orvcards/winhelp.hlp", "share/orvcards/sample.ocf",
          "share/applications/orvcards.desktop", "share/mime/packages/orvcards.xml",
          "share/icons/hicolor/48x48/apps/orvcards.png",
          "share/icons/hicolor/48x48/mimetypes/application-x-orvcards-book.png",
          "share/man/man1/orvcards.1.gz"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;

    const fs::path lib = fs::canonical(root / "lib" / "orvcards");
    EXPECT_EQ(LoadedLibrary(root / "bin/orvcards", "liborvplatform.so"), lib / "liborvplatform.so");
    EXPECT_EQ(LoadedLibrary(root / "bin/orvcards", "liborvctls.so"), lib / "liborvctls.so");
    EXPECT_EQ(LoadedLibrary(root / "bin/orvbook", "liborvplatform.so"), lib / "liborvplatform.so");

    orv::test::ExpectBookAndHelpShown(orv::test::RunInstalledProgram(root, work.path()));

    const CommandResult book = RunCommand({"env", "-u", "LD_LIBRARY_PATH", (root / "bin/orvbook").string(),
                                           (root / "share/orvcards/sample.ocf").string()});
    EXPECT_EQ(book.status, 0) << book.err;
    EXPECT_NE(book.out.find("Abbott, Margaret"), std::string::npos) << book.out;
}

} // namespace
