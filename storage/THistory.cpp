#include "storage/THistory.h"

#include "model/TPlayer.h"

#include <sqlite3.h>

#include <filesystem>

namespace tallvik {

namespace {

// The schema, one step per version: step i makes version i + 1 from version i.
const char* const kMigrations[] = {
    "CREATE TABLE snapshot (pid TEXT NOT NULL, network TEXT NOT NULL, time INTEGER NOT NULL,"
    " score TEXT, kills TEXT, deaths TEXT, rounds TEXT, time_played TEXT, accuracy TEXT, rank TEXT,"
    " score_per_hour TEXT, details TEXT);"
    "CREATE INDEX snapshot_player ON snapshot (pid, network, time);",
};
static_assert(std::size(kMigrations) == THistory::kSchemaVersion);

// A prepared statement for as long as it lives.
class TStatement {
public:
    TStatement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~TStatement() { sqlite3_finalize(statement_); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    bool Ok() const { return statement_ != nullptr; }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    int Step() { return sqlite3_step(statement_); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(
                          text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

int IntPragma(sqlite3* db, const char* pragma) {
    TStatement statement(db, pragma);
    return statement.Ok() && statement.Step() == SQLITE_ROW ? static_cast<int>(statement.Int(0))
                                                            : -1;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SameFigures(const THistory::Snapshot& a, const THistory::Snapshot& b) {
    return a.score == b.score && a.kills == b.kills && a.deaths == b.deaths &&
           a.rounds == b.rounds && a.timePlayed == b.timePlayed && a.accuracy == b.accuracy &&
           a.rank == b.rank && a.scorePerHour == b.scorePerHour && a.details == b.details;
}

} // namespace

std::unique_ptr<THistory> THistory::Open(const std::string& path) {
    std::unique_ptr<THistory> history(new THistory);
    std::error_code error;
    bool existed = std::filesystem::exists(path, error);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (existed ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &history->db_, flags, nullptr) != SQLITE_OK) {
        history->Off("History is off: " + path + " cannot be opened (" +
                     (history->db_ ? sqlite3_errmsg(history->db_) : "no memory") + ").");
        return history;
    }
    sqlite3_busy_timeout(history->db_, 2000);
    // A file that is not the program's own database is left exactly as it is.
    int application = IntPragma(history->db_, "PRAGMA application_id");
    int version = IntPragma(history->db_, "PRAGMA user_version");
    if (application < 0 || version < 0) {
        history->Off("History is off: " + path + " is not a database the program can read.");
        return history;
    }
    bool empty = IntPragma(history->db_, "SELECT count(*) FROM sqlite_master") == 0;
    if (application != kApplicationId && !(empty && version == 0)) {
        history->Off("History is off: " + path +
                     " belongs to another program; it is left as it is.");
        return history;
    }
    if (version > kSchemaVersion) {
        history->Off("History is off: " + path + " was written by a newer Tallvik.");
        return history;
    }
    if (!Exec(history->db_, "PRAGMA journal_mode=WAL") || !history->Migrate()) {
        history->Off("History is off: " + path + " cannot be written (" +
                     sqlite3_errmsg(history->db_) + ").");
    }
    return history;
}

bool THistory::Migrate() {
    int version = IntPragma(db_, "PRAGMA user_version");
    if (version == kSchemaVersion) {
        return true;
    }
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        return false;
    }
    bool ok = true;
    for (int step = version; ok && step < kSchemaVersion; ++step) {
        ok = Exec(db_, kMigrations[step]);
    }
    ok = ok && Exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
         Exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    Exec(db_, ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

void THistory::Off(const std::string& why) {
    problem_ = why;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

THistory::~THistory() {
    sqlite3_close_v2(db_);
}

bool THistory::Append(const Snapshot& snapshot) {
    if (db_ == nullptr) {
        return false;
    }
    std::vector<Snapshot> last;
    {
        TStatement query(db_, "SELECT score, kills, deaths, rounds, time_played, accuracy, rank, "
                              "score_per_hour, details"
                              " FROM snapshot WHERE pid = ?1 AND network = ?2 ORDER BY time DESC, "
                              "rowid DESC LIMIT 1");
        query.Bind(1, snapshot.pid);
        query.Bind(2, snapshot.network);
        if (query.Step() == SQLITE_ROW) {
            Snapshot before{snapshot.pid,  snapshot.network, 0,
                            query.Text(0), query.Text(1),    query.Text(2),
                            query.Text(3), query.Text(4),    query.Text(5),
                            query.Text(6), query.Text(7),    query.Text(8)};
            if (SameFigures(before, snapshot)) {
                return false; // nothing changed since the last one
            }
        }
    }
    TStatement insert(
        db_, "INSERT INTO snapshot VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    insert.Bind(1, snapshot.pid);
    insert.Bind(2, snapshot.network);
    insert.Bind(3, snapshot.time);
    const std::string* texts[] = {&snapshot.score,  &snapshot.kills,        &snapshot.deaths,
                                  &snapshot.rounds, &snapshot.timePlayed,   &snapshot.accuracy,
                                  &snapshot.rank,   &snapshot.scorePerHour, &snapshot.details};
    for (int i = 0; i < 9; ++i) {
        insert.Bind(4 + i, *texts[i]);
    }
    // One statement is one transaction: all of the snapshot, or none of it.
    if (!insert.Ok() || insert.Step() != SQLITE_DONE) {
        problem_ = std::string("A snapshot could not be written: ") + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

std::vector<THistory::Snapshot> THistory::Series(const std::string& pid, const std::string& network,
                                                 std::int64_t from) const {
    std::vector<Snapshot> series;
    if (db_ == nullptr) {
        return series;
    }
    TStatement query(
        db_,
        "SELECT time, score, kills, deaths, rounds, time_played, accuracy, rank, score_per_hour,"
        " details FROM snapshot WHERE pid = ?1 AND network = ?2 AND time >= ?3"
        " ORDER BY time, rowid");
    query.Bind(1, pid);
    query.Bind(2, network);
    query.Bind(3, from);
    while (query.Step() == SQLITE_ROW) {
        series.push_back({pid, network, query.Int(0), query.Text(1), query.Text(2), query.Text(3),
                          query.Text(4), query.Text(5), query.Text(6), query.Text(7), query.Text(8),
                          query.Text(9)});
    }
    return series;
}

int THistory::Count(const std::string& pid, const std::string& network) const {
    if (db_ == nullptr) {
        return 0;
    }
    TStatement query(db_, "SELECT count(*) FROM snapshot WHERE pid = ?1 AND network = ?2");
    query.Bind(1, pid);
    query.Bind(2, network);
    return query.Step() == SQLITE_ROW ? static_cast<int>(query.Int(0)) : 0;
}

THistory::Snapshot SnapshotOf(const TPlayer& player, const std::string& network,
                              std::int64_t time) {
    std::string details;
    for (const auto* rows : {&player.Vehicles, &player.Favourites}) {
        for (const std::string& row : *rows) {
            details += row + "\n";
        }
    }
    return {player.Pid,
            network,
            time,
            player.Score,
            player.Kills,
            player.Deaths,
            "",
            player.TimePlayed,
            player.Accuracy,
            player.Rank,
            player.ScorePerHour,
            details};
}

std::string HistoryPathBeside(const std::string& settingsPath) {
    return (std::filesystem::path(settingsPath).parent_path() / "History.sqlite").string();
}

} // namespace tallvik
