// The dialog manager in process: the focus rule of WM_INITDIALOG, the keyboard (Tab, arrows in a
// group, Enter, Esc, mnemonics), the default button's look following the focus, modal dialogs and
// the item functions.
#include "dialog_fixture.h"

#include "user/dialogs/dialog_units.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <string>
#include <vector>

namespace {

using namespace test;

bool LooksDefault(HWND button) {
    return (SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
}

TEST_F(DialogTest, InitDialogTrueFocusesTheFirstTabStopWithItsTextSelected) {
    DialogRecord::on_init = [](HWND d) {
        SetDlgItemText(d, kPrefix, "9");
        return TRUE;
    };
    Open();
    EXPECT_EQ(GetFocus(), Item(kPrefix));
    EXPECT_EQ(SendMessage(Item(kPrefix), EM_GETSEL, 0, 0), MAKELONG(0, 1));
}

TEST_F(DialogTest, InitDialogFalseKeepsTheFocusTheProcedureSet) {
    DialogRecord::on_init = [](HWND d) {
        SetFocus(GetDlgItem(d, kPulse));
        return FALSE;
    };
    Open();
    EXPECT_EQ(GetFocus(), Item(kPulse));
}

TEST_F(DialogTest, TabAndShiftTabWalkTheTabStopsAndWrap) {
    Open();
    const std::vector<int> order = {kRedial, kTone, kPulse, IDOK, IDCANCEL, kPrefix};
    for (int id : order) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), Item(id)) << id;
    }
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetFocus(), Item(IDCANCEL));
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetFocus(), Item(IDOK));
}

TEST_F(DialogTest, ArrowsMoveWithinTheGroupAndCheckAutoRadioButtons) {
    Open();
    CheckRadioButton(dialog_, kTone, kPulse, kTone);
    SendMessage(dialog_, WM_NEXTDLGCTL, Item(kTone), TRUE);
    DialogRecord::commands.clear();
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), Item(kPulse));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kPulse), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kTone), BST_UNCHECKED);
    EXPECT_EQ(DialogRecord::commands, std::vector<int>{kPulse});
    Key(VK_DOWN); // wraps within the group of two
    EXPECT_EQ(GetFocus(), Item(kTone));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kTone), BST_CHECKED);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonOrTheFocusedPushButtonAndEscCancels) {
    Open();
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    SendMessage(dialog_, WM_NEXTDLGCTL, Item(IDCANCEL), TRUE);
    Key(VK_RETURN);
    EXPECT_EQ(DialogRecord::commands, (std::vector<int>{IDOK, IDCANCEL, IDCANCEL}));
}

TEST_F(DialogTest, TheDefaultLookFollowsTheFocusAndDmSetDefId) {
    Open();
    EXPECT_EQ(SendMessage(dialog_, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    EXPECT_TRUE(LooksDefault(Item(IDOK)));
    SendMessage(dialog_, WM_NEXTDLGCTL, Item(IDCANCEL), TRUE);
    EXPECT_TRUE(LooksDefault(Item(IDCANCEL)));
    EXPECT_FALSE(LooksDefault(Item(IDOK)));
    SendMessage(dialog_, WM_NEXTDLGCTL, Item(kPrefix), TRUE);
    EXPECT_TRUE(LooksDefault(Item(IDOK)));
    EXPECT_FALSE(LooksDefault(Item(IDCANCEL)));
    SendMessage(dialog_, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(SendMessage(dialog_, DM_GETDEFID, 0, 0), MAKELONG(IDCANCEL, DC_HASDEFID));
    EXPECT_TRUE(LooksDefault(Item(IDCANCEL)));
    EXPECT_FALSE(LooksDefault(Item(IDOK)));
    DialogRecord::commands.clear();
    Key(VK_RETURN);
    EXPECT_EQ(DialogRecord::commands, std::vector<int>{IDCANCEL});
}

TEST_F(DialogTest, MnemonicsWithoutAltWorkWhereTheFocusTakesNoCharacters) {
    Open();
    CheckRadioButton(dialog_, kTone, kPulse, kPulse);
    SendMessage(dialog_, WM_NEXTDLGCTL, Item(kRedial), TRUE);
    Char('f'); // a label's mnemonic goes to the control after it
    EXPECT_EQ(GetFocus(), Item(kPrefix));
    Char('c'); // in the edit field a letter is text
    EXPECT_TRUE(DialogRecord::commands.empty());
    char text[8] = {};
    GetDlgItemText(dialog_, kPrefix, text, sizeof text);
    EXPECT_STREQ(text, "c");
    KeyWith(VK_MENU, 'T'); // a group box's mnemonic reaches the checked radio button of its group
    EXPECT_EQ(GetFocus(), Item(kPulse));
    Char('r'); // a check box's mnemonic focuses and clicks it
    EXPECT_EQ(GetFocus(), Item(kRedial));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kRedial), BST_CHECKED);
    Char('c'); // a push button's mnemonic presses it
    EXPECT_EQ(DialogRecord::commands, (std::vector<int>{kRedial, IDCANCEL}));
}

// Enter in a single-line field is the default button; a multi-line field that wants Enter takes it
// as a new line, while Tab and Esc keep their dialog meaning there.
TEST_F(DialogTest, EnterInAMultiLineFieldThatWantsItIsANewLine) {
    dialog_ = CreateDialogParam(TestModule(), "FIELDS_DIALOG", owner_, RecordingDlgProc, 0);
    ASSERT_NE(dialog_, 0);
    ShowWindow(dialog_, SW_SHOWNORMAL);
    Pump();
    EXPECT_EQ(GetFocus(), Item(10));
    Key(VK_RETURN);
    EXPECT_EQ(DialogRecord::commands, std::vector<int>{IDOK});
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(15));
    DialogRecord::commands.clear();
    Char('a');
    Key(VK_RETURN);
    Char('b');
    char text[16] = {};
    GetDlgItemText(dialog_, 15, text, sizeof text);
    EXPECT_STREQ(text, "a\r\nb");
    EXPECT_TRUE(DialogRecord::commands.empty());
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(IDOK));
    SendMessage(dialog_, WM_NEXTDLGCTL, Item(15), TRUE);
    Key(VK_ESCAPE);
    EXPECT_EQ(DialogRecord::commands, std::vector<int>{IDCANCEL});
}

TEST_F(DialogTest, CloseFromTheSystemMenuIsCancel) {
    Open();
    SendMessage(dialog_, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(DialogRecord::commands, std::vector<int>{IDCANCEL});
}

TEST_F(DialogTest, ControlsStandWhereTheTemplateSaysInDialogUnits) {
    Open();
    RECT r{30, 7, 60, 19}; // the edit field's rectangle in dialog units
    ASSERT_TRUE(MapDialogRect(dialog_, &r));
    RECT w;
    GetWindowRect(Item(kPrefix), &w);
    POINT origin{0, 0};
    ClientToScreen(dialog_, &origin);
    EXPECT_EQ(w.left - origin.x, r.left);
    EXPECT_EQ(w.top - origin.y, r.top);
    EXPECT_EQ(w.right - w.left, r.right - r.left);
    EXPECT_EQ(w.bottom - w.top, r.bottom - r.top);
    RECT client;
    GetClientRect(dialog_, &client);
    RECT size{0, 0, 132, 70};
    MapDialogRect(dialog_, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
}

TEST_F(DialogTest, ItemFunctions) {
    Open();
    struct IntCase {
        const char* text;
        BOOL is_signed;
        UINT value;
        BOOL ok;
    };
    for (const IntCase& c : {IntCase{"42", FALSE, 42, TRUE}, IntCase{" 7 ", FALSE, 7, TRUE},
                             IntCase{"-5", TRUE, static_cast<UINT>(-5), TRUE}, IntCase{"-5", FALSE, 0, FALSE},
                             IntCase{"12a", FALSE, 0, FALSE}, IntCase{"", FALSE, 0, FALSE},
                             IntCase{"65536", FALSE, 0, FALSE}, IntCase{"40000", TRUE, 0, FALSE}}) {
        SetDlgItemText(dialog_, kPrefix, c.text);
        BOOL ok = -1;
        EXPECT_EQ(GetDlgItemInt(dialog_, kPrefix, &ok, c.is_signed), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    SetDlgItemInt(dialog_, kPrefix, static_cast<UINT>(-12), TRUE);
    char text[16] = {};
    EXPECT_EQ(GetDlgItemText(dialog_, kPrefix, text, 3), 2);
    EXPECT_STREQ(text, "-1");
    CheckDlgButton(dialog_, kRedial, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kRedial), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessage(dialog_, kRedial, BM_GETCHECK, 0, 0), BST_CHECKED);
    CheckRadioButton(dialog_, kTone, kPulse, kPulse);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kTone), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kPulse), BST_CHECKED);
    EXPECT_EQ(GetNextDlgTabItem(dialog_, 0, FALSE), Item(kPrefix));
    EXPECT_EQ(GetNextDlgTabItem(dialog_, Item(IDCANCEL), FALSE), Item(kPrefix));
    EXPECT_EQ(GetNextDlgGroupItem(dialog_, Item(kTone), FALSE), Item(kPulse));
}

TEST_F(DialogTest, AModalDialogDisablesOnlyItsOwnerAndEndsWithItsResult) {
    const HWND other = CreateWindow("static", "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 600, 0, 100, 100,
                                    0, 0, 0, nullptr);
    bool owner_enabled = true, other_enabled = false;
    DialogRecord::on_init = [](HWND d) {
        PostMessage(d, WM_COMMAND, IDOK, 0);
        return TRUE;
    };
    DialogRecord::on_command = [&](HWND d, int id) {
        owner_enabled = IsWindowEnabled(owner_) != 0;
        other_enabled = IsWindowEnabled(other) != 0;
        EndDialog(d, id == IDOK ? 7 : 0);
    };
    EXPECT_EQ(DialogBoxParam(TestModule(), "NAV_DIALOG", owner_, RecordingDlgProc, 0), 7);
    EXPECT_FALSE(owner_enabled);
    EXPECT_TRUE(other_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    DestroyWindow(other);
}

TEST_F(DialogTest, EndDialogDuringInitDialogEndsItAtOnce) {
    DialogRecord::on_init = [](HWND d) {
        EndDialog(d, 3);
        return TRUE;
    };
    EXPECT_EQ(DialogBox(TestModule(), "EMPTY_DIALOG", owner_, RecordingDlgProc), 3);
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

// A procedure that destroys its modal dialog instead of ending it must not leave the owner disabled.
TEST_F(DialogTest, AModalDialogDestroyedByItsProcedureGivesItsOwnerBack) {
    DialogRecord::on_init = [](HWND d) {
        PostMessage(d, WM_COMMAND, IDOK, 0);
        return TRUE;
    };
    DialogRecord::on_command = [](HWND d, int) { DestroyWindow(d); };
    DialogBox(TestModule(), "NAV_DIALOG", owner_, RecordingDlgProc);
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(DialogTest, AnUnknownTemplateIsMinusOne) {
    EXPECT_EQ(DialogBox(TestModule(), "NO_SUCH_DIALOG", owner_, RecordingDlgProc), -1);
    EXPECT_EQ(CreateDialog(TestModule(), "NO_SUCH_DIALOG", owner_, RecordingDlgProc), 0);
}

// The keyboard reaches a modal dialog through its own loop: the idle hook plays the user.
TEST_F(DialogTest, KeysReachAModalDialog) {
    std::vector<UINT> keys = {VK_TAB, VK_SPACE, VK_ESCAPE};
    std::size_t next = 0;
    orv::user::SetIdleHook([&]() {
        if (next < keys.size()) {
            orv::user::InjectKey(keys[next], true);
            orv::user::InjectKey(keys[next], false);
            ++next;
        }
        return 0;
    });
    DialogRecord::on_command = [](HWND d, int id) {
        if (id == IDCANCEL) EndDialog(d, 2);
    };
    EXPECT_EQ(DialogBox(TestModule(), "NAV_DIALOG", owner_, RecordingDlgProc), 2);
    // Tab went to the check box, Space clicked it, Esc cancelled.
    EXPECT_EQ(DialogRecord::commands, (std::vector<int>{kRedial, IDCANCEL}));
}

namespace dialog_words {

// A dialog procedure that answers WM_USER through DWL_MSGRESULT and counts what reaches it.
int g_user_messages = 0;
BOOL CALLBACK AnsweringDlgProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_USER) return FALSE;
    ++g_user_messages;
    SetWindowLong(dialog, DWL_MSGRESULT, 0x5A5A1234);
    return TRUE;
}

} // namespace dialog_words

TEST_F(DialogTest, TheDialogClassHasItsWindowWords) {
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(0, WC_DIALOG, &wc));
    EXPECT_EQ(wc.cbWndExtra, DLGWINDOWEXTRA);
    Open();
    EXPECT_EQ(SetWindowLong(dialog_, DWL_USER, 0x12345678), 0);
    EXPECT_EQ(GetWindowLong(dialog_, DWL_USER), 0x12345678);
    EXPECT_NE(GetWindowLong(dialog_, DWL_DLGPROC), 0);
}

// What the procedure puts in DWL_MSGRESULT is SendMessage's answer; DWL_DLGPROC can be replaced, a
// real pointer or the value read from it, and the new procedure gets the messages.
TEST_F(DialogTest, DwlMsgResultIsTheAnswerAndDwlDlgProcChangesTheProcedure) {
    Open();
    const LONG_PTR recording = GetWindowLong(dialog_, DWL_DLGPROC);
    dialog_words::g_user_messages = 0;
    EXPECT_EQ(SetWindowLong(dialog_, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(dialog_words::AnsweringDlgProc)),
              recording);
    EXPECT_EQ(SendMessage(dialog_, WM_USER, 0, 0), 0x5A5A1234);
    EXPECT_EQ(dialog_words::g_user_messages, 1);
    SetWindowLong(dialog_, DWL_DLGPROC, recording);
    DialogRecord::commands.clear();
    Key(VK_ESCAPE);
    SendMessage(dialog_, WM_USER, 0, 0);
    EXPECT_EQ(dialog_words::g_user_messages, 1);
    EXPECT_EQ(DialogRecord::commands, std::vector<int>{IDCANCEL});
}

// The dialog deletes the font it made from its template when it goes, and never a font a caller gave it.
TEST_F(DialogTest, WmSetFontLeavesTheCallersFontAloneAndTheDialogFreesItsOwn) {
    Open();
    const HFONT own = static_cast<HFONT>(SendMessage(dialog_, WM_GETFONT, 0, 0));
    ASSERT_NE(own, 0);
    const HFONT given = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SendMessage(dialog_, WM_SETFONT, given, FALSE);
    EXPECT_EQ(SendMessage(dialog_, WM_GETFONT, 0, 0), given);
    DestroyWindow(dialog_);
    LOGFONT lf{};
    EXPECT_NE(GetObject(given, sizeof lf, &lf), 0);
    EXPECT_EQ(GetObject(own, sizeof lf, &lf), 0);
    DeleteObject(given);
}

TEST_F(DialogTest, GetNextDlgTabItemWithNoControlStartsAtTheFirstOrLastTabStop) {
    Open();
    EXPECT_EQ(GetNextDlgTabItem(dialog_, 0, FALSE), Item(kPrefix));
    EXPECT_EQ(GetNextDlgTabItem(dialog_, 0, TRUE), Item(IDCANCEL));
}

// The dialog manager selects an edit field's whole text whenever it gives it the focus: Tab, Shift+Tab
// and a mnemonic alike.
TEST_F(DialogTest, AFieldReachedByTabOrMnemonicHasItsWholeTextSelected) {
    Open();
    SetDlgItemText(dialog_, kPrefix, "9,");
    const LRESULT all = MAKELONG(0, 2);
    SendMessage(Item(kPrefix), EM_SETSEL, 0, MAKELPARAM(1, 1));
    Key(VK_TAB);
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetFocus(), Item(kPrefix));
    EXPECT_EQ(SendMessage(Item(kPrefix), EM_GETSEL, 0, 0), all);
    SendMessage(Item(kPrefix), EM_SETSEL, 0, MAKELPARAM(1, 1));
    Key(VK_TAB);
    KeyWith(VK_MENU, 'F');
    EXPECT_EQ(GetFocus(), Item(kPrefix));
    EXPECT_EQ(SendMessage(Item(kPrefix), EM_GETSEL, 0, 0), all);
}

// A window that is no dialog but holds controls, as the program's tool windows do: IsDialogMessage
// gives it the dialog keyboard.
LRESULT CALLBACK ToolWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_COMMAND && HIWORD(lparam) == BN_CLICKED)
        DialogRecord::commands.push_back(static_cast<int>(wparam));
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

TEST_F(DialogTest, IsDialogMessageGivesAWindowWithControlsTheDialogKeyboard) {
    static const bool registered = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = ToolWindowProc;
        wc.lpszClassName = "DialogTestToolWindow";
        return RegisterClass(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    dialog_ = CreateWindow("DialogTestToolWindow", "Tools", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 300,
                           120, 0, 0, 0, nullptr);
    const auto child = [&](LPCSTR cls, LPCSTR text, DWORD style, int x, int id) {
        const HWND c = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, 10, 80, 24,
                                    dialog_, static_cast<HMENU>(static_cast<WORD>(id)), 0, nullptr);
        SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return c;
    };
    const HWND field = child("edit", "555", WS_BORDER | ES_AUTOHSCROLL, 10, kPrefix);
    const HWND ok = child("button", "OK", BS_PUSHBUTTON, 100, IDOK);
    const HWND cancel = child("button", "Cancel", BS_PUSHBUTTON, 190, IDCANCEL);
    SetFocus(field);
    Pump();
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), ok);
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), cancel);
    Key(VK_RETURN);
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), field);
    EXPECT_EQ(SendMessage(field, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetFocus(), cancel);
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetFocus(), ok);
    Key(VK_RETURN);
    EXPECT_EQ(DialogRecord::commands, (std::vector<int>{IDCANCEL, IDOK}));
}

// A program's dialog class must leave the dialog's window words room (cbWndExtra = DLGWINDOWEXTRA);
// a template of a class without them is refused rather than run without its procedure.
TEST_F(DialogTest, ATemplateOfAProgramsDialogClassNeedsTheDialogWindowWords) {
    for (const auto& [name, extra] :
         {std::pair{kDialogClass, DLGWINDOWEXTRA}, std::pair{kNarrowDialogClass, 0}}) {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefDlgProc;
        wc.cbWndExtra = extra;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    bool initialised = false;
    DialogRecord::on_init = [&](HWND d) {
        initialised = true;
        EndDialog(d, 5);
        return TRUE;
    };
    EXPECT_EQ(DialogBox(TestModule(), "CLASS_DIALOG", owner_, RecordingDlgProc), 5);
    EXPECT_TRUE(initialised);
    initialised = false;
    const HWND narrow = CreateDialog(TestModule(), "NARROW_CLASS_DIALOG", owner_, RecordingDlgProc);
    EXPECT_EQ(narrow, 0);
    EXPECT_FALSE(initialised);
    if (narrow) DestroyWindow(narrow);
    for (const char* name : {kDialogClass, kNarrowDialogClass})
        UnregisterClass(name, 0);
}

} // namespace
