#pragma once

#include "model/PatternFile.h"
#include "model/TCollator.h"
#include "model/TLocale.h"
#include "model/TLookupTables.h"
#include "model/TPlayer.h"
#include "model/TPlayerOrder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// The player data manager: the ordered list of followed players (the grid's display order),
// the sort state, the reference tables and the compiled patterns.
class TdmPlayerData {
public:
    // Loads the reference tables and the patterns built into the program.
    explicit TdmPlayerData(const TLocale& locale);
    // The same from the given texts (tests, or a program with other data).
    TdmPlayerData(const TLocale& locale, std::string_view lookupValues, std::string_view regexFile);
    TdmPlayerData(const TdmPlayerData&) = delete;
    TdmPlayerData& operator=(const TdmPlayerData&) = delete;

    const TLocale& Locale() const { return locale_; }
    // How names are ordered; code-point order until the system's collation is set.
    void SetCollator(std::shared_ptr<const TCollator> collator);

    // --- the player list ---
    int PlayerCount() const { return static_cast<int>(players_.size()); }
    // The player at that list position; none outside the list.
    TPlayer* PlayerAt(int index) const;
    // The first player whose id equals pid byte for byte; none when there is none.
    TPlayer* FindPlayer(std::string_view pid) const;
    // A new player with its cached figures; index -1 appends, otherwise it is inserted there
    // (an index past the end appends).
    TPlayer& AddPlayer(std::string_view pid, std::string_view nick, std::string_view accuracy,
                       std::string_view killsPerRound, std::string_view deathsPerRound,
                       std::string_view ratio, std::string_view scorePerHour, int index);
    // Removes the player at that position; an index outside the list changes nothing.
    void DeletePlayer(int index);
    void ClearPlayers();

    // --- ordering ---
    void SortPlayers(int column, bool ascending);
    int SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return sortAscending_; }
    // How left stands to right under the last sort's column and direction.
    int ComparePlayers(const TPlayer& left, const TPlayer& right) const;
    // The direction a click on a header asks for: descending for a new column, the other
    // direction for the same column.
    bool NextSortAscending(int column) const;

    // --- reference tables ---
    void LoadLookupValues(std::string_view text) { lookupValues_.Load(text); }
    // The key names of a reference table's section, in file order.
    std::vector<std::string> LookupKeys(std::string_view section) const {
        return lookupValues_.Keys(section);
    }
    std::string LookupValue(std::string_view section, std::string_view key) const {
        return lookupValues_.Value(section, key);
    }
    void ListArmyCodes(std::vector<std::string>& codes) const {
        codes = lookupValues_.Keys("Army");
    }

    // --- patterns ---
    void LoadPatterns(std::string_view xml) { patterns_ = tallvik::LoadPatterns(xml); }
    const PatternList& Patterns() const { return patterns_; }
    // The newest version number on the version page; empty when there is none.
    std::string MatchAppVersion(std::string_view page);
    // The news in the news text; empty when there is none.
    std::string MatchNews(std::string_view text);
    // Reads the server a player is on from the server-browser page into the player's record.
    void MatchPlayerOnline(std::string_view page, std::string_view pid);

private:
    std::string MatchFirstGroup(std::size_t position, std::string_view page);

    TLocale locale_;
    std::shared_ptr<const TCollator> collator_;
    TPlayerOrder order_;
    PatternList patterns_;
    std::vector<std::unique_ptr<TPlayer>> players_;
    int sortColumn_ = -1;
    bool sortAscending_ = false;
    TLookupTables lookupValues_;
};

} // namespace tallvik
