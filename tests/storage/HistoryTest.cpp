// The history database: snapshots on change, its schema, and files it must not touch.
#include "storage/THistory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using tallvik::THistory;

namespace {

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tallvik_history_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "History.sqlite").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static THistory::Snapshot At(std::int64_t time, const std::string& score) {
        return {"45298761", "playbf2", time,    score, "10",    "5",
                "3",        "3600",    "19.85", "21",  "150,0", "v"};
    }
    std::string Bytes(const std::string& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir;
    std::string path;
};

} // namespace

TEST_F(HistoryTest, SnapshotsOnlyWhenTheFiguresChanged) {
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    EXPECT_TRUE(history->Append(At(100, "1000")));
    EXPECT_FALSE(history->Append(At(200, "1000"))); // the same figures later
    EXPECT_TRUE(history->Append(At(300, "1200")));
    EXPECT_TRUE(history->Append(At(400, "1000"))); // back to an earlier value is a change too
    EXPECT_EQ(history->Count("45298761", "playbf2"), 3);
    EXPECT_EQ(history->Count("45298761", "bf2hub"), 0); // another network, another player
    auto series = history->Series("45298761", "playbf2", 250);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].time, 300);
    EXPECT_EQ(series[0].score, "1200");
    // Reopened: the same, and the schema at its version.
    history.reset();
    history = THistory::Open(path);
    EXPECT_EQ(history->Count("45298761", "playbf2"), 3);
}

TEST_F(HistoryTest, AnEmptyDatabaseIsMigratedAndMarkedAsTheProgramsOwn) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); // version 0: nothing in it
    sqlite3_close(db);
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    EXPECT_TRUE(history->Append(At(1, "1")));
    history.reset();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), THistory::kSchemaVersion);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(HistoryTest, AWriteCutShortLosesOnlyThatSnapshot) {
    {
        auto history = THistory::Open(path);
        ASSERT_TRUE(history->Append(At(100, "1000")));
    }
    // A writer that dies in the middle of its transaction.
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(
            db,
            "BEGIN; INSERT INTO snapshot (pid, network, time) VALUES ('45298761', 'playbf2', 200);",
            nullptr, nullptr, nullptr);
        _exit(0); // no commit, no close
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A disk that is full: the file may not grow.
    child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        auto history = THistory::Open(path);
        rlimit limit{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        THistory::Snapshot big = At(300, "2000");
        big.details.assign(1 << 20, 'x');
        _exit(history->Append(big) ? 1 : 0);
    }
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0); // the write failed, and said so
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    auto series = history->Series("45298761", "playbf2");
    ASSERT_EQ(series.size(), 1u); // every earlier snapshot, nothing half-written
    EXPECT_EQ(series[0].score, "1000");
    EXPECT_TRUE(history->Append(At(400, "3000")));
}

TEST_F(HistoryTest, FilesItDidNotMakeAreLeftAsTheyAreAndHistoryIsOff) {
    // A damaged file, another program's database, and a folder that cannot hold the file.
    std::ofstream(path, std::ios::binary)
        << std::string("SQLite format 3\0garbage garbage", 32) << std::string(4000, 'z');
    std::string damaged = Bytes(path);
    auto history = THistory::Open(path);
    EXPECT_FALSE(history->Available());
    EXPECT_NE(history->Problem().find(path), std::string::npos);
    EXPECT_FALSE(history->Append(At(1, "1")));
    history.reset();
    EXPECT_EQ(Bytes(path), damaged);

    std::string foreign = (dir / "Other.sqlite").string();
    sqlite3* db = nullptr;
    sqlite3_open(foreign.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE mine (x); INSERT INTO mine VALUES (1);", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    std::string before = Bytes(foreign);
    history = THistory::Open(foreign);
    EXPECT_FALSE(history->Available());
    EXPECT_NE(history->Problem().find("another program"), std::string::npos);
    history.reset();
    EXPECT_EQ(Bytes(foreign), before);

    std::ofstream(dir / "a-file") << "x";
    history = THistory::Open((dir / "a-file" / "History.sqlite").string());
    EXPECT_FALSE(history->Available());
    EXPECT_FALSE(history->Problem().empty());
}
