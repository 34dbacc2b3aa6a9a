// The statistics service simulator on its own (with the server-browser site and the home site):
//   tallvik_simulator [--port N] [--players DIR] [--published-version V] [--latency MS]
//                     [--servers N]   (a live server list of N servers mixed like a real one)
#include "tools/simulator/TServiceSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}
} // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string players = TALLVIK_SIMULATOR_PLAYERS;
    std::string published = "1.0";
    int latency = 0;
    int servers = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--port") == 0) {
            port = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--players") == 0) {
            players = argv[i + 1];
        } else if (std::strcmp(argv[i], "--published-version") == 0) {
            published = argv[i + 1];
        } else if (std::strcmp(argv[i], "--latency") == 0) {
            latency = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--servers") == 0) {
            servers = std::atoi(argv[i + 1]);
        }
    }
    tallvik::tools::TServiceSimulator simulator(players);
    simulator.SetPublishedVersion(published);
    simulator.SetLatency(latency);
    if (servers > 0) {
        simulator.SetServerList(servers, false, true);
    }
    if (simulator.Start(port) < 0) {
        std::fprintf(stderr, "tallvik_simulator: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("Statistics service simulator on %s (players from %s)\n",
                simulator.BaseUrl().c_str(), players.c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) {
        pause();
    }
    simulator.Stop();
    return 0;
}
