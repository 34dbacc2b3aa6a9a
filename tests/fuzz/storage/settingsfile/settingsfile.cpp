// Any bytes as Players.ini at start-up, then the exit save and the next start: the file is
// read with a defined result, and the players come back in the same order. In memory, so the
// fuzzer is not held up by the disk; the disk path shares all but the read and the write.
#include "model/TallvikError.h"
#include "storage/TSettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tallvik;

namespace {

std::vector<std::string> Pids(const TdmPlayerData& data) {
    std::vector<std::string> pids;
    for (int i = 0; i < data.PlayerCount(); ++i) {
        pids.push_back(data.PlayerAt(i)->Pid);
    }
    return pids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    TdmPlayerData data(TLocale::WithDecimalComma(), "", "");
    TSettingsFile file =
        TSettingsFile::FromBytes(std::string_view(reinterpret_cast<const char*>(bytes), size));
    TSettings settings = file.LoadPlayers(data);
    for (int i = 0; i < data.PlayerCount(); ++i) {
        file.ReadStoredStats(data.PlayerAt(i)->Pid);
        file.ReadStoredVehicleRatios(data.PlayerAt(i)->Pid);
    }
    file.WriteSettings(data, settings);
    TdmPlayerData again(TLocale::WithDecimalComma(), "", "");
    TSettingsFile reread = TSettingsFile::FromBytes(file.Document().Serialize());
    reread.LoadPlayers(again);
    if (Pids(again) != Pids(data)) {
        std::abort();
    }
    return 0;
}
