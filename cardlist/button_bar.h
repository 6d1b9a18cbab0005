// The button bar: up to six picture buttons under the card list, each carrying one action (a command
// of the main window, whose number is the button's control id), and the focus ring that Tab and the
// arrow keys walk over the buttons and the card list.
#pragma once

#include <windows.h>

struct ButtonAction {
    WORD code;                // the main window's command; 0 = no button
    const char* name;         // as the button configuration lists it
    const char* picture;      // the BITMAP resource the button shows
    const char* focus_verb;   // "Press <Enter> to %s" on the message bar while the button has the focus
    const char* balloon_verb; // "Use this button to %s" in its balloon
};

// Every action a button can carry, in the order the button configuration lists them.
inline constexpr ButtonAction kButtonActions[] = {
    {1, "Add", "ADD_CARD_BITMAP", "add entry", "add entry"},
    {2, "Edit", "EDIT_CARD_BITMAP", "change entry", "change entry"},
    {3, "Delete", "DELETE1_BITMAP", "delete entry", "delete entry"},
    {5, "Notes", "NOTES_BITMAP", "view notes", "view notes"},
    {7, "Dial", "DIAL_BITMAP", "dial entry's phone#", "dial entry's phone#"},
    {100, "Exit", "EXIT_BITMAP", "exit program", "exit program"},
    {10, "Find by Name", "FIND_BY_NAME_BITMAP", "find entry by name", "find entry by any part of name"},
    {9, "Find by Phone", "FIND_BY_PHONE_BITMAP", "find entry by phone#",
     "find entry by beginning part of phone#"},
    {12, "Find by Notes", "FIND_BY_NOTES_BITMAP", "find entry by notes", "find entry by any part of notes"},
    {4, "Print", "PRINT_CARD_BITMAP", "print entry", "print entry"},
    {0, "None", "EMPTY_BITMAP", "", ""},
};

// The action of a code, or nullptr for a code no button can carry.
constexpr const ButtonAction* FindButtonAction(int code) {
    for (const ButtonAction& a : kButtonActions)
        if (a.code == code) return &a;
    return nullptr;
}

inline constexpr int kButtonSlots = 6;
inline constexpr int kRingPositions = kButtonSlots + 1; // the buttons, then the card list
// The settings file's key of each slot, in section "Buttons".
inline constexpr const char* kButtonKeys[kButtonSlots] = {"Button1", "Button2", "Button3",
                                                          "Button4", "Button5", "Button6"};

struct ButtonBar {
    // Slots 0 to 5: the action of Button1 to Button6 (0 = no button); slot 6 is the card list window.
    WORD slots[kRingPositions] = {1, 2, 3, 5, 7, 100, 6};
    // The button of each slot, 0 for an empty one. Two slots may carry one action, so a button is
    // known by its slot rather than by its control id, which finds only the first of them.
    HWND buttons[kButtonSlots] = {};
    WORD focus = 0;        // the ring position whose window gets the focus when the main window does
    WORD double_click = 7; // the action a double click or Enter on the card list runs
    SIZE button = {0, 0};  // the size of every button picture
};
extern ButtonBar g_bar;

// The first ring position holding `value`, 0 when none does.
int SlotOf(int value);

// Where the bar puts things in a main window client area of w x h.
struct Placement {
    int x, y, width, height;
};
constexpr Placement CardListPlacement(int w, int h, int button_height, bool any_button) {
    const int height = any_button ? h - ((3 * h) / 50 + button_height) - 20 : h - (2 * h) / 50 - 20;
    return {w / 50, h / 50, w - (2 * w) / 50, height};
}
constexpr POINT ButtonOrigin(int slot, int w, int h, SIZE button) {
    return {(w / 50) * (slot + 1) + slot * button.cx, h - button.cy - h / 50 - 21};
}
// The ring position `step` places on from `position` (wrapping, skipping empty slots); with step 0 the
// first non-empty position from `position` on.
constexpr int NextRingPosition(const WORD (&slots)[kRingPositions], int position, int step) {
    const int n = kRingPositions;
    int p = (position % n + n) % n;
    if (step != 0) p = ((p + step) % n + n) % n;
    while (slots[p] == 0)
        p = ((p + (step < 0 ? -1 : 1)) % n + n) % n;
    return p;
}

// Where the card list window goes in a client area of w x h with the bar as the slots make it.
Placement CardListArea(int w, int h);
// Learns the button size from ADD_CARD_BITMAP.
void MeasureButtons();
// Makes a button for every non-empty slot, as children of the main window.
void BuildButtonBar(HWND main);
// After a change of the slots: the old buttons go, the new ones come, and the card list takes the room
// the new bar leaves it.
void RebuildButtonBar(HWND main);
// Places the card list window and the buttons in a client area of w x h.
void PlaceButtonBar(HWND main, int w, int h);
// Moves the focus ring by step (-1, 0, 1) and gives that window the focus.
void StepFocusRing(HWND main, int step);
// Shows another picture on the Delete buttons, when the bar has any.
void SetDeleteButtonPicture(HWND main, LPCSTR picture);

// The buttons' subclass procedure: focus hints, keys for the main window, Enter clicking as Space
// does, and balloons.
LRESULT CALLBACK BTNSUBCLASSWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The button configuration dialog: 1 when the user confirmed new slots and double-click action (the
// keys are written; the caller rebuilds the bar), else 0.
BOOL CALLBACK CONFIGUREBUTTONSDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
int RunButtonConfiguration(HWND owner);
