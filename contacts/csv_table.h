// CSV files as tables of text, read through libcsv: fields in double quotes may hold separators,
// quotes (doubled) and line breaks; rows end with CR LF or LF. The separator is the comma, or
// whatever the header row uses instead (a semicolon from a spreadsheet set up for a language
// that writes decimal commas, a tab).
#pragma once

#include "contacts/contact.h"

#include <string>
#include <string_view>
#include <vector>

namespace contacts {

struct CsvRow {
    int line = 0; // where the row begins
    std::vector<std::string> fields;
};

// The separator that the first line uses most often outside quotes: comma, semicolon or tab.
char GuessSeparator(std::string_view text);

// Every row of the text. A row that cannot be read (a quoted field that never closes) is left
// out and reported as an error with its line. False when memory ran out.
bool ReadCsvTable(std::string_view text, char separator, std::vector<CsvRow>* rows, Notices* notices);

// A field for a CSV file: quoted when it holds a separator, a quote, a line break or a blank at
// either end, with its quotes doubled.
std::string CsvField(std::string_view text, char separator = ',');

} // namespace contacts
