// orvicons: the desktop's icons of the program, made from one of its XPM icons. Each size is the
// picture scaled by whole pixels: every pixel of an icon is a copy of one pixel of the picture, so the
// hard edges of the drawing stay hard (a size that is a multiple of the picture's repeats each pixel as
// a square block; a larger size repeats some rows and columns once more than others; a smaller one
// leaves some out, the plainest ones). Pixels the picture leaves transparent (None) are transparent in
// the PNG.
//
//   orvicons --name NAME --output DIR PICTURE.xpm SIZE...
//
// writes DIR/SIZExSIZE/apps/NAME.png for each size, the layout of an icon theme.
#include "xpm.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orv::rctool::Picture;

// What a pixel of the picture shows: its colour, or nothing where it is transparent.
std::uint32_t Shown(const Picture& picture, int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * picture.width + x;
    return picture.has_none && picture.none[i] ? 0xFF000000u : picture.pixels[i];
}

// For each of `size` output rows (or columns, `across`), the row of the picture it shows. Output pixel
// i covers the picture's pixels from i*n/size up to (i+1)*n/size. Scaling up, it shows the row under
// its centre. Scaling down, some rows must go: of the rows it covers it shows the one that differs most
// from its neighbours (and none shown already), so that a line one pixel thick stays and a plain row
// beside it goes.
std::vector<int> ChooseLines(const Picture& picture, int size, bool across) {
    const int n = across ? picture.width : picture.height;
    const int length = across ? picture.height : picture.width;
    auto at = [&](int line, int k) { return across ? Shown(picture, line, k) : Shown(picture, k, line); };
    std::vector<int> detail(n, 0);
    for (int line = 0; line < n; ++line)
        for (int k = 0; k < length; ++k) {
            if (line > 0 && at(line, k) != at(line - 1, k)) ++detail[line];
            if (line + 1 < n && at(line, k) != at(line + 1, k)) ++detail[line];
        }
    std::vector<int> chosen;
    for (int i = 0; i < size; ++i) {
        if (size >= n) { // every row stays: the one under the output pixel's centre
            chosen.push_back(static_cast<int>((2LL * i + 1) * n / (2LL * size)));
            continue;
        }
        const int first = static_cast<int>(static_cast<long long>(i) * n / size);
        const int end = static_cast<int>((static_cast<long long>(i + 1) * n + size - 1) / size);
        int best = -1;
        for (int line = first; line < end; ++line) {
            if (!chosen.empty() && line <= chosen.back()) continue;
            if (best < 0 || detail[line] > detail[best]) best = line;
        }
        chosen.push_back(best < 0 ? end - 1 : best);
    }
    return chosen;
}

// The picture at size × size as RGBA rows.
std::vector<png_byte> Scale(const Picture& picture, int size) {
    const std::vector<int> rows = ChooseLines(picture, size, false);
    const std::vector<int> columns = ChooseLines(picture, size, true);
    std::vector<png_byte> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t colour = Shown(picture, columns[x], rows[y]);
            png_byte* to = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            to[0] = static_cast<png_byte>(colour >> 16);
            to[1] = static_cast<png_byte>(colour >> 8);
            to[2] = static_cast<png_byte>(colour);
            to[3] = colour == 0xFF000000u ? 0 : 255;
        }
    }
    return rgba;
}

bool WritePng(const fs::path& path, const std::vector<png_byte>& rgba, int size) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
        png_write_row(png, &rgba[static_cast<std::size_t>(y) * size * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: orvicons --name NAME --output DIR PICTURE.xpm SIZE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string name, output, picture_file;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--name" || a == "--output") && i + 1 < argc) {
            (a == "--name" ? name : output) = argv[++i];
        } else if (picture_file.empty()) {
            picture_file = a;
        } else {
            char* end = nullptr;
            const long size = std::strtol(a.c_str(), &end, 10);
            if (!end || *end || size < 1 || size > 1024) return Usage();
            sizes.push_back(static_cast<int>(size));
        }
    }
    if (name.empty() || output.empty() || picture_file.empty() || sizes.empty()) return Usage();
    try {
        const Picture picture = orv::rctool::ReadXpmFile(picture_file, {picture_file, 0});
        for (int size : sizes) {
            const fs::path folder =
                fs::path(output) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            fs::create_directories(folder);
            const fs::path path = folder / (name + ".png");
            if (!WritePng(path, Scale(picture, size), size)) {
                std::fprintf(stderr, "orvicons: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
