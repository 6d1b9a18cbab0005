// Draws the demo picture — text in each substituted face, lines, rectangles, a pattern brush and a
// transparent bitmap — and writes it as a PNG: gdi_demo FILE.png
#include "demo_scene.h"
#include "gdi/surface.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "gdi_demo.png";
    const int W = 640, H = 640;
    HBITMAP screen = CreateBitmap(W, H, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old_bitmap = SelectObject(dc, screen);
    DrawDemoScene(dc, W, H);
    SelectObject(dc, old_bitmap);
    DeleteDC(dc);
    const bool ok = orv::gdi::WritePng(screen, path);
    DeleteObject(screen);
    if (!ok) {
        std::fprintf(stderr, "gdi_demo: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
