#include "storage/THistorySchema.h"

#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tallvik {

namespace {

// The schema, one step per version: step i makes version i + 1 from version i.
const char* const kMigrations[] = {
    // 1: one row per snapshot, figures as text.
    "CREATE TABLE snapshot (pid TEXT NOT NULL, network TEXT NOT NULL, time INTEGER NOT NULL,"
    " score TEXT, kills TEXT, deaths TEXT, rounds TEXT, time_played TEXT, accuracy TEXT, rank TEXT,"
    " score_per_hour TEXT, details TEXT);"
    "CREATE INDEX snapshot_player ON snapshot (pid, network, time);",
    // 2: figures as numbers keyed by player and time, the details once a day: a year of hourly
    // snapshots of a hundred players stays near 100 MB.
    "CREATE TABLE player (id INTEGER PRIMARY KEY, pid TEXT NOT NULL, network TEXT NOT NULL,"
    " UNIQUE (pid, network));"
    "CREATE TABLE figures (player INTEGER NOT NULL, time INTEGER NOT NULL, score NUMERIC,"
    " kills NUMERIC, deaths NUMERIC, seconds_played NUMERIC, accuracy NUMERIC, rank NUMERIC,"
    " score_per_hour NUMERIC, kills_per_round NUMERIC, deaths_per_round NUMERIC, ratio NUMERIC,"
    " PRIMARY KEY (player, time)) WITHOUT ROWID;"
    "CREATE TABLE details (player INTEGER NOT NULL, day INTEGER NOT NULL, time INTEGER NOT NULL,"
    " text TEXT NOT NULL, PRIMARY KEY (player, day)) WITHOUT ROWID;"
    "INSERT INTO player (pid, network) SELECT DISTINCT pid, network FROM snapshot;"
    // Version 1 kept the figures as shown; a decimal comma becomes a point, and what is no
    // number (its time played) is not known.
    "INSERT OR REPLACE INTO figures (player, time, score, kills, deaths, accuracy, rank,"
    " score_per_hour)"
    " SELECT player.id, time, CAST(NULLIF(score, '') AS INTEGER),"
    " CAST(NULLIF(kills, '') AS INTEGER), CAST(NULLIF(deaths, '') AS INTEGER),"
    " CAST(NULLIF(replace(accuracy, ',', '.'), '') AS REAL), CAST(NULLIF(rank, '') AS INTEGER),"
    " CAST(NULLIF(replace(score_per_hour, ',', '.'), '') AS REAL)"
    " FROM snapshot JOIN player USING (pid, network) ORDER BY snapshot.rowid;"
    "INSERT OR REPLACE INTO details SELECT player.id, time / 86400, time, coalesce(details, '')"
    " FROM snapshot JOIN player USING (pid, network) ORDER BY time, snapshot.rowid;"
    "DROP TABLE snapshot;",
    // 3: the career: each player's awards (with level and dates) and unlocks as last fetched.
    "CREATE TABLE career (player INTEGER PRIMARY KEY, fetched INTEGER NOT NULL,"
    " enlisted INTEGER NOT NULL, officer INTEGER NOT NULL);"
    "CREATE TABLE award (player INTEGER NOT NULL, award TEXT NOT NULL, level INTEGER NOT NULL,"
    " time INTEGER NOT NULL, first INTEGER NOT NULL, PRIMARY KEY (player, award)) WITHOUT ROWID;"
    "CREATE TABLE unlock (player INTEGER NOT NULL, id TEXT NOT NULL, chosen INTEGER NOT NULL,"
    " PRIMARY KEY (player, id)) WITHOUT ROWID;",
    // 4: presence: each spell a player was seen online on one server by the online check. A
    // server's address and name and a map's name are kept once; the times after the first
    // sighting as seconds from it (small numbers take little room); a spell is written when it
    // begins, moves on or ends, in place, so a year of them adds little to the file.
    "CREATE TABLE server (id INTEGER PRIMARY KEY, address TEXT NOT NULL, name TEXT NOT NULL,"
    " UNIQUE (address, name));"
    "CREATE TABLE map (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
    // seen: the first check that saw the player there; lasted: seconds from it to the last;
    // gone_after: seconds from the last to the check that saw the player away (NULL: not
    // seen); checked_before: seconds from the check before, which saw the player away, to
    // seen (NULL: the start not seen); maps: the map ids, in order, joined by commas.
    "CREATE TABLE presence (player INTEGER NOT NULL, seen INTEGER NOT NULL,"
    " lasted INTEGER NOT NULL, gone_after INTEGER, checked_before INTEGER,"
    " interval INTEGER NOT NULL, server INTEGER NOT NULL, maps TEXT NOT NULL,"
    " PRIMARY KEY (player, seen)) WITHOUT ROWID;",
};
static_assert(std::size(kMigrations) == THistorySchema::kVersion);

// The tables of each version and the columns the program (or a migration) uses of each: a
// table is there from version `from` up to and including version `until`.
struct TTable {
    const char* name;
    std::vector<const char*> columns;
    std::int64_t from = 1;
    std::int64_t until = THistorySchema::kVersion;
};
const std::vector<TTable>& Tables() {
    static const std::vector<TTable> tables = {
        {"snapshot",
         {"pid", "network", "time", "score", "kills", "deaths", "accuracy", "rank",
          "score_per_hour", "details"},
         1,
         1},
        {"player", {"id", "pid", "network"}, 2},
        {"figures",
         {"player", "time", "score", "kills", "deaths", "seconds_played", "accuracy", "rank",
          "score_per_hour", "kills_per_round", "deaths_per_round", "ratio"},
         2},
        {"details", {"player", "day", "time", "text"}, 2},
        {"career", {"player", "fetched", "enlisted", "officer"}, 3},
        {"award", {"player", "award", "level", "time", "first"}, 3},
        {"unlock", {"player", "id", "chosen"}, 3},
        {"server", {"id", "address", "name"}, 4},
        {"map", {"id", "name"}, 4},
        {"presence",
         {"player", "seen", "lasted", "gone_after", "checked_before", "interval", "server", "maps"},
         4},
    };
    return tables;
}

} // namespace

THistorySchema::TInspection THistorySchema::Inspect(sqlite3* db) {
    std::int64_t application = 0, version = 0, objects = 0;
    // Reading the table list reads the first page whole: a file that is no database, or one
    // damaged there, stops here.
    TSqlStatement count(db, "SELECT count(*) FROM sqlite_master");
    int step = count.Step();
    if (step != SQLITE_ROW) {
        return {TKind::Unread, step};
    }
    objects = count.Int(0);
    if (!QueryInt(db, "PRAGMA application_id", application) ||
        !QueryInt(db, "PRAGMA user_version", version)) {
        return {TKind::Unread, sqlite3_errcode(db)};
    }
    if (application != kApplicationId) {
        return {objects == 0 && version == 0 ? TKind::Empty : TKind::Foreign, 0};
    }
    return {version > kVersion ? TKind::Newer : TKind::Ours, 0};
}

int THistorySchema::Migrate(sqlite3* db) {
    std::int64_t version = 0;
    if (!QueryInt(db, "PRAGMA user_version", version)) {
        return sqlite3_errcode(db);
    }
    if (version == kVersion) {
        return SQLITE_OK;
    }
    int result = ExecSql(db, "BEGIN IMMEDIATE");
    if (result != SQLITE_OK) {
        return result;
    }
    for (auto step = version; result == SQLITE_OK && step < kVersion; ++step) {
        result = ExecSql(db, kMigrations[step]);
    }
    if (result == SQLITE_OK) {
        result = ExecSql(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    }
    if (result == SQLITE_OK) {
        result = ExecSql(db, ("PRAGMA user_version=" + std::to_string(kVersion)).c_str());
    }
    if (result == SQLITE_OK) {
        result = ExecSql(db, "COMMIT");
    }
    if (result != SQLITE_OK) {
        ExecSql(db, "ROLLBACK");
    }
    return result;
}

int THistorySchema::Check(sqlite3* db) {
    std::int64_t version = 0;
    if (!QueryInt(db, "PRAGMA user_version", version)) {
        return sqlite3_errcode(db);
    }
    return Check(db, version);
}

int THistorySchema::Check(sqlite3* db, std::int64_t version) {
    // Something that runs with our statements (a trigger) or stands in for a table (a view)
    // is none of the program's making: the file is not used.
    TSqlStatement foreign(db, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', "
                              "'view')");
    int step = foreign.Step();
    if (step != SQLITE_ROW) {
        return step;
    }
    if (foreign.Int(0) != 0) {
        return SQLITE_CORRUPT;
    }
    for (const TTable& table : Tables()) {
        if (version < table.from || version > table.until) {
            continue;
        }
        std::set<std::string> present;
        TSqlStatement columns(
            db, (std::string("SELECT name FROM pragma_table_info('") + table.name + "')").c_str());
        while ((step = columns.Step()) == SQLITE_ROW) {
            present.insert(columns.Text(0));
        }
        if (step != SQLITE_DONE) {
            return step;
        }
        for (const char* column : table.columns) {
            if (present.count(column) == 0) {
                return SQLITE_CORRUPT; // a table or column of ours is missing
            }
        }
    }
    return SQLITE_OK;
}

} // namespace tallvik
