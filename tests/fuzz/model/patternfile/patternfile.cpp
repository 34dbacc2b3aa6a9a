// Any bytes as the pattern file: loaded with a defined result (what could be read, or the
// program's error for an expression that does not compile), then used on a small page.
#include "model/TallvikError.h"
#include "model/TdmPlayerData.h"

#include <cstdint>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view xml(reinterpret_cast<const char*>(bytes), size);
    try {
        TdmPlayerData data(TLocale{}, "", xml);
        data.AddPlayer("1", "Nick", "", "", "", "", "", -1);
        data.MatchAppVersion("<b>Tallvik 2.5</b> Nick C.Fails< 1.2.3.4:16567");
        data.MatchNews("<news>Nick</news>");
        data.MatchPlayerOnline("<tr><td>Nick</td><td>C.Fails<</td></tr>", "1");
    } catch (const TallvikError&) {
    }
    return 0;
}
