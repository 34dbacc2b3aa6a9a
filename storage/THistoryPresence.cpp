// The history's presence: the spells the online check saw each player online, by server.
#include "storage/THistory.h"

#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace tallvik {

namespace {

double OptionalTime(const std::optional<std::int64_t>& time) {
    return time ? static_cast<double>(*time) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::int64_t> TimeOrNone(double value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

bool THistory::RecordPresence(const std::string& pid, const std::string& network,
                              const Presence& presence) {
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
    if (key < 0 || !WritePresence(key, presence)) {
        if (db_ != nullptr) {
            Failed(key < 0 ? result : sqlite3_errcode(db_), "write");
        }
        return false;
    }
    return Commit();
}

void THistory::RecordPresenceLater(const std::string& pid, const std::string& network,
                                   Presence presence) {
    if (!on_) {
        return;
    }
    writer_.Add([this, pid, network, presence = std::move(presence)] {
        RecordPresence(pid, network, presence);
    });
}

bool THistory::WritePresence(std::int64_t key, const Presence& presence) {
    std::int64_t server = -1;
    {
        TSqlStatement find(Kept("SELECT id FROM server WHERE address = ?1 AND name = ?2"));
        find.Bind(1, presence.address);
        find.Bind(2, presence.server);
        int step = find.Step();
        if (step == SQLITE_ROW) {
            server = find.Int(0);
        } else if (step != SQLITE_DONE) {
            return false;
        }
    }
    if (server < 0) {
        TSqlStatement insert(Kept("INSERT INTO server (address, name) VALUES (?1, ?2)"));
        insert.Bind(1, presence.address);
        insert.Bind(2, presence.server);
        if (insert.Step() != SQLITE_DONE) {
            return false;
        }
        server = sqlite3_last_insert_rowid(db_);
    }
    TSqlStatement row(
        Kept("INSERT OR REPLACE INTO presence VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    row.Bind(1, key);
    row.Bind(2, presence.seen);
    row.Bind(3, presence.last);
    row.BindFigure(4, OptionalTime(presence.gone));
    row.BindFigure(5, OptionalTime(presence.before));
    row.Bind(6, presence.interval);
    row.Bind(7, server);
    row.Bind(8, presence.maps);
    return row.Step() == SQLITE_DONE;
}

std::vector<THistory::Presence>
THistory::PresenceOf(const std::string& pid, const std::string& network, std::int64_t from) const {
    std::vector<Presence> spells;
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return spells;
    }
    StartClock();
    TSqlStatement query(
        Kept("SELECT seen, last, gone, before, interval, server.address, server.name, maps"
             " FROM presence JOIN player ON player.id = presence.player"
             " JOIN server ON server.id = presence.server"
             " WHERE pid = ?1 AND network = ?2 AND last >= ?3 ORDER BY seen"));
    query.Bind(1, pid);
    query.Bind(2, network);
    query.Bind(3, from);
    int result;
    while ((result = query.Step()) == SQLITE_ROW) {
        Presence& p = spells.emplace_back();
        p.seen = query.Int(0);
        p.last = query.Int(1);
        p.gone = TimeOrNone(query.Figure(2));
        p.before = TimeOrNone(query.Figure(3));
        p.interval = query.Int(4);
        p.address = query.Text(5);
        p.server = query.Text(6);
        p.maps = query.Text(7);
    }
    if (result != SQLITE_DONE) {
        Failed(result, "read");
        spells.clear(); // a list cut short would look like one that ended
    }
    return spells;
}

} // namespace tallvik
