// Speed of Players.ini with 1,000 player sections: reading it at start-up (file, document and
// player records) and the exit save (every player refreshed, the file replaced).
#include "model/TdmPlayerData.h"
#include "storage/TSettingsFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace tallvik;

namespace {

// Makes a folder in the temp directory named after the process id, with a Players.ini holding a
// settings section, 1,000 player sections with ids 40000000 to 40000999 and a Formstate section.
struct SettingsFolder {
    SettingsFolder() {
        dir =
            std::filesystem::temp_directory_path() / ("tallvik-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "Players.ini").string();
        std::ofstream out(path, std::ios::binary);
        out << "[settings]\r\nMainID=40000000\r\nVersjon=1.0\r\nSaveOnExit=1\r\n\r\n";
        for (int i = 0; i < 1000; ++i) {
            // Player 0 gets id 40000000, the same as MainID. Each VehRatio value is several fields
            // split by the byte 0xA4, one of them empty.
            out << "[" << 40000000 + i << "]\r\nName=Player " << i
                << "\r\nAccuracy=19.85\r\nKillsPerRound=2,01\r\nDeathsPerRound=1,33\r\n"
                   "Ratio=1,51\r\nSPM=612,4321\r\nVehRatio=1,561\xA4"
                   "1,560\xA4"
                   "0,000\xA4"
                   "2,500\xA4"
                   "0,417\xA4"
                   "1,000\xA4\xA4"
                   "1,173\r\n\r\n";
        }
        out << "[Formstate]\r\nLeft=10\r\nTop=10\r\n\r\n";
    }
    // The folder and the ini in it are removed when the benchmark's fixture goes out of scope.
    ~SettingsFolder() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
};

void BM_LoadPlayersIni1000(benchmark::State& state) {
    SettingsFolder folder;
    for (auto _ : state) {
        // A new TdmPlayerData and TSettingsFile are made on each iteration, so every timed load
        // starts empty.
        TdmPlayerData data(TLocale::WithDecimalComma(), "", "");
        TSettingsFile file(folder.path);
        TSettings settings = file.LoadPlayers(data);
        benchmark::DoNotOptimize(settings);
        // The run is marked failed unless all 1,000 sections became player records.
        if (data.PlayerCount() != 1000) {
            state.SkipWithError("not every player was read");
        }
    }
}
BENCHMARK(BM_LoadPlayersIni1000)->Unit(benchmark::kMillisecond);

void BM_SavePlayersIni1000(benchmark::State& state) {
    SettingsFolder folder;
    TdmPlayerData data(TLocale::WithDecimalComma(), "", "");
    TSettingsFile file(folder.path);
    TSettings settings = file.LoadPlayers(data);
    // Outside the timing, each player is set Loaded with eight vehicle entries, so each timed
    // SaveSettings writes full records and replaces the same file.
    for (int i = 0; i < data.PlayerCount(); ++i) {
        TPlayer& p = *data.PlayerAt(i);
        p.Loaded = true;
        p.Vehicles.assign(8, "01:00\xA4"
                             "1\xA4"
                             "1\xA4"
                             "1,000\xA4"
                             "0");
    }
    for (auto _ : state) {
        file.SaveSettings(data, settings);
    }
}
BENCHMARK(BM_SavePlayersIni1000)->Unit(benchmark::kMillisecond);

} // namespace
