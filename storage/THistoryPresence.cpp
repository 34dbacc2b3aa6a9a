// The history's presence: the spells the online check saw each player online, by server.
#include "storage/THistory.h"

#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace tallvik {

namespace {

// A time as seconds from another, or NULL (NaN) for none.
double Offset(const std::optional<std::int64_t>& time, std::int64_t from, bool after) {
    // NaN marks a missing time. Example: after=true, time 1900, from 1600 gives 300; after=false,
    // time 700, from 1000 gives 300.
    if (!time) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return static_cast<double>(after ? *time - from : from - *time);
}

// The inverse of Offset. Example: offset 300, from 1600, after=true gives 1900. The cast drops any
// fraction of a second.
std::optional<std::int64_t> TimeFrom(double offset, std::int64_t from, bool after) {
    if (std::isnan(offset)) {
        return std::nullopt;
    }
    auto seconds = static_cast<std::int64_t>(offset);
    return after ? from + seconds : from - seconds;
}

} // namespace

// Writes at once, in its own transaction through WriteForPlayer.
bool THistory::RecordPresence(const std::string& pid, const std::string& network,
                              const Presence& presence) {
    return WriteForPlayer(pid, network,
                          [&](std::int64_t key) { return WritePresence(key, presence); });
}

// Dropped when on_ is false. Otherwise the job keeps its own copies of pid, network and presence,
// and calls back into this object when writer_ runs it.
void THistory::RecordPresenceLater(const std::string& pid, const std::string& network,
                                   Presence presence) {
    if (!on_) {
        return;
    }
    writer_.Add([this, pid, network, presence = std::move(presence)] {
        RecordPresence(pid, network, presence);
    });
}

// Looks in mapIds_ first, then in the map table, and inserts the name if absent. Any failed step
// returns -1 and leaves the caches unchanged.
std::int64_t THistory::MapId(const std::string& name) {
    if (auto found = mapIds_.find(name); found != mapIds_.end()) {
        return found->second;
    }
    std::int64_t id = -1;
    {
        TSqlStatement find(Kept("SELECT id FROM map WHERE name = ?1"));
        find.Bind(1, name);
        int step = find.Step();
        if (step == SQLITE_ROW) {
            id = find.Int(0);
        } else if (step != SQLITE_DONE) {
            return -1;
        }
    }
    if (id < 0) {
        TSqlStatement insert(Kept("INSERT INTO map (name) VALUES (?1)"));
        insert.Bind(1, name);
        if (insert.Step() != SQLITE_DONE) {
            return -1;
        }
        id = sqlite3_last_insert_rowid(db_);
    }
    // Given out inside the transaction: forgotten with it when it fails (history goes off).
    mapIds_[name] = id;
    mapNames_[id] = name;
    return id;
}

// Fills both caches on a miss, even though the method is const. The reference returned points into
// mapNames_, or to the shared empty kNone for an id with no row.
const std::string& THistory::MapName(std::int64_t id) const {
    if (auto found = mapNames_.find(id); found != mapNames_.end()) {
        return found->second;
    }
    static const std::string kNone;
    TSqlStatement find(Kept("SELECT name FROM map WHERE id = ?1"));
    find.Bind(1, id);
    if (find.Step() != SQLITE_ROW) {
        return kNone; // a damaged file's dangling id: no name
    }
    std::string name = find.Text(0);
    mapIds_[name] = id;
    return mapNames_[id] = name;
}

// Finds or inserts the server by address and name, then turns the newline-separated map names into
// comma-joined ids: "A\nB" might become "3,17". Times are stored as offsets. Example: seen 1000,
// last 1600, gone 1900, before 700 gives lasted 600, gone_after 300, checked_before 300.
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
    // A final newline adds no empty map, because the loop stops once `from` passes the end.
    std::string maps;
    std::size_t from = 0;
    while (from < presence.maps.size()) {
        std::size_t cut = presence.maps.find('\n', from);
        if (cut == std::string::npos) {
            cut = presence.maps.size();
        }
        std::int64_t id = MapId(presence.maps.substr(from, cut - from));
        if (id < 0) {
            return false;
        }
        maps += (maps.empty() ? "" : ",") + std::to_string(id);
        from = cut + 1;
    }
    // Keyed by player and seen, so writing the same spell again as it goes on replaces its row.
    TSqlStatement row(
        Kept("INSERT OR REPLACE INTO presence VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    row.Bind(1, key);
    row.Bind(2, presence.seen);
    row.Bind(3, presence.last - presence.seen);
    row.BindFigure(4, Offset(presence.gone, presence.last, true));
    row.BindFigure(5, Offset(presence.before, presence.seen, false));
    row.Bind(6, presence.interval);
    row.Bind(7, server);
    row.Bind(8, maps);
    return row.Step() == SQLITE_DONE;
}

// Keeps spells whose end (seen + lasted) is at or after `from`, so one that began earlier but ran
// past `from` is included, oldest first.
std::vector<THistory::Presence>
THistory::PresenceOf(const std::string& pid, const std::string& network, std::int64_t from) const {
    std::vector<Presence> spells;
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    if (db_ == nullptr) {
        return spells;
    }
    StartClock();
    int result;
    {
        TSqlStatement query(
            Kept("SELECT seen, lasted, gone_after, checked_before, interval, server.address,"
                 " server.name, maps FROM presence JOIN player ON player.id = presence.player"
                 " JOIN server ON server.id = presence.server"
                 " WHERE pid = ?1 AND network = ?2 AND seen + lasted >= ?3 ORDER BY seen"));
        query.Bind(1, pid);
        query.Bind(2, network);
        query.Bind(3, from);
        while ((result = query.Step()) == SQLITE_ROW) {
            Presence& p = spells.emplace_back();
            p.seen = query.Int(0);
            p.last = p.seen + query.Int(1);
            p.gone = TimeFrom(query.Figure(2), p.last, true);
            p.before = TimeFrom(query.Figure(3), p.seen, false);
            p.interval = query.Int(4);
            p.address = query.Text(5);
            p.server = query.Text(6);
            // The maps' names for their ids, each read once ("3,17,2").
            std::int64_t id = 0;
            bool digits = false;
            std::string_view ids = query.TextView(7);
            // Runs one past the end with a comma standing in, so the last id is also looked up.
            // Other characters are skipped, and digits stop adding once the id passes 2^40, so it
            // cannot overflow.
            for (std::size_t i = 0; i <= ids.size(); ++i) {
                char c = i < ids.size() ? ids[i] : ',';
                if (c >= '0' && c <= '9' && id < (std::int64_t{1} << 40)) {
                    id = id * 10 + (c - '0');
                    digits = true;
                } else if (c == ',' && digits) {
                    if (!p.maps.empty()) {
                        p.maps += '\n';
                    }
                    p.maps += MapName(id);
                    id = 0;
                    digits = false;
                }
            }
        }
    }
    // (Only once the statement has let go: failing closes the database.)
    if (result != SQLITE_DONE) {
        Failed(result, "read");
        return {}; // a list cut short would look like one that ended
    }
    return spells;
}

} // namespace tallvik
