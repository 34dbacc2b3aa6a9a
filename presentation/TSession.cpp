/*
 * Links the history database to the settings file and player list. OpenHistory opens the history
 * beside the settings file and seeds it for players it has never seen, ShowLastSnapshots shows
 * stored figures for players not refreshed in this run, and Remember appends a refreshed player's
 * figures. Once history is off, each of them does nothing further.
 */
#include "presentation/TSession.h"

#include "presentation/HistoryFigures.h"

#include <sys/stat.h>

#include <ctime>

namespace tallvik {

void TSession::OpenHistory() {
    if (!settingsFile) {
        return;
    }
    history = THistory::Open(HistoryPathFor(settingsFile->Path()));
    // A seed snapshot is dated by the settings file's modification time, so nothing is seeded when
    // stat fails or when the file did not exist before this run.
    struct stat file {};
    if (!HistoryOn() || !data || !settingsFile->Existed() ||
        ::stat(settingsFile->Path().c_str(), &file) != 0) {
        return;
    }
    std::vector<THistory::Snapshot> first;
    for (int i = 0; i < data->PlayerCount(); ++i) {
        const TPlayer* player = data->PlayerAt(i);
        std::string network = NetworkOf(*player);
        // Any stored snapshot for this pid and network skips the player, so seeding happens at
        // most once per player.
        if (history->SpanOf(player->Pid, network).count > 0) {
            continue;
        }
        TStoredStats stored = settingsFile->ReadStoredStats(player->Pid);
        if (stored.SPM.empty() && stored.Accuracy.empty() && stored.Ratio.empty()) {
            continue; // nothing kept for it yet
        }
        first.push_back(SnapshotOf(stored, player->Pid, network,
                                   static_cast<std::int64_t>(file.st_mtime), data->Locale()));
    }
    if (!first.empty()) {
        history->AppendAll(first);
    }
}

void TSession::ShowLastSnapshots() {
    if (!HistoryOn() || !data) {
        return;
    }
    for (int i = 0; i < data->PlayerCount(); ++i) {
        TPlayer* player = data->PlayerAt(i);
        // A player loaded in this run already shows newer figures than any stored snapshot.
        if (player->Loaded) {
            continue;
        }
        if (std::optional<THistory::Snapshot> last =
                history->Latest(player->Pid, NetworkOf(*player))) {
            ShowSnapshot(*player, *last, data->Locale());
        }
    }
}

void TSession::Remember(const TPlayer& player) const {
    if (HistoryOn() && player.Loaded) {
        // The snapshot is stamped with the current wall-clock time in UTC seconds.
        history->AppendLater(SnapshotOf(player, NetworkOf(player),
                                        static_cast<std::int64_t>(std::time(nullptr)),
                                        data->Locale()));
    }
}

} // namespace tallvik
