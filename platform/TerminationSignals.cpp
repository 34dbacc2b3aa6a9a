/*
 * Turns SIGTERM, SIGINT and SIGHUP into bytes on a self-pipe. The first call to
 * TerminationSignalPipe creates the pipe and installs the handler once; the handler then writes
 * the signal's number for a reader to poll.
 */
#include "platform/TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace tallvik::platform {

namespace {

int writeEnd = -1;

extern "C" void OnTerminationSignal(int signal) {
    // Only what is safe in a signal handler: one write, errno kept.
    int saved = errno;
    auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] ssize_t written = write(writeEnd, &byte, 1);
    errno = saved;
}

int MakePipe() {
    int ends[2];
    // Non-blocking, so a full pipe drops the byte instead of stalling the handler.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return -1;
    }
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    return ends[0];
}

} // namespace

int TerminationSignalPipe() {
    static const int readEnd = MakePipe();
    return readEnd;
}

} // namespace tallvik::platform
