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

} // namespace
