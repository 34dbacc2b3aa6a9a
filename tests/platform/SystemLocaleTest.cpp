#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>

using tallvik::platform::ReadSystemLocale;

TEST(SystemLocale, ReadsTheUsersSettingsAndFallsBackToC) {
    const char* saved = std::getenv("LC_ALL");
    std::string restore = saved ? saved : "";
    for (const char* name : {"C", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        setenv("LC_ALL", name, 1);
        tallvik::TLocale locale = ReadSystemLocale();
        EXPECT_EQ(locale.decimalSeparator, '.') << name;
        EXPECT_EQ(locale.shortDateFormat, "MM/dd/yy") << name;
        EXPECT_EQ(locale.longTimeFormat, "HH:mm:ss") << name;
        EXPECT_FALSE(locale.collation.empty()) << name;
    }
    if (saved) {
        setenv("LC_ALL", restore.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}
