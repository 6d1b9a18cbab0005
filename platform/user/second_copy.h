// A second copy of a program: the first copy of a program for a user and Windows directory holds a
// lock and listens on a socket in a folder only that user may enter ($XDG_RUNTIME_DIR/orvane, else
// /tmp/orvane-UID, mode 0700), and answers only copies run by the same user; a later copy learns that it is
// not the first (WinMain's previous instance), can find the first copy's top-level windows with FindWindow
// (they appear as stand-ins giving class, caption and minimized state) and ask one to become active and be
// restored with SetActiveWindow, BringWindowToTop or ShowWindow on the stand-in.
#pragma once

#include "winuser.h"

#include <string>

namespace orv::user {

// Takes the lock for `program` (its name) and `windows_dir`; answers false when another copy has it.
// The first copy starts answering later copies from its message loop. When the folder is not private
// (another user's, open to others, not a folder) there is no channel: the copy runs as the only one
// (true), and *problem says what is wrong.
bool ClaimFirstCopy(const std::string& program, const std::string& windows_dir,
                    std::string* problem = nullptr);
// Drops the claim (tests; a process's claim ends with it anyway).
void ReleaseCopyClaim();

// FindWindow's second look, in the first copy's windows: a stand-in window, or 0.
HWND FindWindowOfFirstCopy(const char* class_name, const char* caption);
// True when hwnd is a stand-in; then the request went to the first copy.
bool ForwardShow(HWND hwnd, int command);
bool ForwardActivate(HWND hwnd);

} // namespace orv::user
