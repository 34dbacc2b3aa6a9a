#pragma once

// What the details panel's "Karriere" tab shows of a player: the rank now and next with the
// points to go and the badges still missing, every badge kind with the level reached, the
// medals with how often, the ribbons, and the unlocks chosen. Names come from the reference
// tables (their Badge, Medal and Unlock sections). Without Qt.

#include "model/TCareer.h"
#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"

#include <optional>
#include <string>
#include <vector>

namespace tallvik {

struct TAwardView {
    std::string id;
    std::string name;    // 8-bit text: "Veteran Air Defense", "Bronze Star"
    std::string picture; // the catalogue's picture
    int level = 0;       // 0: not won (shown greyed)
    std::string hint;    // 8-bit text: what it is, and when it was won
};

struct TUnlockView {
    std::string id, name;
    bool chosen = false;
};

struct TCareerView {
    std::string rankName, rankPicture;
    std::string nextRankName, nextRankPicture; // empty at the top
    std::string progressText;                  // UTF-8: "12 345 poeng igjen til Captain"
    double done = 1.0;
    std::vector<std::string> missing; // UTF-8 names of the badges the next rank still needs
    // UTF-8 lines on what else the road holds: the time played the next rank needs (met or
    // still to go), and a higher rank this one also leads to with the badges it still needs.
    std::vector<std::string> conditions;
    std::vector<TAwardView> badges;   // every kind of badge there is
    std::vector<TAwardView> medals;   // every medal, won or not
    std::vector<TAwardView> ribbons;  // every ribbon, won or not
    std::vector<TUnlockView> unlocks; // every unlock there is
    // What was won of each, named so it reads without pointing: "Expert Knife Combat, Gold Star
    // (3)"; 8-bit text, empty when nothing was.
    std::string badgesWon, medalsWon, ribbonsWon;
    int chosen = 0;
    int freeToChoose = 0; // unlocks earned and not chosen yet
    std::string freeText; // UTF-8: ", 2 kan velges ennå" (empty when none)
    std::string status;   // UTF-8: when the career was fetched, or that it never was
    bool known = false;   // a career was fetched (else awards show as not won)
};

TCareerView BuildCareerView(const TPlayer& player, const std::optional<TCareer>& career,
                            const TdmPlayerData& data);

// The grid's hover over the rank cell: "12 345 poeng igjen til Captain", and what else the
// next rank needs. 8-bit text; empty when the rank is not known.
std::string NextRankHint(const TPlayer& player, const std::optional<TCareer>& career,
                         const TdmPlayerData& data);

// What changed between the career kept and the one just fetched that is worth an alert: a
// badge reaching a higher level, a medal won (again), a ribbon won. 8-bit text, one per line.
std::vector<std::string> NewAwards(const TCareer& before, const TCareer& now,
                                   const TdmPlayerData& data);

// The name of a medal or ribbon: the reference tables', else ours, else empty. A rank's name.
// 8-bit text.
std::string AwardName(const TdmPlayerData& data, const std::string& id);
std::string RankName(const TdmPlayerData& data, int rank);

// A career fetched on the same local calendar day as now needs no new fetch when shown.
bool FetchedToday(std::int64_t fetched, std::int64_t now);

// The alert when a pass sees a followed player's rank rise: "<nick> er forfremmet til
// Captain". Empty when the rank before was not known (first sight) or did not rise. 8-bit text.
std::string PromotionAlert(const TPlayer& player, const std::string& rankBefore,
                           const TdmPlayerData& data);

// The alert for awards won since the career kept: "<nick> har vunnet Bronze Star". 8-bit text;
// empty when nothing was won.
std::string AwardsAlert(const TPlayer& player, const std::vector<std::string>& news);

} // namespace tallvik
