// Any bytes as a fetched page (server browser, version page, news text) read with the
// program's own patterns: every match ends, and a found server leaves the record consistent.
#include "model/TdmPlayerData.h"

#include <cstdint>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static TdmPlayerData data(TLocale{});
    if (data.PlayerCount() == 0) {
        data.AddPlayer("45298761", "Tallvik Veteran", "", "", "", "", "", -1);
    }
    std::string_view page(reinterpret_cast<const char*>(bytes), size);
    data.MatchAppVersion(page);
    data.MatchNews(page);
    data.MatchPlayerOnline(page, "45298761");
    return 0;
}
