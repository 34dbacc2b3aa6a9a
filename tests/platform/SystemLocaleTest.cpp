#include "platform/SystemLocale.h"
#include "model/TdmPlayerData.h"
#include "platform/TSystemCollator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace tallvik;
using tallvik::platform::ReadSystemLocale;

namespace {

// Sets an environment variable for one scope and gives the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        old_ = had_ ? old : "";
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    std::string old_;
};

// A real Norwegian locale compiled into a folder of the test's own, so the system's locale
// set stays untouched; found through LOCPATH.
class NorwegianLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ =
            std::filesystem::temp_directory_path() / ("tallvik-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::string command = "localedef -i nb_NO -f UTF-8 '" + (folder_ / "nb_NO.UTF-8").string() +
                              "' >/dev/null 2>&1";
        built_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    void SetUp() override {
        if (!built_) {
            GTEST_SKIP() << "localedef could not build nb_NO.UTF-8 (package locales missing?)";
        }
    }

    static inline std::filesystem::path folder_;
    static inline bool built_ = false;
    ScopedEnv locpath_{"LOCPATH", folder_.string()};
    ScopedEnv all_{"LC_ALL", "nb_NO.UTF-8"};
};

} // namespace

TEST(SystemLocale, ReadsTheUsersSettingsAndFallsBackToC) {
    for (const char* name : {"C", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        ScopedEnv all("LC_ALL", name);
        TLocale locale = ReadSystemLocale();
        EXPECT_EQ(locale.decimalSeparator, '.') << name;
        EXPECT_EQ(locale.shortDateFormat, "MM/dd/yy") << name;
        EXPECT_EQ(locale.longTimeFormat, "HH:mm:ss") << name;
        EXPECT_FALSE(locale.collation.empty()) << name;
    }
}

TEST_F(NorwegianLocale, SeparatorsFormatsAndNameOrder) {
    TLocale locale = ReadSystemLocale();
    EXPECT_EQ(locale.decimalSeparator, ',');
    // The narrow no-break space has no 8-bit form: a plain space.
    EXPECT_EQ(locale.thousandsSeparator, " ");
    // "%d. %b %Y" has a month name, which the program's date patterns lack: the default.
    EXPECT_EQ(locale.shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(locale.collation, "nb_NO.UTF-8");

    TdmPlayerData data(locale, "", "");
    data.SetCollator(std::make_shared<platform::TSystemCollator>(locale.collation));
    for (const char* nick : {"\xC5se", "Zorro", "\xD8ystein", "\xC6rlig", "Anna"}) {
        data.AddPlayer(nick, nick, "", "", "", "", "", -1);
    }
    data.SortPlayers(0, true);
    std::vector<std::string> order;
    for (int i = 0; i < data.PlayerCount(); ++i) {
        order.push_back(data.PlayerAt(i)->Nick);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"Anna", "Zorro", "\xC6rlig", "\xD8ystein", "\xC5se"}));
}
