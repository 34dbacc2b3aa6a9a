#include "tools/demo/DemoHistory.h"

#include "model/Numbers.h"
#include "model/TdmPlayerData.h"
#include "presentation/PlayerActions.h"
#include "storage/THistory.h"
#include "storage/TSettingsFile.h"

#include <cmath>

namespace tallvik::tools {

int SeedDemoHistory(const std::string& settingsPath, std::int64_t now, int days) {
    TLocale locale = TLocale::WithDecimalComma();
    TSettingsFile file(settingsPath);
    std::unique_ptr<THistory> history = THistory::Open(HistoryPathBeside(settingsPath));
    if (!history->Available()) {
        return -1;
    }
    std::vector<THistory::Snapshot> snapshots;
    int player = 0;
    for (const std::string& pid : PlayerSections(file.Document(), locale)) {
        TStoredStats stored = file.ReadStoredStats(pid);
        double spm = FloatOfText(stored.SPM, locale);
        if (spm <= 0) {
            continue; // nothing kept for this player: no history either
        }
        ++player;
        int steps = days * 3;
        for (int step = 0; step <= steps; ++step) {
            // From 88 % of today's figures a month ago, with a wobble of its own per player.
            double progress = static_cast<double>(step) / steps;
            double wobble =
                1 + 0.025 * std::sin(step * 0.45 + player * 1.7) + 0.012 * std::sin(step * 1.3);
            double level = (0.88 + 0.12 * progress) * wobble;
            THistory::Snapshot s;
            s.pid = pid;
            s.network = file.NetworkOf(pid);
            s.time = now - static_cast<std::int64_t>(steps - step) * 8 * 3600 - 86400;
            s.scorePerHour = std::round(spm * level * 100) / 100;
            s.accuracy = std::round(FloatOfText(stored.Accuracy, locale) * level * 100) / 100;
            s.ratio = std::round(FloatOfText(stored.Ratio, locale) * level * 100) / 100;
            s.killsPerRound =
                std::round(FloatOfText(stored.KillsPerRound, locale) * level * 100) / 100;
            s.deathsPerRound =
                std::round(FloatOfText(stored.DeathsPerRound, locale) / level * 100) / 100;
            snapshots.push_back(s);
        }
    }
    return history->AppendAll(snapshots) ? static_cast<int>(snapshots.size()) : -1;
}

} // namespace tallvik::tools
