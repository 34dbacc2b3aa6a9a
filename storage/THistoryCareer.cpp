// The history's career tables: each player's awards and unlocks as last fetched.
#include "storage/THistory.h"

#include "storage/TSqlStatement.h"

#include <sqlite3.h>

namespace tallvik {

// Three statements run in turn: the career row, then the awards, then the unlocks. `result`
// carries the last step's code from one to the next, so a failure in any of them skips the rest
// and ends at the single Failed call.
std::optional<TCareer> THistory::CareerOf(const std::string& pid,
                                          const std::string& network) const {
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return std::nullopt;
    }
    StartClock();
    TCareer career;
    // Stays 0 unless the head row is found. The awards and unlocks queries only run in that case.
    std::int64_t key = 0;
    int result;
    {
        TSqlStatement head(Kept("SELECT career.player, fetched, enlisted, officer FROM career"
                                " JOIN player ON player.id = career.player"
                                " WHERE pid = ?1 AND network = ?2"));
        head.Bind(1, pid);
        head.Bind(2, network);
        result = head.Step();
        // Any code other than SQLITE_ROW or SQLITE_DONE (an error) leaves the career empty and
        // falls through to the failure check below.
        if (result == SQLITE_ROW) {
            key = head.Int(0);
            career.fetched = head.Int(1);
            career.enlisted = static_cast<int>(head.Int(2));
            career.officer = static_cast<int>(head.Int(3));
        }
    }
    // No career row means the career was never stored, which is not a read error.
    if (result == SQLITE_DONE) {
        return std::nullopt; // never fetched
    }
    if (result == SQLITE_ROW) {
        TSqlStatement awards(Kept("SELECT award, level, time, first FROM award WHERE player = ?1"
                                  " ORDER BY award"));
        awards.Bind(1, key);
        // Awards come back sorted by their id, each with its level, its time and its first time.
        while ((result = awards.Step()) == SQLITE_ROW) {
            career.awards.push_back(
                {awards.Text(0), static_cast<int>(awards.Int(1)), awards.Int(2), awards.Int(3)});
        }
    }
    // Reached with SQLITE_DONE only when the awards loop ran to its end. An award step that failed
    // skips the unlocks.
    if (result == SQLITE_DONE) {
        TSqlStatement unlocks(Kept("SELECT id, chosen FROM unlock WHERE player = ?1 ORDER BY id"));
        unlocks.Bind(1, key);
        while ((result = unlocks.Step()) == SQLITE_ROW) {
            career.unlocks.push_back({unlocks.Text(0), unlocks.Int(1) != 0});
        }
    }
    // Each statement above is scoped to a block, so all are finalized before Failed runs.
    if (result != SQLITE_DONE) {
        Failed(result, "read");
        return std::nullopt;
    }
    return career;
}

bool THistory::StoreCareer(const std::string& pid, const std::string& network,
                           const TCareer& career) {
    // Flush is called before WriteForPlayer takes mutex_.
    Flush();
    return WriteForPlayer(pid, network, [&](std::int64_t key) { return WriteCareer(key, career); });
}

// Runs `write` inside a transaction with the player's key from PlayerKey. Only a success from both
// leads to Commit. A negative key reports PlayerKey's code; a false from `write` reports the
// connection's last error code.
bool THistory::WriteForPlayer(const std::string& pid, const std::string& network,
                              const std::function<bool(std::int64_t key)>& write) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return false;
    }
    StartClock();
    if (!Begin()) {
        return false;
    }
    int result = SQLITE_OK;
    std::int64_t key = PlayerKey(pid, network, result);
    if (key < 0 || !write(key)) {
        // sqlite3_errcode needs a live handle, so it is only read while db_ is still open.
        if (db_ != nullptr) {
            Failed(key < 0 ? result : sqlite3_errcode(db_), "write");
        }
        return false;
    }
    return Commit();
}

// Replaces the player's whole stored career: old awards and unlocks are deleted first, so any not
// in `career` disappear. The first step that does not finish returns false, and WriteForPlayer
// reports it.
bool THistory::WriteCareer(std::int64_t key, const TCareer& career) {
    for (const char* sql :
         {"DELETE FROM award WHERE player = ?1", "DELETE FROM unlock WHERE player = ?1"}) {
        TSqlStatement clear(db_, sql);
        clear.Bind(1, key);
        if (clear.Step() != SQLITE_DONE) {
            return false;
        }
    }
    {
        // One career row per player, replaced in place.
        TSqlStatement head(db_, "INSERT OR REPLACE INTO career VALUES (?1, ?2, ?3, ?4)");
        head.Bind(1, key);
        head.Bind(2, career.fetched);
        head.Bind(3, std::int64_t{career.enlisted});
        head.Bind(4, std::int64_t{career.officer});
        if (head.Step() != SQLITE_DONE) {
            return false;
        }
    }
    TSqlStatement award(db_, "INSERT OR REPLACE INTO award VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const TAward& a : career.awards) {
        award.Bind(1, key);
        award.Bind(2, a.id);
        award.Bind(3, std::int64_t{a.level});
        award.Bind(4, a.when);
        award.Bind(5, a.first);
        if (award.Step() != SQLITE_DONE) {
            return false;
        }
        // Reset lets the same prepared insert be stepped again for the next award; every parameter
        // is bound again each time.
        award.Reset();
    }
    TSqlStatement unlock(db_, "INSERT OR REPLACE INTO unlock VALUES (?1, ?2, ?3)");
    for (const TUnlock& u : career.unlocks) {
        unlock.Bind(1, key);
        unlock.Bind(2, u.id);
        // Stored as 0 or 1; CareerOf reads any nonzero value as chosen.
        unlock.Bind(3, std::int64_t{u.chosen ? 1 : 0});
        if (unlock.Step() != SQLITE_DONE) {
            return false;
        }
        unlock.Reset();
    }
    return true;
}

} // namespace tallvik
