/*
 * Holds the live server list as rows with lower-case keys, a favourite flag and the nicks of
 * followed players, plus shown_, a list of row indices that passes the filter, kept in sort order.
 * Each setter changes one piece of state and then calls Apply, which rebuilds shown_ from scratch
 * using Passes and Before. Each row points into servers_, so servers_ must stay untouched between
 * one SetList and the next. Counts, Maps, Modes, Roster and the cell texts only read rows_ and
 * shown_.
 */
#include "presentation/TServerTable.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace tallvik {

// servers_ takes the new list before any row is built, so every row.server points into the table's
// own storage; rows_ is cleared so that no row still points into the old list.
void TServerTable::SetList(std::vector<TLiveServer> servers, const TdmPlayerData& followed) {
    servers_ = std::move(servers);
    rows_.clear();
    rows_.reserve(servers_.size());
    for (const TLiveServer& server : servers_) {
        TServerRow row;
        row.server = &server;
        row.address = server.Address();
        row.nameKey = LowerLatin1(server.name);
        row.mapKey = LowerLatin1(server.map);
        row.favourite = IsFavourite(row.address);
        rows_.push_back(std::move(row));
    }
    // Each followed player where the online check would find it.
    TLiveIndex live(servers_);
    // TLiveIndex is built on servers_, and rows_ follows the same order, so a match's server
    // pointer minus servers_.data() gives the row index: a match on the third server gives at = 2.
    // The bounds check drops any pointer that lies outside this range.
    for (int i = 0; i < followed.PlayerCount(); ++i) {
        const TPlayer* player = followed.PlayerAt(i);
        if (std::optional<TLiveIndex::Match> match = live.Find(player->Pid, player->Nick)) {
            auto at = static_cast<std::size_t>(match->server - servers_.data());
            if (at < rows_.size()) {
                // The followed record's own nick is used first; the nick from the list is used
                // only when the record has none.
                rows_[at].friends.push_back(player->Nick.empty() ? match->player->nick
                                                                 : player->Nick);
            }
        }
    }
    // The filter, sort column and favourites kept from before are applied again to the new rows.
    Apply();
}

// This is a linear scan that compares the exact address text, with no change of case or form.
bool TServerTable::IsFavourite(const std::string& address) const {
    return std::find(favourites_.begin(), favourites_.end(), address) != favourites_.end();
}

// Duplicate addresses in the input are dropped and the first occurrence keeps its place; after
// that, every row's flag is worked out again.
void TServerTable::SetFavourites(const std::vector<std::string>& addresses) {
    favourites_.clear();
    for (const std::string& address : addresses) {
        if (!IsFavourite(address)) {
            favourites_.push_back(address);
        }
    }
    for (TServerRow& row : rows_) {
        row.favourite = IsFavourite(row.address);
    }
    Apply();
}

// If the address is absent, it is added at the end and the method returns true; if present, it is
// removed. Every row with that address is updated, not only the first one.
bool TServerTable::ToggleFavourite(const std::string& address) {
    auto at = std::find(favourites_.begin(), favourites_.end(), address);
    bool now = at == favourites_.end();
    if (now) {
        favourites_.push_back(address);
    } else {
        favourites_.erase(at);
    }
    for (TServerRow& row : rows_) {
        if (row.address == address) {
            row.favourite = now;
        }
    }
    Apply();
    return now;
}

// The text is trimmed and lowered once here, so Passes can look it up directly in the lower-case
// nameKey and mapKey. The map and mode filters stay exact, case included.
void TServerTable::SetFilter(const TServerFilter& filter) {
    filter_ = filter;
    filter_.text = LowerLatin1(Trim(filter.text));
    Apply();
}

void TServerTable::SortBy(TServerColumn column, bool ascending) {
    column_ = column;
    ascending_ = ascending;
    Apply();
}

// The same column flips the order. For a different column, texts start ascending and numbers
// descending: clicking Players while sorted by Friends shows the fullest servers first.
void TServerTable::SortByClick(TServerColumn column) {
    bool texts = column == scName || column == scMap || column == scMode;
    SortBy(column, column == column_ ? !ascending_ : texts);
}

// A row must pass every filter that is set. A server whose maxPlayers is 0 or less never counts as
// full, and the text matches a substring of the name or the map.
bool TServerTable::Passes(const TServerRow& row) const {
    const TLiveServer& s = *row.server;
    if (filter_.notEmpty && s.playerCount <= 0) {
        return false;
    }
    if (filter_.notFull && s.maxPlayers > 0 && s.playerCount >= s.maxPlayers) {
        return false;
    }
    if (filter_.noPassword && s.password) {
        return false;
    }
    if (filter_.withFriends && row.friends.empty()) {
        return false;
    }
    if (!filter_.map.empty() && s.map != filter_.map) {
        return false;
    }
    if (!filter_.mode.empty() && s.mode != filter_.mode) {
        return false;
    }
    return filter_.text.empty() || row.nameKey.find(filter_.text) != std::string::npos ||
           row.mapKey.find(filter_.text) != std::string::npos;
}

// The favourite flag comes before the column and ignores ascending_. key turns a row into a
// (number, text) pair; scFavourite sorts by name, since favourites are already split off.
bool TServerTable::Before(const TServerRow& a, const TServerRow& b) const {
    if (a.favourite != b.favourite) {
        return a.favourite; // the user's own servers first, whatever the sort
    }
    auto key = [this](const TServerRow& r) {
        const TLiveServer& s = *r.server;
        switch (column_) {
        case scFavourite:
        case scName:
            return std::tuple(0, std::string_view(r.nameKey));
        case scPlayers:
            return std::tuple(s.playerCount, std::string_view());
        case scMap:
            return std::tuple(0, std::string_view(r.mapKey));
        case scMode:
            return std::tuple(0, std::string_view(s.mode));
        case scPassword:
            return std::tuple(s.password ? 1 : 0, std::string_view());
        case scFriends:
            return std::tuple(static_cast<int>(r.friends.size()), std::string_view());
        case scColumnCount:
            break;
        }
        return std::tuple(0, std::string_view());
    };
    // Texts as people read the numbers in them: "Server 2" before "Server 10".
    auto ka = key(a), kb = key(b);
    // The numbers are compared first and the texts only when the numbers are equal. For example,
    // scPlayers with 12 against 30 gives order -1; when descending, this returns false, so the
    // server with 30 comes first.
    int order = std::get<0>(ka) != std::get<0>(kb)
                    ? (std::get<0>(ka) < std::get<0>(kb) ? -1 : 1)
                    : NaturalCompare(std::get<1>(ka), std::get<1>(kb));
    if (order != 0) {
        return ascending_ ? order < 0 : order > 0;
    }
    // Equal by the column: the fuller server, then the name, so the order never jumps.
    if (a.server->playerCount != b.server->playerCount) {
        return a.server->playerCount > b.server->playerCount;
    }
    if (int names = NaturalCompare(a.nameKey, b.nameKey); names != 0) {
        return names < 0;
    }
    return a.address < b.address;
}

// shown_ holds indices into rows_, not rows, so Shown(i) reads rows_[shown_[i]].
void TServerTable::Apply() {
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (Passes(rows_[i])) {
            shown_.push_back(static_cast<int>(i));
        }
    }
    std::sort(shown_.begin(), shown_.end(),
              [this](int a, int b) { return Before(rows_[a], rows_[b]); });
}

// Returns the position within shown_, not the row index; the result is -1 both when the filter
// hides the server and when the list lacks it.
int TServerTable::ShownIndexOf(const std::string& address) const {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (rows_[shown_[i]].address == address) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The totals cover every row; the shown totals cover only the rows in shown_.
TServerCounts TServerTable::Counts() const {
    TServerCounts counts;
    counts.servers = static_cast<int>(rows_.size());
    for (const TServerRow& row : rows_) {
        counts.players += row.server->playerCount;
    }
    counts.shownServers = static_cast<int>(shown_.size());
    for (int i : shown_) {
        counts.shownPlayers += rows_[i].server->playerCount;
    }
    return counts;
}

// The std::set removes duplicates and sorts by byte order; empty map names are left out.
std::vector<std::string> TServerTable::Maps() const {
    std::set<std::string> maps;
    for (const TServerRow& row : rows_) {
        if (!row.server->map.empty()) {
            maps.insert(row.server->map);
        }
    }
    return {maps.begin(), maps.end()};
}

std::vector<std::string> TServerTable::Modes() const {
    std::set<std::string> modes;
    for (const TServerRow& row : rows_) {
        if (!row.server->mode.empty()) {
            modes.insert(row.server->mode);
        }
    }
    return {modes.begin(), modes.end()};
}

// A followed id that atoll reads as 0 or less is not used for matching; nicks are trimmed and
// lowered so they compare the same way as the roster's nicks.
std::vector<TRosterRow> TServerTable::Roster(const TServerRow& row,
                                             const TdmPlayerData& followed) const {
    std::set<long long> pids;
    std::set<std::string> nicks;
    for (int i = 0; i < followed.PlayerCount(); ++i) {
        const TPlayer* player = followed.PlayerAt(i);
        if (long long pid = std::atoll(player->Pid.c_str()); pid > 0) {
            pids.insert(pid);
        }
        if (!player->Nick.empty()) {
            nicks.insert(LowerLatin1(Trim(player->Nick)));
        }
    }
    std::vector<TRosterRow> roster;
    for (const TLivePlayer& p : row.server->players) {
        TRosterRow r{p.tag,    p.nick, p.pid,       p.score, p.kills,
                     p.deaths, p.team, p.teamLabel, false,   p.bot};
        // By id where the list gives one; by nick only where it gives none.
        r.followed = p.pid > 0 ? pids.count(p.pid) != 0 : nicks.count(LowerLatin1(Trim(p.nick)));
        roster.push_back(std::move(r));
    }
    // Sorts by score from highest, then by lower-case nick in natural order; stable_sort keeps the
    // list's order for rows that are equal in both.
    std::stable_sort(roster.begin(), roster.end(), [](const TRosterRow& a, const TRosterRow& b) {
        if (a.score != b.score) {
            return a.score > b.score;
        }
        return NaturalCompare(LowerLatin1(a.nick), LowerLatin1(b.nick)) < 0;
    });
    return roster;
}

std::string TServerTable::CellText(const TServerRow& row, TServerColumn column) {
    const TLiveServer& s = *row.server;
    switch (column) {
    case scFavourite:
        return row.favourite ? "*" : "";
    case scName:
        return s.name;
    case scPlayers:
        // Shows the player count over the capacity, for example 12 and 64 give "12/64".
        return std::to_string(s.playerCount) + "/" + std::to_string(s.maxPlayers);
    case scMap:
        return s.map;
    case scMode:
        return GameModeName(s.mode);
    case scPassword:
        return s.password ? "*" : "";
    case scFriends:
        return row.friends.empty() ? "" : std::to_string(row.friends.size());
    case scColumnCount:
        break;
    }
    return {};
}

// The nicks are joined with "\n" between them, with no trailing line break; a row without friends
// gives an empty string.
std::string TServerTable::FriendsHint(const TServerRow& row) {
    std::string hint;
    for (const std::string& nick : row.friends) {
        hint += (hint.empty() ? "" : "\n") + nick;
    }
    return hint;
}

// Each number is formatted with the locale's thousands separator and passed through Latin1ToUtf8.
// The second sentence is added only when the shown server count differs from the total.
std::string ServerCountsText(const TServerCounts& counts, const TLocale& locale) {
    auto n = [&locale](int value) {
        return Latin1ToUtf8(FormatThousands(static_cast<double>(value), locale));
    };
    std::string text = Fill(Tr("TServerTable", "%1 servere, %2 spillere."),
                            {n(counts.servers), n(counts.players)});
    if (counts.shownServers != counts.servers) {
        text += " " + Fill(Tr("TServerTable", "Viser %1 servere, %2 spillere."),
                           {n(counts.shownServers), n(counts.shownPlayers)});
    }
    return text;
}

} // namespace tallvik
