/*
 * Makes owner-only folders and holds the single-instance lock as an exclusive flock on a folder's
 * own descriptor. The constructor makes the folder, opens it and tries the lock without waiting.
 * The lock lasts as long as the descriptor, which the destructor closes.
 */
#include "platform/TInstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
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
    // EEXIST also covers a file of that name, so the final path is checked to be a folder.
    if (stat(folder.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    return S_ISDIR(info.st_mode) ? "" : std::strerror(ENOTDIR);
}

namespace {

// "" when the folder is a real folder of this user's that no one else may enter, else why not.
std::string PrivateFolderProblem(const std::string& folder) {
    struct stat info {};
    // lstat does not follow a link, so a link to a folder is refused as not a folder.
    if (lstat(folder.c_str(), &info) != 0) {
        return folder + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return folder + ": " + std::strerror(ENOTDIR);
    }
    // 077 covers every group and other permission bit; any one of them set is refused.
    if (info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        return folder + ": " + std::strerror(EPERM);
    }
    return "";
}

} // namespace

std::string PrivateRuntimeFolder(std::string* problem) {
    std::string why;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        why = PrivateFolderProblem(runtime);
        if (why.empty()) {
            return runtime;
        }
    }
    std::string own = "/tmp/tallvik-" + std::to_string(geteuid());
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
        // A reason here replaces any reason from XDG_RUNTIME_DIR, so problem reports the last
        // candidate tried.
        why = own + ": " + std::strerror(errno);
    } else {
        why = PrivateFolderProblem(own);
        if (why.empty()) {
            return own;
        }
    }
    if (problem != nullptr) {
        *problem = why;
    }
    return "";
}

long PeerUserId(int socketDescriptor) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    if (socketDescriptor < 0 ||
        getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        return -1;
    }
    return static_cast<long>(peer.uid);
}

TInstanceLock::TInstanceLock(const std::string& folder) {
    if (std::string made = MakePrivateFolder(folder); !made.empty()) {
        reason_ = made;
        return;
    }
    // O_CLOEXEC keeps programs started later from inheriting the descriptor and with it the lock.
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
