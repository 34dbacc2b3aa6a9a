/*
 * Reads the operating system's name and release for reports, and starts outside programs without
 * waiting for them. ComposeMail and OpenWithSystem take their command from an environment variable
 * when it is set and not empty, else a fixed default. They pass it with its arguments to
 * StartProgram, which spawns the program directly and leaves a detached thread to collect its end.
 */
#include "platform/SystemInfo.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tallvik::platform {

std::string SystemName() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME="; surrounding double quotes are then dropped, so
            // PRETTY_NAME="Debian" gives Debian.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    utsname info{};
    return uname(&info) == 0 ? info.sysname : "Unknown system";
}

std::string SystemRelease() {
    utsname info{};
    if (uname(&info) != 0) {
        return "";
    }
    return std::string(info.sysname) + " " + info.release;
}

int StartProgram(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    if (arguments.empty()) {
        return -1;
    }
    // The pointers point into the caller's strings, which outlive the spawn call; the list ends
    // with a null, as exec requires.
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    pid_t pid = 0;
    // posix_spawnp searches PATH, so a bare name such as xdg-open works; it returns an error
    // number rather than setting errno.
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return -1;
    }
    // The program runs on by itself; its end is collected whenever it comes.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

namespace {

std::string CommandFrom(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : fallback;
}

} // namespace

bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) {
    return StartProgram({CommandFrom("TALLVIK_MAIL_COMMAND", "xdg-email"), "--subject", subject,
                         "--body", body, to}) > 0;
}

bool OpenWithSystem(const std::string& target) {
    return StartProgram({CommandFrom("TALLVIK_OPEN_COMMAND", "xdg-open"), target}) > 0;
}

} // namespace tallvik::platform
