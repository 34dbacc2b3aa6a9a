#pragma once

#include "model/TCareer.h"
#include "storage/THistorySchema.h"
#include "storage/THistoryWriter.h"
#include "storage/TSqlStatement.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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
// damaged one) is never changed: history is then off, and Problem says why. So is one that
// fails a statement or a commit (a full disk, damage found while reading): what the program
// holds in memory of it is dropped, and nothing more is written into it.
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
    // A spell the online check saw a player online on one server. Times are UTC seconds of
    // the checks; an end nobody saw is none, never guessed.
    struct Presence {
        std::int64_t seen = 0; // the first check that saw the player there
        std::int64_t last = 0; // the last check that saw the player there
        // The first check that saw the player away again (offline, or on another server); none
        // while the player is still there, or when the program stopped watching first.
        std::optional<std::int64_t> gone;
        // The check before `seen`, which saw the player away; none when the program was not
        // watching then (it started, or a check was missed), so the start is not known.
        std::optional<std::int64_t> before;
        std::int64_t interval = 0; // the online check's interval then, in seconds
        std::string address;       // the server's address ("host:port") and name, 8-bit text
        std::string server;
        std::string maps; // the maps seen there, in their order, one per line
    };
    // How many snapshots a player has and the time of the first.
    struct Span {
        int count = 0;
        std::int64_t first = 0;
    };

    static constexpr int kSchemaVersion = THistorySchema::kVersion;
    static constexpr std::int32_t kApplicationId = THistorySchema::kApplicationId;
    // The longest any one statement may take before it is given up (and history turned off):
    // a file that makes a statement run on (another's trigger, damage) never holds the program.
    static constexpr std::chrono::seconds kStatementLimit{10};

    // Opens the database, making it when there is none. Never null; Available tells whether
    // history is on.
    static std::unique_ptr<THistory> Open(const std::string& path);
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    bool Available() const { return on_; }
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
    // the figures had then. A read that fails turns history off (Problem says why) and gives
    // nothing, never a series cut short.
    std::vector<Snapshot> Series(const std::string& pid, const std::string& network,
                                 std::int64_t from = 0, bool lastBefore = false) const;
    // The player's last snapshot with the details of its day; nothing when it has none.
    std::optional<Snapshot> Latest(const std::string& pid, const std::string& network) const;
    // The player's career as last fetched (awards, unlocks); nothing when never fetched.
    std::optional<TCareer> CareerOf(const std::string& pid, const std::string& network) const;
    // Keeps the career just fetched in place of the last one, in one transaction.
    bool StoreCareer(const std::string& pid, const std::string& network, const TCareer& career);
    // Keeps a spell of presence, in place of the one of the player that began at the same
    // check (the spell moving on); one transaction. The Later form runs on the history's own
    // thread, in order with the snapshots handed over.
    bool RecordPresence(const std::string& pid, const std::string& network,
                        const Presence& presence);
    void RecordPresenceLater(const std::string& pid, const std::string& network, Presence presence);
    // The player's spells whose last sighting is at or after a time, by their first.
    std::vector<Presence> PresenceOf(const std::string& pid, const std::string& network,
                                     std::int64_t from = 0) const;
    // What is written so far: it does not wait for snapshots handed over to AppendLater.
    Span SpanOf(const std::string& pid, const std::string& network) const;
    // The details of the player's last snapshot on or before a time; empty when none.
    std::string DetailsAt(const std::string& pid, const std::string& network,
                          std::int64_t time) const;

private:
    THistory() = default;
    // Turns history off for good with the reason; what is kept in memory of the file goes.
    void Off(const std::string& why) const;
    // A statement that failed with this SQLite result: history off with what it means.
    void Failed(int result, const char* what) const;
    // The schema check failed with this result.
    void NotAsMade(int result) const;
    // Arms the limit of the statements that follow.
    void StartClock() const;
    // A write transaction opened and committed; false (history off, with the reason) on failure.
    bool Begin();
    bool Commit();
    bool Write(const Snapshot& snapshot);
    // One transaction of writes for a player (its key given out when new): history off with
    // the reason when a statement fails.
    bool WriteForPlayer(const std::string& pid, const std::string& network,
                        const std::function<bool(std::int64_t key)>& write);
    bool WriteCareer(std::int64_t key, const TCareer& career);
    bool WritePresence(std::int64_t key, const Presence& presence);
    // The id of a map's name, given one when new (-1 when a statement failed); the name of an
    // id, read once.
    std::int64_t MapId(const std::string& name);
    const std::string& MapName(std::int64_t id) const;
    std::int64_t PlayerKey(const std::string& pid, const std::string& network, int& result);
    // A statement prepared once and kept while the database is open.
    TKeptStatement Kept(const char* sql) const;
    void Close() const;

    std::string path_;
    // The connection and everything below are used by the caller's thread and the writer, one
    // at a time.
    mutable std::mutex mutex_;
    mutable sqlite3* db_ = nullptr;
    mutable std::atomic<bool> on_{false};
    mutable std::string problem_;
    mutable std::chrono::steady_clock::time_point deadline_;
    mutable std::map<std::pair<std::string, std::string>, std::int64_t> keys_;
    mutable std::map<std::int64_t, Snapshot> last_; // each player's last snapshot written or read
    mutable std::map<std::string, std::int64_t> mapIds_; // the map table as far as it was used
    mutable std::map<std::int64_t, std::string> mapNames_;
    mutable std::int64_t dataVersion_ = -1; // changes when another connection commits
    mutable std::map<std::string, std::pair<sqlite3_stmt*, int>> kept_;
    THistoryWriter writer_; // last: it stops (writing what is queued) before the rest goes
};

// A record's figures as a snapshot taken at that time.
THistory::Snapshot SnapshotOf(const TPlayer& player, const std::string& network, std::int64_t time,
                              const TLocale& locale);
// The figures Players.ini keeps from the last saved exit, as a player's first snapshot.
THistory::Snapshot SnapshotOf(const TStoredStats& stored, const std::string& pid,
                              const std::string& network, std::int64_t time, const TLocale& locale);
// History.sqlite beside Players.ini.
std::string HistoryPathBeside(const std::string& settingsPath);
// Where that Players.ini's history is (HistoryFilePath), a database still in the old place
// moved there first, once: copied whole under a temporary name, checked to open as the
// program's own, renamed into place, and only then the old one removed. Nothing is moved when
// the new place has a database already, or a write-ahead log, shared-memory file or journal of
// one (they would be applied to the moved file). When the move fails the old place stays the
// history's. The path, and a word on what went wrong ("" when nothing did).
std::string HistoryPathFor(const std::string& settingsPath, std::string* problem = nullptr);
// The move itself.
std::string MoveHistoryFile(const std::string& from, const std::string& to);

} // namespace tallvik
