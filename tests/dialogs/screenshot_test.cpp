// The program's fourteen dialog templates laid out with the 3-D look: each is opened over a plain
// owner window, checked for the look (the grey ground, a sunken frame around every field) and written
// as a PNG of its screen rectangle into the build folder, for a reviewer to look at.
#include "windows.h"

#include "gdi/surface.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <strings.h>

namespace {

constexpr const char* kDialogs[] = {
    "ABOUT_DIALOG",          "INTRO_DIALOG",         "BUTTONS_DIALOG",       "DISPLAY_SETTINGS_DIALOG",
    "FILL_CARD_DIALOG",      "NOTES_DIALOG",         "FIND_BY_PHONE_DIALOG", "ALPHA_DIALOG",
    "QUICK_LIST_DIALOG",     "DIAL_SETUP_DIALOG",    "DIAL_DIALOG",          "PRINT_DIALOG",
    "PRINT_SETTINGS_DIALOG", "PRINTER_SETUP_DIALOG",
};

// Answers the border query as the program does (no 3-D border) and fills the lists a little, so
// that the picture shows lines.
BOOL CALLBACK ShowDlgProc(HWND dialog, UINT msg, WPARAM, LPARAM lparam) {
    if (msg == WM_DLGBORDER) {
        *reinterpret_cast<WORD*>(lparam) = CTL3D_NOBORDER;
        return TRUE;
    }
    if (msg != WM_INITDIALOG) return FALSE;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[16] = {};
        GetClassName(c, cls, sizeof cls);
        if (strcasecmp(cls, "combobox") == 0) {
            for (const char* t : {"Add", "Edit", "Delete", "None"})
                SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
            SendMessage(c, CB_SETCURSEL, 0, 0);
        } else if (strcasecmp(cls, "listbox") == 0) {
            for (const char* t : {"Mary Smith", "Bob Jones", "Ann Lee"})
                SendMessage(c, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
        }
    }
    SetDlgItemText(dialog, 15, "Notes wrap at the field's width and keep their lines.\r\nSecond line.");
    return TRUE;
}

void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

std::uint32_t PixelAt(int x, int y) {
    const orv::gdi::PixelView v = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    return v.data[static_cast<std::size_t>(y) * static_cast<std::size_t>(v.stride_in_pixels) +
                  static_cast<std::size_t>(x)];
}

std::uint32_t Rgb(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

bool IsField(HWND c) {
    char cls[16] = {};
    GetClassName(c, cls, sizeof cls);
    return strcasecmp(cls, "edit") == 0 || strcasecmp(cls, "listbox") == 0 ||
           strcasecmp(cls, "combobox") == 0;
}

// The dialog's screen rectangle as a PNG of its own.
bool WriteDialogPng(HWND dialog, const std::string& path) {
    RECT r;
    GetWindowRect(dialog, &r);
    const HDC screen = CreateCompatibleDC(0);
    const HGDIOBJ old_screen = SelectObject(screen, orv::user::ScreenBitmap());
    const HDC copy = CreateCompatibleDC(0);
    const HBITMAP bitmap = CreateBitmap(r.right - r.left, r.bottom - r.top, 1, 32, nullptr);
    const HGDIOBJ old_copy = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    SelectObject(copy, old_copy);
    SelectObject(screen, old_screen);
    DeleteDC(copy);
    DeleteDC(screen);
    const bool ok = orv::gdi::WritePng(bitmap, path);
    DeleteObject(bitmap);
    return ok;
}

class Screenshots : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        Ctl3dRegister(orv::ProgramInstance());
        Ctl3dAutoSubclass(orv::ProgramInstance());
    }
    static void TearDownTestSuite() { Ctl3dUnregister(orv::ProgramInstance()); }
};

TEST_P(Screenshots, LaidOutWithTheThreeDLook) {
    const HWND owner = CreateWindow("static", "", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, 0, 0, 0, nullptr);
    const HWND dialog = CreateDialogParam(orv::ProgramInstance(), GetParam(), owner, ShowDlgProc, 0);
    ASSERT_NE(dialog, 0) << GetParam();
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
    Pump();
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        UpdateWindow(c);
    Pump();

    // The ground is the grey of button faces, just inside the client area's corner.
    POINT corner{1, 1};
    ClientToScreen(dialog, &corner);
    EXPECT_EQ(PixelAt(corner.x, corner.y), Rgb(GetSysColor(COLOR_BTNFACE))) << GetParam();
    // Every field sits in a sunken frame: shadow along its top edge, light along its bottom.
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsField(c) || !IsWindowVisible(c)) continue;
        RECT w;
        GetWindowRect(c, &w);
        EXPECT_EQ(PixelAt(w.left + 2, w.top), Rgb(GetSysColor(COLOR_BTNSHADOW)))
            << GetParam() << " field " << GetDlgCtrlID(c);
        EXPECT_EQ(PixelAt(w.left + 2, w.bottom - 1), Rgb(GetSysColor(COLOR_BTNHIGHLIGHT)))
            << GetParam() << " field " << GetDlgCtrlID(c);
    }

    const std::filesystem::path dir = std::filesystem::path(ORV_TEST_BINARY_DIR) / "dialog_screenshots";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (std::string(GetParam()) + ".png")).string();
    EXPECT_TRUE(WriteDialogPng(dialog, path)) << path;
    DestroyWindow(dialog);
    DestroyWindow(owner);
    Pump();
}

// A message box of the program's kind: question icon, two lines, three buttons, the 3-D look.
TEST_F(Screenshots, AMessageBox) {
    bool written = false;
    std::uint32_t ground = 0;
    const std::filesystem::path dir = std::filesystem::path(ORV_TEST_BINARY_DIR) / "dialog_screenshots";
    std::filesystem::create_directories(dir);
    orv::user::SetIdleHook([&]() {
        const HWND box = GetActiveWindow();
        if (!written && box) {
            written = WriteDialogPng(box, (dir / "MESSAGE_BOX.png").string());
            POINT corner{1, 1};
            ClientToScreen(box, &corner);
            ground = PixelAt(corner.x, corner.y);
            orv::user::InjectKey(VK_ESCAPE, true);
            orv::user::InjectKey(VK_ESCAPE, false);
        }
        return 0;
    });
    const int result =
        MessageBox(0,
                   "There is not enough memory to store the notes.\nDo you want to keep the card "
                   "without the notes?",
                   "Adding Card", MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    orv::user::SetIdleHook(nullptr);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(written);
    EXPECT_EQ(ground, Rgb(GetSysColor(COLOR_BTNFACE)));
}

INSTANTIATE_TEST_SUITE_P(OrvcardsDialogs, Screenshots, testing::ValuesIn(kDialogs),
                         [](const auto& param_info) { return std::string(param_info.param); });

} // namespace
