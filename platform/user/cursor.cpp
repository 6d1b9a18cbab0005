// The cursor shown on the screen. SetCursor only records it and tells the host, which shows it as
// the host's cursor; the driver reports it by its resource name.
#include "user/cursor.h"
#include "user/host/host.h"
#include "user/host/inspection.h"
#include "winuser.h"

namespace orv::user {

namespace {

HCURSOR g_cursor = 0;
int g_show_count = 0;
StandardCursorLoader g_loader = nullptr;

} // namespace

HCURSOR CurrentCursor() {
    return g_show_count >= 0 ? g_cursor : 0;
}

void SetStandardCursorLoader(StandardCursorLoader loader) {
    g_loader = loader;
}

HCURSOR StandardCursor(WORD id) {
    if (g_loader) return g_loader(id);
    return LoadCursor(0, MAKEINTRESOURCE(id)); // the platform's own cursors
}

} // namespace orv::user

using namespace orv::user;

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR old = g_cursor;
    if (cursor != g_cursor) {
        g_cursor = cursor;
        orv::host::Current().set_cursor(CurrentCursor());
    }
    return old;
}

HCURSOR GetCursor() {
    return g_cursor;
}

int ShowCursor(BOOL show) {
    g_show_count += show ? 1 : -1;
    orv::host::Current().set_cursor(CurrentCursor());
    return g_show_count;
}
