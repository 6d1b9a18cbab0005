// The Debian package of this build tree, made once by cpack as a release is made: what it declares,
// what it holds, and its program run from the tree dpkg-deb unpacks.
#include "installed_program.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using orv::test::CommandResult;
using orv::test::RunCommand;

// The field of the package's control file.
std::string Field(const fs::path& deb, const std::string& name) {
    const CommandResult r = RunCommand({"dpkg-deb", "--field", deb.string(), name});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

TEST(Package, TheDebianPackageDependsOnItsLibrariesAndItsProgramRuns) {
    orv::test::TempDir work;
    const fs::path out = work.path() / "package";
    const CommandResult made =
        RunCommand({ORV_CPACK, "-G", "DEB", "--config",
                    std::string(ORV_TEST_BINARY_DIR) + "/CPackConfig.cmake", "-B", out.string()});
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    fs::path deb;
    for (const fs::directory_entry& e : fs::directory_iterator(out))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << made.out;
    EXPECT_EQ(deb.filename().string().rfind("orvcards_", 0), 0u) << deb;

    EXPECT_EQ(Field(deb, "Package"), "orvcards\n");
    // What dpkg-shlibdeps found the programs and libraries linked to, and the fonts named by hand; the
    // package's own libraries are no package's to provide.
    const std::string depends = Field(deb, "Depends");
    for (const char* package : {"libc6", "libstdc++6", "libsdl2-2.0-0", "libcairo2", "libcups2",
                                "libfreetype6", "libfontconfig1", "libpng16-16", "fonts-liberation2"})
        EXPECT_NE(depends.find(package), std::string::npos) << package << " is not in: " << depends;
    EXPECT_EQ(depends.find("orv"), std::string::npos) << depends;

    // The desktop's menu, types, icon cache and manual index are brought up to date by the triggers of
    // the packages that keep them: the package has no scripts of its own, and so leaves nothing in
    // dpkg's list when it is removed.
    const CommandResult control =
        RunCommand({"sh", "-c", "dpkg-deb --ctrl-tarfile \"$0\" | tar -t", deb.string()});
    ASSERT_EQ(control.status, 0) << control.err;
    for (const std::string& member : orv::test::LinesOf(control.out))
        EXPECT_TRUE(member == "./" || member == "./control" || member == "./md5sums") << member;
    const CommandResult check = RunCommand({"dpkg-deb", "--info", deb.string()});
    EXPECT_EQ(check.status, 0) << check.err;

    const fs::path root = work.path() / "unpacked";
    const CommandResult unpacked = RunCommand({"dpkg-deb", "-x", deb.string(), root.string()});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    for (const char* file : {"usr/bin/orvcards", "usr/bin/orvbook", "usr/lib/orvcards/liborvplatform.so",
                             "usr/lib/orvcards/liborvctls.so", "usr/share/applications/orvcards.desktop",
                             "usr/share/mime/packages/orvcards.xml", "usr/share/man/man1/orvcards.1.gz",
                             "usr/share/icons/hicolor/256x256/apps/orvcards.png"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    orv::test::ExpectBookAndHelpShown(orv::test::RunInstalledProgram(root / "usr", work.path()));
}

} // namespace
