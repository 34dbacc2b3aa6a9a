#pragma once

// The rules of the list's actions, without Qt: the passes' progress, the grid menu's player
// items, the texts and addresses of the player actions.

#include "model/TLocale.h"
#include "storage/TIniDocument.h"

#include <string>
#include <vector>

namespace tallvik {

// The player sections of the settings file, in file order: a pass works on these ids, taken
// when it starts.
std::vector<std::string> PlayerSections(const TIniDocument& document, const TLocale& locale);

// The progress bar after step (1, 2, ...) of a pass over that many players: always 0 to 100.
int PassProgress(int step, int players);
// What the progress bar says while a pass waits for the replies of its players: "Henter svar
// for 12 spillere …"; and while it fills them: "Oppdaterer 3 av 12: Ærlig Kar (PlayBF2)".
// UTF-8 (nicks and network names are 8-bit text).
std::string PassWaitingCaption(int players);
std::string PassStepCaption(int step, int players, const std::string& nick,
                            const std::string& network);
// The online pass: "Henter serverlisten …" and "Ser etter 3 av 12: Ærlig Kar".
std::string ListWaitingCaption();
std::string OnlineStepCaption(int step, int players, const std::string& nick);

// One item of the grid menu's "Oppdater" submenu: the section's stored name as its caption,
// and the section's id, which is what the item refreshes.
struct GridMenuEntry {
    std::string caption; // 8-bit text, shown as it is
    std::string pid;
};
// Every player section, in file order; a separator goes above them when there is any.
std::vector<GridMenuEntry> GridMenuEntries(const TIniDocument& document, const TLocale& locale);

// The first start's greeting found no player of that nick on the network.
std::string WelcomeNotFoundMessage(const std::string& nick, const std::string& networkName);

// The message after choosing the main player.
std::string MainPlayerMessage(const std::string& nick);
// The player's page on the external statistics site.
std::string PlayerSiteAddress(const std::string& siteUrl, const std::string& pid);

// An add-player input split into entries at every ",": the text between two commas is an
// entry even when empty; the text after the last comma only when it is not empty.
std::vector<std::string> SplitPlayerInput(const std::string& input);

} // namespace tallvik
