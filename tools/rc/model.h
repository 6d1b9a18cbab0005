// What a .rc file describes, as the parser builds it and the emitter writes it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "xpm.h"

namespace orv::rctool {

// A resource's name: a text, or (when the .rc gave a number, or a name #defined as one) a number.
struct ResourceName {
    std::string text; // empty for a numbered resource
    int number = 0;
    std::string shown() const { return text.empty() ? "#" + std::to_string(number) : text; }
    bool operator==(const ResourceName&) const = default;
};

enum class PictureKind { Bitmap, Icon, Cursor };

struct PictureResource {
    ResourceName name;
    PictureKind kind = PictureKind::Bitmap;
    std::string path;
    Picture picture;
    Location where;
};

struct MenuItemDef {
    std::string text;
    int id = 0;
    unsigned flags = 0;
    std::vector<MenuItemDef> items; // a pop-up's items
};

struct MenuDef {
    ResourceName name;
    std::vector<MenuItemDef> items;
    Location where;
};

struct ControlDef {
    std::string class_name;
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0;
    std::uint32_t ex_style = 0;
};

struct DialogDef {
    ResourceName name;
    std::uint32_t style = 0;
    std::uint32_t ex_style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int point_size = 0;
    std::string face;
    std::string class_name;
    std::string menu;
    std::vector<ControlDef> controls;
    Location where;
};

struct ResourceFile {
    std::vector<PictureResource> pictures;
    std::vector<MenuDef> menus;
    std::vector<DialogDef> dialogs;
    std::vector<std::string> files; // every file read: the .rc, its headers, the pictures
};

// Compiles the .rc file at path (or the text given as if it were that file). Throws CompileError.
ResourceFile CompileFile(const std::string& path, const std::vector<std::string>& include_dirs);
ResourceFile CompileText(const std::string& text, const std::string& path,
                         const std::vector<std::string>& include_dirs);

enum class ModuleKind { Program, Library, Platform };

// The C++ source of the module's tables and its registration.
std::string EmitModule(const ResourceFile& resources, const std::string& module_name, ModuleKind kind,
                       const std::string& source_name);

} // namespace orv::rctool
