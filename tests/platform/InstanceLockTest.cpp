// One program per Players.ini: the folder's lock.
#include "platform/TInstanceLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using tallvik::platform::TInstanceLock;

TEST(InstanceLock, OneHolderAtATimeAndACrashedOneDoesNotBlock) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tallvik_lock_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        TInstanceLock first(folder.string());
        EXPECT_TRUE(first.Held());
        TInstanceLock second(folder.string());
        EXPECT_FALSE(second.Held()); // a second program in the same folder
    }
    // A holder that ends without letting go (a crash) leaves nothing behind.
    pid_t child = fork();
    if (child == 0) {
        TInstanceLock held(folder.string());
        _exit(held.Held() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(TInstanceLock(folder.string()).Held());
    // The lock adds no file to the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

TEST(InstanceLock, AMissingFolderIsMadeAndOneThatCannotBeUsedIsToldApart) {
    std::filesystem::path top =
        std::filesystem::temp_directory_path() / ("tallvik_lock_new_" + std::to_string(getpid()));
    std::filesystem::remove_all(top);
    // A new account: the configuration folder is not there yet.
    std::filesystem::path folder = top / ".config" / "Tallvik";
    {
        TInstanceLock lock(folder.string());
        EXPECT_EQ(lock.State(), TInstanceLock::TState::Held) << lock.Reason();
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        EXPECT_EQ(TInstanceLock(folder.string()).State(), TInstanceLock::TState::HeldByOther);
    }
    // A file where the folder should be: not a lock held by anyone.
    std::filesystem::path file = top / "a-file";
    { std::ofstream(file) << "x"; }
    TInstanceLock blocked((file / "Tallvik").string());
    EXPECT_EQ(blocked.State(), TInstanceLock::TState::Unusable);
    EXPECT_FALSE(blocked.Reason().empty());
    std::filesystem::remove_all(top);
}

// The single instance's socket lies where no other user can reach it first: the desktop's
// runtime folder when it is private, else a folder of our own, checked.
TEST(RuntimeFolder, OnlyAFolderOfThisUsersOwnThatNoOneElseCanEnter) {
    namespace fs = std::filesystem;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    std::string keep = saved ? saved : "";
    fs::path base = fs::temp_directory_path() / ("tallvik_runtime_" + std::to_string(getpid()));
    fs::create_directories(base);
    fs::path own = "/tmp/tallvik-" + std::to_string(geteuid());
    auto privateOne = [](const std::string& folder) {
        struct stat info {};
        return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == geteuid() && (info.st_mode & 077) == 0;
    };
    // A private runtime folder is used as it is.
    fs::path runtime = base / "run";
    fs::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_EQ(tallvik::platform::PrivateRuntimeFolder(), runtime.string());
    // One anybody may write in is not: our own folder instead, private.
    setenv("XDG_RUNTIME_DIR", "/tmp", 1);
    std::string chosen = tallvik::platform::PrivateRuntimeFolder();
    EXPECT_EQ(chosen, own.string());
    EXPECT_TRUE(privateOne(chosen));
    // Our own folder opened to others (or a link put there) is refused, and said.
    chmod(own.c_str(), 0777);
    std::string problem;
    EXPECT_EQ(tallvik::platform::PrivateRuntimeFolder(&problem), "");
    EXPECT_NE(problem.find(own.string()), std::string::npos) << problem;
    chmod(own.c_str(), 0700);
    if (saved) {
        setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    fs::remove_all(base);
}
