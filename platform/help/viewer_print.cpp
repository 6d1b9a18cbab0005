// File > Print Topic: the topic's title and text on the default printer, laid out for the page at the
// printer's resolution, a page after another.
#include "help/viewer.h"

#include "winprint.h"

#include <algorithm>
#include <cstring>

namespace orv::help {

namespace {

constexpr char kCaption[] = "Print Topic";

struct Printer {
    std::string name, driver, port;
};

// The default printer of WIN.INI, "[windows] device=NAME,DRIVER,PORT"; empty parts when none is set.
Printer DefaultPrinter() {
    char device[256] = {};
    GetProfileString("windows", "device", "", device, sizeof device);
    const std::string text = device;
    Printer p;
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return p;
    p.name = text.substr(0, comma);
    // The driver and the port follow, parted by commas or blanks.
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : text.substr(comma + 1)) {
        if (c == ',' || c == ' ') {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty()) tokens.push_back(token);
    if (tokens.size() >= 2) {
        p.driver = tokens[0];
        p.port = tokens[1];
    }
    return p;
}

// The pieces of the title and the text one under the other, from the top of the paper down.
std::vector<Piece> PaperPieces(const Topic& topic, int width, const Measurer& m) {
    const Layout title = LayOutTitle(topic.title, width, m);
    std::vector<Piece> pieces = title.pieces;
    for (Piece p : LayOutBlocks(topic.blocks, width, m).pieces) {
        p.y += title.height;
        p.baseline += title.height;
        pieces.push_back(std::move(p));
    }
    // A table's terms and texts, and a bullet and its item, are laid out one after the other: in the
    // order of their lines, a page ends between lines only.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
    return pieces;
}

// Prints the pieces, a new page whenever a line does not fit; false when the printer failed.
bool PrintPages(HDC dc, const std::vector<Piece>& pieces, const TopicFonts& fonts, const Measurer& m,
                int height) {
    int page_top = 0;
    for (const Piece& p : pieces) {
        if (p.y + m.LineHeight(p.style) - page_top > height && p.y > page_top) {
            if (EndPage(dc) <= 0) return false;
            page_top = p.y;
        }
        PrintPiece(dc, p, fonts, page_top);
    }
    return EndPage(dc) > 0;
}

} // namespace

void Viewer::PrintTopic() {
    if (current_ < 0) return;
    const Topic& topic = file_.topics[current_];
    const Printer printer = DefaultPrinter();
    if (printer.driver.empty()) {
        MessageBox(frame_,
                   "Help cannot print: no default printer is chosen. Choose one with a program's "
                   "Printer Setup.",
                   kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const HDC dc = CreateDC(printer.driver.c_str(), printer.name.c_str(), printer.port.c_str(), nullptr);
    if (!dc) {
        const std::string text = "Help cannot print on " + printer.name + ": the printer cannot be reached.";
        MessageBox(frame_, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const HCURSOR old_cursor = SetCursor(LoadCursor(0, IDC_WAIT));
    bool printed = false;
    {
        const TopicFonts fonts(GetDeviceCaps(dc, LOGPIXELSY));
        const DcMeasurer m(dc, fonts);
        const std::vector<Piece> pieces = PaperPieces(topic, GetDeviceCaps(dc, HORZRES), m);
        DOCINFO info{sizeof(DOCINFO), topic.title.c_str(), nullptr};
        if (StartDoc(dc, &info) > 0) {
            printed = PrintPages(dc, pieces, fonts, m, GetDeviceCaps(dc, VERTRES));
            if (printed)
                EndDoc(dc);
            else
                AbortDoc(dc);
        }
    }
    DeleteDC(dc);
    SetCursor(old_cursor);
    if (!printed)
        MessageBox(frame_, "The topic could not be printed: the printer failed. Nothing was printed.",
                   kCaption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace orv::help
