#include "contacts/export.h"

#include "contacts/csv_table.h"
#include "contacts/phone_type.h"
#include "contacts/vcard_import.h"

#include "kernel/code_page.h"

namespace contacts {

namespace {

constexpr std::size_t kFoldAt = 75; // octets of a vCard line, its line break not counted

// A text value with its backslashes, commas, semicolons and line breaks escaped.
std::string Escaped(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue; // the \n follows
        if (c == '\\' || c == ',' || c == ';') out += '\\';
        if (c == '\n' || c == '\r')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// A parameter value, quoted when it holds what a bare one cannot; quotes and carets as ^' and ^^.
std::string ParameterValue(std::string_view value) {
    bool quote = false;
    std::string out;
    for (char c : value) {
        if (c == ',' || c == ';' || c == ':' || c == ' ' || c == '"' || c == '^') quote = true;
        if (c == '^')
            out += "^^";
        else if (c == '"')
            out += "^'";
        else
            out += c;
    }
    return quote ? "\"" + out + "\"" : out;
}

// Folds a content line at 75 octets, never inside a UTF-8 sequence, and ends it with CR LF.
void PutLine(std::string* out, std::string_view line) {
    std::size_t width = kFoldAt;
    while (line.size() > width) {
        std::size_t cut = width;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        *out += line.substr(0, cut);
        *out += "\r\n ";
        line.remove_prefix(cut);
        width = kFoldAt - 1; // the blank that starts a continuation counts
    }
    *out += line;
    *out += "\r\n";
}

std::string Utf8(const std::string& cp1252) {
    return orv::text::Cp1252ToUtf8(cp1252);
}

} // namespace

std::string WriteVCards(const std::vector<BookEntry>& entries) {
    std::string out;
    for (const BookEntry& e : entries) {
        PutLine(&out, "BEGIN:VCARD");
        PutLine(&out, "VERSION:4.0");
        PutLine(&out, "FN:" + Escaped(Utf8(e.name)));
        if (!e.phone.empty() || !e.type.empty()) {
            std::string tel = "TEL;VALUE=text";
            bool exact = false;
            const std::vector<std::string> values = TypeValuesForPhoneType(Utf8(e.type), &exact);
            for (std::size_t i = 0; i < values.size(); ++i)
                tel += (i == 0 ? ";TYPE=" : ",") + ParameterValue(values[i]);
            if (exact) tel += std::string(";") + kExactTypeParameter + "=" + ParameterValue(Utf8(e.type));
            PutLine(&out, tel + ":" + Escaped(Utf8(e.phone)));
        }
        if (e.quick) PutLine(&out, "CATEGORIES:favorites");
        if (!e.notes.empty()) PutLine(&out, "NOTE:" + Escaped(Utf8(e.notes)));
        PutLine(&out, "END:VCARD");
    }
    return out;
}

std::string WriteCsv(const std::vector<BookEntry>& entries) {
    std::string out = "\xEF\xBB\xBF"
                      "Name,Phone,Type,Quick list,Notes\r\n";
    for (const BookEntry& e : entries) {
        out += CsvField(Utf8(e.name)) + "," + CsvField(Utf8(e.phone)) + "," + CsvField(Utf8(e.type)) + "," +
               (e.quick ? "yes" : "") + "," + CsvField(Utf8(e.notes)) + "\r\n";
    }
    return out;
}

} // namespace contacts
