#include "contacts/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace contacts {

namespace {

// libcsv's state while it reads a field (csv.h shows the state, libcsv.c names its values).
constexpr int kFieldBegun = 2;

// What the callbacks of one parse collect.
struct Table {
    std::vector<CsvRow>* rows;
    CsvRow row;
    bool row_begun = false; // a line with content was fed since the last row ended
    int row_start = 0;
};

void OnField(void* data, std::size_t length, void* table) {
    Table& t = *static_cast<Table*>(table);
    t.row.fields.emplace_back(static_cast<const char*>(data), data ? length : 0);
}

void OnRowEnd(int, void* table) {
    Table& t = *static_cast<Table*>(table);
    t.row.line = t.row_start;
    t.rows->push_back(std::move(t.row));
    t.row = CsvRow{};
    t.row_begun = false;
}

// Blanks are part of a field (RFC 4180); libcsv would otherwise trim them.
int NoSpace(unsigned char) {
    return 0;
}

} // namespace

char GuessSeparator(std::string_view text) {
    std::array<int, 3> counts{};
    constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) break;
        for (std::size_t i = 0; i < kSeparators.size(); ++i)
            if (!quoted && c == kSeparators[i]) ++counts[i];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : kSeparators[static_cast<std::size_t>(most - counts.begin())];
}

bool ReadCsvTable(std::string_view text, char separator, std::vector<CsvRow>* rows, Notices* notices) {
    csv_parser parser;
    if (csv_init(&parser, CSV_APPEND_NULL) != 0) return false;
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, NoSpace);
    Table table{rows, {}, false, 0};
    // Fed a line at a time, so that each row knows the line it begins on.
    int line = 1;
    std::size_t pos = 0;
    bool ok = true;
    while (pos < text.size() && ok) {
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1) + 1;
        const std::string_view piece = text.substr(pos, end - pos);
        if (!table.row_begun && piece.find_first_not_of("\r\n") != std::string_view::npos) {
            table.row_begun = true;
            table.row_start = line;
        }
        ok = csv_parse(&parser, piece.data(), piece.size(), OnField, OnRowEnd, &table) == piece.size();
        pos = end;
        ++line;
    }
    // A quoted field still open at the end took in everything after its quote. libcsv would hand
    // it over as a field, so the parser's state is asked first: a quoted field begun and not yet
    // ended by its closing quote.
    const bool unclosed = ok && parser.quoted && parser.pstate == kFieldBegun;
    if (ok && !unclosed) ok = csv_fini(&parser, OnField, OnRowEnd, &table) == 0;
    csv_free(&parser);
    if (unclosed)
        notices->push_back(
            {table.row_start, "",
             "a quoted field in the row that begins here is never closed; that row and the lines "
             "after it are left out",
             true});
    return ok || unclosed;
}

std::string CsvField(std::string_view text, char separator) {
    const bool quote =
        text.find_first_of(std::string{'"', '\r', '\n', separator}) != std::string_view::npos ||
        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace contacts
