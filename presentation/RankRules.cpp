#include "presentation/RankRules.h"

#include <algorithm>

namespace tallvik {

namespace {

// The combat badges of the kits and the vehicle badges, as the reference tables number them.
const char* const kKnife = "1031406";
const char* const kPistol = "1031619";
const char* const kAssault = "1031119";
const char* const kAntiTank = "1031120";
const char* const kSniper = "1031109";
const char* const kSpecOps = "1031115";
const char* const kSupport = "1031121";
const char* const kEngineer = "1031105";
const char* const kMedic = "1031113";
const char* const kArmor = "1220118";
const char* const kTransport = "1222016";
const char* const kHelicopter = "1220803";
const char* const kAviator = "1220122";
const char* const kAirDefense = "1220104";
const char* const kGroundDefense = "1031923";

std::vector<TNeededBadge> Combat(int level) {
    std::vector<TNeededBadge> badges;
    for (const char* id :
         {kKnife, kPistol, kAssault, kAntiTank, kSniper, kSpecOps, kSupport, kEngineer, kMedic}) {
        badges.push_back({id, level});
    }
    return badges;
}

} // namespace

const std::vector<TRankRule>& RankRules() {
    // Points: the game's rank table as published (hanamoku.com "Battlefield 2 - Rank System").
    // Badges: the requirements of the badge-gated ranks as listed by shadowhawkz.de's BF2 stats
    // ("?ranks"). Sergeant Major of the Corps and General are given, one at a time, by the
    // service, not reached.
    static const std::vector<TRankRule> rules = {
        {0, 0, {}},
        {1, 150, {}},
        {2, 500, {}},
        {3, 800, {}},
        {4, 2500, {}},
        {5, 5000, {}},
        {6, 8000, {}},
        {7, 20000, {}},
        {8, 20000, Combat(1)},
        {9, 50000, {}},
        {10,
         50000,
         {{kArmor, 1},
          {kTransport, 1},
          {kHelicopter, 1},
          {kAviator, 1},
          {kAirDefense, 1},
          {kGroundDefense, 1}}},
        {11, 50000, {}, true},
        {12, 60000, {}},
        {13, 75000, {}},
        {14, 90000, {}},
        {15, 115000, {}},
        {16, 125000, {}},
        {17, 150000, {}},
        {18, 180000, {{kArmor, 2}, {kHelicopter, 2}, {kTransport, 2}, {kAviator, 2}}},
        {19, 180000, Combat(3)},
        {20, 200000, {}},
        {21, 200000, {}, true},
    };
    return rules;
}

TRankProgress RankProgressOf(int rank, long long score, const TCareer& career) {
    // Far beyond any score, and far from the ends of the type: the sums below cannot overflow.
    constexpr long long kBound = 1LL << 53;
    score = std::clamp(score, -kBound, kBound);
    const std::vector<TRankRule>& rules = RankRules();
    TRankProgress progress;
    rank = std::clamp(rank, 0, static_cast<int>(rules.size()) - 1);
    progress.rank = rank;
    // The next rank a player can reach; a given one only when it is the last there is.
    const TRankRule* next = nullptr;
    for (int r = rank + 1; r < static_cast<int>(rules.size()); ++r) {
        if (!rules[r].given || r == static_cast<int>(rules.size()) - 1) {
            next = &rules[r];
            break;
        }
    }
    if (next == nullptr) {
        return progress; // the top
    }
    progress.next = next->rank;
    progress.nextIsGiven = next->given;
    progress.needed = next->points;
    progress.toGo = std::max(0LL, next->points - score);
    long long from = rules[rank].points;
    progress.done = next->points <= from ? (score >= next->points ? 1.0 : 0.0)
                                         : std::clamp(static_cast<double>(score - from) /
                                                          static_cast<double>(next->points - from),
                                                      0.0, 1.0);
    for (const TNeededBadge& badge : next->badges) {
        const TAward* held = career.Find(badge.id);
        if (held == nullptr || held->level < badge.level) {
            progress.missingBadges.push_back(badge);
        }
    }
    return progress;
}

} // namespace tallvik
