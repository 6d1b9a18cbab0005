/*
 * Runs poppler's command-line tools through the shell and turns their output into text, word boxes
 * and pixel rows that tests can compare. The PDF readers build a command with the path quoted,
 * pass it to RunCommand and parse the string it returns. They do not ask for the exit status, so a
 * tool that fails shows up as empty or unexpected output.
 */
#include "pdf_tools.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace orv::test {

namespace {

// Inside single quotes the shell takes each character literally, except the quote itself. That one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
    std::string q = "'";
    for (char c : path.string())
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

// A status of -1 means that the pipe could not be opened or that the command did not exit
// normally, for example when a signal killed it.
std::string RunCommand(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    std::array<char, 4096> buffer;
    std::size_t n;
    // Appending by length keeps zero bytes, which the binary image read by PdfPixels can contain.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    const int st = ::pclose(pipe);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

std::string PdfText(const std::filesystem::path& pdf) {
    return RunCommand("pdftotext -layout " + Quoted(pdf) + " - 2>&1");
}

std::string PdfInfo(const std::filesystem::path& pdf, const std::string& key) {
    std::istringstream lines(RunCommand("pdfinfo " + Quoted(pdf) + " 2>&1"));
    std::string line;
    while (std::getline(lines, line)) {
        // The colon is part of the comparison, so the key "Page" does not match the line "Pages:
        // 3".
        if (line.compare(0, key.size() + 1, key + ":") != 0) continue;
        const auto start = line.find_first_not_of(' ', key.size() + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
    const std::string html = RunCommand("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null");
    std::vector<PdfWord> words;
    int page = 0;
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream lines(html);
    std::string line;
    while (std::getline(lines, line)) {
        // Words carry no page number of their own; each gets the count of page tags seen so far,
        // so the tag is counted before the word is matched.
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch m;
        if (std::regex_search(line, m, word))
            words.push_back(
                PdfWord{m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), page});
    }
    return words;
}

std::vector<std::string> PdfPixels(const std::filesystem::path& pdf, int page, int x, int y, int width,
                                   int height) {
    const std::string pgm =
        RunCommand("pdftoppm -r 300 -gray -f " + std::to_string(page) + " -l " + std::to_string(page) +
                   " -x " + std::to_string(x) + " -y " + std::to_string(y) + " -W " + std::to_string(width) +
                   " -H " + std::to_string(height) + " " + Quoted(pdf) + " 2>/dev/null");
    // A binary PGM: "P5", width, height, the largest value, one blank, then a byte a pixel.
    std::istringstream in(pgm);
    std::string magic;
    int w = 0, h = 0, most = 0;
    in >> magic >> w >> h >> most;
    // Takes exactly one byte. Skipping blanks with >> could swallow first pixels whose values
    // happen to be those of blanks.
    in.get();
    std::vector<std::string> rows;
    // When the tool printed no image, magic stays empty and the result has no rows.
    if (magic != "P5" || w <= 0 || h <= 0) return rows;
    for (int r = 0; r < h; ++r) {
        std::string row;
        for (int c = 0; c < w; ++c)
            row += in.get() < most / 2 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace orv::test
