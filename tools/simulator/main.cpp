// The statistics service simulator on its own (with the server-browser site and the home site):
//   tallvik_simulator [--port N] [--players DIR] [--published-version V] [--latency MS]
//                     [--servers N]   (a live server list of N servers mixed like a real one)
//                     [--evening PID] (that player plays evenings, coming and going)
//   tallvik_simulator --help      prints the options and ends
#include "tools/simulator/TServiceSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
// Written only by OnSignal and polled by main's wait loop; being volatile sig_atomic_t is what
// makes a write from a signal handler well-defined.
volatile std::sig_atomic_t g_stop = 0;
// The handler only raises the flag; the stopping itself happens in main once pause returns,
// outside the handler.
void OnSignal(int) {
    g_stop = 1;
}

// Printed to stdout for --help, and to stderr after the message for a bad option.
const char* const kUsage =
    "Usage: tallvik_simulator [OPTIONS]\n"
    "Plays the statistics service, the live server list, the server-browser site and the home\n"
    "site on 127.0.0.1, for trying Tallvik without the internet.\n"
    "\n"
    "  --port N                 listen on this port (default 8080; 0 picks a free one)\n"
    "  --players DIR            the players' files (*.txt), default the built-in ones\n"
    "  --published-version V    the version the home site announces (default 1.0)\n"
    "  --latency MS             every statistics reply waits this long first\n"
    "  --servers N              a live server list of N servers, mixed like a real one\n"
    "  --evening PID            that player plays evenings: online 12 minutes of every 20,\n"
    "                           on its own server, a round every 2 minutes adding its figures\n"
    "  -h, --help               show this and end\n";

// Accepts only a whole decimal number from 0 to 1000000: empty text, trailing characters such as
// "80x", negatives and larger values (an overflowing one included) return false with value
// unchanged. For example "8080" sets 8080, while "-1" and "1e3" fail.
bool Number(const char* text, int& value) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < 0 || n > 1000000) {
        return false;
    }
    value = static_cast<int>(n);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string players = TALLVIK_SIMULATOR_PLAYERS;
    std::string published = "1.0";
    int latency = 0;
    int servers = 0;
    std::string evening;
    // Each known option takes the next argument as its value, so options come in pairs; --help
    // ends the run as soon as it is reached.
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "-h" || option == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        bool known = option == "--port" || option == "--players" ||
                     option == "--published-version" || option == "--latency" ||
                     option == "--servers" || option == "--evening";
        // An unknown option, or a known one given as the last argument, exits with status 2; the
        // message says which of the two it was and repeats the usage.
        if (!known || i + 1 >= argc) {
            std::fprintf(stderr, "tallvik_simulator: %s %s\n%s",
                         known ? "a value is missing after" : "unknown option", option.c_str(),
                         kUsage);
            return 2;
        }
        // Pre-increment steps past the value, so the loop's own ++i lands on the next option.
        const char* value = argv[++i];
        bool fine = true;
        if (option == "--port") {
            // Number already caps at 1000000, so the extra check keeps the port within 65535; 0 is
            // let through to Start.
            fine = Number(value, port) && port <= 65535;
        } else if (option == "--players") {
            players = value;
        } else if (option == "--published-version") {
            published = value;
        } else if (option == "--latency") {
            fine = Number(value, latency);
        } else if (option == "--servers") {
            fine = Number(value, servers);
        } else if (option == "--evening") {
            evening = value;
        }
        // Only the numeric options can set fine to false; a bad number exits with the same status
        // 2 as an unknown option.
        if (!fine) {
            std::fprintf(stderr, "tallvik_simulator: %s needs a number, not %s\n", option.c_str(),
                         value);
            return 2;
        }
    }
    tallvik::tools::TServiceSimulator simulator(players);
    simulator.SetPublishedVersion(published);
    simulator.SetLatency(latency);
    // With the default of zero servers, no server list is set.
    if (servers > 0) {
        simulator.SetServerList(servers, false, true);
    }
    if (!evening.empty()) {
        // The figures are in seconds: 20*60 = 1200, 12*60 = 720 and 2*60 = 120, the 20, 12 and 2
        // minutes the usage text gives.
        simulator.SetEvening(evening, 20 * 60, 12 * 60, 2 * 60);
    }
    // A negative result means it could not listen; that exits with 1, kept apart from 2 for bad
    // arguments.
    if (simulator.Start(port) < 0) {
        std::fprintf(stderr, "tallvik_simulator: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("Statistics service simulator on %s (players from %s)\n",
                simulator.BaseUrl().c_str(), players.c_str());
    // When stdout is a pipe it is fully buffered, so the line is flushed for a reader to see it at
    // once.
    std::fflush(stdout);
    // The handlers are installed only after Start succeeded; until then Ctrl-C ends the process
    // the default way.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // pause returns after any handled signal; the loop sends it back to sleep unless the flag was
    // set.
    while (!g_stop) {
        pause();
    }
    simulator.Stop();
    return 0;
}
