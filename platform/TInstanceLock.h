#pragma once

#include <string>

namespace tallvik::platform {

// The lock that lets one program at a time work with the Players.ini of a folder: two that
// both saved at exit would drop each other's changes. It is the system's lock on the folder
// itself, so it adds no file, and one a crashed program held ends with that program.
class TInstanceLock {
public:
    // Makes the folder first (readable by its owner only) when it is not there.
    explicit TInstanceLock(const std::string& folder);
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    enum class TState {
        Held,        // this program works with the folder
        HeldByOther, // another program does
        Unusable,    // the folder cannot be made or opened: Reason says why
    };
    TState State() const { return state_; }
    bool Held() const { return state_ == TState::Held; }
    // The system's reason when the folder cannot be used.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    TState state_ = TState::Unusable;
    std::string reason_;
};

// Makes the folder and any missing folder above it, each new one readable by its owner only;
// "" when it is there, else the system's reason.
std::string MakePrivateFolder(const std::string& folder);

} // namespace tallvik::platform
