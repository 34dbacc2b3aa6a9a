#include "platform/TInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tallvik::platform {

TInstanceLock::TInstanceLock(const std::string& folder) {
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

TInstanceLock::~TInstanceLock() {
    if (fd_ >= 0) {
        close(fd_); // lets the lock go
    }
}

} // namespace tallvik::platform
