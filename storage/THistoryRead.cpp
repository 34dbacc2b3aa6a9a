// The history database's queries: a player's series, the last snapshot with its details, its
// span, and the details at a time.
#include "storage/THistory.h"

#include "storage/THistoryColumns.h"
#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <mutex>

namespace tallvik {

using namespace history;

// With lastBefore, the series starts at the newest snapshot at or before `from`, or at `from` if
// there is none. Example: snapshots 100, 200 and 300 with from 250 give 200 and 300; without
// lastBefore they give only 300.
std::vector<THistory::Snapshot> THistory::Series(const std::string& pid, const std::string& network,
                                                 std::int64_t from, bool lastBefore) const {
    std::vector<Snapshot> series;
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return series;
    }
    StartClock();
    // Kept: the sessions read every player's series at once.
    static const std::string kSeries =
        std::string("SELECT time, ") + FiguresColumns() +
        " FROM figures JOIN player ON player.id = figures.player"
        " WHERE pid = ?1 AND network = ?2 AND time >= CASE WHEN ?4 THEN"
        " coalesce((SELECT max(time) FROM figures AS f WHERE f.player ="
        " player.id AND f.time <= ?3), ?3) ELSE ?3 END ORDER BY time";
    int result;
    {
        TSqlStatement query(Kept(kSeries.c_str()));
        query.Bind(1, pid);
        query.Bind(2, network);
        query.Bind(3, from);
        query.Bind(4, std::int64_t{lastBefore});
        while ((result = query.Step()) == SQLITE_ROW) {
            Snapshot& s = series.emplace_back();
            s.pid = pid;
            s.network = network;
            s.time = query.Int(0);
            // Column 1 + i is field i, since FiguresColumns lists the fields in kFields order.
            for (int i = 0; i < kFigureCount; ++i) {
                FigureOf(s, i) = query.Figure(1 + i);
            }
        }
    }
    // (Only once the statement has let go: failing closes the database.)
    if (result != SQLITE_DONE) {
        Failed(result, "read");
        series.clear(); // a series cut short would look like one that ended
    }
    return series;
}

// The newest snapshot's figures, paired with the details of the newest day. The two are chosen
// separately, so they need not come from the same time.
std::optional<THistory::Snapshot> THistory::Latest(const std::string& pid,
                                                   const std::string& network) const {
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return std::nullopt;
    }
    StartClock();
    // Built and prepared on each call, unlike the kept series query.
    TSqlStatement query(
        db_, (std::string("SELECT time, ") + FiguresColumns() +
              ", (SELECT text FROM details WHERE details.player = figures.player ORDER BY day"
              " DESC LIMIT 1) FROM figures JOIN player ON player.id = figures.player"
              " WHERE pid = ?1 AND network = ?2 ORDER BY time DESC LIMIT 1")
                 .c_str());
    query.Bind(1, pid);
    query.Bind(2, network);
    // No row means the player has no snapshots yet, which is not a failure.
    int result = query.Step();
    if (result == SQLITE_DONE) {
        return std::nullopt;
    }
    if (result != SQLITE_ROW) {
        Failed(result, "read");
        return std::nullopt;
    }
    Snapshot s;
    s.pid = pid;
    s.network = network;
    s.time = query.Int(0);
    for (int i = 0; i < kFigureCount; ++i) {
        FigureOf(s, i) = query.Figure(1 + i);
    }
    s.details = query.Text(1 + kFigureCount);
    return s;
}

// No Flush before reading here. count(*) always yields one row, so anything other than SQLITE_ROW
// is a read failure.
THistory::Span THistory::SpanOf(const std::string& pid, const std::string& network) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return {};
    }
    StartClock();
    TSqlStatement query(db_, "SELECT count(*), min(time) FROM figures JOIN player"
                             " ON player.id = figures.player WHERE pid = ?1 AND network = ?2");
    query.Bind(1, pid);
    query.Bind(2, network);
    if (int result = query.Step(); result != SQLITE_ROW) {
        Failed(result, "read");
        return {};
    }
    return {static_cast<int>(query.Int(0)), query.Int(1)};
}

// The details are kept once per day, and the query takes the newest day whose stored time is not
// after `time`. An empty string stands for both "none" and a failed read.
std::string THistory::DetailsAt(const std::string& pid, const std::string& network,
                                std::int64_t time) const {
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return {};
    }
    StartClock();
    TSqlStatement query(db_, "SELECT text FROM details JOIN player ON player.id = details.player"
                             " WHERE pid = ?1 AND network = ?2 AND time <= ?3"
                             " ORDER BY day DESC LIMIT 1");
    query.Bind(1, pid);
    query.Bind(2, network);
    query.Bind(3, time);
    int result = query.Step();
    if (result == SQLITE_ROW) {
        return query.Text(0);
    }
    if (result != SQLITE_DONE) {
        Failed(result, "read");
    }
    return {};
}

} // namespace tallvik
