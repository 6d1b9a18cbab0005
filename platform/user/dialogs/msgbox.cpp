// MessageBox: a modal dialog built on the spot around the text, its icon and its buttons, sized to the
// text (wrapped at five eighths of the screen width, broken at each "\n") and centred on the screen.
// MB_TASKMODAL boxes disable every top-level window of the program while they are up; the others
// disable only their owner, which may be none.
#include "user/dialogs/dialog_internal.h"
#include "user/dialogs/dialog_words.h"
#include "user/dialogs/msgbox_layout.h"

#include "user/stdctls/control_common.h"

#include <string>
#include <vector>

namespace {

using orv::msgbox::Button;

struct BoxSetup {
    UINT type;                   // the MB_ flags
    std::vector<Button> buttons; // left to right
    std::vector<HWND> disabled;  // top-level windows a task-modal box disabled, enabled again at its end
};

// The boxes that are up, innermost last: their procedure reads its setup here.
std::vector<std::pair<HWND, BoxSetup>> g_boxes;

BoxSetup* SetupOf(HWND box) {
    for (auto& [hwnd, setup] : g_boxes)
        if (hwnd == box) return &setup;
    return nullptr;
}

LPCSTR IconName(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

// The windows come back before the box goes, so that activation returns to the owner.
void Finish(HWND box, BoxSetup& setup, int result) {
    for (HWND w : setup.disabled)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    setup.disabled.clear();
    EndDialog(box, result);
}

BOOL CALLBACK MessageBoxProc(HWND box, UINT msg, WPARAM wparam, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    BoxSetup* setup = SetupOf(box);
    if (!setup) return FALSE;
    const int id = static_cast<int>(wparam);
    for (const Button& b : setup->buttons) {
        if (b.id == id) {
            Finish(box, *setup, id);
            return TRUE;
        }
    }
    // Esc and Close come as IDCANCEL: they answer what the box allows, or nothing.
    if (id == IDCANCEL) {
        const int escape = orv::msgbox::EscapeResult(setup->type);
        if (escape) Finish(box, *setup, escape);
    }
    return TRUE;
}

// The program's top-level windows that a task-modal box must keep out of the way.
std::vector<HWND> DisableTask(HWND except) {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM lparam) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lparam)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::vector<HWND> disabled;
    for (HWND w : windows) {
        if (w == except || !IsWindowEnabled(w)) continue;
        EnableWindow(w, FALSE);
        disabled.push_back(w);
    }
    return disabled;
}

struct Measured {
    orv::msgbox::Measures m;
    RECT text_rect;
};

Measured Measure(LPCSTR text, LPCSTR caption, const BoxSetup& setup, HFONT font) {
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    RECT r{0, 0, orv::msgbox::MaxTextWidth(GetSystemMetrics(SM_CXSCREEN)), 0};
    DrawText(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    int widest = 0;
    for (const Button& b : setup.buttons) {
        RECT br{0, 0, 0, 0};
        DrawText(dc, b.text, -1, &br, DT_CALCRECT | DT_SINGLELINE);
        widest = std::max(widest, static_cast<int>(br.right));
    }
    RECT cr{0, 0, 0, 0};
    DrawText(dc, caption, -1, &cr, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteDC(dc);
    orv::msgbox::Measures m{};
    m.text_width = r.right - r.left;
    m.text_height = std::max(static_cast<int>(r.bottom - r.top), static_cast<int>(tm.tmHeight));
    m.char_width = std::max(1, static_cast<int>(tm.tmAveCharWidth));
    m.char_height = std::max(1, static_cast<int>(tm.tmHeight));
    m.caption_width = cr.right + 2 * GetSystemMetrics(SM_CXSIZE);
    m.icon = IconName(setup.type) != nullptr;
    m.buttons = static_cast<int>(setup.buttons.size());
    m.widest_button_text = widest;
    return Measured{m, r};
}

HWND Build(HWND owner, LPCSTR text, LPCSTR caption, const BoxSetup& setup) {
    const HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const Measured measured = Measure(text, caption, setup, font);
    const orv::msgbox::Layout layout = orv::msgbox::Arrange(measured.m);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const DWORD ex_style = WS_EX_DLGMODALFRAME;
    RECT w{0, 0, layout.client_width, layout.client_height};
    AdjustWindowRectEx(&w, style, FALSE, ex_style);
    const int width = w.right - w.left, height = w.bottom - w.top;
    const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    const HWND box =
        CreateWindowEx(ex_style, WC_DIALOG, caption, style, x, y, width, height, owner, 0, 0, nullptr);
    if (!box) return 0;
    if (const LPCSTR icon = IconName(setup.type)) {
        const HWND pic = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_ICON, layout.icon.left,
                                      layout.icon.top, 32, 32, box, static_cast<HMENU>(0xFFFF), 0, nullptr);
        SendMessage(pic, STM_SETICON, LoadIcon(0, icon), 0);
    }
    const RECT& t = layout.text;
    const HWND label =
        CreateWindow("static", text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, t.left, t.top,
                     t.right - t.left, t.bottom - t.top, box, static_cast<HMENU>(0xFFFF), 0, nullptr);
    SendMessage(label, WM_SETFONT, font, FALSE);
    const int def = orv::msgbox::DefaultButton(setup.type);
    for (std::size_t i = 0; i < setup.buttons.size(); ++i) {
        const RECT& b = layout.buttons[i];
        const DWORD bs = (static_cast<int>(i) == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP |
                         (i == 0 ? WS_GROUP : 0) | WS_CHILD | WS_VISIBLE;
        const HWND button =
            CreateWindow("button", setup.buttons[i].text, bs, b.left, b.top, b.right - b.left,
                         b.bottom - b.top, box, static_cast<HMENU>(setup.buttons[i].id), 0, nullptr);
        SendMessage(button, WM_SETFONT, font, FALSE);
    }
    orv::dialog::DialogState* s = orv::dialog::Find(box);
    if (!s) {
        DestroyWindow(box);
        return 0;
    }
    s->font = font;
    s->modal = true;
    s->def_id = setup.buttons[static_cast<std::size_t>(def)].id;
    orv::dialog::SetDialogProc(box, MessageBoxProc);
    // The 3-D look, when a program asked for it for its dialogs, covers its message boxes too.
    orv::dialog::CallDialogCreatedHook(box, 0);
    return box;
}

} // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    owner = orv::dialog::TopLevelOwner(owner && IsWindow(owner) ? owner : 0);
    BoxSetup setup{type, orv::msgbox::ButtonsFor(type), {}};
    const HWND box = Build(owner, text ? text : "", caption ? caption : "Error", setup);
    if (!box) return 0;
    if (type & (MB_TASKMODAL | MB_SYSTEMMODAL)) setup.disabled = DisableTask(box);
    const HWND def =
        GetDlgItem(box, setup.buttons[static_cast<std::size_t>(orv::msgbox::DefaultButton(type))].id);
    g_boxes.emplace_back(box, std::move(setup));
    orv::dialog::GiveFocus(box, def);
    const int result = orv::dialog::RunModal(box);
    if (BoxSetup* left = SetupOf(box)) Finish(box, *left, result);
    std::erase_if(g_boxes, [box](const auto& entry) { return entry.first == box; });
    return result;
}
