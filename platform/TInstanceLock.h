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

// A folder only this user can enter, for the single instance's socket: $XDG_RUNTIME_DIR when it
// is one (a folder of the user's own, mode 0700), else /tmp/tallvik-<uid>, made 0700 when
// missing. Either is checked: a real folder (no link), owned by this user, no one else's way in.
// Empty, with the reason in problem, when neither is such a folder.
std::string PrivateRuntimeFolder(std::string* problem = nullptr);

// The user id of the process at the other end of a local socket; -1 when it cannot be told.
long PeerUserId(int socketDescriptor);

} // namespace tallvik::platform
