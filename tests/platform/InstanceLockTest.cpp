// One program per Players.ini: the folder's lock.
#include "platform/TInstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    // The lock adds no file to the folder, and a folder that is not there is no lock.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(TInstanceLock((folder / "missing").string()).Held());
    std::filesystem::remove_all(folder);
}
