#include "platform/TInstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallvik::platform {

std::string MakePrivateFolder(const std::string& folder) {
    if (folder.empty()) {
        return std::strerror(ENOENT);
    }
    // Each missing step from the top down, as "mkdir -p -m 700" would.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string step = folder.substr(0, slash);
        if (!step.empty() && mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) {
            return std::strerror(errno);
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    return S_ISDIR(info.st_mode) ? "" : std::strerror(ENOTDIR);
}

TInstanceLock::TInstanceLock(const std::string& folder) {
    if (std::string made = MakePrivateFolder(folder); !made.empty()) {
        reason_ = made;
        return;
    }
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = TState::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = TState::HeldByOther;
    } else {
        reason_ = std::strerror(errno);
    }
}

TInstanceLock::~TInstanceLock() {
    if (fd_ >= 0) {
        close(fd_); // lets the lock go
    }
}

} // namespace tallvik::platform
