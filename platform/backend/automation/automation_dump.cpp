/*
 * Builds a JSON picture of the desktop by walking its windows recursively. DumpScreen writes the
 * screen-wide values, then calls DumpWindow for each top-level window, which calls itself for the
 * children and last adds the keys that depend on class and menu. Control state is read with
 * SendMessage, so the windows' own procedures answer while the dump runs. The JSON type keeps
 * insertion order, so the order of the assignments is the order of the printed keys.
 */
#include "backend/automation/automation_dump.h"

#include "backend/automation/automation_find.h"
#include "kernel/code_page.h"
#include "user/host/inspection.h"

#include <strings.h>
#include <windows.h>

namespace orv::automation {

using Json = nlohmann::ordered_json;

namespace {

bool IsClass(HWND hwnd, const char* name) {
    return strcasecmp(ClassNameUtf8(hwnd).c_str(), name) == 0;
}

// ---- Controls, through their public messages -------------------------------------------------------

std::string ItemText(HWND hwnd, UINT lengthMessage, UINT textMessage, int index) {
    // The buffer gets one character more than the length, since the text message also writes a
    // terminating zero. An item of 4 characters gets 5 and is trimmed back to the 4 copied.
    LRESULT length = SendMessage(hwnd, lengthMessage, static_cast<WPARAM>(index), 0);
    // A negative length is the control's error answer, as for a bad index, and must not reach the
    // size calculation.
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    LRESULT got =
        SendMessage(hwnd, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text::Cp1252ToUtf8(text);
}

void AddButton(Json& j, HWND hwnd) {
    // The low four bits of the style hold the button type as one number, not as separate flags, so
    // they are masked out and compared whole.
    auto type = GetWindowLong(hwnd, GWL_STYLE) & 0x0F;
    j["checked"] = static_cast<int>(SendMessage(hwnd, BM_GETCHECK, 0, 0));
    j["default"] = type == BS_DEFPUSHBUTTON;
}

void AddEdit(Json& j, HWND hwnd) {
    // The start of the selection is in the low word and its end in the high word: 0x00050002 gives
    // [2, 5].
    auto sel = static_cast<DWORD>(SendMessage(hwnd, EM_GETSEL, 0, 0));
    j["sel"] = {LOWORD(sel), HIWORD(sel)};
}

void AddListBox(Json& j, HWND hwnd) {
    Json items = Json::array();
    // Owner-drawn list boxes without strings keep only data; their text is then empty.
    auto style = GetWindowLong(hwnd, GWL_STYLE);
    // Without stored strings LB_GETTEXT would copy the item's data value, not text, so such a box
    // is not asked. An owner-drawn box with LBS_HASSTRINGS still is.
    bool strings = !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
    auto count = SendMessage(hwnd, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        items.push_back({{"text", strings ? ItemText(hwnd, LB_GETTEXTLEN, LB_GETTEXT, i) : ""},
                         {"data", static_cast<std::int64_t>(SendMessage(hwnd, LB_GETITEMDATA, i, 0))}});
    }
    j["items"] = std::move(items);
    // -1 when no item is selected.
    j["cursel"] = static_cast<int>(SendMessage(hwnd, LB_GETCURSEL, 0, 0));
    j["top"] = static_cast<int>(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0));
}

// A combo box has no message for the first item its list shows; its list box child knows.
int ComboListTop(HWND combo) {
    for (HWND child : ChildWindows(combo)) {
        if (IsClass(child, "ListBox") || IsClass(child, "ComboLBox")) {
            return static_cast<int>(SendMessage(child, LB_GETTOPINDEX, 0, 0));
        }
    }
    // 0 also stands for a combo box in which no list child was found.
    return 0;
}

void AddComboBox(Json& j, HWND hwnd) {
    Json items = Json::array();
    auto count = SendMessage(hwnd, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        items.push_back({{"text", ItemText(hwnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, i)},
                         {"data", static_cast<std::int64_t>(SendMessage(hwnd, CB_GETITEMDATA, i, 0))}});
    }
    j["items"] = std::move(items);
    j["cursel"] = static_cast<int>(SendMessage(hwnd, CB_GETCURSEL, 0, 0));
    j["top"] = ComboListTop(hwnd);
}

// A window of another class gets no extra keys, so a reader of the dump must expect them to be
// absent.
void AddControlState(Json& j, HWND hwnd) {
    if (IsClass(hwnd, "Button"))
        AddButton(j, hwnd);
    else if (IsClass(hwnd, "Edit"))
        AddEdit(j, hwnd);
    else if (IsClass(hwnd, "ListBox"))
        AddListBox(j, hwnd);
    else if (IsClass(hwnd, "ComboBox"))
        AddComboBox(j, hwnd);
}

// ---- Menus -----------------------------------------------------------------------------------------

std::string MenuText(HMENU menu, int pos) {
    // Holds 255 characters and the terminating zero; a longer item text is cut.
    char text[256] = {};
    int length = GetMenuString(menu, static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
    return text::Cp1252ToUtf8(std::string_view(text, static_cast<std::size_t>(length > 0 ? length : 0)));
}

// An item that opens a submenu carries that menu's items, nested by recursion. Only a leaf has id,
// checked and grayed, because a popup has no command id of its own.
Json MenuItems(HMENU menu) {
    Json items = Json::array();
    int count = GetMenuItemCount(menu);
    for (int pos = 0; pos < count; ++pos) {
        UINT state = GetMenuState(menu, static_cast<UINT>(pos), MF_BYPOSITION);
        Json item = {{"text", MenuText(menu, pos)}};
        if (HMENU sub = GetSubMenu(menu, pos)) {
            item["items"] = MenuItems(sub);
        } else {
            item["id"] = static_cast<int>(static_cast<WORD>(GetMenuItemID(menu, pos)));
            item["checked"] = (state & MF_CHECKED) != 0;
            item["grayed"] = (state & MF_GRAYED) != 0;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void AddMenu(Json& j, HWND hwnd) {
    if (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) return; // a child's "menu" is its control id
    if (HMENU menu = GetMenu(hwnd)) j["menu"] = MenuItems(menu);
}

// ---- Windows ---------------------------------------------------------------------------------------

Json Rect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

Json DumpWindow(HWND hwnd) {
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    Json j;
    j["hwnd"] = hwnd;
    j["class"] = ClassNameUtf8(hwnd);
    j["text"] = WindowTextUtf8(hwnd);
    // A top-level window's "id" would be its menu; only children have control ids, 16-bit signed.
    bool child = (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0;
    // A control id held as 0xFFFF is written as -1.
    j["id"] = child ? static_cast<std::int16_t>(GetDlgCtrlID(hwnd)) : 0;
    j["rect"] = Rect(window);
    // A client rectangle starts at 0,0, so its size says everything; the window rectangle above is
    // in screen coordinates.
    j["client"] = {client.right - client.left, client.bottom - client.top};
    j["visible"] = IsWindowVisible(hwnd) != 0;
    j["enabled"] = IsWindowEnabled(hwnd) != 0;
    j["style"] = static_cast<std::uint32_t>(GetWindowLong(hwnd, GWL_STYLE));
    j["owner"] = GetWindow(hwnd, GW_OWNER);
    j["minimized"] = IsIconic(hwnd) != 0;
    j["maximized"] = IsZoomed(hwnd) != 0;
    Json children = Json::array();
    for (HWND c : ChildWindows(hwnd))
        children.push_back(DumpWindow(c));
    j["children"] = std::move(children);
    AddControlState(j, hwnd);
    AddMenu(j, hwnd);
    return j;
}

} // namespace

Json DumpScreen() {
    Json j;
    const SIZE screen = user::ScreenSize();
    j["clock"] = user::Now();
    j["screen"] = {screen.cx, screen.cy};
    j["active"] = GetActiveWindow();
    j["focus"] = GetFocus();
    j["capture"] = GetCapture();
    std::string cursor = user::CursorName(user::CurrentCursor());
    // An empty cursor name becomes null, not an empty string.
    j["cursor"] = cursor.empty() ? Json(nullptr) : Json(text::Cp1252ToUtf8(cursor));
    Json windows = Json::array();
    for (HWND hwnd : TopLevelWindows())
        windows.push_back(DumpWindow(hwnd));
    j["windows"] = std::move(windows);
    return j;
}

} // namespace orv::automation
