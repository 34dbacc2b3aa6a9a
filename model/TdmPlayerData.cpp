/*
 * Owns the followed players and the loaded patterns. Players are added, found, removed and sorted
 * by position. Pages are matched against patterns at fixed positions to read the program version,
 * the news and a player's online status. Sorting uses a TPlayerOrder built on the current
 * collator, and the last column and direction are kept for ComparePlayers and NextSortAscending.
 */
#include "model/TdmPlayerData.h"

#include "model/Latin1.h"
#include "resources/ResourceCatalogue.h"

namespace tallvik {

namespace {

std::string_view Resource(std::string_view name) {
    // A resource missing from the catalogue reaches the loaders as empty text.
    return resources::ResourceCatalogue::Find(name).value_or(std::string_view());
}

// Pattern positions in the pattern file.
constexpr std::size_t kAppVersion = 0;
constexpr std::size_t kPlayerOnline = 1;
constexpr std::size_t kNews = 2;

} // namespace

TdmPlayerData::TdmPlayerData(const TLocale& locale)
    : TdmPlayerData(locale, Resource("LOOK_UP_VALUES"), Resource("REGEX_FILE")) {}

TdmPlayerData::TdmPlayerData(const TLocale& locale, std::string_view lookupValues,
                             std::string_view regexFile)
    : locale_(locale), collator_(std::make_shared<TCollator>()), order_(locale_, collator_) {
    LoadPatterns(regexFile);
    LoadLookupValues(lookupValues);
}

void TdmPlayerData::SetCollator(std::shared_ptr<const TCollator> collator) {
    collator_ = std::move(collator);
    // The order keeps its own pointer to the collator, so it must be rebuilt; otherwise sorting
    // would go on using the old collator.
    order_ = TPlayerOrder(locale_, collator_);
}

TPlayer* TdmPlayerData::PlayerAt(int index) const {
    if (index < 0 || index >= PlayerCount()) {
        return nullptr;
    }
    return players_[static_cast<std::size_t>(index)].get();
}

TPlayer* TdmPlayerData::FindPlayer(std::string_view pid) const {
    for (const auto& p : players_) {
        // Pids must match exactly, including case, and the first match wins.
        if (p->Pid == pid) {
            return p.get();
        }
    }
    return nullptr;
}

TPlayer& TdmPlayerData::AddPlayer(std::string_view pid, std::string_view nick,
                                  std::string_view accuracy, std::string_view killsPerRound,
                                  std::string_view deathsPerRound, std::string_view ratio,
                                  std::string_view scorePerHour, int index) {
    auto player = std::make_unique<TPlayer>();
    player->Pid = pid;
    player->Nick = nick;
    player->OnlineStatus.clear();
    player->Accuracy = accuracy;
    player->KillsPerRound = killsPerRound;
    player->DeathsPerRound = deathsPerRound;
    player->Ratio = ratio;
    player->ScorePerHour = scorePerHour;
    // The player is a separate heap object, so this reference stays valid when the vector grows or
    // is sorted, until that player is deleted.
    TPlayer& added = *player;
    // A negative or too-large index appends. Otherwise the player is inserted before the one now
    // at that index.
    if (index < 0 || index >= PlayerCount()) {
        players_.push_back(std::move(player));
    } else {
        players_.insert(players_.begin() + index, std::move(player));
    }
    return added;
}

void TdmPlayerData::DeletePlayer(int index) {
    // An index out of range is ignored.
    if (index >= 0 && index < PlayerCount()) {
        players_.erase(players_.begin() + index);
    }
}

void TdmPlayerData::ClearPlayers() {
    players_.clear();
}

void TdmPlayerData::SortPlayers(int column, bool ascending) {
    sortColumn_ = column;
    sortAscending_ = ascending;
    order_.Sort(players_, column, ascending);
}

int TdmPlayerData::ComparePlayers(const TPlayer& left, const TPlayer& right) const {
    // Applies the direction of the last SortPlayers call; when descending, -1 becomes 1, so the
    // player shown first compares as smaller.
    int dir = sortAscending_ ? 1 : -1;
    return dir * TPlayerOrder::CompareKeys(order_.KeyOf(left, sortColumn_),
                                           order_.KeyOf(right, sortColumn_));
}

bool TdmPlayerData::NextSortAscending(int column) const {
    // The sorted column flips its direction; any other column starts descending.
    return column == sortColumn_ ? !sortAscending_ : false;
}

std::string TdmPlayerData::MatchFirstGroup(std::size_t position, std::string_view page) {
    if (position >= patterns_.size()) {
        return {};
    }
    TRegExClass& regex = *patterns_[position];
    if (!regex.Match(page)) {
        return {};
    }
    // Group 0 is the first named group; a group that took no part gives empty text.
    return regex.GroupText(0).value_or(std::string());
}

std::string TdmPlayerData::MatchAppVersion(std::string_view page) {
    return MatchFirstGroup(kAppVersion, page);
}

std::string TdmPlayerData::MatchNews(std::string_view text) {
    return MatchFirstGroup(kNews, text);
}

void TdmPlayerData::MatchPlayerOnline(std::string_view page, std::string_view pid) {
    TPlayer* player = FindPlayer(pid);
    if (player == nullptr) {
        return;
    }
    // Only the status is cleared up front. ServerAddress and ServerMap change only when their
    // groups hold text.
    player->OnlineStatus.clear();
    if (kPlayerOnline >= patterns_.size()) {
        return;
    }
    TRegExClass& regex = *patterns_[kPlayerOnline];
    if (!regex.Match(page)) {
        return;
    }
    // The fields are chosen by the group's position in the expression, not by its name.
    for (std::size_t i = 0; i < regex.GroupNames().size(); ++i) {
        const std::optional<std::string>& text = regex.GroupText(i);
        if (!text) {
            continue;
        }
        // Groups run in order, so group 3 is appended after group 2 set the status: "Online" and
        // "In game" give "Online  (In game)". Group 5 adds ":" and the port to the address from
        // group 4. Groups 0 and 1 are ignored.
        switch (i) {
        case 2:
            player->OnlineStatus = *text;
            break;
        case 3:
            player->OnlineStatus += "  (" + std::string(Trim(*text)) + ")";
            break;
        case 4:
            player->ServerAddress = *text;
            break;
        case 5:
            player->ServerAddress += ":" + *text;
            break;
        case 6:
            player->ServerMap = *text;
            break;
        default:
            break;
        }
    }
}

} // namespace tallvik
