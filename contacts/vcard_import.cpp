/*
 * Builds one contact from the parsed properties of one card. A first pass gathers the labels of
 * property groups, a second picks the main phone number, and a third sends each property, in card
 * order, to a field of the contact, to a labelled line of its notes, to the count of things left
 * out, or nowhere. Values still carry their backslash escapes when they arrive, so each branch
 * unescapes or splits them in the way its property needs. Names are settled last, when all the
 * candidates have been seen.
 */
#include "contacts/vcard_import.h"

#include "contacts/phone_type.h"
#include "contacts/words.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace contacts {

namespace {

// Properties that say something about the file rather than the person.
constexpr std::array<std::string_view, 16> kBookkeeping = {
    "BEGIN",  "END",         "VERSION", "PRODID",  "REV",     "UID",        "KIND",      "CLIENTPIDMAP",
    "SOURCE", "SORT-STRING", "NAME",    "PROFILE", "X-ABUID", "X-ABSHOWAS", "X-ABLABEL", "X-ABADR"};
// Properties that hold pictures, sounds or keys.
constexpr std::array<std::string_view, 4> kMedia = {"PHOTO", "LOGO", "SOUND", "KEY"};

struct Label {
    std::string_view property;
    std::string_view label;
};
constexpr std::array<Label, 15> kLabels = {{{"EMAIL", "email"},
                                            {"ADR", "address"},
                                            {"ORG", "org"},
                                            {"TITLE", "title"},
                                            {"ROLE", "role"},
                                            {"BDAY", "birthday"},
                                            {"ANNIVERSARY", "anniversary"},
                                            {"URL", "url"},
                                            {"NICKNAME", "nickname"},
                                            {"IMPP", "impp"},
                                            {"LABEL", "label"},
                                            {"GEO", "geo"},
                                            {"TZ", "time zone"},
                                            {"LANG", "language"},
                                            {"CATEGORIES", "categories"}}};

template <std::size_t N> bool In(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsFavourite(std::string_view category) {
    const std::string c = Lower(Trim(category));
    return c == "favorites" || c == "favourites" || c == "favorite" || c == "favourite" || c == "starred";
}

// Parts with nothing in them are passed over, so missing components give no doubled separators:
// "Main St", "" and "Oslo" joined with ", " give "Main St, Oslo".
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (Trim(part).empty()) continue;
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

// The label a property's line of the notes starts with: its own, after the kind its TYPE gives.
std::string LabelFor(const VCardProperty& p, const std::string& kind) {
    std::string base;
    for (const Label& l : kLabels)
        if (l.property == p.name) base = l.label;
    // A name without an entry in the table becomes its own label, less any "X-": X-GENDER gives
    // "gender". With the kind "home", an EMAIL gives "home email".
    if (base.empty()) base = Lower(p.name.starts_with("X-") ? std::string_view(p.name).substr(2) : p.name);
    return kind.empty() ? base : kind + " " + base;
}

struct Phone {
    std::size_t property; // index among the card's properties
    std::string number;
    std::string type;
    int rank; // 1 is most preferred; 101 when nothing prefers it
};

// Holds the card by reference and moves its contact out in build(), so a Builder serves one card
// and one call, while that card is alive.
class Builder {
public:
    Builder(const VCard& card, int* left_out) : card_(card), left_out_(left_out) {
        // The labels are gathered before any other property is used, since a group's X-ABLabel may
        // come after the TEL or EMAIL it names. A later label for the same group replaces an
        // earlier one.
        for (const VCardProperty& p : card.properties)
            if (p.name == "X-ABLABEL" && !p.group.empty()) labels_[p.group] = Text(p.value, card.version);
    }

    Contact build() {
        contact_.line = card_.line;
        // Chosen before the loop, since each TEL must know whether it fills the card's phone or a
        // line of the notes. Without a TEL, main is empty and equals no index.
        const std::optional<std::size_t> main = main_phone();
        for (std::size_t i = 0; i < card_.properties.size(); ++i)
            add(card_.properties[i], main == i);
        // Waits for the end of the loop, so that FN wins over N wherever the two stand in the
        // card.
        if (contact_.name.empty()) contact_.name = name_from_n_;
        contact_.fallback_name = !firm_.empty() ? firm_ : email_;
        return std::move(contact_);
    }

private:
    std::string text(const VCardProperty& p) const { return Text(p.value, card_.version); }

    std::vector<std::string> kind_words(const VCardProperty& p) const {
        std::vector<std::string> words = p.values_of("TYPE");
        // The group's own label joins the TYPE values as one more label, and PhoneKindFromWords
        // then sorts out both alike.
        if (auto it = labels_.find(p.group); !p.group.empty() && it != labels_.end())
            words.push_back(it->second);
        return words;
    }

    Phone phone(std::size_t index) const {
        const VCardProperty& p = card_.properties[index];
        Phone phone{index, text(p), "", 101};
        const std::vector<std::string> value_type = p.values_of("VALUE");
        const bool is_text = !value_type.empty() && SameLetters(value_type.front(), "text");
        // A number written as a URI loses its "tel:", unless VALUE=text says that the value is
        // plain text.
        if (!is_text && Lower(phone.number.substr(0, 4)) == "tel:") phone.number.erase(0, 4);
        const PhoneKind kind = PhoneKindFromWords(kind_words(p));
        phone.type = kind.type;
        if (kind.preferred) phone.rank = 1;
        // A PREF parameter overrides the rank that TYPE=PREF gave. It is held to 1..100, so it
        // stays ahead of the 101 of an unmarked number: PREF=250 gives 100.
        for (const std::string& pref : p.values_of("PREF"))
            phone.rank = std::clamp(std::atoi(pref.c_str()), 1, 100);
        // Comes last, so that the exact type replaces what the TYPE values and the label gave.
        if (const std::vector<std::string> exact = p.values_of(kExactTypeParameter); !exact.empty())
            phone.type = exact.front();
        return phone;
    }

    // The preferred number with something in it, else the first with something in it, else the
    // first at all (an empty number may still carry a type).
    std::optional<std::size_t> main_phone() const {
        std::optional<Phone> best;
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < card_.properties.size(); ++i) {
            if (card_.properties[i].name != "TEL") continue;
            if (!first) first = i;
            const Phone p = phone(i);
            // The strict < keeps the earlier of two numbers with equal rank: ranks 101, 1, 1
            // choose the second number.
            if (!Trim(p.number).empty() && (!best || p.rank < best->rank)) best = p;
        }
        return best ? best->property : first;
    }

    void line(const std::string& label, const std::string& value) {
        if (!Trim(value).empty()) contact_.notes.push_back(label + ": " + value);
    }

    void add(const VCardProperty& p, bool main) {
        // The reader stores property names in upper case, so they can be compared with the lists
        // as they stand.
        if (In(kBookkeeping, p.name) || p.name == kExactTypeParameter) return;
        if (In(kMedia, p.name) || p.binary) {
            // Adds to the caller's counter, which is not reset here, so one counter can run over
            // many cards. The pointer is used without a check and must not be null.
            ++*left_out_;
            return;
        }
        const std::string& v = card_.version;
        if (p.name == "FN") {
            if (contact_.name.empty()) contact_.name = text(p);
        } else if (p.name == "N") {
            const std::vector<std::string> n =
                Components(p.value, v); // family;given;additional;prefix;suffix
            // A short N such as "Doe;Jane" has no third to fifth component; they count as empty,
            // and Join passes over them.
            auto part = [&](std::size_t i) { return i < n.size() ? n[i] : std::string(); };
            // "Doe;Jane;Q.,R.;Dr.;" becomes "Dr. Jane Q.,R. Doe", and the next line turns the
            // comma between the middle names into a blank.
            std::string name = Join({part(3), part(1), part(2), part(0), part(4)}, " ");
            std::replace(name.begin(), name.end(), ',', ' ');
            if (name_from_n_.empty()) name_from_n_ = name;
        } else if (p.name == "TEL") {
            // The index comes from pointer arithmetic, so p must be an element of card_.properties
            // itself and not a copy.
            const Phone phone = this->phone(static_cast<std::size_t>(&p - card_.properties.data()));
            if (main) {
                contact_.phone = phone.number;
                contact_.type = phone.type;
            } else {
                line(phone.type.empty() ? "phone" : phone.type, phone.number);
            }
        } else if (p.name == "NOTE") {
            if (const std::string note = text(p); !note.empty()) contact_.notes.push_back(note);
        } else if (p.name == "CATEGORIES") {
            std::vector<std::string> rest;
            // "Friends,Starred" sets the quick mark and leaves the line "categories: Friends".
            for (const std::string& c : ListValues(p.value, v)) {
                if (IsFavourite(c))
                    contact_.quick = true;
                else
                    rest.push_back(c);
            }
            line("categories", Join(rest, ", "));
        } else if (p.name == "X-FAVORITE" || p.name == "X-STARRED") {
            contact_.quick = contact_.quick || SaysYes(text(p));
        } else if (p.name == "ADR" || p.name == "ORG") {
            // ADR: post office box; extended address; street; locality; region; code; country.
            const std::string joined = Join(Components(p.value, v), ", ");
            line(LabelFor(p, PhoneKindFromWords(kind_words(p)).type), joined);
            if (p.name == "ORG" && firm_.empty()) firm_ = joined;
        } else if (p.name == "X-ANDROID-CUSTOM") {
            // Android's own fields: vnd.android.cursor.item/nickname;Pizza;1;;... holds a kind
            // and its value.
            const std::vector<std::string> parts = Components(p.value, v);
            // Components gives at least one part, even for an empty value, so front() is valid.
            const std::string& kind = parts.front();
            const std::size_t slash = kind.rfind('/');
            // The example above gives the line "nickname: Pizza"; parts after the second are not
            // used.
            if (parts.size() > 1) line(slash == std::string::npos ? kind : kind.substr(slash + 1), parts[1]);
        } else if (p.name == "NICKNAME") {
            line(LabelFor(p, ""), Join(ListValues(p.value, v), ", "));
        } else {
            const std::string value = text(p);
            line(LabelFor(p, PhoneKindFromWords(kind_words(p)).type), value);
            if (p.name == "EMAIL" && email_.empty()) email_ = value;
        }
    }

    const VCard& card_;
    int* left_out_;
    std::map<std::string, std::string> labels_; // Apple's X-ABLabel of each group
    Contact contact_;
    std::string name_from_n_;
    std::string firm_;  // the first ORG, and
    std::string email_; // the first EMAIL: names for a card that has none
};

} // namespace

Contact ContactFromVCard(const VCard& card, int* left_out) {
    return Builder(card, left_out).build();
}

} // namespace contacts
