// Any bytes as a page of the live server list: a page or nothing, and every player found in it
// can be looked up and applied to a record without a crash.
#include "model/TPlayer.h"
#include "service/TServerList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::optional<TServerListPage> page =
        ParseServerListPage(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (!page) {
        return 0;
    }
    TLiveIndex index(page->servers);
    TPlayer record;
    for (const TLiveServer& server : page->servers) {
        for (const TLivePlayer& player : server.players) {
            auto match = index.Find(std::to_string(player.pid), player.nick);
            ApplyLiveStatus(record, match);
            if (match && record.OnlineStatus.empty()) {
                std::abort(); // a player found must show as online
            }
        }
    }
    return 0;
}
