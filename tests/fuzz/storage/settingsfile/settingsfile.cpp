// Any bytes as Players.ini at start-up, then the exit save and the next start: the file is
// read with a defined result, and the players come back in the same order.
#include "model/TallvikError.h"
#include "storage/TSettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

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
    static const std::string path = "/tmp/tallvik-fuzz-" + std::to_string(getpid()) + ".ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    TdmPlayerData data(TLocale::WithDecimalComma(), "", "");
    TSettingsFile file(path);
    TSettings settings = file.LoadPlayers(data);
    for (int i = 0; i < data.PlayerCount(); ++i) {
        file.ReadStoredStats(data.PlayerAt(i)->Pid);
        file.ReadStoredVehicleRatios(data.PlayerAt(i)->Pid);
    }
    file.SaveSettings(data, settings);
    TdmPlayerData again(TLocale::WithDecimalComma(), "", "");
    TSettingsFile reread(path);
    reread.LoadPlayers(again);
    if (Pids(again) != Pids(data)) {
        std::abort();
    }
    return 0;
}
