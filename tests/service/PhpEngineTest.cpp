/*
 * Tests an embedded PHP engine that runs scripts handed over as strings and returns what they
 * print. Any error ends a script at once, the machine's php.ini is ignored, only the http and
 * https stream wrappers exist, and every run starts with no state from the one before. Other tests
 * check that the engine leaves the process's signal handlers and locale as they were. They also
 * check that it refuses calls from any thread but the one that built it, that a second engine will
 * not start while one runs, and that a missing library is reported by its path.
 */
#include "model/TallvikError.h"
#include "platform/TWorkerThread.h"
#include "service/TPhpEngine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <thread>

using namespace tallvik;
using namespace std::string_literals;

namespace {

class PhpEngineTest : public ::testing::Test {
protected:
    // Each test gets a fresh engine from the default options; tests check Running() first, because
    // an engine that failed to start keeps its reason in Error().
    TPhpEngine engine{TPhpEngine::DefaultOptions()};
};

// The standard only allows a signal handler to write a volatile std::sig_atomic_t, so the counter
// has this type.
volatile std::sig_atomic_t g_signalled = 0;
void OnUsr1(int) {
    g_signalled = g_signalled + 1;
}

} // namespace

TEST_F(PhpEngineTest, RunsScriptsFromMemoryAndCapturesTheirOutput) {
    ASSERT_TRUE(engine.Running()) << engine.Error();
    // In the settings case the four ini_get values are echoed back to back with no separator, so
    // the expected text is their plain concatenation.
    struct Case {
        const char* script;
        // The expected output is a std::string so that it can hold a NUL byte; the case with bytes
        // A4, 00, FF needs the "s" literal to keep the NUL.
        std::string output;
    } cases[] = {
        {"<?php echo 'a', 1 + 1; ?>", "a2"},
        {"before<?php echo '|'; ?>after", "before|after"},
        {"<?php echo \"\\xA4\\x00\\xFF\";", "\xA4\0\xFF"s},
        // Errors of any level end the script at once and stay out of the output.
        {"<?php echo 'x'; @trigger_error('boom', E_USER_NOTICE); echo 'y';", "x"},
        {"<?php echo 'x'; echo $undefined; echo 'y';", "x"},
        {"<?php echo 'x'; $a = @file('/no/such/file'); echo 'y';", "x"},
        {"<?php echo 'x'; undefined_function(); echo 'y';", "x"},
        {"<?php echo 'x'; $results = ; echo 'y';", ""}, // does not compile
        // The machine's php.ini does not count; the scripts' own settings do.
        {"<?php echo ini_get('allow_url_fopen'), ini_get('max_execution_time'), "
         "ini_get('display_errors'), ini_get('memory_limit');",
         "100256M"},
        // Only the http(s) reader is there: no other wrapper can be reached from a script.
        {"<?php echo 'x'; echo @file_get_contents('data://text/plain,hi'); echo 'y';", "x"},
        {"<?php echo 'x'; echo @file_get_contents('ftp://127.0.0.1:9/a'); echo 'y';", "x"},
        {"<?php echo 'x'; echo @file_get_contents('phar:///tmp/a.phar/b'); echo 'y';", "x"},
        {"<?php echo 'x'; echo @file_get_contents('compress.zlib:///etc/hostname');", "x"},
        {"<?php echo 'x'; echo @file_get_contents('php://memory'); echo 'y';", "x"},
        {"<?php echo implode(',', stream_get_wrappers());", "http,https"},
        // Nor a file by its plain path, nor a program.
        {"<?php echo 'x'; echo @file_get_contents('/etc/hostname'); echo 'y';", "x"},
        {"<?php echo 'x'; echo @implode('', file('/etc/passwd')); echo 'y';", "x"},
        {"<?php echo 'x'; echo @shell_exec('id'); echo 'y';", "x"},
    };
    for (const auto& c : cases) {
        // The script is streamed into the failure message so a failing case can be identified.
        EXPECT_EQ(engine.Run(c.script).output, c.output) << c.script;
    }
    // Each script is a request of its own: nothing carries over.
    EXPECT_EQ(engine.Run("<?php $kept = 1;").output, "");
    // The second script would see $kept only if globals survived the first run.
    EXPECT_EQ(engine.Run("<?php echo isset($kept) ? 'kept' : 'fresh';").output, "fresh");
}

TEST_F(PhpEngineTest, LeavesTheProcessSignalHandlersAndLocaleAlone) {
    ASSERT_TRUE(engine.Running()) << engine.Error();
    // The locale name is copied at once, because the pointer setlocale returns may be overwritten
    // by later calls.
    std::string locale = std::setlocale(LC_ALL, nullptr);
    // A handler the program installs after the engine started, e.g. to save on TERM.
    struct sigaction action {};
    // The handler is installed after the engine has started, so that later runs are the only
    // chance for the engine to replace it.
    action.sa_handler = OnUsr1;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, nullptr), 0);
    engine.Run("<?php echo 1;");
    engine.Run("<?php echo 2;");
    struct sigaction now {};
    sigaction(SIGUSR1, nullptr, &now);
    // The handler must still be the test's own after two runs.
    EXPECT_EQ(now.sa_handler, &OnUsr1);
    g_signalled = 0;
    // std::raise delivers the signal before it returns, so a count of one shows the handler really
    // ran.
    std::raise(SIGUSR1);
    EXPECT_EQ(g_signalled, 1);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}

// This test builds its own engine because the fixture's engine would already have started before
// the locale could be read.
TEST(PhpEngine, StartingLeavesTheLocaleAlone) {
    std::string locale = std::setlocale(LC_ALL, nullptr);
    TPhpEngine engine(TPhpEngine::DefaultOptions());
    ASSERT_TRUE(engine.Running()) << engine.Error();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}

TEST(PhpEngine, RunsOnlyOnTheThreadThatOwnsIt) {
#ifndef NDEBUG
    // In debug builds the wrong-thread check is an assertion that stops the process, so there is
    // nothing to catch.
    GTEST_SKIP() << "a debug build stops on the assertion instead";
#else
    platform::TWorkerThread owner;
    // Building the engine inside Invoke makes the worker thread its owner.
    std::unique_ptr<TPhpEngine> engine =
        owner.Invoke([] { return std::make_unique<TPhpEngine>(TPhpEngine::DefaultOptions()); });
    ASSERT_TRUE(engine->Running()) << engine->Error();
    EXPECT_EQ(owner.Invoke([&] { return engine->Run("<?php echo 'own';").output; }), "own");
    // Calling Run from the test's own thread must throw TallvikError instead of running the
    // script.
    try {
        engine->Run("<?php echo 'other';");
        ADD_FAILURE() << "ran on a foreign thread";
    } catch (const TallvikError& e) {
        EXPECT_STREQ(e.what(), "The PHP engine was called from a thread other than its own");
    }
    // The engine is also destroyed on its owner thread, since the destructor may be held to the
    // same rule.
    owner.Invoke([&] { engine.reset(); });
#endif
}

TEST(PhpEngine, OneEngineAtATime) {
    TPhpEngine first(TPhpEngine::DefaultOptions());
    ASSERT_TRUE(first.Running()) << first.Error();
    TPhpEngine second(TPhpEngine::DefaultOptions());
    // Only one engine may run at a time; the second does not start while the first is alive.
    EXPECT_FALSE(second.Running());
    // A stopped engine answers Run with empty output instead of throwing.
    EXPECT_EQ(second.Run("<?php echo 1;").output, "");
}

TEST(PhpEngine, MissingEngineLibraryIsReportedWithItsPath) {
    TPhpEngine::Options options = TPhpEngine::DefaultOptions();
    options.phpLibrary = "/nowhere/libphp8.2.so";
    TPhpEngine engine(options);
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(engine.Error(), "/nowhere/libphp8.2.so not found");
    EXPECT_EQ(engine.Run("<?php echo 1;").output, "");

    // The options are reset so that only the module library path is wrong in the second check.
    options = TPhpEngine::DefaultOptions();
    options.moduleLibrary = "/nowhere/tallvik_php.so";
    EXPECT_EQ(TPhpEngine(options).Error(), "/nowhere/tallvik_php.so not found");
}
