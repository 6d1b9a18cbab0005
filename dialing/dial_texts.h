// The texts of dialing, in one place: the dial dialog's status line, button labels and messages, and
// the hints the dialing commands put on the message bar.
#pragma once

namespace dial_text {

// Message bar hints.
inline constexpr const char* kDialHint = "Dial phone#";
inline constexpr const char* kSettingsHint = "Provide info about your modem and phone";

// The dial dialog's status line.
inline constexpr const char* kInitializing = "Initializing modem...";
inline constexpr const char* kInitError = "Error initializing modem. Continuing...";
inline constexpr const char* kDialingFormat = "Dialing %s %s..."; // the prefix dialed, the number as given
inline constexpr const char* kPickUp = "Pick up the receiver and press OK.";

// The dial dialog's one button.
inline constexpr const char* kCancelLabel = "&Cancel";
inline constexpr const char* kPickedUpLabel = "OK";
inline constexpr const char* kKillLabel = "&Kill";

// Message boxes (caption the product title).
inline constexpr const char* kCouldNotOpenFormat = "Could not open %s."; // the port name
inline constexpr const char* kBusy = "The remote telephone is busy.";
inline constexpr const char* kNoCarrier = "Remote carrier was not detected.";
inline constexpr const char* kNoDialtone =
    "Dial tone was not detected.\nSomeone may be talking on your telephone line.\nOtherwise, make sure you "
    "specified the right COM port in 'Dial Settings' dialog box.";
inline constexpr const char* kNumberTooLong = "Select at most 29 characters to use as a phone#.";
// What the callers of DialNumber show when it gives 0.
inline constexpr const char* kDialError =
    "An error occurred during dial operation.\n\nTo make sure dial settings "
    "are correct,\nchoose 'Settings/Dial Settings' menu.";

} // namespace dial_text
