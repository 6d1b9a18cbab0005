// Fuzzes the profile functions with arbitrary settings files, as orvcards.ini and WIN.INI may be after
// a crash, an editor or a hostile hand: huge and negative numbers, binary bytes, long lines, no line
// ends. The first byte of an input chooses the size of the small buffers the reads are given and,
// with its top bit, stretches the first line to a megabyte by repeating it, so that megabyte lines
// come up without slowing every run down.
//
// For every section and key the file lists: each read stays inside the caller's buffer, ends what it
// put there with its zero (two for a list) and answers the count of what it put; a read into a small
// buffer gives the start of what a large one gives; a decimal number reads as itself. Then a key is
// written: it reads back as written, and every other key reads as it did.
#include "kernel/windows_directory.h"
#include "winkernel.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kFile = "fuzz.ini";
constexpr std::size_t kStretch = 1 << 20;

std::string& Folder() {
    static std::string folder;
    return folder;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "profile: %s\n", what.c_str());
    std::abort();
}

// A buffer of exactly `size` bytes of its own, so that a write past it is caught.
std::vector<char> Buffer(int size) {
    return std::vector<char>(static_cast<std::size_t>(size), '\x7f');
}

std::string ReadString(const char* section, const char* key, int size) {
    std::vector<char> buffer = Buffer(size);
    const int n = GetPrivateProfileString(section, key, "default", buffer.data(), size, kFile);
    if (n < 0 || n >= size)
        Fail("a read answered " + std::to_string(n) + " for a buffer of " + std::to_string(size));
    if (buffer[static_cast<std::size_t>(n)] != '\0') Fail("a read did not end its text");
    if (std::strlen(buffer.data()) != static_cast<std::size_t>(n))
        Fail("a read's count is not its text's length");
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

// The names of a list read (sections, or a section's keys): "a\0b\0\0", cut to the buffer.
std::vector<std::string> ReadList(const char* section, int size) {
    std::vector<char> buffer = Buffer(size);
    const int n = GetPrivateProfileString(section, nullptr, "", buffer.data(), size, kFile);
    if (n < 0 || (size >= 2 && n > size - 1)) Fail("a list read answered " + std::to_string(n));
    // Whole, the count leaves out the last of the two zeros; cut, both follow what fitted.
    const auto at = [&](int i) { return i >= 0 && i < size ? buffer[static_cast<std::size_t>(i)] : 'x'; };
    if (size >= 2 && (at(n) != '\0' || (at(n - 1) != '\0' && at(n + 1) != '\0')))
        Fail("a list read did not end with two zeros");
    std::vector<std::string> names;
    for (int at = 0; at < n;) {
        const std::string name(buffer.data() + at);
        names.push_back(name);
        at += static_cast<int>(name.size()) + 1;
    }
    return names;
}

// A value of up to nine digits, after blanks and an optional minus, and nothing or a non-digit after.
bool PlainNumber(const std::string& text, long& value) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos) return false;
    const bool minus = text[at] == '-';
    if (minus) ++at;
    std::size_t end = at;
    while (end < text.size() && end - at < 10 && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == at || end - at > 9) return false;
    value = std::strtol(text.substr(at, end - at).c_str(), nullptr, 10) * (minus ? -1 : 1);
    return true;
}

struct Pair {
    std::string section, key, value;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where the system has such a folder: every write syncs the file and its folder,
    // which a disk makes slow.
    std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    name += "/orv-fuzz-profile-XXXXXX";
    if (!mkdtemp(name.data())) Fail("no temporary folder");
    Folder() = name;
    if (!orv::kernel::SetWindowsDirectory(Folder())) Fail("no Windows directory");
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t first_end = std::min(text.find('\n'), text.size());
    const bool stretched = (control & 0x80) && first_end > 0;
    if (stretched) {
        const std::string piece = text.substr(0, first_end);
        std::string line;
        while (line.size() < kStretch)
            line += piece;
        text = line + text.substr(first_end);
    }
    const std::string path = Folder() + "/" + kFile;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0)
        Fail("cannot write the file");

    const int small = 1 + (control & 0x3F);
    const int large = static_cast<int>(text.size()) + 16;
    // Every call reads the file anew: a few names are enough, and one in a megabyte file.
    const std::size_t most = stretched ? 1 : 8;

    std::vector<Pair> pairs;
    ReadList(nullptr, small);
    std::vector<std::string> sections = ReadList(nullptr, large);
    if (sections.size() > most) sections.resize(most);
    for (const std::string& section : sections) {
        ReadList(section.c_str(), small);
        std::vector<std::string> keys = ReadList(section.c_str(), large);
        if (keys.size() > most) keys.resize(most);
        for (const std::string& key : keys) {
            const std::string value = ReadString(section.c_str(), key.c_str(), large);
            const std::string cut = ReadString(section.c_str(), key.c_str(), small);
            if (cut != value.substr(0, static_cast<std::size_t>(small - 1)))
                Fail("a cut read is not the start");
            const int number = GetPrivateProfileInt(section.c_str(), key.c_str(), 12345, kFile);
            long plain = 0;
            if (PlainNumber(value, plain) && number != plain)
                Fail("\"" + value + "\" read as the number " + std::to_string(number));
            pairs.push_back({section, key, value});
        }
    }

    if (!WritePrivateProfileString("OrvFuzz", "OrvFuzzKey", "-40 written", kFile)) Fail("the write failed");
    if (ReadString("OrvFuzz", "OrvFuzzKey", 64) != "-40 written") Fail("the written key reads otherwise");
    if (GetPrivateProfileInt("OrvFuzz", "OrvFuzzKey", 0, kFile) != -40)
        Fail("the written number reads otherwise");
    for (const Pair& p : pairs) {
        if (strcasecmp(p.section.c_str(), "OrvFuzz") == 0 && strcasecmp(p.key.c_str(), "OrvFuzzKey") == 0)
            continue;
        if (ReadString(p.section.c_str(), p.key.c_str(), large) != p.value)
            Fail("the write changed [" + p.section + "] " + p.key);
    }
    return 0;
}
