// orvrc: the resource compiler, run by the build.
//   orvrc --module NAME --kind program|library|platform --output FILE.cpp [--depfile FILE.d] [-I DIR]...
//   FILE.rc
// Writes the C++ tables of the module's resources; on bad input prints "file:line: message" and exits 1.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "model.h"

namespace {

// Returns 2, so a caller can end with "return Usage()" and the build can tell a wrong command line
// (2) from bad input or an output that cannot be written (1).
int Usage() {
    std::fprintf(stderr, "usage: orvrc --module NAME --kind program|library|platform --output FILE.cpp "
                         "[--depfile FILE.d] [-I DIR]... FILE.rc\n");
    return 2;
}

// Rewrites the file only when its text changes, so an unchanged .rc does not rebuild its users.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    {
        // The inner block closes this stream before the same path is opened for writing. Both
        // streams are binary, so the comparison is byte for byte; a file that cannot be opened
        // counts as changed.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream old;
        if (in) {
            old << in.rdbuf();
            if (old.str() == text) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '$') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string module, kind_text, output, depfile, input;
    std::vector<std::string> include_dirs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it
        // again as an option or input. At the end of the line it gives an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        // The order of the tests matters: "-I" alone takes the next argument, "-Isrc" carries its
        // directory in itself, and both must come before the test that rejects other words
        // starting with "-".
        if (arg == "--module")
            module = value();
        else if (arg == "--kind")
            kind_text = value();
        else if (arg == "--output")
            output = value();
        else if (arg == "--depfile")
            depfile = value();
        else if (arg == "-I")
            include_dirs.push_back(value());
        else if (arg.rfind("-I", 0) == 0)
            include_dirs.push_back(arg.substr(2));
        else if (!arg.empty() && arg[0] == '-')
            return Usage();
        else if (input.empty())
            input = arg;
        else
            return Usage();
    }
    if (module.empty() || output.empty() || input.empty()) return Usage();
    orv::rctool::ModuleKind kind;
    // Without --kind the module is a library.
    if (kind_text == "program")
        kind = orv::rctool::ModuleKind::Program;
    else if (kind_text == "library" || kind_text.empty())
        kind = orv::rctool::ModuleKind::Library;
    else if (kind_text == "platform")
        kind = orv::rctool::ModuleKind::Platform;
    else
        return Usage();
    // The name is folded to upper case and checked one character at a time: "my_app" becomes
    // "MY_APP", while "my-app" stops at the "-". The casts to unsigned char are needed because the
    // character functions are undefined for negative values.
    for (char& c : module) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            std::fprintf(stderr, "orvrc: the module name \"%s\" must be letters, digits and _\n",
                         module.c_str());
            return 2;
        }
    }

    try {
        const orv::rctool::ResourceFile resources = orv::rctool::CompileFile(input, include_dirs);
        // Compiling comes first and throws on bad input, so an error in the .rc leaves the
        // previous output as it was.
        if (!WriteIfChanged(output, orv::rctool::EmitModule(resources, module, kind, input))) {
            std::fprintf(stderr, "orvrc: cannot write \"%s\"\n", output.c_str());
            return 1;
        }
        // One rule in make's form, such as "out.cpp: app.rc ids.h a.xpm", so a change to a header
        // or picture also runs the compiler again.
        if (!depfile.empty()) {
            std::string deps = Escaped(output) + ":";
            for (const std::string& file : resources.files)
                deps += " " + Escaped(file);
            WriteIfChanged(depfile, deps + "\n");
        }
    } catch (const orv::rctool::CompileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
