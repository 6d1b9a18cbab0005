// Reading printed PDFs back with poppler's tools, as a user's viewer would: the text as laid out on
// the page, the page count and size, where words stand.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::test {

// Runs a shell command; its standard output, and its exit status in *status when asked.
std::string RunCommand(const std::string& command, int* status = nullptr);

// pdftotext -layout of the whole document (pages end with a form feed).
std::string PdfText(const std::filesystem::path& pdf);
// "Pages", "Page size", "Title" ... as pdfinfo prints them; empty when the key is missing.
std::string PdfInfo(const std::filesystem::path& pdf, const std::string& key);

// A word of the text and its box on the page, in points from the page's top-left.
struct PdfWord {
    std::string text;
    double x_min, y_min, x_max, y_max;
    int page; // from 1
};
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// A part of a page rendered at 300 dpi in grey, as rows of '#' (darker than mid-grey) and '.':
// x, y, width and height in dots from the sheet's top-left corner.
std::vector<std::string> PdfPixels(const std::filesystem::path& pdf, int page, int x, int y, int width,
                                   int height);

// The files of a folder, by name, hidden ones too.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& file);

} // namespace orv::test
