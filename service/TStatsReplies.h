#pragma once

#include "model/TNameValueList.h"
#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tallvik {

enum ResponseKind : int { rkData = 0, rkRank = 1, rkMap = 2 };

// The parsed replies of the statistics service (player data or search, leaderboard line,
// per-map figures) and what a player's record is filled from.
class TStatsReplies {
public:
    TStatsReplies() = default;
    TStatsReplies(const TStatsReplies&) = delete;
    TStatsReplies& operator=(const TStatsReplies&) = delete;

    // What a reply held before it was parsed.
    struct ReplyShape {
        bool header = false;        // a header line from line 4 on
        bool data = false;          // a data line from line 4 on
        bool serviceError = false;  // the service answered with its error reply ("E")
        std::string serviceMessage; // Latin-1, as the service sent it
        std::string transportError; // why the fetch failed ("" when it went through)
    };

    // Takes the captured output of a request: its lines become the reply list of that kind,
    // parsed into key=value pairs.
    void SetReply(ResponseKind kind, std::string_view output, std::string_view transportError = {});
    // Turns the raw lines of the list into key=value pairs in place: lines 1 to 3 are never
    // examined, the last header and the last data line win, the header drives the pairing.
    static ReplyShape ParseResponse(TNameValueList& list);

    // One value; a kind other than 0, 1 or 2, or an absent key, gives the empty text.
    std::string ResponseValue(int kind, std::string_view key) const;
    const ReplyShape& Shape(ResponseKind kind) const { return replies_[kind].shape; }

    // Fills the record from the three replies: fetched fields, derived figures, favourites and
    // vehicle rows, then Loaded. A reply without statistics raises an error before any field
    // changes; its message (UTF-8) names the service's or the transport's reason.
    void FillPlayer(TPlayer& player, const TdmPlayerData& data) const;

    std::string FavouriteArmy(const TdmPlayerData& data) const;
    void FillFavourites(std::vector<std::string>& list, const TdmPlayerData& data) const;
    void FillVehicleTable(std::vector<std::string>& list, const TLocale& locale) const;

private:
    struct NoCaseHash {
        std::size_t operator()(std::string_view key) const;
    };
    struct NoCaseEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // One reply with an index of its keys: a refresh reads some hundred values from replies of
    // some hundred keys.
    struct Reply {
        TNameValueList list;
        // key -> its first line; the keys point into the list's lines, which no longer change
        std::unordered_map<std::string_view, std::size_t, NoCaseHash, NoCaseEqual> index;
        ReplyShape shape;
        std::string Value(std::string_view key) const;
    };

    void CheckHasStatistics(const std::string& pid) const;
    static std::int64_t TimeValue(const Reply& reply, const std::string& key);
    static std::int32_t CountValue(const Reply& reply, const std::string& key);

    Reply replies_[3];
    const Reply& data_ = replies_[rkData];
    const Reply& rank_ = replies_[rkRank];
    const Reply& map_ = replies_[rkMap];
};

} // namespace tallvik
