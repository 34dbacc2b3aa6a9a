// The history database: opening a file and checking it is the program's own and whole, then
// writing snapshots into it (one transaction, only what changed). Reading is in
// THistoryRead.cpp, the career in THistoryCareer.cpp, the file's place and move in
// THistoryFile.cpp, the snapshots of players in THistorySnapshot.cpp.
#include "storage/THistory.h"

#include "storage/THistoryColumns.h"

#include "model/Numbers.h"
#include "model/TPlayer.h"
#include "model/Translate.h"
#include "platform/DataFolder.h"
#include "platform/TInstanceLock.h"
#include "storage/TSettingsFile.h"
#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tallvik {

using namespace history;

const std::array<THistory::Field, 10> THistory::kFields = {{
    {&Snapshot::score, "score", "score"},
    {&Snapshot::kills, "kills", "kills"},
    {&Snapshot::deaths, "deaths", "deaths"},
    {&Snapshot::secondsPlayed, "seconds_played", "secondsPlayed"},
    {&Snapshot::accuracy, "accuracy", "accuracy"},
    {&Snapshot::rank, "rank", "rank"},
    {&Snapshot::scorePerHour, "score_per_hour", "scorePerHour"},
    {&Snapshot::killsPerRound, "kills_per_round", "killsPerRound"},
    {&Snapshot::deathsPerRound, "deaths_per_round", "deathsPerRound"},
    {&Snapshot::ratio, "ratio", "ratio"},
}};

std::unique_ptr<THistory> THistory::Open(const std::string& path) {
    std::unique_ptr<THistory> history(new THistory);
    THistory& h = *history;
    h.path_ = path;
    std::error_code error;
    bool existed = std::filesystem::exists(path, error);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (existed ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &h.db_, flags, nullptr) != SQLITE_OK) {
        h.Off(Fill(Tr("THistory", "Historikken er av: %1 kan ikke åpnes (%2)."),
                   {path, h.db_ ? sqlite3_errmsg(h.db_) : "no memory"}));
        return history;
    }
    // Another program writing (the command line) takes milliseconds; one that holds the file
    // for itself is not waited for long, so the window never stalls on it.
    sqlite3_busy_timeout(h.db_, 500);
    // A migration of a large file may take a while; it gets more time than a statement.
    h.deadline_ = std::chrono::steady_clock::now() + 12 * kStatementLimit;
    sqlite3_progress_handler(h.db_, 1000, PastDeadline, &h.deadline_);
    // A file that is not the program's own database is left exactly as it is.
    THistorySchema::TInspection kind = THistorySchema::Inspect(h.db_);
    switch (kind.kind) {
    case THistorySchema::TKind::Unread:
        if (kind.error == SQLITE_BUSY || kind.error == SQLITE_LOCKED) {
            h.Failed(kind.error, "open");
        } else {
            h.Off(Fill(Tr("THistory", "Historikken er av: %1 er ingen database programmet kan "
                                      "lese."),
                       {path}));
        }
        return history;
    case THistorySchema::TKind::Foreign:
        h.Off(Fill(Tr("THistory", "Historikken er av: %1 tilhører et annet program; den får "
                                  "være som den er."),
                   {path}));
        return history;
    case THistorySchema::TKind::Newer:
        h.Off(
            Fill(Tr("THistory", "Historikken er av: %1 er skrevet av en nyere Tallvik."), {path}));
        return history;
    case THistorySchema::TKind::Empty:
    case THistorySchema::TKind::Ours:
        break;
    }
    // Nothing is written into a file of ours that is not as the program made it, whatever its
    // version: a migration runs only on tables that are all there.
    if (kind.kind == THistorySchema::TKind::Ours) {
        if (int check = THistorySchema::Check(h.db_); check != SQLITE_OK) {
            h.NotAsMade(check);
            return history;
        }
    }
    // The write-ahead log keeps every committed snapshot through a crash of the program; a
    // commit need not wait for the disk, so a pass stays as fast as without history.
    for (const char* step :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA cache_size=-16000"}) {
        if (int result = ExecSql(h.db_, step); result != SQLITE_OK) {
            h.Failed(result, "open");
            return history;
        }
    }
    if (int result = THistorySchema::Migrate(h.db_); result != SQLITE_OK) {
        h.Failed(result, "open");
        return history;
    }
    if (int result = THistorySchema::Check(h.db_); result != SQLITE_OK) {
        h.NotAsMade(result);
        return history;
    }
    h.on_ = true;
    return history;
}

void THistory::StartClock() const {
    deadline_ = std::chrono::steady_clock::now() + kStatementLimit;
}

TKeptStatement THistory::Kept(const char* sql) const {
    auto found = kept_.find(sql);
    if (found != kept_.end()) {
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (statement == nullptr) {
        return {nullptr, result == SQLITE_OK ? SQLITE_MISUSE : result};
    }
    kept_.emplace(sql, std::make_pair(statement, SQLITE_OK));
    return {statement, SQLITE_OK};
}

void THistory::Close() const {
    for (auto& [sql, statement] : kept_) {
        sqlite3_finalize(statement.first);
    }
    kept_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void THistory::Off(const std::string& why) const {
    problem_ = why;
    on_ = false;
    // Nothing of what was rolled back may live on in memory: a player's key given out in a
    // transaction that failed could be given to another player next.
    keys_.clear();
    last_.clear();
    mapIds_.clear();
    mapNames_.clear();
    Close();
}

void THistory::Failed(int result, const char* what) const {
    std::string reason = db_ != nullptr && sqlite3_errcode(db_) == result ? sqlite3_errmsg(db_)
                                                                          : sqlite3_errstr(result);
    if (Damage(result)) {
        Off(Fill(Tr("THistory", "Historikken er av: %1 er skadet (%2); filen får være som den er."),
                 {path_, reason}));
    } else if ((result & 0xFF) == SQLITE_INTERRUPT) {
        Off(Fill(Tr("THistory", "Historikken er av: %1 svarte ikke i tide."), {path_}));
    } else if (std::string(what) == "read") {
        Off(Fill(Tr("THistory", "Historikken er av: %1 kan ikke leses (%2)."), {path_, reason}));
    } else {
        Off(Fill(Tr("THistory", "Historikken er av: %1 kan ikke skrives (%2)."), {path_, reason}));
    }
}

void THistory::NotAsMade(int result) const {
    if (result == SQLITE_CORRUPT && sqlite3_errcode(db_) != SQLITE_CORRUPT) {
        // Its tables are not the program's (missing, or with another's trigger or view).
        Off(Fill(Tr("THistory", "Historikken er av: %1 er ikke slik programmet laget den; filen "
                                "får være som den er."),
                 {path_}));
    } else {
        Failed(result, "read");
    }
}

THistory::~THistory() {
    writer_.Stop(); // what is queued is still written
    std::lock_guard<std::mutex> lock(mutex_);
    Close();
}

std::string THistory::Problem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return problem_;
}

void THistory::AppendLater(Snapshot snapshot) {
    if (!on_) {
        return;
    }
    writer_.Add([this, snapshot = std::move(snapshot)] { Append(snapshot); });
}

void THistory::SetOnWritten(std::function<void()> onWritten) {
    writer_.SetOnWritten(std::move(onWritten));
}

void THistory::Flush() const {
    writer_.Flush();
}

std::int64_t THistory::PlayerKey(const std::string& pid, const std::string& network, int& result) {
    auto found = keys_.find({pid, network});
    if (found != keys_.end()) {
        return found->second;
    }
    TSqlStatement query(Kept("SELECT id FROM player WHERE pid = ?1 AND network = ?2"));
    query.Bind(1, pid);
    query.Bind(2, network);
    result = query.Step();
    std::int64_t key = -1;
    if (result == SQLITE_ROW) {
        key = query.Int(0);
    } else if (result == SQLITE_DONE) {
        TSqlStatement insert(Kept("INSERT INTO player (pid, network) VALUES (?1, ?2)"));
        insert.Bind(1, pid);
        insert.Bind(2, network);
        result = insert.Step();
        if (result == SQLITE_DONE) {
            key = sqlite3_last_insert_rowid(db_);
        }
    }
    if (key >= 0) {
        // Given out inside the transaction: it only counts once that transaction commits (a
        // failed one turns history off and forgets it).
        keys_[{pid, network}] = key;
        result = SQLITE_OK;
    }
    return key;
}

bool THistory::Begin() {
    if (int begin = ExecSql(db_, "BEGIN IMMEDIATE"); begin != SQLITE_OK) {
        Failed(begin, "write");
        return false;
    }
    return true;
}

bool THistory::Commit() {
    if (int commit = ExecSql(db_, "COMMIT"); commit != SQLITE_OK) {
        Failed(commit, "write"); // closing rolls back what is left of it
        return false;
    }
    return true;
}

bool THistory::Append(const Snapshot& snapshot) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return false;
    }
    StartClock();
    if (!Begin()) {
        return false;
    }
    bool written = Write(snapshot);
    if (db_ == nullptr) {
        return false; // the write failed: history is off, the transaction gone with the file
    }
    if (!written) {
        ExecSql(db_, "ROLLBACK"); // unchanged: nothing to keep
        return false;
    }
    return Commit();
}

bool THistory::AppendAll(const std::vector<Snapshot>& snapshots) {
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return false;
    }
    StartClock();
    if (!Begin()) {
        return false;
    }
    for (const Snapshot& snapshot : snapshots) {
        Write(snapshot);
        if (db_ == nullptr) {
            return false;
        }
    }
    return Commit();
}

// Inside a transaction: false when the snapshot was not written, either unchanged or because a
// statement failed (then history is off, with the reason).
bool THistory::Write(const Snapshot& snapshot) {
    int result = SQLITE_OK;
    std::int64_t key = PlayerKey(snapshot.pid, snapshot.network, result);
    if (key < 0) {
        Failed(result, "write"); // closing rolls the transaction back
        return false;
    }
    // The player's last snapshot: kept from the last write, else read once. Another program
    // writing in between (the command line) makes the kept ones stale.
    {
        TSqlStatement version(Kept("PRAGMA data_version"));
        std::int64_t now = version.Step() == SQLITE_ROW ? version.Int(0) : -1;
        if (now != dataVersion_) {
            last_.clear();
            dataVersion_ = now;
        }
    }
    auto last = last_.find(key);
    if (last == last_.end()) {
        static const std::string kLast =
            std::string("SELECT ") + FiguresColumns() +
            ", (SELECT text FROM details WHERE player = ?1 ORDER BY day DESC LIMIT 1)"
            " FROM figures WHERE player = ?1 ORDER BY time DESC LIMIT 1";
        TSqlStatement query(Kept(kLast.c_str()));
        query.Bind(1, key);
        result = query.Step();
        if (result == SQLITE_ROW) {
            Snapshot before;
            for (int i = 0; i < kFigureCount; ++i) {
                FigureOf(before, i) = query.Figure(i);
            }
            before.details = query.Text(kFigureCount);
            last = last_.emplace(key, std::move(before)).first;
        }
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // (Only once the statement has let go: failing closes the database.)
        Failed(result, "write");
        return false;
    }
    if (last != last_.end()) {
        bool same = last->second.details == snapshot.details;
        for (int i = 0; same && i < kFigureCount; ++i) {
            same = SameFigure(FigureOf(last->second, i), FigureOf(snapshot, i));
        }
        if (same) {
            return false; // nothing changed since the last one
        }
    }
    static const std::string kInsert =
        std::string("INSERT OR REPLACE INTO figures (player, time, ") + FiguresColumns() +
        ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
    {
        TSqlStatement insert(Kept(kInsert.c_str()));
        insert.Bind(1, key);
        insert.Bind(2, snapshot.time);
        for (int i = 0; i < kFigureCount; ++i) {
            insert.BindFigure(3 + i, FigureOf(snapshot, i));
        }
        result = insert.Step();
    }
    if (result == SQLITE_DONE) {
        TSqlStatement details(Kept("INSERT OR REPLACE INTO details VALUES (?1, ?2, ?3, ?4)"));
        details.Bind(1, key);
        details.Bind(2, snapshot.time / 86400);
        details.Bind(3, snapshot.time);
        details.Bind(4, snapshot.details);
        result = details.Step();
    }
    if (result != SQLITE_DONE) {
        Failed(result, "write"); // closing rolls the transaction back
        return false;
    }
    Snapshot& kept = last_[key];
    kept = snapshot;
    kept.pid.clear();
    kept.network.clear();
    return true;
}

} // namespace tallvik
