#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tallvik {

// Every refresh remembered: a snapshot of a player's figures each time they changed, in
// History.sqlite beside Players.ini (SQLite, write-ahead log, a schema version with its
// migrations). Each write is one transaction, so a crash or a full disk loses at most the
// snapshot being written. A file the program did not make (another application's database, a
// damaged one) is never changed: history is then off, and Problem says why.
class THistory {
public:
    struct Snapshot {
        std::string pid;
        std::string network;
        std::int64_t time = 0; // UTC, seconds since 1970
        std::string score, kills, deaths, rounds, timePlayed, accuracy, rank, scorePerHour;
        std::string details; // the vehicle, kit, army and map figures, as the record keeps them
    };

    static constexpr int kSchemaVersion = 1;
    // "TLVK": marks the program's own database.
    static constexpr std::int32_t kApplicationId = 0x544C564B;

    // Opens the database, making it when there is none. Never null; Available tells whether
    // history is on.
    static std::unique_ptr<THistory> Open(const std::string& path);
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    bool Available() const { return db_ != nullptr; }
    const std::string& Problem() const { return problem_; }

    // Appends the snapshot unless its figures equal the player's last one; false when nothing
    // was written (unchanged, or history off, or the write failed: then Problem says why).
    bool Append(const Snapshot& snapshot);
    // The player's snapshots from a time on, oldest first.
    std::vector<Snapshot> Series(const std::string& pid, const std::string& network,
                                 std::int64_t from = 0) const;
    int Count(const std::string& pid, const std::string& network) const;

private:
    THistory() = default;
    bool Migrate();
    void Off(const std::string& why);

    sqlite3* db_ = nullptr;
    std::string problem_;
};

class TPlayer;
// A record's figures as a snapshot taken at that time.
THistory::Snapshot SnapshotOf(const TPlayer& player, const std::string& network, std::int64_t time);
// History.sqlite beside Players.ini.
std::string HistoryPathBeside(const std::string& settingsPath);

} // namespace tallvik
