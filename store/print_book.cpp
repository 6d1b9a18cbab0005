// orvbook FILE: loads a phone book file through the card store and prints what the store holds,
// card by card, then saves nothing. A way to look at a book before the program has its window.
#include "store/book_file.h"
#include "store/card_store.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvbook FILE.ocf\n");
        return 2;
    }
    const int result = LoadBookFile(argv[1]);
    if (result != 1) {
        std::fprintf(stderr, "orvbook: %s: %s\n", argv[1],
                     result == -1 ? "cannot be opened" : "is not a phone book file, or memory ran out");
        return 1;
    }
    std::printf("%s: %d card%s, %d in the quick list\n", argv[1], CardCount(), CardCount() == 1 ? "" : "s",
                QuickMarkCount());
    for (int i = 0; i < CardCount(); ++i) {
        Card card;
        GetCard(i, &card);
        std::printf("\n%c %-24s  %-29s  %s\n", IsQuickMark(i) ? '*' : ' ', card.name, card.phone, card.type);
        std::string notes(static_cast<std::size_t>(card.notes_length > 0 ? card.notes_length : 0) + 1, '\0');
        if (!ReadNotes(&card, notes.data())) continue;
        // Notes keep CR LF line ends; print each line indented.
        std::string line;
        for (const char* p = notes.c_str(); *p; ++p) {
            if (*p == '\r') continue;
            if (*p == '\n') {
                std::printf("    %s\n", line.c_str());
                line.clear();
            } else {
                line += *p;
            }
        }
        std::printf("    %s\n", line.c_str());
    }
    ClearCardStore();
    return 0;
}
