// PNG output of bitmaps, for screenshots and for tests that keep what they drew.
#include "gdi/objects.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace orv::gdi {

// Gives access to a bitmap's pixels and saves a bitmap as an 8-bit RGB PNG file. The view from
// BitmapPixels points into the bitmap's own storage, so it must not outlive the object; a handle
// of another kind gives an empty view.
PixelView BitmapPixels(HBITMAP handle) {
    Bitmap* bitmap = FindAs<Bitmap>(handle);
    return bitmap ? bitmap->view() : PixelView{};
}

bool WritePng(HBITMAP handle, const std::string& path) {
    Bitmap* bitmap = FindAs<Bitmap>(handle);
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return false;
    // The file is closed on each way out by the pointer's deleter.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp because a longjmp must not skip the destructor of an object created after
    // it.
    std::vector<png_byte> row(static_cast<std::size_t>(bitmap->width()) * 3);
    // An error inside libpng jumps back here, as no error handler was given.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap->width()),
                 static_cast<png_uint_32>(bitmap->height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap->height(); ++y) {
        const Px* src = bitmap->row(y);
        for (int x = 0; x < bitmap->width(); ++x) {
            // Pixel 0x102030 is written as the bytes 10, 20, 30 in hexadecimal.
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(src[x] >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushed here because the deleter discards the result of fclose, and a failed write of
    // buffered data would go unreported.
    return std::fflush(file.get()) == 0;
}

} // namespace orv::gdi
