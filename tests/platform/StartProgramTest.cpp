// Programs the window hands work to (the address handler, the mail program) start without the
// window waiting for them, and leave no zombie behind.
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace tallvik::platform;

namespace {

// Waits up to five seconds for the condition.
template <typename Condition> bool Eventually(Condition condition) {
    for (int i = 0; i < 100; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

} // namespace

TEST(StartProgram, TheHandlersStartWithoutWaitingAndAreReaped) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tallvik_started_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // A slow handler: it takes a second before it has done its work.
    std::filesystem::path handler = folder / "slow-handler";
    std::ofstream(handler) << "#!/bin/sh\nsleep 1\ntouch \"$0.$1\"\n";
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    setenv("TALLVIK_OPEN_COMMAND", handler.c_str(), 1);
    setenv("TALLVIK_MAIL_COMMAND", handler.c_str(), 1);
    EXPECT_TRUE(OpenWithSystem("opened"));
    EXPECT_TRUE(ComposeMail("mailed", "s", "b")); // its last argument is the address
    // Back before the handlers have done their work; they do it all the same.
    EXPECT_FALSE(std::filesystem::exists(handler.string() + ".opened"));
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(handler.string() + ".opened"); }));
    EXPECT_TRUE(
        Eventually([&] { return std::filesystem::exists(handler.string() + ".--subject"); }));
    // A started program's end is collected: no zombie stays behind.
    int pid = StartProgram({"/bin/true"});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(
        Eventually([&] { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }));
    EXPECT_EQ(StartProgram({"/nonexistent/handler", "x"}), -1);
    unsetenv("TALLVIK_OPEN_COMMAND");
    unsetenv("TALLVIK_MAIL_COMMAND");
    std::filesystem::remove_all(folder);
}
