/*
 * Pairs a hand-written list of what each picture should be with the means to fetch what the
 * resources really hold. An entry's owner is turned into a module instance, and its kind then
 * decides which resource lookup is asked for the name. PixelsOf copies what it finds without
 * comparing it with the entry's size or hot spot; that is left to the tests, so the two sides stay
 * independent.
 */
#include "picture_table.h"

namespace pictures {

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Its order sets the place on the contact sheet: with three cells a row, index 4 lands in
// the second column of the second row.
const std::vector<Expected>& All() {
    using enum Owner;
    using enum Kind;
    // Each name in lower case plus ".xpm" must be a picture file, as DRAG_CURSOR is
    // drag_cursor.xpm, and the number of files must match; a new picture needs both its row and
    // its file. Rows without a hot spot get 0, 0, which is compared only for cursors.
    static const std::vector<Expected> table = {
        {Program, "ROLODEX1_ICON", Icon, 32, 32},
        {Program, "MODIFY_ICON", Icon, 32, 32},
        {Program, "PHONE_DOWN_ICON", Icon, 32, 32},
        {Program, "PHONE_UP_ICON", Icon, 32, 32},
        {Program, "YESNOTES_BITMAP", Bitmap, 12, 14},
        {Program, "ADD_CARD_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "EDIT_CARD_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "DELETE1_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "DELETE2_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "NOTES_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "DIAL_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "EXIT_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "FIND_BY_NAME_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "FIND_BY_PHONE_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "FIND_BY_NOTES_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "PRINT_CARD_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "EMPTY_BITMAP", Bitmap, kButtonW, kButtonH},
        {Program, "DRAG_CURSOR", Cursor, 32, 32, 15, 15},
        {Program, "DROP_CURSOR", Cursor, 32, 32, 15, 27},
        {Program, "FORBID_CURSOR", Cursor, 32, 32, 15, 15},
        {Library, "LUARROW_ICON", Icon, 32, 32},
        {Library, "HELP_BKGND_BITMAP", Bitmap, 8, 8},
        {Platform, "IDC_ARROW", Cursor, 32, 32, 0, 0},
        {Platform, "IDC_IBEAM", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_WAIT", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_CROSS", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_UPARROW", Cursor, 32, 32, 15, 0},
        {Platform, "IDC_SIZE", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_SIZENWSE", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_SIZENESW", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_SIZEWE", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_SIZENS", Cursor, 32, 32, 15, 15},
        {Platform, "IDC_ICON", Cursor, 32, 32, 15, 15},
        {Platform, "IDI_APPLICATION", Icon, 32, 32},
        {Platform, "IDI_HAND", Icon, 32, 32},
        {Platform, "IDI_QUESTION", Icon, 32, 32},
        {Platform, "IDI_EXCLAMATION", Icon, 32, 32},
        {Platform, "IDI_ASTERISK", Icon, 32, 32},
    };
    return table;
}

// GetModuleHandle gives 0 for a module that is not loaded, so a test program must contain these
// modules under exactly these names.
HINSTANCE InstanceOf(Owner owner) {
    switch (owner) {
    case Owner::Program: return GetModuleHandle("ORVCARDS");
    case Owner::Library: return GetModuleHandle("PICTURETEST");
    case Owner::Platform: return orv::PlatformInstance();
    }
    return 0;
}

// Pixels run row by row, so (x, y) is at y * width + x. A resource that is not found gives two
// empty vectors, not an error.
Pixels PixelsOf(const Expected& e) {
    Pixels pixels;
    if (e.kind == Kind::Bitmap) {
        const orv::rc::Bitmap* bitmap = orv::FindBitmapResource(InstanceOf(e.owner), e.name);
        if (!bitmap) return pixels;
        pixels.colour.assign(bitmap->pixels.begin(), bitmap->pixels.end());
        // Every bitmap pixel counts as opaque, its light grey included; a caller that wants the
        // grey left out has to test the colour itself.
        pixels.transparent.assign(pixels.colour.size(), 0);
        return pixels;
    }
    const HINSTANCE instance = InstanceOf(e.owner);
    const orv::rc::Icon* icon = e.kind == Kind::Cursor ? orv::FindCursorResource(instance, e.name)
                                                       : orv::FindIconResource(instance, e.name);
    if (!icon) return pixels;
    pixels.colour.assign(icon->colour.begin(), icon->colour.end());
    // A non-zero mask entry means the ground shows through. The colour stored at such a pixel is
    // copied too, so look at transparent before using it.
    pixels.transparent.assign(icon->mask.begin(), icon->mask.end());
    return pixels;
}

} // namespace pictures
