#include "service/TPhpEngine.h"

#include <gtest/gtest.h>

using namespace tallvik;
using namespace std::string_literals;

namespace {

class PhpEngineTest : public ::testing::Test {
protected:
    TPhpEngine engine{TPhpEngine::DefaultOptions()};
};

} // namespace

TEST_F(PhpEngineTest, RunsScriptsFromMemoryAndCapturesTheirOutput) {
    ASSERT_TRUE(engine.Running()) << engine.Error();
    struct Case {
        const char* script;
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
         "ini_get('display_errors');",
         "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.Run(c.script), c.output) << c.script;
    }
    // Each script is a request of its own: nothing carries over.
    EXPECT_EQ(engine.Run("<?php $kept = 1;"), "");
    EXPECT_EQ(engine.Run("<?php echo isset($kept) ? 'kept' : 'fresh';"), "fresh");
}

TEST(PhpEngine, OneEngineAtATimeAndRestartable) {
    {
        TPhpEngine first(TPhpEngine::DefaultOptions());
        ASSERT_TRUE(first.Running()) << first.Error();
        TPhpEngine second(TPhpEngine::DefaultOptions());
        EXPECT_FALSE(second.Running());
        EXPECT_EQ(second.Run("<?php echo 1;"), "");
    }
    TPhpEngine again(TPhpEngine::DefaultOptions());
    ASSERT_TRUE(again.Running()) << again.Error();
    EXPECT_EQ(again.Run("<?php echo 'again';"), "again");
}

TEST(PhpEngine, MissingEngineLibraryIsReportedWithItsPath) {
    TPhpEngine::Options options = TPhpEngine::DefaultOptions();
    options.phpLibrary = "/nowhere/libphp8.2.so";
    TPhpEngine engine(options);
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(engine.Error(), "/nowhere/libphp8.2.so not found");
    EXPECT_EQ(engine.Run("<?php echo 1;"), "");

    options = TPhpEngine::DefaultOptions();
    options.moduleLibrary = "/nowhere/tallvik_php.so";
    EXPECT_EQ(TPhpEngine(options).Error(), "/nowhere/tallvik_php.so not found");
}
