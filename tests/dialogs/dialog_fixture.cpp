/*
 * Builds a handful of dialog templates in memory, registers them as one module and drives the
 * dialogs made from them with injected keyboard input. The dialog procedure and the tests meet in
 * the static DialogRecord: the procedure appends command ids to it and calls the hooks a test has
 * put there. SetUp must run first, as it clears that record and makes the owner window; each input
 * helper then pumps the queue, so a test can check the result as soon as the helper returns.
 */
#include "dialog_fixture.h"

#include "user/host/input.h"
#include "user/host/inspection.h"

namespace test {

namespace {

using orv::rc::DialogItem;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The order here is the Tab order, and a label's mnemonic goes to the control after it. WS_GROUP
// on Tone and again on OK bounds the radio group, so the arrows cycle through Tone and Pulse
// alone. Rectangles are x, y, width, height in dialog units: the edit field covers 30, 7 to 60,
// 19.
const DialogItem kNavItems[] = {
    {"static", "Pre&fix:", -1, 6, 8, 20, 10, kChild | SS_LEFT, 0},
    {"edit", "", kPrefix, 30, 7, 30, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"button", "&Redial if busy", kRedial, 6, 23, 70, 12, kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {"button", "Dial &Type", kTypeGroup, 7, 38, 72, 26, kChild | BS_GROUPBOX, 0},
    {"button", "Tone", kTone, 12, 48, 30, 12, kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {"button", "Pulse", kPulse, 45, 48, 30, 12, kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {"button", "&OK", IDOK, 85, 5, 40, 14, kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"button", "&Cancel", IDCANCEL, 85, 24, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
const DialogItem kFieldItems[] = {
    {"edit", "", 10, 5, 5, 90, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"edit", "", 15, 5, 20, 90, 40,
     kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0},
    {"button", "&OK", IDOK, 100, 5, 40, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};
const DialogItem kEmptyItems[] = {
    {"button", "OK", IDOK, 10, 10, 40, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};

const orv::rc::Dialog kDialogs[] = {
    {{"NAV_DIALOG", 0},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     20,
     20,
     132,
     70,
     "Navigation",
     8,
     "MS Sans Serif",
     "",
     "",
     kNavItems},
    {{"FIELDS_DIALOG", 0},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     30,
     30,
     150,
     70,
     "Fields",
     8,
     "MS Sans Serif",
     "",
     "",
     kFieldItems},
    {{"EMPTY_DIALOG", 0},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     40,
     40,
     60,
     40,
     "Empty",
     8,
     "MS Sans Serif",
     "",
     "",
     kEmptyItems},
    {{"CLASS_DIALOG", 0},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     40,
     40,
     60,
     40,
     "Own class",
     8,
     "MS Sans Serif",
     kDialogClass,
     "",
     kEmptyItems},
    {{"NARROW_CLASS_DIALOG", 0},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     40,
     40,
     60,
     40,
     "Narrow class",
     8,
     "MS Sans Serif",
     kNarrowDialogClass,
     "",
     kEmptyItems},
};

const orv::rc::Module kModule{"DIALOGTEST", orv::rc::ModuleKind::Library, {}, {}, {}, {}, kDialogs};

} // namespace

HINSTANCE TestModule() {
    // The static local registers the module on the first call only; later calls return the same
    // handle.
    static const HINSTANCE instance = orv::RegisterModule(kModule);
    return instance;
}

BOOL CALLBACK RecordingDlgProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_INITDIALOG) return DialogRecord::on_init ? DialogRecord::on_init(dialog) : TRUE;
    // Commands: clicks, Enter, Esc (BN_CLICKED is 0); the fields' EN_ notifications are not recorded.
    if (msg != WM_COMMAND || HIWORD(lparam) != BN_CLICKED) return FALSE;
    // Recorded before the hook runs, so the id is kept even if the hook ends or destroys the
    // dialog.
    DialogRecord::commands.push_back(static_cast<int>(wparam));
    if (DialogRecord::on_command) DialogRecord::on_command(dialog, static_cast<int>(wparam));
    return TRUE;
}

void DialogTest::SetUp() {
    // The record is static and outlives a test, and old hooks may refer to the last test's locals,
    // so it is cleared before any window exists.
    DialogRecord::commands.clear();
    DialogRecord::on_init = nullptr;
    DialogRecord::on_command = nullptr;
    owner_ =
        CreateWindow("static", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 600, 500, 0, 0, 0, nullptr);
    ASSERT_NE(owner_, 0);
}

void DialogTest::TearDown() {
    // The hook may capture locals of the test body, which are gone by now.
    orv::user::SetIdleHook(nullptr);
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
    if (IsWindow(owner_)) DestroyWindow(owner_);
    Pump();
}

HWND DialogTest::Open() {
    dialog_ = CreateDialogParam(TestModule(), "NAV_DIALOG", owner_, RecordingDlgProc, 0);
    // EXPECT, because gtest's ASSERT macros need a function returning void.
    EXPECT_NE(dialog_, 0);
    ShowWindow(dialog_, SW_SHOWNORMAL);
    Pump();
    return dialog_;
}

void DialogTest::Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) break;
        // A message IsDialogMessage takes is already processed and must not be dispatched again.
        // Without a live dialog, messages go the ordinary way.
        if (dialog_ && IsWindow(dialog_) && IsDialogMessage(dialog_, &m)) continue;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

void DialogTest::Key(UINT vk) {
    orv::user::InjectKey(vk, true);
    orv::user::InjectKey(vk, false);
    Pump();
}

void DialogTest::KeyWith(UINT modifier, UINT vk) {
    // The modifier stays down around the whole keystroke: Shift down, Tab down, Tab up, Shift up.
    orv::user::InjectKey(modifier, true);
    orv::user::InjectKey(vk, true);
    orv::user::InjectKey(vk, false);
    orv::user::InjectKey(modifier, false);
    Pump();
}

void DialogTest::Char(char c) {
    orv::user::InjectChar(static_cast<BYTE>(c));
    Pump();
}

} // namespace test
