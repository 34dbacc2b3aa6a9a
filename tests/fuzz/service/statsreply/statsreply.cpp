// A player's three replies (data, leaderboard, maps), split at NUL bytes, parsed and filled
// into a record. Every outcome is a filled record or the program's own error.
#include "model/TallvikError.h"
#include "service/TStatsReplies.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static TdmPlayerData data(TLocale::WithDecimalComma());
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    std::string_view parts[3];
    for (auto& part : parts) {
        std::size_t nul = input.find('\0');
        part = input.substr(0, nul);
        input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
    }
    TStatsReplies replies;
    replies.SetReply(rkData, parts[0]);
    replies.SetReply(rkRank, parts[1]);
    replies.SetReply(rkMap, parts[2]);
    data.ClearPlayers();
    TPlayer& player = data.AddPlayer("45298761", "", "", "", "", "", "", -1);
    try {
        replies.FillPlayer(player, data);
    } catch (const TallvikError&) {
        return 0;
    }
    if (!player.Loaded || player.Favourites.size() != 5 || player.Vehicles.size() != 8) {
        std::abort(); // a refresh that completed must leave whole tables
    }
    return 0;
}
