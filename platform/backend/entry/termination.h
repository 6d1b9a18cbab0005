// Turns SIGTERM into the end of the session for the program (WM_QUERYENDSESSION), served by the
// message loop.
#pragma once

namespace orv {

// Installs the handler; false when the process cannot catch the signal (it then ends as by default).
bool CatchTermination();

} // namespace orv
