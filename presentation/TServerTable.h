#pragma once

// The server window's table without Qt: every server of the live list with the followed
// players on it, the favourites, a filter and a sort, the counts, and a server's roster.
// Texts are the program's 8-bit text.

#include "model/TdmPlayerData.h"
#include "service/TServerList.h"

#include <string>
#include <vector>

namespace tallvik {

enum TServerColumn {
    scFavourite,
    scName,
    scPlayers,
    scMap,
    scMode,
    scPassword,
    scFriends,
    scColumnCount
};

struct TServerFilter {
    std::string text;         // in the name or the map, any letter case
    std::string map;          // one map only; empty: all
    std::string mode;         // one game mode only (the list's code, "gpm_cq"); empty: all
    bool notEmpty = false;    // at least one player
    bool notFull = false;     // a free slot
    bool noPassword = false;  // joining needs no password
    bool withFriends = false; // a followed player on it
    bool operator==(const TServerFilter&) const = default;
};

struct TServerRow {
    const TLiveServer* server = nullptr; // the table's own copy of the list
    std::string address;                 // "ip:port"
    std::vector<std::string> friends;    // the nicks of the followed players on it
    bool favourite = false;
    std::string nameKey, mapKey; // lower case, for the filter
};

// One player of a server's roster.
struct TRosterRow {
    std::string tag, nick;
    long long pid = 0; // 0: the list gives none
    int score = 0, kills = 0, deaths = 0, team = 0;
    std::string teamLabel;
    bool followed = false, bot = false;
};

struct TServerCounts {
    int servers = 0, players = 0;           // in the list
    int shownServers = 0, shownPlayers = 0; // through the filter
};

// The window's count line: "3 005 servere, 52 310 spillere. Viser 120 servere, 3 400
// spillere." (the second sentence only when the filter leaves some out). UTF-8.
std::string ServerCountsText(const TServerCounts& counts, const TLocale& locale);

class TServerTable {
public:
    // The rows point into the table's own list: it moves, it is not copied.
    TServerTable() = default;
    TServerTable(const TServerTable&) = delete;
    TServerTable& operator=(const TServerTable&) = delete;
    TServerTable(TServerTable&&) = default;
    TServerTable& operator=(TServerTable&&) = default;

    // A new list: the followed players (by id, or by nick where the list gives no id) are
    // found on their servers as the online check finds them. Filter, sort and favourites stay.
    void SetList(std::vector<TLiveServer> servers, const TdmPlayerData& followed);
    void SetFavourites(const std::vector<std::string>& addresses);
    // In the order starred (a new star last), so the settings file changes as little as it can.
    const std::vector<std::string>& Favourites() const { return favourites_; }
    // Stars or unstars the server; true when it is a favourite now.
    bool ToggleFavourite(const std::string& address);
    void SetFilter(const TServerFilter& filter);
    const TServerFilter& Filter() const { return filter_; }
    // Favourites come first whatever the column; within them and the rest, by the column. At
    // first by the friends on them, most first (then by players).
    void SortBy(TServerColumn column, bool ascending);
    // A click on a column's header: the same column flips the order, another starts with the
    // most (the texts from A).
    void SortByClick(TServerColumn column);
    TServerColumn SortColumn() const { return column_; }
    bool SortAscending() const { return ascending_; }

    // The servers through the filter, in the sort's order.
    int ShownCount() const { return static_cast<int>(shown_.size()); }
    const TServerRow& Shown(int index) const { return rows_[shown_[index]]; }
    // The shown place of the server with that address; -1 when it is not shown.
    int ShownIndexOf(const std::string& address) const;
    int ServerCount() const { return static_cast<int>(rows_.size()); }
    TServerCounts Counts() const;
    // The maps and game modes of the list, sorted, for the filter's choices.
    std::vector<std::string> Maps() const;
    std::vector<std::string> Modes() const;

    // The server's players by score, highest first; followed players marked.
    std::vector<TRosterRow> Roster(const TServerRow& row, const TdmPlayerData& followed) const;

    // What a cell shows: "12/64", "Conquest", the friends' count.
    static std::string CellText(const TServerRow& row, TServerColumn column);
    // The hover over the friends' cell: their nicks, one a line.
    static std::string FriendsHint(const TServerRow& row);

private:
    void Apply();
    bool IsFavourite(const std::string& address) const;
    bool Passes(const TServerRow& row) const;
    bool Before(const TServerRow& a, const TServerRow& b) const;

    std::vector<TLiveServer> servers_;
    std::vector<TServerRow> rows_; // one per server, in the list's order
    std::vector<int> shown_;
    TServerFilter filter_;
    TServerColumn column_ = scFriends; // friends first, then the fuller servers
    bool ascending_ = false;
    std::vector<std::string> favourites_;
};

} // namespace tallvik
