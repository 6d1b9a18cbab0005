// A small memory DC over a colour (or monochrome) bitmap, and a way to read its pixels back as rows of
// characters, so tests can state pictures as text.
#pragma once

#include "gdi/surface.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Canvas {
    HDC dc = 0;
    HBITMAP bitmap = 0;
    HBITMAP old = 0;
    int width, height;

    Canvas(int w, int h, bool mono = false, COLORREF fill = RGB(255, 255, 255)) : width(w), height(h) {
        dc = CreateCompatibleDC(0);
        bitmap = CreateBitmap(w, h, 1, mono ? 1 : 32, nullptr);
        old = static_cast<HBITMAP>(SelectObject(dc, bitmap));
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }

    // Rows of the picture, one character per pixel by the legend; '?' for a colour not in it.
    std::vector<std::string> rows(const std::map<COLORREF, char>& legend = {{RGB(255, 255, 255), '.'},
                                                                            {RGB(0, 0, 0), '#'}}) const {
        std::vector<std::string> out;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                auto it = legend.find(at(x, y));
                row += it == legend.end() ? '?' : it->second;
            }
            out.push_back(row);
        }
        return out;
    }

    std::uint64_t hash() const {
        const orv::gdi::PixelView v = orv::gdi::BitmapPixels(bitmap);
        std::uint64_t h = 1469598103934665603ull; // FNV-1a over the pixels
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) {
                h ^= v.row(y)[x];
                h *= 1099511628211ull;
            }
        return h;
    }
};

// Compares a drawing with its stored hash; on a difference writes the PNG so a reviewer can look.
inline void ExpectPictureHash(const Canvas& canvas, std::uint64_t expected, const std::string& name) {
    const std::uint64_t actual = canvas.hash();
    if (actual != expected) {
        const std::string path = std::string(ORV_TEST_BINARY_DIR) + "/gdi-" + name + ".png";
        orv::gdi::WritePng(canvas.bitmap, path);
        ADD_FAILURE() << name << ": pixel hash 0x" << std::hex << actual << " (expected 0x" << expected
                      << "); picture in " << path;
    }
}
