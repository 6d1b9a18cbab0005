// The edit control through its messages and typed input: the limit, the selection, EN_CHANGE on
// every change, multi-line text joined by CR LF, and the truncation of WM_GETTEXT.
#include "control_fixture.h"

#include "user/host/input.h"

#include <string>

namespace {

using test::ControlTest;

class EditTest : public ControlTest {
protected:
    HWND MakeEdit(DWORD style, int width = 200, int height = 24) {
        return Make("edit", "", style | WS_BORDER | WS_TABSTOP, 10, 10, width, height, 11);
    }
    // EM_GETSEL answers the start in the low word and the end in the high word. Both are read as
    // unsigned words, so 35000 stays 35000.
    static std::pair<int, int> Sel(HWND edit) {
        const LRESULT r = SendMessage(edit, EM_GETSEL, 0, 0);
        return {LOWORD(r), HIWORD(r)};
    }
    // Counts from the last notes_.clear(), so a test clears the notes just before the step it
    // measures.
    int Changes(HWND edit) const {
        int n = 0;
        for (UINT c : Codes(edit))
            n += c == EN_CHANGE;
        return n;
    }
};

TEST_F(EditTest, TypingStopsAtTheLimitWithEnMaxTextAndEveryChangeIsReported) {
    const HWND edit = MakeEdit(ES_AUTOHSCROLL);
    SendMessage(edit, EM_LIMITTEXT, 5, 0);
    SetFocus(edit);
    notes_.clear();
    Type("abcdefg");
    EXPECT_EQ(Text(edit), "abcde");
    // Seven characters meet a limit of 5: "a" to "e" each give an EN_CHANGE, while "f" and "g" are
    // refused and each give an EN_MAXTEXT.
    EXPECT_EQ(Changes(edit), 5);
    int maxtext = 0;
    for (UINT c : Codes(edit))
        maxtext += c == EN_MAXTEXT;
    EXPECT_EQ(maxtext, 2);
    notes_.clear();
    // From "abcde" with the caret at the end, Backspace takes "e", Home only moves, and Delete
    // takes "a". That makes two changes for three keys.
    Key(VK_BACK);
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(Text(edit), "bcd");
    EXPECT_EQ(Changes(edit), 2);
    // Keys that change nothing report nothing.
    notes_.clear();
    Key(VK_HOME);
    Key(VK_BACK);
    EXPECT_EQ(Changes(edit), 0);
}

TEST_F(EditTest, SelectionRequestsAndReplaceSel) {
    const HWND edit = MakeEdit(ES_AUTOHSCROLL);
    SetWindowText(edit, "hello world");
    struct Case {
        WORD start, end;
        int sel_start, sel_end;
    };
    // The low word is the start and the high word the end. An end of 0xFFFF reaches the end of the
    // text, 8 and 3 are put in order, and 99 is clamped to the length, 11.
    for (const Case& c : {Case{0, 0xFFFF, 0, 11}, Case{6, 11, 6, 11}, Case{8, 3, 3, 8}, Case{2, 99, 2, 11}}) {
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(c.start, c.end));
        EXPECT_EQ(Sel(edit), std::make_pair(c.sel_start, c.sel_end)) << c.start << "," << c.end;
    }
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(6, 11));
    notes_.clear();
    SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("there"));
    EXPECT_EQ(Text(edit), "hello there");
    // The caret lands behind the inserted word, 6 + 5 = 11, with nothing selected.
    EXPECT_EQ(Sel(edit), std::make_pair(11, 11));
    EXPECT_EQ(Changes(edit), 1);
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    // One undo removes the new word and also brings back the selected one it replaced.
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(Text(edit), "hello world");
    // Positions are unsigned words: past 32767 they still select, and only 0xFFFF means none.
    SetWindowText(edit, std::string(40000, 'a').c_str());
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(35000, 36000));
    EXPECT_EQ(Sel(edit), std::make_pair(35000, 36000));
}

TEST_F(EditTest, ShiftAndCtrlArrowsSelectByCharacterAndWord) {
    const HWND edit = MakeEdit(ES_AUTOHSCROLL);
    SetWindowText(edit, "one two three");
    SetFocus(edit);
    Key(VK_HOME);
    // The word step goes from 0 over "one" and its blank to the start of "two", at 4. The shifted
    // keys below keep 4 as the fixed end and move only the other one.
    KeyWith(VK_CONTROL, VK_RIGHT);
    EXPECT_EQ(Sel(edit), std::make_pair(4, 4));
    KeyWith(VK_SHIFT, VK_RIGHT);
    KeyWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(Sel(edit), std::make_pair(4, 6));
    KeyWith(VK_SHIFT, VK_END);
    EXPECT_EQ(Sel(edit), std::make_pair(4, 13));
    // Typing replaces the selection 4 to 13, which leaves only "one " in front of the new
    // character.
    Type("X");
    EXPECT_EQ(Text(edit), "one X");
}

TEST_F(EditTest, SettingTheTextIsNotLimitedButTellsTheParent) {
    const HWND edit = MakeEdit(ES_AUTOHSCROLL);
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    notes_.clear();
    SetWindowText(edit, "longer");
    EXPECT_EQ(Text(edit), "longer");
    EXPECT_EQ(Changes(edit), 1);
    EXPECT_EQ(Sel(edit), std::make_pair(0, 0));
}

TEST_F(EditTest, GetTextTruncatesToTheBufferAndAnswersTheCountCopied) {
    const HWND edit = MakeEdit(ES_AUTOHSCROLL);
    SetWindowText(edit, "abcdef");
    // The z filling makes a missing terminating zero show up in the comparison. The size 4
    // includes that zero, so three characters are copied and 3 is the answer.
    char buf[8] = "zzzzzzz";
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buf)), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 6);
    EXPECT_EQ(GetWindowTextLength(edit), 6);
}

TEST_F(EditTest, MultiLineTextJoinsLinesWithCrLf) {
    const HWND edit = MakeEdit(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, 200, 80);
    SetFocus(edit);
    Type("first");
    Key(VK_RETURN);
    Type("second");
    EXPECT_EQ(Text(edit), "first\r\nsecond");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);
    // The second line starts at 5 + 2 = 7, because the CR LF counts as two characters.
    // EM_LINELENGTH takes a character position rather than a line number: 8 lies inside "second",
    // which is 6 long.
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 7);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 8, 0), 6);
    Key(VK_UP);
    // With -1 the message asks for the line of the caret, which Up has just moved to the first
    // line.
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 0);
    {
        // Character positions past 32767 are positions too; only 0xFFFF means the caret's line.
        const HWND vast =
            Make("edit", "", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, 10, 200, 200, 60, 12);
        // The second line starts at 34000 + 2 = 34002, so position 35000 lies in it.
        // ES_AUTOHSCROLL keeps the long lines from wrapping, which would change both answers.
        SetWindowText(vast, (std::string(34000, 'a') + "\r\n" + std::string(6000, 'b')).c_str());
        EXPECT_EQ(SendMessage(vast, EM_LINEFROMCHAR, 35000, 0), 1);
        EXPECT_EQ(SendMessage(vast, EM_LINELENGTH, 35000, 0), 6000);
        DestroyWindow(vast);
    }
    // One Backspace at the start of a line takes the whole line break.
    Key(VK_DOWN);
    // The caret was left on the first line; Down returns it to the second, and Home puts it right
    // behind the line break.
    Key(VK_HOME);
    Key(VK_BACK);
    EXPECT_EQ(Text(edit), "firstsecond");
}

TEST_F(EditTest, LongTextWrapsIntoLinesWithoutChangingTheText) {
    const HWND edit = MakeEdit(ES_MULTILINE | ES_AUTOVSCROLL, 60, 80);
    const std::string text = "word word word word word word word word";
    SetWindowText(edit, text.c_str());
    // The exact number of lines depends on the font, so only a lower bound is checked. The breaks
    // made by wrapping must not appear in the text as CR LF.
    EXPECT_GT(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(Text(edit), text);
}

TEST_F(EditTest, ReadOnlyFieldsRefuseTypingButKeepTheSelection) {
    const HWND edit = MakeEdit(ES_MULTILINE | ES_READONLY | ES_NOHIDESEL, 200, 60);
    SetWindowText(edit, "call 555 1234 now");
    SetFocus(edit);
    Type("x");
    Key(VK_DELETE);
    EXPECT_EQ(Text(edit), "call 555 1234 now");
    // Selecting by message still works in a read-only field; 5 to 13 covers "555 1234".
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(5, 13));
    EXPECT_EQ(Sel(edit), std::make_pair(5, 13));
}

TEST_F(EditTest, CutCopyPasteAndUndoThroughTheClipboard) {
    const HWND a = MakeEdit(ES_AUTOHSCROLL);
    const HWND b = Make("edit", "", WS_BORDER | ES_AUTOHSCROLL, 10, 50, 200, 24, 12);
    SetWindowText(a, "555-1234 home");
    SendMessage(a, EM_SETSEL, 0, MAKELPARAM(0, 8));
    SendMessage(a, WM_COPY, 0, 0);
    SendMessage(b, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(b), "555-1234");
    SetFocus(a);
    // Copying left the selection 0 to 8 in place, so the cut takes the same characters.
    KeyWith(VK_SHIFT, VK_DELETE); // cut
    EXPECT_EQ(Text(a), " home");
    Key(VK_END);
    KeyWith(VK_SHIFT, VK_INSERT); // paste
    EXPECT_EQ(Text(a), " home555-1234");
    // The paste is one undo step of its own: it goes as a whole, and the cut before it stands.
    SendMessage(a, EM_UNDO, 0, 0);
    EXPECT_EQ(Text(a), " home");
    // A single-line field takes only the first line of what is pasted.
    SetWindowText(b, "one\r\ntwo");
    SendMessage(b, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(b, WM_COPY, 0, 0);
    SetWindowText(a, "");
    SendMessage(a, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(a), "one");
}

TEST_F(EditTest, DraggingTheMouseSelects) {
    const HWND edit = MakeEdit(ES_AUTOHSCROLL, 300);
    SetWindowText(edit, "drag over this text");
    RECT r;
    GetClientRect(edit, &r);
    // The drag runs at half height from just inside the left edge to just inside the right one,
    // past the end of the text, so all 19 characters are selected. Injected mouse events take
    // screen coordinates, hence the conversion.
    POINT from{1, r.bottom / 2}, to{r.right - 2, r.bottom / 2};
    ClientToScreen(edit, &from);
    ClientToScreen(edit, &to);
    orv::user::ForgetLastClick();
    orv::user::InjectMouseMove(from);
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, from);
    orv::user::InjectMouseMove(to);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, to);
    Pump();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Sel(edit), std::make_pair(0, 19));
}

TEST_F(EditTest, FocusChangesAreReported) {
    const HWND a = MakeEdit(ES_AUTOHSCROLL);
    const HWND b = Make("edit", "", WS_BORDER, 10, 50, 100, 24, 12);
    notes_.clear();
    SetFocus(a);
    SetFocus(b);
    // The whole list is compared, so an extra notification, or one in the wrong order, fails as
    // well.
    EXPECT_EQ(Codes(a), (std::vector<UINT>{EN_SETFOCUS, EN_KILLFOCUS}));
    EXPECT_EQ(Codes(b), std::vector<UINT>{EN_SETFOCUS});
}

} // namespace
