#pragma once

namespace tallvik::platform {

// The desktop ends a program by a signal (SIGTERM at logout or shutdown, SIGHUP when its
// terminal goes, SIGINT from Ctrl+C). From the first call on, each of them writes one byte into
// a pipe instead of ending the process at once; the read end is returned (the same one on every
// call), so the program can end itself in order, its changes saved. -1 when no pipe can be had
// (the signals then end the program as before).
int TerminationSignalPipe();

} // namespace tallvik::platform
