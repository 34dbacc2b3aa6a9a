// Any bytes as the statistics service's whole answer (status line, headers and body) to each
// of a player's requests, read by the engine binding's http reader inside a request script,
// then parsed and filled: every outcome is a filled record or the program's own error.
#include "model/TallvikError.h"
#include "service/TPHPData.h"

#include "../../RawReplyServer.h"

#include <cstdint>
#include <cstdlib>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static fuzz::TRawReplyServer server;
    static TPHPData* client = [] {
        TPHPData::Options options = TPHPData::DefaultOptions();
        options.statsUrl = server.Url();
        options.engine.moduleLibrary = TALLVIK_PHP_MODULE;
        options.engine.connectTimeoutMs = 2000;
        options.engine.totalTimeoutMs = 2000;
        options.engine.maxReplyBytes = 64 * 1024;
        auto* made = new TPHPData(options); // the engine stays up for the whole run
        if (!made->EngineError().empty()) {
            std::abort(); // nothing would be fuzzed
        }
        return made;
    }();
    static TdmPlayerData data(TLocale::WithDecimalComma());
    server.SetReply(std::string(reinterpret_cast<const char*>(bytes), size));
    data.ClearPlayers();
    TPlayer& player = data.AddPlayer("45298761", "", "", "", "", "", "", -1);
    try {
        client->FillPlayer(data, "45298761", client->FetchPlayerReplies("45298761").get());
    } catch (const TallvikError&) {
        return 0;
    }
    if (!player.Loaded || player.Favourites.size() != 5 || player.Vehicles.size() != 8) {
        std::abort();
    }
    return 0;
}
