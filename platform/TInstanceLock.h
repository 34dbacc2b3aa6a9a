#pragma once

#include <string>

namespace tallvik::platform {

// The lock that lets one program at a time work with the Players.ini of a folder: two that
// both saved at exit would drop each other's changes. It is the system's lock on the folder
// itself, so it adds no file, and one a crashed program held ends with that program.
class TInstanceLock {
public:
    explicit TInstanceLock(const std::string& folder);
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // False when another program holds the folder (or the folder cannot be opened).
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace tallvik::platform
