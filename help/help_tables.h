// The right-button help's two tables: what a right click on a window explains, chosen first by the
// clicked window's own text (a dialog's caption, a button's label) and then by its parent's text and
// its control id. Both are fixed data, walked in order; the first row that matches wins.
#pragma once

#include <climits>
#include <cstddef>
#include <span>
#include <string_view>

namespace help {

enum class Compare {
    kWholeCaseIgnored, // the whole text, letter case aside
    kWhole,            // the whole text, exactly
    kBeginning,        // the first `length` characters of the row's text, exactly
};

struct TextTest {
    Compare compare;
    const char* text;
    std::size_t length = 0; // kBeginning only
};

bool Passes(const TextTest& test, std::string_view text);

// ---- Stage 1: the clicked window's own text ----

struct OwnTextHelp {
    TextTest test;
    const char* help;
    int width; // of the balloon, in pixels
};

inline constexpr OwnTextHelp kOwnTextHelp[] = {
    {{Compare::kWholeCaseIgnored, "OK"},
     "Push OK button to confirm the changes you have made, and close the dialog box",
     200},
    {{Compare::kWholeCaseIgnored, "Cancel"},
     "Push Cancel button to discard the changes you have made, if any, and close the dialog box",
     200},
    {{Compare::kWholeCaseIgnored, "Close"}, "Push Close button to close the window", 200},
    {{Compare::kWhole, "Dial Settings"},
     "Dial Settings dialog box lets you set various modem dialing options",
     200},
    {{Compare::kWhole, "Display Settings"},
     "Display Settings dialog box lets you set a couple of viewing options",
     230},
    {{Compare::kWhole, "Print Settings"},
     "Print Settings dialog box lets you set several printing options",
     200},
    {{Compare::kWhole, "Font"},
     "Font dialog box lets you set the font used by the program to display text in the main phone book list, "
     "in Quick List, and in Notes windows",
     300},
    {{Compare::kBeginning, "Open", 4},
     "Open Contalo File dialog box lets you select the name of a file to be loaded in the program.",
     300},
    {{Compare::kBeginning, "Adding", 6},
     "Add Entry dialog box allows you to enter information about a new entry",
     220},
    {{Compare::kBeginning, "Editing", 7},
     "Edit Entry dialog box lets you change information about an entry",
     220},
    {{Compare::kBeginning, "Notes for", 9},
     "Notes window displays notes that correspond to the currently selected entry",
     230},
    {{Compare::kWhole, "Quick List"},
     "Quick List window displays up to 10 etries of your choice, for quick look-up",
     250},
    {{Compare::kBeginning, "Alphabet", 4},
     "Alphabet dialog box is here to let you press a letter and quickly find the first entry that starts "
     "with "
     "that letter",
     300},
    {{Compare::kWhole, "Find by Name"},
     "Find by Name dialog box lets you search for an entry by specifying any part of the name",
     260},
    {{Compare::kWhole, "Find by Phone#"},
     "Find by Phone# dialog box lets you search for an entry by specifying beginning part of the phone#",
     260},
    {{Compare::kWhole, "Find by Notes"},
     "Find by Notes dialog box lets you search for an entry by specifying any part of the entry's notes",
     260},
    {{Compare::kWhole, "Printer Setup"},
     "Printer Setup dialog box lets you select Windows default printer where the print output of the program "
     "will be sent",
     300},
    {{Compare::kBeginning, "Config", 6},
     "Configure Buttons dialog box lets you reassign actions performed by the graphical buttons at the "
     "bottom of "
     "the main window. Select action 'None' to remove a button",
     300},
};

// The row for a window's own text, a leading "&" aside ("&OK" reads as "OK"); nullptr when none matches.
const OwnTextHelp* FindOwnTextHelp(std::string_view text);

// ---- Stage 2: the parent's text, then the clicked control's id ----

// Controls first_id to last_id share a text; "%d" in it stands for the control's place in that range,
// counted from 1.
struct ControlHelp {
    int first_id;
    int last_id;
    const char* help;
};

constexpr ControlHelp Control(int id, const char* help) {
    return {id, id, help};
}

inline constexpr char kNoHelp[] = "Sorry, no help is available for this one.";

struct DialogHelp {
    TextTest tests[2]; // the parent's text passes either; a second test without text is none
    std::span<const ControlHelp> controls;
    bool no_help_for_others; // a control the row does not list gets kNoHelp; else no balloon at all
    int width;
};

inline constexpr ControlHelp kDialSettingsHelp[] = {
    Control(401, "The text in this field will be prepended to all dialed phone#s"),
    Control(403, "Check this box to repeatedly dial a phone# if it's busy"),
    Control(404, "Check this radio button if your phone uses tone dialing"),
    Control(405, "Check this radio button if your phone uses pulse dialing"),
    Control(406, "This text is used to initialize modem before dialing"),
    Control(407,
            "Check this box to use smart dialing features, like automatic placement of 1 before area code."),
    {410, 413, "Check this radio button if your modem is installed on COM%d serial port"},
};

inline constexpr ControlHelp kCardEntryHelp[] = {
    Control(10, "Enter name here. It is required. Name cannot exceed 24 letters"),
    Control(11, "Enter main phone# here. Phone# is not required."),
    Control(12, "Check this radio button, if you entered a car phone#"),
    Control(13, "Check this radio button, if you entered a home phone#"),
    Control(15,
            "Enter notes here.  You can store secondary phone#s, address, contacts, etc. in this field.  You "
            "could dial a phone# directly from notes, if necessary."),
    Control(16, "Check this radio button, if you entered a phone# other than home, work, or car#"),
    Control(17, "Check this radio button, if you entered a work phone#"),
    Control(30, "Describe what kind of phone# you entered"),
    Control(101,
            "Push this button to add the entry you are currently entering, and clear the dialog box to allow "
            "you to add another entry"),
};

inline constexpr ControlHelp kNotesHelp[] = {
    Control(1,
            "Push this button to open Edit Entry dialog box and change the contents of the entry whose notes "
            "you are viewing"),
    Control(
        7,
        "Push this button to dial a phone# stored inside notes.  Before that, you must select the piece of "
        "notes text to be used as a phone#"),
    Control(15, "Notes are displayed here. To edit notes press 'Edit' button"),
};

inline constexpr ControlHelp kQuickListHelp[] = {
    Control(1,
            "Push this button to dial the main phone#. It is the same phone# as the one in the main list."),
    Control(3, "Push this button to remove the currently selected name from the quick list"),
    Control(10, "The quick list. Click on any entry to look it up in the main list"),
};

inline constexpr ControlHelp kDisplaySettingsHelp[] = {
    Control(101, "Check this box to have types of entries' phone#s displayed"),
    Control(102, "Check this box to display names and phone#s in columns"),
    Control(103, "Check this box to display notes icon before each entry in the phone book list"),
};

inline constexpr ControlHelp kPrintSettingsHelp[] = {
    Control(101, "Check this box to print notes along with the rest of each entry"),
    Control(103, "Check this radio button to print no more than 1 entry per page"),
    Control(104, "Check this radio button to print as many entries as fit on each page"),
};

inline constexpr ControlHelp kAlphabetHelp[] = {
    {INT_MIN, INT_MAX,
     "Click on any of these buttons to find the first entry that starts with the letter you clicked on"},
};

inline constexpr ControlHelp kFindHelp[] = {
    Control(11, "Type text that you want to search for in here"),
};

inline constexpr ControlHelp kPrinterSetupHelp[] = {
    Control(797, "Select the deafult Windows printer here"),
};

inline constexpr ControlHelp kButtonConfigurationHelp[] = {
    {100, 105, "Select the action that will be performed when button %d is clicked on."},
    Control(106,
            "Select the action that will be performed when you double click on an entry in the phone book "
            "list."),
};

inline constexpr DialogHelp kDialogHelp[] = {
    {{{Compare::kWhole, "Dial Settings"}}, kDialSettingsHelp, true, 230},
    {{{Compare::kBeginning, "Adding", 6}, {Compare::kBeginning, "Editing", 7}}, kCardEntryHelp, true, 320},
    {{{Compare::kBeginning, "Notes", 5}}, kNotesHelp, true, 310},
    {{{Compare::kWhole, "Quick List"}}, kQuickListHelp, true, 280},
    {{{Compare::kWhole, "Display Settings"}}, kDisplaySettingsHelp, true, 280},
    {{{Compare::kWhole, "Print Settings"}}, kPrintSettingsHelp, true, 260},
    {{{Compare::kBeginning, "Alphabet", 5}}, kAlphabetHelp, true, 280},
    {{{Compare::kBeginning, "Find", 4}}, kFindHelp, true, 290},
    {{{Compare::kWhole, "Printer Setup"}}, kPrinterSetupHelp, true, 200},
    {{{Compare::kBeginning, "Config", 6}}, kButtonConfigurationHelp, false, 250},
};

// The row for a parent's text; nullptr when none matches.
const DialogHelp* FindDialogHelp(std::string_view parent_text);

// The balloon text the row gives control `id`, composed into `text`; false when the row shows none.
bool ControlHelpText(const DialogHelp& row, int id, std::span<char> text);

} // namespace help
