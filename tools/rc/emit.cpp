// The emitter: writes a module's resources as C++ tables of rcdata.h and registers them.
#include <cstdio>
#include <sstream>

#include "model.h"
#include "rcdata.h"

namespace orv::rctool {

namespace {

// A C++ string literal for any bytes: printable ASCII as it is, everything else escaped in octal so
// that a following digit cannot join the escape.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    // The loop variable is unsigned so that bytes from 0x80 up reach %03o as 128 to 255 and not as
    // negative numbers. A newline followed by "1" becomes \0121: an octal escape ends after three
    // digits, so the 1 stays a character of its own.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') { // '?' stays clear of trigraph-like sequences
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        }
    }
    return out + "\"";
}

// A resource is named either by text or by number, and the text decides: if it is empty the
// initialiser carries a null pointer and the number, otherwise the text and 0.
std::string NameInit(const ResourceName& name) {
    if (name.text.empty()) return "{nullptr, " + std::to_string(name.number) + "}";
    return "{" + Literal(name.text) + ", 0}";
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Writes one constexpr array, with a line break before every per_line-th value. write_one prints a
// single value to the same stream, and the comma after it is added here. The values must not be
// empty, since C++ has no array of length zero.
template <typename T, typename F>
void Array(std::ostringstream& out, const char* type, const std::string& name, const std::vector<T>& values,
           F&& write_one, int per_line) {
    out << "constexpr " << type << " " << name << "[] = {";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % static_cast<std::size_t>(per_line) == 0) out << "\n    ";
        write_one(values[i]);
        out << ",";
    }
    out << "\n};\n";
}

// Builds the generated source in out_. The helpers write their arrays to out_ at once and return
// the expression that refers to them, so whatever an entry points to is declared before the entry
// itself. Neither out_ nor menu_arrays_ is reset, so one object serves for one run.
class Emitter {
public:
    explicit Emitter(const ResourceFile& file) : file_(file) {}

    std::string run(const std::string& module_name, ModuleKind kind, const std::string& source_name) {
        out_ << "// The resources of module " << module_name << ", compiled by tools/rc from " << source_name
             << ".\n// Generated at build time; edit the .rc and its pictures instead.\n"
             << "#include \"rcdata.h\"\n#include \"winmodule.h\"\n\nnamespace {\n\nusing namespace "
                "orv::rc;\n\n";
        // These calls write to out_ as well as returning a name, so all of them must come before
        // the kModule line that uses their results.
        const std::string bitmaps = pictures(PictureKind::Bitmap, "Bitmap", "bitmap");
        const std::string icons = pictures(PictureKind::Icon, "Icon", "icon");
        const std::string cursors = pictures(PictureKind::Cursor, "Icon", "cursor");
        const std::string menus = menu_table();
        const std::string dialogs = dialog_table();
        // Indexed by the numeric value of ModuleKind, so the order here must follow the order of
        // that enum.
        const char* kinds[] = {"ModuleKind::Program", "ModuleKind::Library", "ModuleKind::Platform"};
        out_ << "constexpr Module kModule{" << Literal(module_name) << ", " << kinds[static_cast<int>(kind)]
             << ", " << bitmaps << ", " << icons << ", " << cursors << ", " << menus << ", " << dialogs
             << "};\n\n"
             << "// Registers the module while the process starts, before main and before any code of the\n"
             << "// module can ask for its instance.\n"
             << "[[maybe_unused]] const HINSTANCE registered = orv::RegisterModule(kModule);\n\n"
             << "} // namespace\n";
        return out_.str();
    }

private:
    // Writes the pixel arrays of each picture of one kind, then the table that lists them. Cursors
    // share the Icon type with icons, and the prefix keeps their names apart.
    std::string pictures(PictureKind kind, const char* type, const char* prefix) {
        std::vector<std::string> entries;
        int index = 0;
        for (const PictureResource& resource : file_.pictures) {
            if (resource.kind != kind) continue;
            const Picture& p = resource.picture;
            // The index counts only pictures of this kind, so the second icon gets icon1_colour
            // and icon1_mask however many bitmaps stand before it in the file.
            const std::string base = std::string(prefix) + std::to_string(index++);
            out_ << "// " << resource.name.shown() << " from " << resource.path << "\n";
            if (kind == PictureKind::Bitmap) {
                // A bitmap cannot be transparent: its None pixels take the button-face grey.
                std::vector<std::uint32_t> pixels = p.pixels;
                // The flags are read for every pixel whether or not has_none is set, so none must
                // be as long as pixels.
                for (std::size_t i = 0; i < pixels.size(); ++i)
                    if (p.none[i]) pixels[i] = orv::rc::kNoneColour;
                Array(
                    out_, "std::uint32_t", base + "_pixels", pixels, [&](std::uint32_t v) { out_ << Hex(v); },
                    16);
                // Only a bitmap with transparent pixels gets a _none array; for the others the
                // entry holds an empty initialiser, which saves a table of zeros.
                std::string none = "{}";
                if (p.has_none) {
                    Array(
                        out_, "std::uint8_t", base + "_none", p.none, [&](std::uint8_t v) { out_ << int(v); },
                        32);
                    none = base + "_none";
                }
                // The values are matched to the fields of the generated struct by position alone,
                // so this order has to change together with the struct's.
                entries.push_back("{" + NameInit(resource.name) + ", " + std::to_string(p.width) + ", " +
                                  std::to_string(p.height) + ", " + base + "_pixels, " + none + "}");
            } else {
                Array(
                    out_, "std::uint32_t", base + "_colour", p.pixels,
                    [&](std::uint32_t v) { out_ << Hex(v); }, 16);
                // Unlike a bitmap's _none array, the mask is written even if it is all zeros.
                Array(
                    out_, "std::uint8_t", base + "_mask", p.none, [&](std::uint8_t v) { out_ << int(v); },
                    32);
                // An icon has no hot spot: it is written as 0, 0 with false, whatever the picture
                // itself says.
                const bool cursor = kind == PictureKind::Cursor;
                entries.push_back("{" + NameInit(resource.name) + ", " + std::to_string(p.width) + ", " +
                                  std::to_string(p.height) + ", " + base + "_colour, " + base + "_mask, " +
                                  std::to_string(cursor ? p.hot_x : 0) + ", " +
                                  std::to_string(cursor ? p.hot_y : 0) + ", " + (cursor ? "true" : "false") +
                                  "}");
            }
        }
        return table(type, std::string(prefix) + "s", entries);
    }

    // Returns an expression for a span: the name of the array just written, or an empty span if
    // there are no entries, in which case nothing is written.
    std::string table(const std::string& type, const std::string& name,
                      const std::vector<std::string>& entries) {
        if (entries.empty()) return "std::span<const " + type + ">{}";
        out_ << "constexpr " << type << " " << name << "[] = {\n";
        for (const std::string& entry : entries)
            out_ << "    " << entry << ",\n";
        out_ << "};\n\n";
        return name;
    }

    // Writes the item arrays of a menu level, deepest first; answers the name of this level's array.
    std::string menu_level(const std::vector<MenuItemDef>& items) {
        // A submenu's array is written during the recursion, before this level's. For a bar
        // holding File, which holds Recent with one entry, the arrays are menu_items0 for Recent's
        // entry, menu_items1 for File's and menu_items2 for the bar.
        std::vector<std::string> entries;
        for (const MenuItemDef& item : items) {
            // The children are passed as a plain pointer with a count beside it, so an item
            // without a submenu gets nullptr and 0.
            std::string children = "nullptr";
            if (!item.items.empty()) children = menu_level(item.items);
            entries.push_back("{" + Literal(item.text) + ", " + std::to_string(item.id) + ", " +
                              Hex(item.flags) + ", " + children + ", " + std::to_string(item.items.size()) +
                              "}");
        }
        if (entries.empty()) return "nullptr";
        // The number is taken after the recursion has used its own, and it runs on from one menu
        // to the next, so no two arrays in the module share a name.
        const std::string name = "menu_items" + std::to_string(menu_arrays_++);
        table("MenuItem", name, entries);
        return name;
    }

    std::string menu_table() {
        std::vector<std::string> entries;
        for (const MenuDef& menu : file_.menus) {
            const std::string items = menu_level(menu.items);
            // menu_level answers for a pointer field, but a Menu entry takes a span, which nullptr
            // cannot initialise; an empty menu therefore gets "{}".
            const std::string span = items == "nullptr" ? "{}" : items;
            entries.push_back("{" + NameInit(menu.name) + ", " + span + "}");
        }
        return table("Menu", "menus", entries);
    }

    // Each dialog's control array is written before the table of dialogs that refers to it. A
    // dialog without controls still uses up an index, but gets only its comment line and an empty
    // span.
    std::string dialog_table() {
        std::vector<std::string> entries;
        int index = 0;
        for (const DialogDef& dialog : file_.dialogs) {
            std::vector<std::string> controls;
            for (const ControlDef& c : dialog.controls)
                controls.push_back("{" + Literal(c.class_name) + ", " + Literal(c.text) + ", " +
                                   std::to_string(c.id) + ", " + std::to_string(c.x) + ", " +
                                   std::to_string(c.y) + ", " + std::to_string(c.cx) + ", " +
                                   std::to_string(c.cy) + ", " + Hex(c.style) + ", " + Hex(c.ex_style) + "}");
            out_ << "// " << dialog.name.shown() << "\n";
            const std::string items =
                table("DialogItem", "dialog" + std::to_string(index++) + "_items", controls);
            // Positional, like the picture entries: the order must stay that of the Dialog
            // struct's fields.
            entries.push_back("{" + NameInit(dialog.name) + ", " + Hex(dialog.style) + ", " +
                              Hex(dialog.ex_style) + ", " + std::to_string(dialog.x) + ", " +
                              std::to_string(dialog.y) + ", " + std::to_string(dialog.cx) + ", " +
                              std::to_string(dialog.cy) + ", " + Literal(dialog.caption) + ", " +
                              std::to_string(dialog.point_size) + ", " + Literal(dialog.face) + ", " +
                              Literal(dialog.class_name) + ", " + Literal(dialog.menu) + ", " + items + "}");
        }
        return table("Dialog", "dialogs", entries);
    }

    // Held by reference, so the resources must outlive the emitter.
    const ResourceFile& file_;
    std::ostringstream out_;
    int menu_arrays_ = 0;
};

} // namespace

// A fresh Emitter for each call starts the numbering at 0 again. The result is the text of the
// source file; writing it to disk is left to the caller.
std::string EmitModule(const ResourceFile& resources, const std::string& module_name, ModuleKind kind,
                       const std::string& source_name) {
    return Emitter(resources).run(module_name, kind, source_name);
}

} // namespace orv::rctool
