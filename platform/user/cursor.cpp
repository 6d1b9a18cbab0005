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

} // namespace

HCURSOR CurrentCursor() {
    return g_show_count >= 0 ? g_cursor : 0;
}

HCURSOR StandardCursor(WORD id) {
    return LoadCursor(0, MAKEINTRESOURCE(id));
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
