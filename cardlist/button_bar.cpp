/*
 * Creates the picture buttons, places them and the card list in the main window, moves the focus
 * among them and handles the messages of the buttons' inner windows. The functions share g_bar:
 * its slots choose the actions, and its window handles and picture size follow from them. The
 * slots must be set and MeasureButtons run before the bar is built or placed, because positions
 * and the card list's height are worked out from the picture size.
 */
#include "cardlist/button_bar.h"

#include "shell/main_keys.h"
#include "shell/program.h"

#include <orvctls.h>

#include <cstdio>

ButtonBar g_bar;

// The answer 0 can also mean a match in slot 0. When two slots hold the same value the lower one
// wins, which is why RingPositionOf looks for the window first.
int SlotOf(int value) {
    for (int i = 0; i < kRingPositions; ++i)
        if (g_bar.slots[i] == value) return i;
    return 0;
}

void MeasureButtons() {
    const HBITMAP picture = LoadBitmap(g_instance, "ADD_CARD_BITMAP");
    BITMAP info{};
    // If the picture can't be loaded, info stays zeroed and the button size becomes 0 by 0.
    if (picture) GetObject(picture, sizeof info, &info);
    DeleteObject(picture);
    g_bar.button = SIZE{info.bmWidth, info.bmHeight};
}

namespace {

bool AnyButton() {
    // Looks at the button slots only: the last ring position stands for the card list and would
    // count as a button.
    for (int i = 0; i < kButtonSlots; ++i)
        if (g_bar.slots[i] != 0) return true;
    return false;
}

RECT ClientOf(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
}

} // namespace

void BuildButtonBar(HWND main) {
    const RECT client = ClientOf(main);
    for (int i = 0; i < kButtonSlots; ++i) {
        g_bar.buttons[i] = 0;
        const ButtonAction* action = FindButtonAction(g_bar.slots[i]);
        // A skipped slot keeps its handle at 0 and leaves a gap, since each position is worked out
        // from the slot number and not from the buttons made so far.
        if (!action || action->code == 0) continue;
        const POINT at = ButtonOrigin(i, client.right, client.bottom, g_bar.button);
        g_bar.buttons[i] = GPBCreate(at.x, at.y, action->picture, main, action->code, BTNSUBCLASSWNDPROC);
    }
}

void RebuildButtonBar(HWND main) {
    for (HWND& button : g_bar.buttons) {
        // The old windows must go first, because BuildButtonBar overwrites their handles.
        if (button) DestroyWindow(button);
        button = 0;
    }
    BuildButtonBar(main);
    const RECT client = ClientOf(main);
    // Building does not touch the card list, whose height changes when the bar gains its first
    // button or loses its last.
    PlaceButtonBar(main, client.right, client.bottom);
}

Placement CardListArea(int w, int h) {
    // With h = 500 and buttons 40 high, the list is 500 - (30 + 40) - 20 = 410 high; with no
    // button it is 500 - 20 - 20 = 460.
    return CardListPlacement(w, h, g_bar.button.cy, AnyButton());
}

void PlaceButtonBar(HWND, int w, int h) {
    const Placement list = CardListArea(w, h);
    if (g_windows.card_list) MoveWindow(g_windows.card_list, list.x, list.y, list.width, list.height, TRUE);
    for (int i = 0; i < kButtonSlots; ++i) {
        if (!g_bar.buttons[i]) continue;
        const POINT at = ButtonOrigin(i, w, h, g_bar.button);
        MoveWindow(g_bar.buttons[i], at.x, at.y, g_bar.button.cx, g_bar.button.cy, TRUE);
    }
}

namespace {

// The window at a ring position: a slot's button, or the card list window.
HWND RingWindow(int position) {
    return position < kButtonSlots ? g_bar.buttons[position] : g_windows.card_list;
}

// The ring position of a button, so that the ring goes on from the very button focused, also where two
// slots carry its action.
int RingPositionOf(HWND button, int code) {
    for (int i = 0; i < kButtonSlots; ++i)
        if (g_bar.buttons[i] == button) return i;
    return SlotOf(code);
}

} // namespace

void StepFocusRing(HWND, int step) {
    // Empty slots are passed over: from position 1 with step 1 and slot 2 empty, the focus goes to
    // 3. The search ends because the card list's position holds a nonzero number.
    g_bar.focus = static_cast<WORD>(NextRingPosition(g_bar.slots, g_bar.focus, step));
    if (const HWND target = RingWindow(g_bar.focus)) SetFocus(target);
}

void SetDeleteButtonPicture(HWND, LPCSTR picture) {
    // Goes through all the slots without stopping at a match, since several may carry Delete.
    for (int i = 0; i < kButtonSlots; ++i)
        if (g_bar.slots[i] == kCmdDelete && g_bar.buttons[i]) SetWindowText(g_bar.buttons[i], picture);
}

namespace {

void ShowFocusHint(int code) {
    const ButtonAction* action = FindButtonAction(code);
    std::snprintf(g_text, sizeof g_text, "Press <Enter> to %s",
                  action ? action->focus_verb : "... undefined");
    SetMessageBarText(g_text);
}

void ShowBalloon(HWND hwnd, int code, LPARAM lparam) {
    const ButtonAction* action = FindButtonAction(code);
    std::snprintf(g_text, sizeof g_text, "Use this button to %s",
                  action ? action->balloon_verb : "... action for this button is undefined");
    const POINT at = MAKEPOINT(lparam);
    BaloonHelp(hwnd, g_text, at.x, at.y, 150);
}

} // namespace

LRESULT CALLBACK BTNSUBCLASSWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // hwnd is the inner button; its parent is the graphical button that g_bar holds and whose
    // control id is the action's code.
    const HWND button = GetParent(hwnd);
    const int code = GetDlgCtrlID(button);
    // The graphical push button keeps its inner button's own procedure in its first window long.
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLong(button, 0));
    switch (message) {
    case WM_SETFOCUS:
        g_bar.focus = static_cast<WORD>(RingPositionOf(button, code));
        ShowFocusHint(code);
        break;
    case WM_KEYDOWN:
        // The list moves and every main window key works whichever button has the focus.
        if (IsMainWindowCommandKey(wparam) || IsListMoveKey(wparam)) {
            SendMessage(g_windows.main, WM_KEYDOWN, wparam, lparam);
            return 0;
        }
        // The changed key reaches the button's own procedure below, which knows Space as the key
        // that presses it.
        if (wparam == VK_RETURN) wparam = VK_SPACE;
        break;
    case WM_KEYUP:
        // The release must be changed as well, because a push button clicks when Space goes up.
        if (wparam == VK_RETURN) wparam = VK_SPACE;
        break;
    case WM_RBUTTONDOWN: ShowBalloon(hwnd, code, lparam); break;
    default: break;
    }
    return CallWindowProc(own, hwnd, message, wparam, lparam);
}
