#include "service/TServerBrowser.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/TdmPlayerData.h"

#include <exception>

namespace tallvik {

std::string TServerBrowser::SearchUrl(const std::string& nick) const {
    return url_ + "/search.php?game=bf2&country=&qry_w=3&qry=&ip=&player_w=0&player=" +
           PercentEncode(nick) +
           "&map_w=3&map=&rulename=&ruleval=&rulename2=&ruleval2=&user=&showFull=&showEmpty=";
}

bool TServerBrowser::Check(TdmPlayerData& data, const std::string& pid,
                           const FetchPage& fetch) const {
    if (url_.empty() || !fetch || !IsNumberText(pid, data.Locale())) {
        return false;
    }
    const TPlayer* player = data.FindPlayer(pid);
    if (player == nullptr || player->Nick.empty()) {
        return false;
    }
    // What the fetch throws (the window closing meanwhile) is the caller's; a page that does
    // not read is a quiet failure.
    std::optional<std::string> page = fetch(SearchUrl(player->Nick));
    if (!page) {
        return false;
    }
    try {
        data.MatchPlayerOnline(*page, pid);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tallvik
