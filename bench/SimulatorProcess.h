#pragma once

// The simulator program beside the benchmark, on a free port, so its work does not count;
// stopped when the benchmarks end.

#include "platform/ExecutablePath.h"
#include "service/TStatsClients.h"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tallvik {

class SimulatorProcess {
public:
    // players: a folder of fixture players; empty for the simulator's own.
    // latencyMs: every statistics reply waits this long first.
    explicit SimulatorProcess(std::string players = {}, int latencyMs = 0) {
        std::string latency = std::to_string(latencyMs);
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string program = platform::ExecutableDir() + "/tallvik_simulator";
        char* argv[] = {program.data(),
                        const_cast<char*>("--port"),
                        const_cast<char*>("0"),
                        const_cast<char*>("--latency"),
                        latency.data(),
                        players.empty() ? nullptr : const_cast<char*>("--players"),
                        players.empty() ? nullptr : players.data(),
                        nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // First line: "Statistics service simulator on http://127.0.0.1:PORT (...)".
        FILE* out = fdopen(fds[0], "r");
        char line[512] = {};
        if (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) {
            std::string text = line;
            std::size_t start = text.find("http://");
            url_ = text.substr(start, text.find(' ', start) - start);
        }
        if (out != nullptr) {
            std::fclose(out);
        }
    }
    ~SimulatorProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Url() const { return url_; }

private:
    pid_t pid_ = -1;
    std::string url_;
};

// The statistics client against a simulator process of its own, for the whole benchmark run.
// The statistics clients of a benchmark process, against one simulator of its own.
inline TStatsClients& BenchClients() {
    static SimulatorProcess simulator;
    static TStatsClients clients([] {
        TStatsClients::Options options = TStatsClients::DefaultOptions();
        options.addressOverride = simulator.Url();
        return options;
    }());
    return clients;
}

inline TPHPData& BenchClient() {
    return BenchClients().For("playbf2");
}

} // namespace tallvik
