// The files through which the desktop knows the program: its menu entry, the type of its books and
// its manual page, checked by the tools the desktop itself reads them with.
#include "file_bytes.h"
#include "installed_program.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using orv::test::CommandResult;
using orv::test::RunCommand;

const fs::path kDesktop = fs::path(ORV_TEST_SOURCE_DIR) / "desktop";
constexpr char kBookType[] = "application/x-orvcards-book";

// The keys of the entry's [Desktop Entry] group.
std::map<std::string, std::string> EntryKeys(const fs::path& entry) {
    std::map<std::string, std::string> keys;
    for (const std::string& line : orv::test::LinesOf(orv::test::ReadFileBytes(entry))) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

TEST(DesktopEntry, IsValidAndOpensTheBookGivenToIt) {
    const fs::path entry = kDesktop / "orvcards.desktop";
    const CommandResult check = RunCommand({"desktop-file-validate", entry.string()});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_EQ(check.out + check.err, "") << "desktop-file-validate warns";

    std::map<std::string, std::string> keys = EntryKeys(entry);
    // A file manager passes one book as a path; the program takes its whole command line as the book.
    EXPECT_EQ(keys["Exec"], "orvcards %f");
    EXPECT_EQ(keys["Icon"], "orvcards");
    EXPECT_EQ(keys["Categories"], "Office;ContactManagement;");
    EXPECT_EQ(keys["MimeType"], std::string(kBookType) + ";");
}

TEST(BookType, TheMimeDatabaseKnowsBooksByTheirName) {
    const fs::path xml = kDesktop / "orvcards.xml";
    const CommandResult lint = RunCommand({"xmllint", "--noout", xml.string()});
    EXPECT_EQ(lint.status, 0) << lint.err;

    // The database built from the file alone, as update-mime-database builds the system's, in a data
    // folder of its own (named as the user's, so that the tool has nothing to note about its place).
    orv::test::TempDir data;
    const fs::path mime = data.path() / "mime";
    fs::create_directories(mime / "packages");
    fs::copy_file(xml, mime / "packages" / "orvcards.xml");
    const CommandResult update =
        RunCommand({"env", "XDG_DATA_HOME=" + data.path().string(), "update-mime-database", mime.string()});
    ASSERT_EQ(update.status, 0) << update.out << update.err;
    EXPECT_EQ(update.err, "");
    const std::vector<std::string> globs = orv::test::LinesOf(orv::test::ReadFileBytes(mime / "globs2"));
    EXPECT_NE(std::find(globs.begin(), globs.end(), "50:" + std::string(kBookType) + ":*.ocf"), globs.end())
        << orv::test::ReadFileBytes(mime / "globs2");
    // A book is text: an editor may open one too.
    EXPECT_EQ(orv::test::ReadFileBytes(mime / "subclasses"), std::string(kBookType) + " text/plain\n");
    EXPECT_TRUE(fs::is_regular_file(mime / "application" / "x-orvcards-book.xml"));
    // Books have no mark of their own, so the type claims no bytes that other files may begin with.
    EXPECT_EQ(orv::test::ReadFileBytes(mime / "magic").find("orvcards"), std::string::npos);
}

TEST(ManualPage, FormatsCleanlyAndNamesEveryOptionOfTheProgram) {
    const fs::path page = kDesktop / "orvcards.1";
    const CommandResult roff = RunCommand({"groff", "-man", "-ww", "-z", page.string()});
    EXPECT_EQ(roff.status, 0) << roff.err;
    EXPECT_EQ(roff.err, "");

    // The options as the program's own usage text gives them, each in the page (as roff writes "-").
    const CommandResult usage = RunCommand({std::string(ORV_TEST_BINARY_DIR) + "/bin/orvcards", "--help"});
    ASSERT_EQ(usage.status, 0) << usage.err;
    const std::regex option("--[a-z]+");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(usage.out.begin(), usage.out.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    ASSERT_TRUE(options.count("--config")) << usage.out;
    const std::string text = orv::test::ReadFileBytes(page);
    for (const std::string& o : options)
        EXPECT_NE(text.find("\\-\\-" + o.substr(2)), std::string::npos) << o << " is not in orvcards.1";
}

// Every variable of the environment that the program's code reads is in the page's ENVIRONMENT (the
// ORV_ switches are the developers' own, for tests and benchmarks).
TEST(ManualPage, NamesEveryVariableOfTheEnvironmentTheProgramReads) {
    const std::string text = orv::test::ReadFileBytes(kDesktop / "orvcards.1");
    const std::size_t section = text.find(".SH ENVIRONMENT");
    ASSERT_NE(section, std::string::npos);
    const std::string environment = text.substr(section, text.find(".SH ", section + 1) - section);
    const std::regex read("getenv\\(\"([A-Z_]+)\"\\)");
    std::set<std::string> names;
    for (const char* folder : {"platform", "shell", "store", "cardlist", "editing", "search", "dialing",
                               "printing", "help", "controls", "orvcards"})
        for (const fs::directory_entry& e :
             fs::recursive_directory_iterator(fs::path(ORV_TEST_SOURCE_DIR) / folder)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            const std::string code = orv::test::ReadFileBytes(e.path());
            for (auto it = std::sregex_iterator(code.begin(), code.end(), read); it != std::sregex_iterator();
                 ++it)
                names.insert((*it)[1]);
        }
    ASSERT_TRUE(names.count("XDG_CONFIG_HOME")) << "the search of the code found nothing";
    for (const std::string& name : names) {
        if (name.starts_with("ORV_")) continue;
        EXPECT_TRUE(std::regex_search(environment, std::regex("(^|[^A-Z_])" + name + "([^A-Z_]|$)")))
            << name << " is read by the program but not in the ENVIRONMENT of orvcards.1";
    }
}

} // namespace
