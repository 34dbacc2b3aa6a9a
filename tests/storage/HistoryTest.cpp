// The history database: snapshots on change, its schema, and files it must not touch.
#include "storage/THistory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using tallvik::THistory;

namespace {

// Fixture giving each test an empty folder of its own, plus helpers that build snapshots and read
// files byte for byte.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent test processes apart, and remove_all first clears
        // whatever an earlier run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("tallvik_history_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "History.sqlite").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Every snapshot built here has the same pid, network and figures, so only time and score
    // differ unless a test changes a field.
    static THistory::Snapshot At(std::int64_t time, double score) {
        THistory::Snapshot s;
        s.pid = "45298761";
        s.network = "playbf2";
        s.time = time;
        s.score = score;
        s.kills = 10;
        s.deaths = 5;
        s.accuracy = 19.85;
        s.rank = 21;
        s.details = "v";
        return s;
    }
    // Number of stored snapshots for the fixed pid on one network, read through SpanOf.
    static int Count(const THistory& history, const char* network = "playbf2") {
        return history.SpanOf("45298761", network).count;
    }
    // The whole file as bytes, used to prove a file was left exactly as it was.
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
    // Append returns true only when it wrote a snapshot; an unchanged one is skipped and gives
    // false.
    EXPECT_TRUE(history->Append(At(100, 1000)));
    EXPECT_FALSE(history->Append(At(200, 1000))); // the same figures later
    EXPECT_TRUE(history->Append(At(300, 1200)));
    EXPECT_TRUE(history->Append(At(400, 1000))); // back to an earlier value is a change too
    THistory::Snapshot details = At(500, 1000);
    details.details = "w";
    EXPECT_TRUE(history->Append(details)); // the details panel's figures count too
    THistory::Snapshot unknown = At(600, 1000);
    // An unknown accuracy is a change from 19.85 and reads back as NaN, yet two unknowns count as
    // equal.
    unknown.accuracy = THistory::kUnknown;
    unknown.details = "w";
    EXPECT_TRUE(history->Append(unknown));
    unknown.time = 700;
    EXPECT_FALSE(history->Append(unknown)); // unknown equals unknown
    // Five written, at 100, 300, 400, 500 and 600; those at 200 and 700 were unchanged.
    EXPECT_EQ(Count(*history), 5);
    EXPECT_EQ(Count(*history, "bf2hub"), 0); // another network, another player
    // From 250 on: 300, 400, 500 and 600, so the fourth is the snapshot with the unknown accuracy.
    auto series = history->Series("45298761", "playbf2", 250);
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[0].time, 300);
    EXPECT_EQ(series[0].score, 1200);
    EXPECT_DOUBLE_EQ(series[0].accuracy, 19.85);
    EXPECT_TRUE(std::isnan(series[3].accuracy));
    // From the last snapshot on or before a time: the value the figures had then.
    EXPECT_EQ(history->Series("45298761", "playbf2", 350, true).front().time, 300);
    // A time before the first snapshot still starts the series at that first one, 100.
    EXPECT_EQ(history->Series("45298761", "playbf2", 50, true).front().time, 100);
    // The details are kept as the last of each day.
    EXPECT_EQ(history->DetailsAt("45298761", "playbf2", 650), "w");
    // The snapshot at 86400 + 10 falls on the next day and keeps "v" for it, while day 0 keeps its
    // last details, "w".
    EXPECT_TRUE(history->Append(At(86400 + 10, 1000)));
    EXPECT_EQ(history->DetailsAt("45298761", "playbf2", 90000), "v");
    EXPECT_EQ(history->DetailsAt("45298761", "playbf2", 86399), "w");
    EXPECT_EQ(history->SpanOf("45298761", "playbf2").first, 100);
    // Reopened: the same, and the schema at its version.
    history.reset();
    history = THistory::Open(path);
    // Six after reopening: the five from before plus the next-day one.
    EXPECT_EQ(Count(*history), 6);
}

TEST_F(HistoryTest, AnEmptyDatabaseIsMigratedAndMarkedAsTheProgramsOwn) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); // version 0: nothing in it
    sqlite3_close(db);
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    EXPECT_TRUE(history->Append(At(1, 1)));
    history.reset();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // user_version holds the schema version the program set while migrating the empty file.
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), THistory::kSchemaVersion);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(HistoryTest, AWriteCutShortLosesOnlyThatSnapshot) {
    {
        auto history = THistory::Open(path);
        ASSERT_TRUE(history->Append(At(100, 1000)));
    }
    // A writer that dies in the middle of its transaction.
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // The child opens a transaction and inserts a row, then exits without commit or close, so
        // the next opener must discard the half-done write.
        sqlite3_exec(db, "BEGIN; INSERT INTO figures (player, time) VALUES (1, 200);", nullptr,
                     nullptr, nullptr);
        _exit(0); // no commit, no close
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A disk that is full: the file may not grow.
    child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, growing past the file size limit makes the write fail with an
        // error instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        auto history = THistory::Open(path);
        rlimit limit{0, 0};
        // A size limit of 0 forbids any growth, and the 1 << 20 bytes of details force the file to
        // grow.
        setrlimit(RLIMIT_FSIZE, &limit);
        THistory::Snapshot big = At(300, 2000);
        big.details.assign(1 << 20, 'x');
        // Exit status 0 means Append reported failure, which is what the parent checks.
        _exit(history->Append(big) ? 1 : 0);
    }
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0); // the write failed, and said so
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    auto series = history->Series("45298761", "playbf2");
    ASSERT_EQ(series.size(), 1u); // every earlier snapshot, nothing half-written
    EXPECT_EQ(series[0].score, 1000);
    // Writing works again afterwards: neither interrupted writer left the file unusable.
    EXPECT_TRUE(history->Append(At(400, 3000)));
}

TEST_F(HistoryTest, FilesItDidNotMakeAreLeftAsTheyAreAndHistoryIsOff) {
    // A damaged file, another program's database, and a folder that cannot hold the file.
    std::ofstream(path, std::ios::binary)
        << std::string("SQLite format 3\0garbage garbage", 32) << std::string(4000, 'z');
    // The file was written with a valid SQLite header followed by garbage; its bytes are kept to
    // compare after the failed open.
    std::string damaged = Bytes(path);
    auto history = THistory::Open(path);
    EXPECT_FALSE(history->Available());
    EXPECT_NE(history->Problem().find(path), std::string::npos);
    EXPECT_FALSE(history->Append(At(1, 1)));
    history.reset();
    // Opening and failing must leave the damaged bytes as they were.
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
    EXPECT_NE(history->Problem().find("et annet program"), std::string::npos);
    history.reset();
    EXPECT_EQ(Bytes(foreign), before);

    std::ofstream(dir / "a-file") << "x";
    // A regular file stands where a folder is needed, so the database cannot be created.
    history = THistory::Open((dir / "a-file" / "History.sqlite").string());
    EXPECT_FALSE(history->Available());
    EXPECT_FALSE(history->Problem().empty());
}

TEST_F(HistoryTest, AVersionOneDatabaseIsCarriedOverWithEverySnapshot) {
    // The first schema as it was written: figures as the grid showed them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Values stored as text as the grid showed them, a decimal comma in score_per_hour and empty
    // strings among them, plus a row with NULL details for another network.
    ASSERT_EQ(sqlite3_exec(
                  db,
                  "CREATE TABLE snapshot (pid TEXT NOT NULL, network TEXT NOT NULL, time INTEGER"
                  " NOT NULL, score TEXT, kills TEXT, deaths TEXT, rounds TEXT, time_played TEXT,"
                  " accuracy TEXT, rank TEXT, score_per_hour TEXT, details TEXT);"
                  "CREATE INDEX snapshot_player ON snapshot (pid, network, time);"
                  "INSERT INTO snapshot VALUES ('45298761', 'playbf2', 100, '1000', '10', '5', '',"
                  " '01:00:00', '19.85', '21', '150,25', 'v1');"
                  "INSERT INTO snapshot VALUES ('45298761', 'playbf2', 200, '1200', '12', '6', '',"
                  " '01:10:00', '20.5', '21', '', 'v2');"
                  "INSERT INTO snapshot VALUES ('45298761', 'bf2hub', 150, '7', '', '', '', '',"
                  " '', '', '', NULL);"
                  "PRAGMA application_id = 1414288971; PRAGMA user_version = 1;",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    auto series = history->Series("45298761", "playbf2");
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].score, 1000);
    EXPECT_EQ(series[1].kills, 12);
    EXPECT_DOUBLE_EQ(series[0].scorePerHour, 150.25); // the decimal comma read
    EXPECT_TRUE(std::isnan(series[1].scorePerHour));  // empty: not known
    // time_played held "01:00:00", yet the seconds come out unknown: that text is not converted.
    EXPECT_TRUE(std::isnan(series[0].secondsPlayed));
    // At time 300 the details are "v2", those of the latest snapshot on that day.
    EXPECT_EQ(history->DetailsAt("45298761", "playbf2", 300), "v2");
    EXPECT_EQ(Count(*history, "bf2hub"), 1);
    // Carried over once: reopened, nothing changes.
    history.reset();
    history = THistory::Open(path);
    // Still two: reopening did not run the migration again and duplicate the rows.
    EXPECT_EQ(Count(*history), 2);
    EXPECT_TRUE(history->Append(At(300, 1300)));
}

TEST_F(HistoryTest, AVersionThreeDatabaseGainsPresenceAndKeepsItsSnapshots) {
    // The schema before presence was kept, with one snapshot and a career in it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Every table of that schema except presence, with one snapshot, one day of details, a career
    // and one award in them.
    ASSERT_EQ(
        sqlite3_exec(
            db,
            "CREATE TABLE player (id INTEGER PRIMARY KEY, pid TEXT NOT NULL, network TEXT NOT"
            " NULL, UNIQUE (pid, network));"
            "CREATE TABLE figures (player INTEGER NOT NULL, time INTEGER NOT NULL, score NUMERIC,"
            " kills NUMERIC, deaths NUMERIC, seconds_played NUMERIC, accuracy NUMERIC, rank"
            " NUMERIC, score_per_hour NUMERIC, kills_per_round NUMERIC, deaths_per_round NUMERIC,"
            " ratio NUMERIC, PRIMARY KEY (player, time)) WITHOUT ROWID;"
            "CREATE TABLE details (player INTEGER NOT NULL, day INTEGER NOT NULL, time INTEGER"
            " NOT NULL, text TEXT NOT NULL, PRIMARY KEY (player, day)) WITHOUT ROWID;"
            "CREATE TABLE career (player INTEGER PRIMARY KEY, fetched INTEGER NOT NULL,"
            " enlisted INTEGER NOT NULL, officer INTEGER NOT NULL);"
            "CREATE TABLE award (player INTEGER NOT NULL, award TEXT NOT NULL, level INTEGER NOT"
            " NULL, time INTEGER NOT NULL, first INTEGER NOT NULL, PRIMARY KEY (player, award))"
            " WITHOUT ROWID;"
            "CREATE TABLE unlock (player INTEGER NOT NULL, id TEXT NOT NULL, chosen INTEGER NOT"
            " NULL, PRIMARY KEY (player, id)) WITHOUT ROWID;"
            "INSERT INTO player VALUES (1, '45298761', 'playbf2');"
            "INSERT INTO figures (player, time, score) VALUES (1, 100, 1000);"
            "INSERT INTO details VALUES (1, 0, 100, 'v');"
            "INSERT INTO career VALUES (1, 100, 2, 0);"
            "INSERT INTO award VALUES (1, '1031406', 1, 90, 90);"
            "PRAGMA application_id = 1414288971; PRAGMA user_version = 3;",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    EXPECT_EQ(history->Series("45298761", "playbf2").at(0).score, 1000);
    EXPECT_EQ(history->CareerOf("45298761", "playbf2")->awards.at(0).id, "1031406");
    // Presence is new to the migrated schema, so a player starts with none.
    EXPECT_TRUE(history->PresenceOf("45298761", "playbf2").empty());
    // Presence round-trips with texts long enough for the heap, an end not known stays so.
    THistory::Presence spell;
    spell.seen = 1000;
    spell.last = 1120;
    spell.before = 880;
    spell.interval = 120;
    // Texts longer than a short-string buffer, and a server name with a non-ASCII byte, must come
    // back unchanged.
    spell.address = "a-rather-long-host-name-of-a-game-server.example.org:16567";
    spell.server = std::string("=DBS= Karkand 24/7 \xA4 no rules, just fun and friendly admins");
    spell.maps = "Strike at Karkand\nGulf of Oman\nSharqi Peninsula";
    ASSERT_TRUE(history->RecordPresence("45298761", "playbf2", spell));
    spell.last = 1240; // the spell moving on: kept in place of the one begun at 1000
    spell.gone = 1360;
    ASSERT_TRUE(history->RecordPresence("45298761", "playbf2", spell));
    THistory::Presence next = spell;
    // A second spell much later, with gone and before unset; it is handed over with
    // RecordPresenceLater and must be written by the time the database closes.
    next.seen = next.last = 5000;
    next.gone.reset();
    next.before.reset();
    history->RecordPresenceLater("45298761", "playbf2", next);
    history.reset();
    history = THistory::Open(path);
    auto spells = history->PresenceOf("45298761", "playbf2");
    ASSERT_EQ(spells.size(), 2u);
    // Only two spells: the second RecordPresence updated the spell begun at 1000 in place.
    EXPECT_EQ(spells[0].last, 1240);
    EXPECT_EQ(spells[0].gone, 1360);
    EXPECT_EQ(spells[0].before, 880);
    EXPECT_EQ(spells[0].server, spell.server);
    EXPECT_EQ(spells[0].address, spell.address);
    EXPECT_EQ(spells[0].maps, spell.maps);
    EXPECT_FALSE(spells[1].gone);
    EXPECT_FALSE(spells[1].before);
    // A lower time bound of 2000 leaves only the later spell.
    EXPECT_EQ(history->PresenceOf("45298761", "playbf2", 2000).size(), 1u);
    EXPECT_TRUE(history->PresenceOf("45298761", "bf2hub").empty());
}

TEST_F(HistoryTest, AnotherProgramWritingInBetweenIsSeen) {
    // The window and the command line, both remembering the same player.
    auto window = THistory::Open(path);
    auto commandLine = THistory::Open(path);
    ASSERT_TRUE(window->Append(At(100, 1000)));
    ASSERT_TRUE(commandLine->Append(At(200, 1200)));
    // Back to what the window wrote last: still a change from the last snapshot there is.
    EXPECT_TRUE(window->Append(At(300, 1000)));
    // The command line last wrote 1200, but the latest snapshot in the file is now the window's
    // 1000, so an equal 1000 is unchanged and skipped.
    EXPECT_FALSE(commandLine->Append(At(400, 1000)));
    // Three: 100, 200 and 300.
    EXPECT_EQ(Count(*window), 3);
}

TEST_F(HistoryTest, AnotherProgramHoldingTheFileOrAReadOnlyFolderTurnHistoryOff) {
    {
        auto history = THistory::Open(path);
        ASSERT_TRUE(history->Append(At(100, 1000)));
    }
    // Another program holds the database for itself.
    int ready[2];
    // The pipe tells the parent when the child holds its lock, so the open below cannot run before
    // the lock is taken.
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // Exclusive locking mode with BEGIN EXCLUSIVE keeps the lock for as long as the process
        // lives.
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                     nullptr);
        (void)!write(ready[1], "x", 1);
        // Blocks until the parent kills it.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    auto held = THistory::Open(path);
    EXPECT_FALSE(held->Available());
    EXPECT_NE(held->Problem().find("Historikken er av: " + path), std::string::npos)
        << held->Problem();
    held.reset();
    // Killing the child releases its lock without committing anything.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    auto after = THistory::Open(path);
    ASSERT_TRUE(after->Available()) << after->Problem();
    EXPECT_EQ(Count(*after), 1); // nothing lost

    if (geteuid() != 0) { // the system's administrator writes anywhere
        std::filesystem::path locked = dir / "locked";
        std::filesystem::create_directories(locked);
        // The owner may read and enter the folder but cannot create files in it.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
        auto readOnly = THistory::Open((locked / "History.sqlite").string());
        EXPECT_FALSE(readOnly->Available());
        EXPECT_FALSE(readOnly->Problem().empty());
        // Restored so that TearDown can remove the folder.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
}

TEST_F(HistoryTest, SnapshotsHandedOverAreWrittenInOrderBeforeAnyReadAndAtTheEnd) {
    {
        auto history = THistory::Open(path);
        for (int i = 0; i < 50; ++i) {
            // AppendLater queues the snapshots; all 50 have rising scores, so each one is a
            // change.
            history->AppendLater(At(100 + i, 1000 + i));
        }
        history->AppendLater(At(200, 1049)); // unchanged from the one before: not written
        // A read sees everything handed over before it.
        auto series = history->Series("45298761", "playbf2");
        ASSERT_EQ(series.size(), 50u);
        EXPECT_EQ(series.back().score, 1049);
        for (int i = 0; i < 20; ++i) {
            // Twenty more queued, still unwritten when the scope ends.
            history->AppendLater(At(300 + i, 2000 + i));
        }
    } // closing writes what is still queued
    auto reopened = THistory::Open(path);
    // Seventy: the first 50 plus the 20 written at close, without the unchanged one.
    EXPECT_EQ(Count(*reopened), 70);
}

TEST_F(HistoryTest, AFailedCommitTurnsHistoryOffAndFilesNothingUnderAnotherPlayer) {
    auto history = THistory::Open(path);
    ASSERT_TRUE(history->Append(At(100, 1000)));
    // The disk fills while a new player's first snapshot is committed.
    THistory::Snapshot first = At(200, 1);
    first.pid = "111";
    // SIGXFSZ is ignored and the size limit lowered only around the one Append, then both are
    // restored for the rest of the test.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Soft limit 0 with the hard limit kept, so the old limit can be set back afterwards.
    rlimit full{0, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    bool written = history->Append(first);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_FALSE(history->Available());
    EXPECT_NE(history->Problem().find("kan ikke skrives"), std::string::npos) << history->Problem();
    // Later snapshots never land under the key the failed transaction gave out.
    THistory::Snapshot other = At(300, 5);
    other.pid = "222";
    history->Append(other);
    first.time = 400;
    first.score = 2;
    history->Append(first);
    history.reset();
    history = THistory::Open(path);
    ASSERT_TRUE(history->Available()) << history->Problem();
    // Any snapshot found under 222 must carry 222's score, 5.
    for (const auto& s : history->Series("222", "playbf2")) {
        EXPECT_EQ(s.score, 5) << "a snapshot of player 111 filed under 222";
    }
    // Only the snapshot written before the failure remains for the fixed pid.
    EXPECT_EQ(Count(*history), 1);
}

TEST_F(HistoryTest, AFileOfOursThatIsNotAsWeMadeItIsNotUsed) {
    // Each damage on a database the program had made: its marks, but not its tables.
    const char* cases[] = {
        // the header and nothing else
        "DROP TABLE details; DROP TABLE figures; DROP TABLE player;",
        // a trigger that never ends, run by every snapshot written
        "CREATE TRIGGER endless AFTER INSERT ON figures BEGIN SELECT count(*) FROM (WITH"
        " RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END;",
        // a view of another's making
        "CREATE VIEW recent AS SELECT * FROM figures;",
        // a column the program writes is gone
        "DROP TABLE details; CREATE TABLE details (player, day, time);",
        // an older version without its tables: checked before a migration writes anything
        "DROP TABLE career; DROP TABLE award; DROP TABLE unlock; DROP TABLE details;"
        " PRAGMA user_version=2;",
        "DROP TABLE career; DROP TABLE award; DROP TABLE unlock; PRAGMA user_version=1;",
    };
    // Each case starts from a file the program made itself, then applies one damage with plain
    // SQLite.
    for (const char* damage : cases) {
        std::filesystem::remove(path);
        {
            auto made = THistory::Open(path);
            ASSERT_TRUE(made->Append(At(100, 1000)));
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK) << damage;
        sqlite3_close(db);
        // Kept to prove the refused open changes nothing in the file.
        std::string before = Bytes(path);
        auto history = THistory::Open(path);
        EXPECT_FALSE(history->Available()) << damage;
        EXPECT_NE(history->Problem().find(path), std::string::npos) << damage;
        EXPECT_NE(history->Problem().find("ikke slik programmet laget den"), std::string::npos)
            << history->Problem();
        EXPECT_FALSE(history->Append(At(200, 2000))) << damage;
        // Reads give nothing rather than part of the data.
        EXPECT_TRUE(history->Series("45298761", "playbf2").empty()) << damage;
        history.reset();
        EXPECT_EQ(Bytes(path), before) << damage;
    }
}

TEST_F(HistoryTest, DamageFoundWhileReadingTurnsHistoryOffRatherThanCuttingTheSeries) {
    {
        auto history = THistory::Open(path);
        std::vector<THistory::Snapshot> many;
        for (int i = 0; i < 400; ++i) {
            many.push_back(At(100 + i, 1000 + i));
        }
        // 400 snapshots so that the figures table spans several leaf pages.
        ASSERT_TRUE(history->AppendAll(many));
    }
    // A few changed bytes at the start of one of the figures' pages, half-way through.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* pages = nullptr;
    // dbstat lists the pages of a table; the leaf page numbers locate the stored rows in the file.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT pageno FROM dbstat WHERE name = 'figures' AND pagetype ="
                                 " 'leaf' ORDER BY pageno",
                                 -1, &pages, nullptr),
              SQLITE_OK);
    std::vector<int> leaves;
    while (sqlite3_step(pages) == SQLITE_ROW) {
        leaves.push_back(sqlite3_column_int(pages, 0));
    }
    sqlite3_finalize(pages);
    sqlite3_close(db);
    ASSERT_GE(leaves.size(), 3u);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are numbered from 1 and the offset assumes 4096-byte pages, so page n starts at (n
        // - 1) * 4096; e.g. leaf 7 starts at byte 24576.
        file.seekp(static_cast<std::streamoff>(leaves[leaves.size() / 2] - 1) * 4096);
        // Eight 0xFF bytes written over the start of that page.
        file.write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    }
    std::string damaged = Bytes(path);
    auto history = THistory::Open(path);
    auto series = history->Series("45298761", "playbf2");
    EXPECT_TRUE(series.empty()) << series.size() << " of 400 snapshots, as if that were all";
    EXPECT_FALSE(history->Available());
    EXPECT_NE(history->Problem().find("skadet"), std::string::npos) << history->Problem();
    EXPECT_FALSE(history->Append(At(1000, 1)));
    history.reset();
    EXPECT_EQ(Bytes(path), damaged); // left as it is
}

TEST_F(HistoryTest, ADatabaseInTheOldPlaceIsMovedOnceAndWhole) {
    {
        auto history = THistory::Open(path);
        ASSERT_TRUE(history->Append(At(100, 1000)));
        ASSERT_TRUE(history->Append(At(200, 1100)));
    }
    // A new place in a subfolder, away from the old file.
    std::string moved = (dir / "share" / "Tallvik" / "History.sqlite").string();
    // An empty string means the move succeeded; otherwise the string holds the reason.
    EXPECT_EQ(tallvik::MoveHistoryFile(path, moved), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    auto there = THistory::Open(moved);
    ASSERT_TRUE(there->Available()) << there->Problem();
    EXPECT_EQ(there->Series("45298761", "playbf2").size(), 2u);
    there.reset();
    // Once: a database already in the new place is never overwritten by an old one.
    {
        auto again = THistory::Open(path);
        ASSERT_TRUE(again->Append(At(300, 5)));
    }
    // The old file made afterwards is not moved: the database already in the new place wins, and
    // the old file stays.
    EXPECT_EQ(tallvik::MoveHistoryFile(path, moved), "");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(THistory::Open(moved)->Series("45298761", "playbf2").size(), 2u);
    // What another database left in the new place (its write-ahead log) is not moved onto:
    // the old file stays, whole, and is the history.
    {
        std::filesystem::remove(moved);
        // A leftover write-ahead log with no database beside it must stop the move.
        std::ofstream(moved + "-wal", std::ios::binary) << std::string(4096, '\x37');
        std::string before = Bytes(path);
        EXPECT_NE(tallvik::MoveHistoryFile(path, moved), "");
        EXPECT_EQ(Bytes(path), before);
        EXPECT_FALSE(std::filesystem::exists(moved));
        auto kept = THistory::Open(path);
        ASSERT_TRUE(kept->Available()) << kept->Problem();
        EXPECT_EQ(kept->Series("45298761", "playbf2").size(), 1u);
        std::filesystem::remove(moved + "-wal");
    }
    // A file that is not ours in the old place is left there.
    {
        std::string foreign = (dir / "foreign.sqlite").string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        std::string target = (dir / "elsewhere" / "History.sqlite").string();
        // A database without the program's marks is refused and left where it is.
        EXPECT_NE(tallvik::MoveHistoryFile(foreign, target), "");
        EXPECT_TRUE(std::filesystem::exists(foreign));
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    // Onto another disk (a tmpfs where there is one): copied whole, then the old one goes.
    std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm)) {
        // The new place is under /dev/shm, in its own subfolder, which is removed at the end.
        std::string other =
            (shm / ("tallvik_moved_" + std::to_string(getpid())) / "History.sqlite").string();
        EXPECT_EQ(tallvik::MoveHistoryFile(path, other), "");
        EXPECT_FALSE(std::filesystem::exists(path));
        // No temporary copy ending in .moving is left beside the target once the move has
        // finished.
        EXPECT_FALSE(std::filesystem::exists(other + ".moving"));
        // One snapshot: the file moved here is the one written at 300 with score 5.
        EXPECT_EQ(THistory::Open(other)->Series("45298761", "playbf2").size(), 1u);
        std::filesystem::remove_all(std::filesystem::path(other).parent_path());
    }
}

TEST_F(HistoryTest, TheCareerIsKeptAsLastFetched) {
    auto history = THistory::Open(path);
    EXPECT_FALSE(history->CareerOf("45298761", "playbf2")); // never fetched
    tallvik::TCareer career;
    career.fetched = 1000;
    career.enlisted = 7;
    // Awards are given as id, level, time and first; unlocks as id and chosen.
    career.awards = {{"1031406", 2, 900, 100}, {"2051907", 3, 950, 200}};
    career.unlocks = {{"11", true}, {"22", false}};
    ASSERT_TRUE(history->StoreCareer("45298761", "playbf2", career));
    career.fetched = 2000;
    career.awards = {{"1031406", 3, 1900, 100}}; // the next fetch replaces it whole
    ASSERT_TRUE(history->StoreCareer("45298761", "playbf2", career));
    history.reset();
    history = THistory::Open(path);
    auto kept = history->CareerOf("45298761", "playbf2");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->fetched, 2000);
    // enlisted and the unlocks come from the second store, which repeated them unchanged.
    EXPECT_EQ(kept->enlisted, 7);
    ASSERT_EQ(kept->awards.size(), 1u);
    EXPECT_EQ(kept->awards[0].level, 3);
    // first is 100 as the second store gave it, while the level moved to 3.
    EXPECT_EQ(kept->awards[0].first, 100);
    ASSERT_EQ(kept->unlocks.size(), 2u);
    EXPECT_TRUE(kept->unlocks[0].chosen);
    EXPECT_FALSE(history->CareerOf("45298761", "bf2hub")); // another network, another player
}
