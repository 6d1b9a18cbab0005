#include "contacts/csv_import.h"

#include "contacts/csv_table.h"
#include "contacts/foreign_text.h"
#include "contacts/phone_type.h"
#include "contacts/words.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace contacts {

namespace {

enum class Role {
    Name, // the whole name
    DisplayName,
    FileAs,
    First,
    Middle,
    Last,
    Prefix,
    Suffix,
    Phone,     // a number; its kind from the header
    PhoneType, // the type of the plain Phone column, as it stands (our own export's Type)
    Email,
    Org,
    Notes,
    Quick,
    Labels,     // Google's labels: "* myContacts ::: * starred ::: Friends"
    GroupValue, // "Phone 1 - Value", "Address 1 - Formatted"
    GroupType,  // "Phone 1 - Type", "E-mail 2 - Label"
    Covered,    // a part of a group whose formatted value is used instead (Address 1 - Street)
    Other,
};

struct Column {
    Role role = Role::Other;
    std::string header;     // as the file writes it, for the label of its line in the notes
    std::string kind;       // Phone, Email: the kind the header gives; groups: what the group is
    bool preferred = false; // Primary Phone, Primary Email
    std::string group;      // "phone 1" for the columns of one indexed group
};

struct Alias {
    std::string_view joined; // the header's words run together, in lower case
    Role role;
};

constexpr std::array<Alias, 37> kAliases = {{
    {"name", Role::Name},
    {"fullname", Role::Name},
    {"formattedname", Role::Name},
    {"contactname", Role::Name},
    {"displayname", Role::DisplayName},
    {"fileas", Role::FileAs},
    {"firstname", Role::First},
    {"givenname", Role::First},
    {"first", Role::First},
    {"forename", Role::First},
    {"middlename", Role::Middle},
    {"additionalname", Role::Middle},
    {"lastname", Role::Last},
    {"familyname", Role::Last},
    {"surname", Role::Last},
    {"last", Role::Last},
    {"nameprefix", Role::Prefix},
    {"prefix", Role::Prefix},
    {"namesuffix", Role::Suffix},
    {"suffix", Role::Suffix},
    {"type", Role::PhoneType},
    {"phonetype", Role::PhoneType},
    {"company", Role::Org},
    {"companyname", Role::Org},
    {"organization", Role::Org},
    {"organisation", Role::Org},
    {"organizationname", Role::Org},
    {"notes", Role::Notes},
    {"note", Role::Notes},
    {"comments", Role::Notes},
    {"quicklist", Role::Quick},
    {"starred", Role::Quick},
    {"favorite", Role::Quick},
    {"favourite", Role::Quick},
    {"favorites", Role::Quick},
    {"labels", Role::Labels},
    {"groupmembership", Role::Labels},
}};

// Words that make a column a phone column, and the words of its header that are not its kind.
constexpr std::array<std::string_view, 10> kPhoneWords = {
    "phone", "telephone", "tel", "fax", "pager", "mobile", "cell", "cellphone", "cellular", "handy"};
constexpr std::array<std::string_view, 3> kNotPhone = {"type", "label", "phonetic"};
// Values of Outlook's that say nothing: its defaults for every contact.
struct Empty {
    std::string_view joined;
    std::string_view value;
};
constexpr std::array<Empty, 6> kSaysNothing = {{{"priority", "normal"},
                                                {"sensitivity", "normal"},
                                                {"gender", "unspecified"},
                                                {"private", "false"},
                                                {"birthday", "0/0/00"},
                                                {"anniversary", "0/0/00"}}};

template <typename T, std::size_t N> bool In(const std::array<T, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The words of a header in lower case: "E-mail 1 - Value" gives email, 1, value.
std::vector<std::string> HeaderWords(std::string_view header) {
    std::vector<std::string> words(1);
    for (char c : Lower(header)) {
        if (c == '-' || c == '\'') continue;
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
        if (alnum)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool IsNumber(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to,
                      std::string_view separator) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += (out.empty() ? "" : std::string(separator)) + words[i];
    return out;
}

// A column of a numbered group: "<kind> <n> <field>", as in "Phone 1 - Value".
bool ClassifyGroup(const std::vector<std::string>& words, Column* column) {
    const auto number = std::find_if(words.begin() + (words.empty() ? 0 : 1), words.end(), IsNumber);
    if (number == words.end() || number + 1 == words.end()) return false;
    const std::size_t at = static_cast<std::size_t>(number - words.begin());
    const std::string field = JoinWords(words, at + 1, words.size(), "");
    column->kind = JoinWords(words, 0, at, "");
    column->group = column->kind + " " + *number;
    if (field == "type" || field == "label")
        column->role = Role::GroupType;
    else if (field == "value" || field == "formatted" || (field == "address" && column->kind == "email"))
        column->role = Role::GroupValue;
    else
        return false;
    return true;
}

Column Classify(const std::string& header) {
    Column column;
    column.header = std::string(Trim(header));
    const std::vector<std::string> words = HeaderWords(header);
    const std::string joined = JoinWords(words, 0, words.size(), "");
    for (const Alias& alias : kAliases)
        if (alias.joined == joined) column.role = alias.role;
    if (column.role != Role::Other || ClassifyGroup(words, &column)) return column;

    const bool phone =
        std::any_of(words.begin(), words.end(), [](const std::string& w) { return In(kPhoneWords, w); }) &&
        std::none_of(words.begin(), words.end(), [](const std::string& w) { return In(kNotPhone, w); });
    const bool email = std::any_of(words.begin(), words.end(),
                                   [](const std::string& w) { return w == "email" || w == "mail"; }) &&
                       std::none_of(words.begin(), words.end(), [](const std::string& w) {
                           return w == "type" || w == "label" || w == "display";
                       });
    if (phone || email) {
        std::vector<std::string> kind_words;
        for (const std::string& w : words)
            if (w != "email" && w != "mail" && w != "address" && w != "number" && w != "phone" &&
                w != "telephone" && w != "tel")
                kind_words.push_back(w);
        const PhoneKind kind = PhoneKindFromWords(kind_words);
        column.role = phone ? Role::Phone : Role::Email;
        column.kind = kind.type;
        column.preferred = kind.preferred;
    }
    return column;
}

struct Number {
    std::string value;
    std::string type;
    bool preferred = false;
    bool verbatim = false; // the type came from a Type column and is kept even with no number
};

// The name columns of a row, for a row whose Name column is empty or missing.
struct NameParts {
    std::string display, file_as, first, middle, last, prefix, suffix;
};

class RowReader {
public:
    RowReader(const std::vector<Column>& columns, const CsvRow& row) : columns_(columns), row_(row) {}

    std::optional<Contact> read();

private:
    std::string cell(std::size_t i) const { return i < row_.fields.size() ? row_.fields[i] : std::string(); }
    std::string group_cell(const std::string& group, Role role) const {
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i].group == group && columns_[i].role == role) return cell(i);
        return "";
    }
    void line(const std::string& label, const std::string& value) {
        if (!Trim(value).empty()) contact_.notes.push_back(label + ": " + value);
    }
    void take(std::size_t column);
    void take_phone(const Column& c, const std::string& value);
    void take_group(const Column& c, const std::string& value);
    void number(std::string value, const PhoneKind& kind, bool verbatim);
    void labels(const std::string& value);
    void name_from_parts();
    void place_numbers();

    const std::vector<Column>& columns_;
    const CsvRow& row_;
    Contact contact_;
    NameParts parts_;
    std::string email_; // the first e-mail address: a name for a row that has none
    std::vector<Number> numbers_;
    std::vector<std::size_t> number_at_; // the notes position each number takes
};

// A number of the row, placed among the notes lines gathered so far. Google puts several numbers
// of one kind into one cell, " ::: " between them.
void RowReader::number(std::string value, const PhoneKind& kind, bool verbatim) {
    std::size_t pos = 0;
    do {
        const std::size_t end = verbatim ? value.size() : std::min(value.find(":::", pos), value.size());
        // A number of this program's own Phone column is taken as it stands, blanks and all.
        const std::string_view piece = std::string_view(value).substr(pos, end - pos);
        const std::string one(verbatim ? piece : Trim(piece));
        pos = end + 3;
        if (one.empty() && !(verbatim && !kind.type.empty())) continue;
        auto same = std::find_if(numbers_.begin(), numbers_.end(),
                                 [&](const Number& n) { return !one.empty() && n.value == one; });
        if (same != numbers_.end()) {
            // The same number under two columns (Outlook's Primary Phone repeats one of the others).
            if (same->type.empty()) same->type = kind.type;
            same->preferred = same->preferred || kind.preferred;
            continue;
        }
        numbers_.push_back({one, kind.type, kind.preferred, verbatim});
        number_at_.push_back(contact_.notes.size());
    } while (pos < value.size());
}

void RowReader::labels(const std::string& value) {
    std::vector<std::string> rest;
    std::size_t pos = 0;
    while (pos <= value.size()) {
        const std::size_t end = std::min(value.find(":::", pos), value.size());
        const std::string label = Lower(Trim(std::string_view(value).substr(pos, end - pos)));
        const std::string plain(Trim(std::string_view(label).substr(label.starts_with("*") ? 1 : 0)));
        if (plain == "starred" || plain == "favorites" || plain == "favourites")
            contact_.quick = true;
        else if (!plain.empty() && plain != "mycontacts")
            rest.emplace_back(Trim(std::string_view(value).substr(pos, end - pos)));
        pos = end + 3;
    }
    std::string joined;
    for (const std::string& r : rest)
        joined += (joined.empty() ? "" : ", ") + r;
    line("labels", joined);
}

void RowReader::take_phone(const Column& c, const std::string& value) {
    // The plain Phone column takes its type from the Type column as it stands.
    const auto type = std::find_if(columns_.begin(), columns_.end(),
                                   [](const Column& t) { return t.role == Role::PhoneType; });
    const bool plain = c.kind.empty() && !c.preferred && type != columns_.end();
    number(value,
           plain ? PhoneKind{cell(static_cast<std::size_t>(type - columns_.begin())), false}
                 : PhoneKind{c.kind, c.preferred},
           plain);
}

void RowReader::take_group(const Column& c, const std::string& value) {
    const PhoneKind kind = PhoneKindFromWords({group_cell(c.group, Role::GroupType)});
    if (c.kind == "phone") {
        number(value, kind, false);
        return;
    }
    line(kind.type.empty() ? c.kind : kind.type + " " + c.kind, value);
    if (c.kind == "email" && email_.empty()) email_ = value;
}

void RowReader::take(std::size_t i) {
    const Column& c = columns_[i];
    const std::string value = cell(i);
    switch (c.role) {
    case Role::Name:
        if (contact_.name.empty()) contact_.name = value;
        break;
    case Role::DisplayName: parts_.display = value; break;
    case Role::FileAs: parts_.file_as = value; break;
    case Role::First: parts_.first = value; break;
    case Role::Middle: parts_.middle = value; break;
    case Role::Last: parts_.last = value; break;
    case Role::Prefix: parts_.prefix = value; break;
    case Role::Suffix: parts_.suffix = value; break;
    case Role::Notes:
        if (!value.empty()) contact_.notes.push_back(value);
        break;
    case Role::Quick: contact_.quick = contact_.quick || SaysYes(value); break;
    case Role::Labels: labels(value); break;
    case Role::Covered:
    case Role::GroupType:
    case Role::PhoneType: break;
    case Role::Phone: take_phone(c, value); break;
    case Role::GroupValue: take_group(c, value); break;
    case Role::Email:
        line(c.kind.empty() ? "email" : c.kind + " email", value);
        if (email_.empty()) email_ = value;
        break;
    case Role::Org:
        line(c.header, value);
        if (contact_.fallback_name.empty()) contact_.fallback_name = value;
        break;
    case Role::Other: {
        const std::vector<std::string> w = HeaderWords(c.header);
        const std::string joined = JoinWords(w, 0, w.size(), "");
        const bool nothing = std::any_of(kSaysNothing.begin(), kSaysNothing.end(), [&](const Empty& e) {
            return e.joined == joined && SameLetters(Trim(value), e.value);
        });
        if (!nothing) line(c.header.empty() ? "column " + std::to_string(i + 1) : c.header, value);
        break;
    }
    }
}

void RowReader::name_from_parts() {
    if (Trim(contact_.name).empty()) contact_.name = parts_.display;
    if (Trim(contact_.name).empty()) {
        std::string composed;
        for (const std::string* part :
             {&parts_.prefix, &parts_.first, &parts_.middle, &parts_.last, &parts_.suffix})
            if (!Trim(*part).empty()) composed += (composed.empty() ? "" : " ") + std::string(Trim(*part));
        contact_.name = composed;
    }
    if (Trim(contact_.name).empty()) contact_.name = parts_.file_as;
    if (contact_.fallback_name.empty()) contact_.fallback_name = email_;
}

// The main number is the first one marked preferred, else the first; the others become notes
// lines where their columns stand.
void RowReader::place_numbers() {
    std::optional<std::size_t> main;
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (numbers_[i].value.empty()) continue;
        if (!main || (numbers_[i].preferred && !numbers_[*main].preferred)) main = i;
    }
    if (!main && !numbers_.empty()) main = 0;
    std::vector<std::string> notes = std::move(contact_.notes);
    contact_.notes.clear();
    std::size_t next = 0;
    for (std::size_t n = 0; n <= notes.size(); ++n) {
        for (; next < numbers_.size() && number_at_[next] == n; ++next) {
            const Number& number = numbers_[next];
            if (main == next) {
                contact_.phone = number.value;
                contact_.type = number.type;
            } else if (!number.value.empty()) {
                contact_.notes.push_back((number.type.empty() ? "phone" : number.type) + ": " + number.value);
            }
        }
        if (n < notes.size()) contact_.notes.push_back(std::move(notes[n]));
    }
}

std::optional<Contact> RowReader::read() {
    if (std::all_of(row_.fields.begin(), row_.fields.end(),
                    [](const std::string& f) { return Trim(f).empty(); }))
        return std::nullopt;
    contact_.line = row_.line;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        take(i);
    for (std::size_t i = columns_.size(); i < row_.fields.size(); ++i)
        line("column " + std::to_string(i + 1), row_.fields[i]);
    name_from_parts();
    place_numbers();
    return std::move(contact_);
}

// Columns of an address group that its formatted column already holds.
void CoverFormattedGroups(std::vector<Column>* columns) {
    for (Column& c : *columns) {
        if (c.role != Role::Other) continue;
        const std::vector<std::string> words = HeaderWords(c.header);
        const auto number = std::find_if(words.begin() + (words.empty() ? 0 : 1), words.end(), IsNumber);
        if (number == words.end()) continue;
        const std::string group =
            JoinWords(words, 0, static_cast<std::size_t>(number - words.begin()), "") + " " + *number;
        const bool formatted = std::any_of(columns->begin(), columns->end(), [&](const Column& other) {
            return other.group == group && other.role == Role::GroupValue;
        });
        if (formatted) c.role = Role::Covered;
    }
}

bool CanName(const std::vector<Column>& columns) {
    return std::any_of(columns.begin(), columns.end(), [](const Column& c) {
        return c.role == Role::Name || c.role == Role::DisplayName || c.role == Role::First ||
               c.role == Role::Last || c.role == Role::Org || c.role == Role::Phone ||
               c.role == Role::Email ||
               (c.role == Role::GroupValue && (c.kind == "phone" || c.kind == "email"));
    });
}

} // namespace

bool ReadCsvContacts(std::string_view bytes, std::vector<Contact>* contacts, Notices* notices,
                     std::string* why) {
    bool converted = false;
    std::string text = DropByteOrderMark(bytes, &converted);
    if (!converted) text = DecodeGuessing(text);
    if (text.find('\0') != std::string::npos) {
        *why = "it holds binary data";
        return false;
    }
    std::vector<CsvRow> rows;
    Notices errors;
    if (!ReadCsvTable(text, GuessSeparator(text), &rows, &errors)) {
        *why = "there is not enough memory to read it";
        return false;
    }
    std::vector<Column> columns;
    if (!rows.empty())
        for (const std::string& header : rows.front().fields)
            columns.push_back(Classify(header));
    CoverFormattedGroups(&columns);
    // A Type column is a phone type only beside a plain Phone column, as in this program's own
    // export; anywhere else it is some other kind of type, and goes into the notes.
    const bool plain_phone = std::any_of(columns.begin(), columns.end(), [](const Column& c) {
        return c.role == Role::Phone && c.kind.empty() && !c.preferred;
    });
    for (Column& c : columns)
        if (c.role == Role::PhoneType && !plain_phone) c.role = Role::Other;
    if (!CanName(columns)) {
        *why = "its first row names no column that gives a name, a phone number or an e-mail address";
        return false;
    }
    notices->insert(notices->end(), errors.begin(), errors.end());
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (std::optional<Contact> contact = RowReader(columns, rows[r]).read())
            contacts->push_back(std::move(*contact));
    return true;
}

} // namespace contacts
