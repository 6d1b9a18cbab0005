// A recording window procedure and the comparison of what it heard with a table of expected messages,
// printing the whole log when they differ.
#pragma once

#include "windows.h"

#include <span>
#include <string>
#include <vector>

namespace test {

// Who heard a message: the windows a test makes get these tags.
enum Who : int { kMain = 1, kChild = 2, kPopup = 3, kOther = 4, kGrandchild = 5 };

struct Heard {
    int who;
    UINT msg;
    WPARAM wparam;
    LPARAM lparam;
};

enum Flags : unsigned {
    kAny = 0,      // the message, whatever its parameters
    kWParam = 1,   // and wParam as given
    kOptional = 2, // may be missing
};

struct Expected {
    int who;
    UINT msg;
    unsigned flags = kAny;
    WPARAM wparam = 0;
};

// Registers the class "Recorder" (CS_DBLCLKS) whose windows log every message but the noisy ones
// (hit-testing, cursor, painting, text queries) and pass them to DefWindowProc.
void RegisterRecorder();
void Tag(HWND hwnd, int who);
// The next window to hear its first message gets this tag (creation messages come before the handle).
void SetNextWho(int who);
int WhoIs(HWND hwnd);
std::vector<Heard>& Log();
void ClearLog();
// Runs every message waiting (posted, input, painting) through the loop, then stops.
void Pump();

// Empty when the log matches; otherwise the expected table and the whole log, as text.
std::string Compare(std::span<const Expected> expected);
const char* MessageName(UINT msg);

} // namespace test
