// orvhelpc: the help compiler. It joins a help file's sources (a project file and the files it
// includes with "@include NAME") into one help file, checks it as the viewer reads it (every link must
// lead to a topic), and writes it only when it is sound; a fault is reported with the source file and
// line it stands on. docs/help-format.md describes the sources and the file.
//
//   orvhelpc --output FILE.hlp [--depfile FILE.d] PROJECT
#include "help/format/help_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One line of the joined file together with the place it was written, so that a fault the parser
// finds in the joined text can be reported against the source it came from.
struct SourceLine {
    std::string text;
    std::string file; // where it came from, as given
    int line;
};

// Binary mode leaves the bytes as they are, so SplitLines is the one that deals with '\r'. An
// empty file succeeds with an empty string; false means it could not be opened or the stream went
// bad.
bool ReadFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    bytes = out.str();
    return !in.bad();
}

// "a\r\n\nb" gives "a", "" and "b". A newline at the very end adds no empty line, and a last line
// without a newline is still kept, so positions in the result match the line numbers an editor
// shows.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

class Compiler {
public:
    bool Load(const fs::path& project) {
        folder_ = project.parent_path();
        return Add(project, true);
    }
    const std::vector<SourceLine>& lines() const { return lines_; }
    const std::vector<std::string>& inputs() const { return inputs_; }

private:
    // Calls itself for an include with project false, and a file read that way may not include
    // further files, so the recursion is one level deep and cannot loop. Lines are appended in
    // reading order, which puts an included file's lines exactly where its @include stood.
    bool Add(const fs::path& path, bool project) {
        std::string bytes;
        if (!ReadFile(path, bytes)) {
            std::fprintf(stderr, "%s: error: cannot read it: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        inputs_.push_back(path.string());
        int number = 0;
        for (std::string& text : SplitLines(bytes)) {
            ++number;
            // 8 is the length of "@include". The next character must be a space or the end of the
            // line, so "@includes" stays an ordinary line of text.
            if (text.rfind("@include", 0) == 0 && (text.size() == 8 || text[8] == ' ')) {
                std::string name = text.substr(8);
                // For a name of blanks only, the search gives npos and this erases the whole
                // string; the next erase then starts at 0, and the empty name is refused below.
                name.erase(0, name.find_first_not_of(" \t"));
                name.erase(name.find_last_not_of(" \t") + 1);
                if (!project || name.empty() || name.find('/') != std::string::npos) {
                    std::fprintf(stderr, "%s:%d: error: %s\n", path.c_str(), number,
                                 project ? "@include names a file beside the project file: \"@include NAME\""
                                         : "only the project file includes other files");
                    return false;
                }
                if (!Add(folder_ / name, false)) return false;
                continue;
            }
            if (!text.empty() && text.front() == ';') continue; // comments stay in the sources
            // Each entry becomes exactly one line of the output, so entry N-1 is the origin of
            // joined line N. Dropped comments and @include lines still count in number, which
            // keeps it true to the source file.
            lines_.push_back(SourceLine{std::move(text), path.string(), number});
        }
        return true;
    }

    fs::path folder_;
    std::vector<SourceLine> lines_;
    std::vector<std::string> inputs_;
};

// The bytes go to a neighbour file that is then renamed over path, so a failed write leaves the
// old file untouched. The inner block closes the stream before the rename.
bool WriteAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: orvhelpc --output FILE.hlp [--depfile FILE.d] PROJECT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string output, depfile, project;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--output" || a == "--depfile") && i + 1 < argc)
            (a == "--output" ? output : depfile) = argv[++i];
        else if (!a.empty() && a[0] != '-' && project.empty())
            project = a;
        else
            return Usage();
    }
    if (output.empty() || project.empty()) return Usage();

    Compiler compiler;
    if (!compiler.Load(project)) return 1;
    std::string bytes;
    for (const SourceLine& l : compiler.lines())
        bytes += l.text + "\n";
    const orv::help::ParseResult result = orv::help::ParseHelpFile(bytes);
    if (!result.file) {
        const int line = result.error.line;
        if (line >= 1 && line <= static_cast<int>(compiler.lines().size())) {
            const SourceLine& at = compiler.lines()[static_cast<std::size_t>(line - 1)];
            std::fprintf(stderr, "%s:%d: error: %s\n", at.file.c_str(), at.line,
                         result.error.message.c_str());
        } else {
            std::fprintf(stderr, "%s: error: %s\n", project.c_str(), result.error.message.c_str());
        }
        return 1;
    }
    if (!WriteAtomically(output, bytes)) {
        std::fprintf(stderr, "%s: error: cannot write it: %s\n", output.c_str(), std::strerror(errno));
        return 1;
    }
    if (!depfile.empty()) {
        // A make rule, "output: project include1 include2", with the inputs in the order they were
        // read, so that a change to an included file also triggers a rebuild.
        std::string deps = output + ":";
        for (const std::string& input : compiler.inputs())
            deps += " " + input;
        if (!WriteAtomically(depfile, deps + "\n")) {
            std::fprintf(stderr, "%s: error: cannot write it\n", depfile.c_str());
            return 1;
        }
    }
    return 0;
}
