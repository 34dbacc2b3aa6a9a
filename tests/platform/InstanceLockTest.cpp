// One program per Players.ini: the folder's lock.
#include "platform/TInstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
