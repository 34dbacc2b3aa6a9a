/*
 * Holds the Qt-free rules behind the player list's actions. It decides which settings sections are
 * players and builds the progress figures and captions for the refresh and online passes. It also
 * builds the grid menu's items, the messages, the player page address, and the split of add-player
 * input. Settings are read through TIniDocument, and translated patterns are completed with Fill.
 */
#include "presentation/PlayerActions.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"

namespace tallvik {

std::vector<std::string> PlayerSections(const TIniDocument& document, const TLocale& locale) {
    std::vector<std::string> ids;
    for (const std::string& section : document.ReadSections()) {
        // A section counts as a player only when its name is a number text for the locale; all
        // other sections are skipped.
        if (IsNumberText(section, locale)) {
            ids.push_back(section);
        }
    }
    return ids;
}

int PassProgress(int step, int players) {
    // With no players the bar shows full, which also avoids dividing by zero.
    if (players <= 0) {
        return 100;
    }
    // Widening to long long keeps step*100 from overflowing int. The result truncates, so step 1
    // of 3 gives 33.
    return static_cast<int>(static_cast<long long>(step) * 100 / players);
}

std::string PassWaitingCaption(int players) {
    return Fill(Tr("PlayerActions", "Henter svar for %1 spillere \u2026"),
                {std::to_string(players)});
}

std::string PassStepCaption(int step, int players, const std::string& nick,
                            const std::string& network) {
    return Fill(
        Tr("PlayerActions", "Oppdaterer %1 av %2: %3 (%4)"),
        {std::to_string(step), std::to_string(players), Latin1ToUtf8(nick), Latin1ToUtf8(network)});
}

std::string ListWaitingCaption() {
    return Tr("PlayerActions", "Henter serverlisten \u2026");
}

std::string OnlineStepCaption(int step, int players, const std::string& nick) {
    return Fill(Tr("PlayerActions", "Ser etter %1 av %2: %3"),
                {std::to_string(step), std::to_string(players), Latin1ToUtf8(nick)});
}

std::vector<GridMenuEntry> GridMenuEntries(const TIniDocument& document, const TLocale& locale) {
    std::vector<GridMenuEntry> entries;
    for (const std::string& id : PlayerSections(document, locale)) {
        // Built on PlayerSections, so the menu has the same ids and order as the passes.
        entries.push_back({document.ReadString(id, "Name"), id});
    }
    return entries;
}

std::string WelcomeNotFoundMessage(const std::string& nick, const std::string& networkName) {
    // The result is Latin-1: the pattern is converted, and the 8-bit nick and network name are
    // filled in unchanged.
    return Fill(Utf8ToLatin1(Tr("PlayerActions",
                                "Fant ingen spiller \"%1\" på %2. Tallvik følger standardspilleren "
                                "til du legger deg til med \"Legg til spiller\".")),
                {nick, networkName});
}

std::string MainPlayerMessage(const std::string& nick) {
    return Fill(
        Utf8ToLatin1(Tr("PlayerActions", "\"%1\" vil automatisk bli oppdatert ved oppstart.")),
        {nick});
}

std::string PlayerSiteAddress(const std::string& siteUrl, const std::string& pid) {
    // Only the first PLAYER_ID is replaced, and the id is percent-encoded before it goes into the
    // address.
    return ReplaceFirst(siteUrl + "/player/PLAYER_ID/", "PLAYER_ID", PercentEncode(pid));
}

std::vector<std::string> SplitPlayerInput(const std::string& input) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // Each comma ends an entry, so "a,,b" gives "a", "" and "b", while "a," gives only "a". An
    // empty input gives no entry.
    for (std::size_t comma; (comma = input.find(',', start)) != std::string::npos;
         start = comma + 1) {
        entries.push_back(input.substr(start, comma - start));
    }
    if (start < input.size()) {
        entries.push_back(input.substr(start));
    }
    return entries;
}

} // namespace tallvik
