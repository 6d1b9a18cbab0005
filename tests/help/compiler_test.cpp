// orvhelpc, the help compiler: it joins a project's sources, writes the help file only when it is
// sound, and names the source file and line of a fault.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Runs the built help compiler as a separate process and checks its exit status, its error output
// and the files it leaves. A test puts sources into the temporary directory with Write, calls
// Compile once they are all in place, and looks at the results with Read. The sources, the output,
// the dependency file and the captured errors share that one directory, so a test can also plant
// an output file beforehand and see whether the compiler touches it.
struct Compiled {
    int status;
    std::string err;
};

class HelpCompiler : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Compile starts the other process.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.path() / name) << text;
    }
    // A file that cannot be opened reads as an empty string, so a missing output shows up as a
    // failed comparison.
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    Compiled Compile() {
        const fs::path err = dir_.path() / "err";
        const std::string command = std::string(ORV_TEST_BINARY_DIR) + "/bin/orvhelpc --output " +
                                    out_.string() + " --depfile " + (dir_.path() / "out.d").string() + " " +
                                    (dir_.path() / "project.help").string() + " 2>" + err.string();
        // std::system gives back only a status, which is why the command sends the error output to
        // a file that is read once the process has ended.
        const int raw = std::system(command.c_str());
        // -1 stands for an end other than a normal exit, so it matches neither the 0 nor the 1 the
        // tests expect.
        return Compiled{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(err)};
    }

    orv::test::TempDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    fs::path out_ = dir_.path() / "out.hlp";
};

constexpr char kProject[] = "@orvhelp 1\n; the head\n@caption Test\n@contents start\n@include part.topics\n";

TEST_F(HelpCompiler, JoinsTheSourcesAndNamesThemAsWhatTheFileDependsOn) {
    Write("project.help", kProject);
    Write("part.topics",
          "; a comment\n@topic start Start\nSee {jump next the next}.\n@topic next Next\nText.\n");
    const Compiled c = Compile();
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(Read(out_),
              "@orvhelp 1\n@caption Test\n@contents start\n@topic start Start\nSee {jump next the next}.\n"
              "@topic next Next\nText.\n");
    const std::string deps = Read(dir_.path() / "out.d");
    // rfind with position 0 can match only at the start, so 0 means the text begins with the
    // output's name and a colon, as a make rule does.
    EXPECT_EQ(deps.rfind(out_.string() + ":", 0), 0u) << deps;
    EXPECT_NE(deps.find("project.help"), std::string::npos) << deps;
    EXPECT_NE(deps.find("part.topics"), std::string::npos) << deps;
}

TEST_F(HelpCompiler, AFaultNamesItsSourceAndLineAndLeavesTheOldFile) {
    Write("project.help", kProject);
    Write("part.topics", "@topic start Start\n\nSee {jump gone the missing topic}.\n");
    std::ofstream(out_) << "the old file";
    const Compiled c = Compile();
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.err.find("part.topics:3: error: the link to \"gone\" leads nowhere"), std::string::npos)
        << c.err;
    EXPECT_EQ(Read(out_), "the old file");
}

TEST_F(HelpCompiler, IncludesAreFilesBesideTheProject) {
    struct Case {
        const char* include;
        const char* message;
    };
    for (const Case k :
         {Case{"@include ../other.topics\n", "project.help:5: error: @include names a file beside"},
          Case{"@include missing.topics\n", "missing.topics: error: cannot read it"}}) {
        Write("project.help",
              std::string("@orvhelp 1\n@caption Test\n@contents start\n@topic start S\n") + k.include);
        const Compiled c = Compile();
        EXPECT_EQ(c.status, 1) << k.include;
        EXPECT_NE(c.err.find(k.message), std::string::npos) << c.err;
    }
}

} // namespace
