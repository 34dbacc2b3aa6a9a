#include "storage/THistory.h"

#include "model/Numbers.h"
#include "model/TPlayer.h"
#include "model/Translate.h"
#include "storage/TSettingsFile.h"

#include <sqlite3.h>

#include <filesystem>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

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
};
static_assert(std::size(kMigrations) == THistory::kSchemaVersion);

constexpr int kFigureCount = static_cast<int>(THistory::kFields.size());

double FigureOf(const THistory::Snapshot& s, int i) {
    return s.*THistory::kFields[static_cast<std::size_t>(i)].member;
}

double& FigureOf(THistory::Snapshot& s, int i) {
    return s.*THistory::kFields[static_cast<std::size_t>(i)].member;
}

// A prepared statement for as long as it lives.
class TStatement {
public:
    TStatement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    // One of the history's kept statements: made ready for the next use, not finalised.
    explicit TStatement(sqlite3_stmt* kept) : statement_(kept), kept_(true) {}
    ~TStatement() {
        if (kept_) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        } else {
            sqlite3_finalize(statement_);
        }
    }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    bool Ok() const { return statement_ != nullptr; }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    // A figure: unknown as NULL, a whole number as an integer (smaller on disk).
    void BindFigure(int index, double value) {
        if (std::isnan(value)) {
            sqlite3_bind_null(statement_, index);
        } else if (value == std::trunc(value) && std::fabs(value) < 9e15) {
            sqlite3_bind_int64(statement_, index, static_cast<std::int64_t>(value));
        } else {
            sqlite3_bind_double(statement_, index, value);
        }
    }
    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(
                          text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    double Figure(int column) const {
        return sqlite3_column_type(statement_, column) == SQLITE_NULL
                   ? THistory::kUnknown
                   : sqlite3_column_double(statement_, column);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    bool kept_ = false;
};

int IntPragma(sqlite3* db, const char* pragma) {
    TStatement statement(db, pragma);
    return statement.Ok() && statement.Step() == SQLITE_ROW ? static_cast<int>(statement.Int(0))
                                                            : -1;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SameFigure(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// "score, kills, ...": the figures' columns in their order.
const std::string& FiguresColumns() {
    static const std::string columns = [] {
        std::string list;
        for (const THistory::Field& field : THistory::kFields) {
            list += (list.empty() ? "" : ", ") + std::string(field.column);
        }
        return list;
    }();
    return columns;
}

} // namespace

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
    std::error_code error;
    bool existed = std::filesystem::exists(path, error);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (existed ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &history->db_, flags, nullptr) != SQLITE_OK) {
        history->Off(Fill(Tr("THistory", "Historikken er av: %1 kan ikke åpnes (%2)."),
                          {path, history->db_ ? sqlite3_errmsg(history->db_) : "no memory"}));
        return history;
    }
    // Another program writing (the command line) takes milliseconds; one that holds the file
    // for itself is not waited for long, so the window never stalls on it.
    sqlite3_busy_timeout(history->db_, 500);
    // A file that is not the program's own database is left exactly as it is.
    int application = IntPragma(history->db_, "PRAGMA application_id");
    int version = IntPragma(history->db_, "PRAGMA user_version");
    if (application < 0 || version < 0) {
        history->Off(
            Fill(Tr("THistory", "Historikken er av: %1 er ingen database programmet kan lese."),
                 {path}));
        return history;
    }
    bool empty = IntPragma(history->db_, "SELECT count(*) FROM sqlite_master") == 0;
    if (application != kApplicationId && !(empty && version == 0)) {
        history->Off(Fill(Tr("THistory", "Historikken er av: %1 tilhører et annet program; den får "
                                         "være som den er."),
                          {path}));
        return history;
    }
    if (version > kSchemaVersion) {
        history->Off(
            Fill(Tr("THistory", "Historikken er av: %1 er skrevet av en nyere Tallvik."), {path}));
        return history;
    }
    // The write-ahead log keeps every committed snapshot through a crash of the program; a
    // commit need not wait for the disk, so a pass stays as fast as without history.
    if (!Exec(history->db_, "PRAGMA journal_mode=WAL") ||
        !Exec(history->db_, "PRAGMA synchronous=NORMAL") || !history->Migrate()) {
        history->Off(Fill(Tr("THistory", "Historikken er av: %1 kan ikke skrives (%2)."),
                          {path, sqlite3_errmsg(history->db_)}));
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

sqlite3_stmt* THistory::Kept(const char* sql) {
    auto found = kept_.find(sql);
    if (found != kept_.end()) {
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (statement != nullptr) {
        kept_.emplace(sql, statement);
    }
    return statement;
}

void THistory::Close() {
    for (auto& [sql, statement] : kept_) {
        sqlite3_finalize(statement);
    }
    kept_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void THistory::Off(const std::string& why) {
    problem_ = why;
    Close();
}

THistory::~THistory() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        stopping_ = true; // what is queued is still written
    }
    queueChanged_.notify_all();
    if (writer_.joinable()) {
        writer_.join();
    }
    Close();
}

std::string THistory::Problem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return problem_;
}

void THistory::AppendLater(Snapshot snapshot) {
    if (db_ == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.push_back(std::move(snapshot));
        if (!writer_.joinable()) {
            writer_ = std::thread([this] { WriteQueued(); });
        }
    }
    queueChanged_.notify_all();
}

void THistory::WriteQueued() {
    // The writer gives way to the window and the engine: a pass should not wait on it for a
    // processor. (On Linux the priority is the calling thread's own.)
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::unique_lock<std::mutex> lock(queueMutex_);
    for (;;) {
        queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping, and nothing left
        }
        Snapshot next = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        Append(next);
        lock.lock();
        writing_ = false;
        queueChanged_.notify_all();
        if (queue_.empty() && onWritten_) {
            std::function<void()> onWritten = onWritten_;
            lock.unlock();
            onWritten();
            lock.lock();
        }
    }
}

void THistory::SetOnWritten(std::function<void()> onWritten) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    onWritten_ = std::move(onWritten);
}

void THistory::Flush() const {
    std::unique_lock<std::mutex> lock(queueMutex_);
    queueChanged_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::int64_t THistory::PlayerKey(const std::string& pid, const std::string& network, bool make) {
    auto found = keys_.find({pid, network});
    if (found != keys_.end()) {
        return found->second;
    }
    TStatement query(Kept("SELECT id FROM player WHERE pid = ?1 AND network = ?2"));
    query.Bind(1, pid);
    query.Bind(2, network);
    std::int64_t key = -1;
    if (query.Step() == SQLITE_ROW) {
        key = query.Int(0);
    } else if (make) {
        TStatement insert(Kept("INSERT INTO player (pid, network) VALUES (?1, ?2)"));
        insert.Bind(1, pid);
        insert.Bind(2, network);
        if (insert.Step() == SQLITE_DONE) {
            key = sqlite3_last_insert_rowid(db_);
        }
    }
    if (key >= 0) {
        keys_[{pid, network}] = key;
    }
    return key;
}

bool THistory::Append(const Snapshot& snapshot) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr || !Exec(db_, "BEGIN IMMEDIATE")) {
        return false;
    }
    bool written = Write(snapshot);
    if (!Exec(db_, written ? "COMMIT" : "ROLLBACK")) {
        Exec(db_, "ROLLBACK");
        written = false;
    }
    if (!written && !problem_.empty()) {
        // What was rolled back may be in the memory of the last write.
        keys_.clear();
        last_.clear();
    }
    return written;
}

bool THistory::AppendAll(const std::vector<Snapshot>& snapshots) {
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr || !Exec(db_, "BEGIN IMMEDIATE")) {
        return false;
    }
    bool ok = true;
    for (const Snapshot& snapshot : snapshots) {
        Write(snapshot);
        ok = ok && problem_.empty();
    }
    if (!ok || !Exec(db_, "COMMIT")) {
        Exec(db_, "ROLLBACK");
        keys_.clear();
        last_.clear();
        return false;
    }
    return true;
}

// Inside a transaction: false when the snapshot was not written (unchanged, or a failure, which
// sets Problem).
bool THistory::Write(const Snapshot& snapshot) {
    problem_.clear();
    auto fail = [this] {
        problem_ =
            Fill(Tr("THistory", "Et øyeblikksbilde kunne ikke skrives: %1"), {sqlite3_errmsg(db_)});
        return false;
    };
    std::int64_t key = PlayerKey(snapshot.pid, snapshot.network, true);
    if (key < 0) {
        return fail();
    }
    // The player's last snapshot: kept from the last write, else read once. Another program
    // writing in between (the command line) makes the kept ones stale.
    {
        TStatement version(Kept("PRAGMA data_version"));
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
        TStatement query(Kept(kLast.c_str()));
        query.Bind(1, key);
        if (query.Step() == SQLITE_ROW) {
            Snapshot before;
            for (int i = 0; i < kFigureCount; ++i) {
                FigureOf(before, i) = query.Figure(i);
            }
            before.details = query.Text(kFigureCount);
            last = last_.emplace(key, std::move(before)).first;
        }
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
    TStatement insert(Kept(kInsert.c_str()));
    insert.Bind(1, key);
    insert.Bind(2, snapshot.time);
    for (int i = 0; i < kFigureCount; ++i) {
        insert.BindFigure(3 + i, FigureOf(snapshot, i));
    }
    if (insert.Step() != SQLITE_DONE) {
        return fail();
    }
    TStatement details(Kept("INSERT OR REPLACE INTO details VALUES (?1, ?2, ?3, ?4)"));
    details.Bind(1, key);
    details.Bind(2, snapshot.time / 86400);
    details.Bind(3, snapshot.time);
    details.Bind(4, snapshot.details);
    if (details.Step() != SQLITE_DONE) {
        return fail();
    }
    Snapshot& kept = last_[key];
    kept = snapshot;
    kept.pid.clear();
    kept.network.clear();
    return true;
}

std::vector<THistory::Snapshot> THistory::Series(const std::string& pid, const std::string& network,
                                                 std::int64_t from, bool lastBefore) const {
    std::vector<Snapshot> series;
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return series;
    }
    TStatement query(db_, (std::string("SELECT time, ") + FiguresColumns() +
                           " FROM figures JOIN player ON player.id = figures.player"
                           " WHERE pid = ?1 AND network = ?2 AND time >= CASE WHEN ?4 THEN"
                           " coalesce((SELECT max(time) FROM figures AS f WHERE f.player ="
                           " player.id AND f.time <= ?3), ?3) ELSE ?3 END ORDER BY time")
                              .c_str());
    query.Bind(1, pid);
    query.Bind(2, network);
    query.Bind(3, from);
    query.Bind(4, std::int64_t{lastBefore});
    while (query.Step() == SQLITE_ROW) {
        Snapshot& s = series.emplace_back();
        s.pid = pid;
        s.network = network;
        s.time = query.Int(0);
        for (int i = 0; i < kFigureCount; ++i) {
            FigureOf(s, i) = query.Figure(1 + i);
        }
    }
    return series;
}

THistory::Span THistory::SpanOf(const std::string& pid, const std::string& network) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return {};
    }
    TStatement query(db_, "SELECT count(*), min(time) FROM figures JOIN player"
                          " ON player.id = figures.player WHERE pid = ?1 AND network = ?2");
    query.Bind(1, pid);
    query.Bind(2, network);
    if (query.Step() != SQLITE_ROW) {
        return {};
    }
    return {static_cast<int>(query.Int(0)), query.Int(1)};
}

std::string THistory::DetailsAt(const std::string& pid, const std::string& network,
                                std::int64_t time) const {
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return {};
    }
    TStatement query(db_, "SELECT text FROM details JOIN player ON player.id = details.player"
                          " WHERE pid = ?1 AND network = ?2 AND time <= ?3"
                          " ORDER BY day DESC LIMIT 1");
    query.Bind(1, pid);
    query.Bind(2, network);
    query.Bind(3, time);
    return query.Step() == SQLITE_ROW ? query.Text(0) : std::string();
}

namespace {

double FigureOfText(const std::string& text, const TLocale& locale) {
    return ParseFloat(text, locale).value_or(THistory::kUnknown);
}

} // namespace

THistory::Snapshot SnapshotOf(const TPlayer& player, const std::string& network, std::int64_t time,
                              const TLocale& locale) {
    THistory::Snapshot s;
    s.pid = player.Pid;
    s.network = network;
    s.time = time;
    s.score = FigureOfText(player.Score, locale);
    s.kills = FigureOfText(player.Kills, locale);
    s.deaths = FigureOfText(player.Deaths, locale);
    if (player.SecondsPlayed >= 0) {
        s.secondsPlayed = static_cast<double>(player.SecondsPlayed);
    }
    s.accuracy = FigureOfText(player.Accuracy, locale);
    s.rank = FigureOfText(player.Rank, locale);
    s.scorePerHour = FigureOfText(player.ScorePerHour, locale);
    s.killsPerRound = FigureOfText(player.KillsPerRound, locale);
    s.deathsPerRound = FigureOfText(player.DeathsPerRound, locale);
    s.ratio = FigureOfText(player.Ratio, locale);
    for (const auto* rows : {&player.Vehicles, &player.Favourites}) {
        for (const std::string& row : *rows) {
            s.details += row + "\n";
        }
    }
    return s;
}

THistory::Snapshot SnapshotOf(const TStoredStats& stored, const std::string& pid,
                              const std::string& network, std::int64_t time,
                              const TLocale& locale) {
    THistory::Snapshot s;
    s.pid = pid;
    s.network = network;
    s.time = time;
    s.accuracy = FigureOfText(stored.Accuracy, locale);
    s.scorePerHour = FigureOfText(stored.SPM, locale);
    s.killsPerRound = FigureOfText(stored.KillsPerRound, locale);
    s.deathsPerRound = FigureOfText(stored.DeathsPerRound, locale);
    s.ratio = FigureOfText(stored.Ratio, locale);
    return s;
}

std::string HistoryPathBeside(const std::string& settingsPath) {
    return (std::filesystem::path(settingsPath).parent_path() / "History.sqlite").string();
}

} // namespace tallvik
