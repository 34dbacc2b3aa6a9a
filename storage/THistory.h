#pragma once

#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tallvik {

class TLocale;
class TPlayer;
struct TStoredStats;

// Every refresh remembered: a snapshot of a player's figures each time they changed, in
// History.sqlite beside Players.ini (SQLite, write-ahead log, a schema version with its
// migrations). Each write is one transaction, so a crash or a full disk loses at most the
// snapshot being written. A file the program did not make (another application's database, a
// damaged one) is never changed: history is then off, and Problem says why.
//
// The figures are kept for every snapshot. The details panel's figures (vehicles, kits, army,
// maps) are kept as the last of each UTC day: they are most of a snapshot's size, and a day is
// as fine as anyone looks back on them.
class THistory {
public:
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    struct Snapshot {
        std::string pid;
        std::string network;
        std::int64_t time = 0; // UTC, seconds since 1970
        // kUnknown where the snapshot does not know a figure (one made from Players.ini).
        double score = kUnknown, kills = kUnknown, deaths = kUnknown, secondsPlayed = kUnknown,
               accuracy = kUnknown, rank = kUnknown, scorePerHour = kUnknown,
               killsPerRound = kUnknown, deathsPerRound = kUnknown, ratio = kUnknown;
        std::string details; // the vehicle, kit, army and map rows, as the record keeps them
    };
    // The figures of a snapshot, in the database's order: the member, its column, and the name
    // the command line's listing gives it.
    struct Field {
        double Snapshot::*member;
        const char* column;
        const char* name;
    };
    static const std::array<Field, 10> kFields;
    // How many snapshots a player has and the time of the first.
    struct Span {
        int count = 0;
        std::int64_t first = 0;
    };

    static constexpr int kSchemaVersion = 2;
    // "TLVK": marks the program's own database.
    static constexpr std::int32_t kApplicationId = 0x544C564B;

    // Opens the database, making it when there is none. Never null; Available tells whether
    // history is on.
    static std::unique_ptr<THistory> Open(const std::string& path);
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    bool Available() const { return db_ != nullptr; }
    std::string Problem() const;

    // Appends the snapshot unless its figures equal the player's last one; false when nothing
    // was written (unchanged, or history off, or the write failed: then Problem says why).
    bool Append(const Snapshot& snapshot);
    // The same on the history's own thread, so a refresh pass does not wait for the disk. Each
    // is still its own transaction, in the order handed over; reading (Series, SpanOf,
    // DetailsAt) and Flush wait until every one handed over is written.
    void AppendLater(Snapshot snapshot);
    void Flush() const;
    // Called on the writer's thread each time it has written everything handed over, so a
    // window can show the new count (SpanOf does not wait for the writer).
    void SetOnWritten(std::function<void()> onWritten);
    // Many snapshots in one transaction (a seed, an import): all of them or none.
    bool AppendAll(const std::vector<Snapshot>& snapshots);
    // The player's snapshots from a time on, oldest first; their details are not read. With
    // lastBefore, the series starts at the last snapshot on or before that time: the value
    // the figures had then.
    std::vector<Snapshot> Series(const std::string& pid, const std::string& network,
                                 std::int64_t from = 0, bool lastBefore = false) const;
    // What is written so far: it does not wait for snapshots handed over to AppendLater.
    Span SpanOf(const std::string& pid, const std::string& network) const;
    // The details of the player's last snapshot on or before a time; empty when none.
    std::string DetailsAt(const std::string& pid, const std::string& network,
                          std::int64_t time) const;

private:
    THistory() = default;
    bool Migrate();
    void Off(const std::string& why);
    bool Write(const Snapshot& snapshot);
    std::int64_t PlayerKey(const std::string& pid, const std::string& network, bool make);
    // A statement prepared once and kept while the database is open; null when it cannot be.
    sqlite3_stmt* Kept(const char* sql);
    void Close();

    void WriteQueued();

    sqlite3* db_ = nullptr;
    std::string problem_;
    // The connection and everything below are used by the caller's thread and the writer, one
    // at a time.
    mutable std::mutex mutex_;
    mutable std::mutex queueMutex_;
    mutable std::condition_variable queueChanged_;
    std::deque<Snapshot> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
    std::function<void()> onWritten_;
    std::map<std::pair<std::string, std::string>, std::int64_t> keys_;
    std::map<std::int64_t, Snapshot> last_; // each player's last snapshot written or read
    std::int64_t dataVersion_ = -1;         // changes when another connection commits
    std::map<std::string, sqlite3_stmt*> kept_;
};

// A record's figures as a snapshot taken at that time.
THistory::Snapshot SnapshotOf(const TPlayer& player, const std::string& network, std::int64_t time,
                              const TLocale& locale);
// The figures Players.ini keeps from the last saved exit, as a player's first snapshot.
THistory::Snapshot SnapshotOf(const TStoredStats& stored, const std::string& pid,
                              const std::string& network, std::int64_t time, const TLocale& locale);
// History.sqlite beside Players.ini.
std::string HistoryPathBeside(const std::string& settingsPath);

} // namespace tallvik
