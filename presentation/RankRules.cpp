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

std::vector<TNeededBadge> Vehicles(int level) {
    std::vector<TNeededBadge> badges;
    for (const char* id :
         {kArmor, kTransport, kHelicopter, kAviator, kAirDefense, kGroundDefense}) {
        badges.push_back({id, level});
    }
    return badges;
}

} // namespace

const std::vector<TRankRule>& RankRules() {
    // The game's rank rules as the open statistics service BF2Statistics keeps them
    // (system/config/ranks.php of its ASP framework): for each rank its points, the ranks it is
    // reached from, the badges it needs (1 basic, 2 veteran) and a time played. That table
    // gives the time in minutes: 64,800 is 1,080 hours (in seconds it would be 18 hours, less
    // than any Colonel has played). Sergeant Major of the Corps is given by the service and
    // never reached; General is listed at 200,000 points from Lieutenant General, but the
    // service gives it to one player at a time: the program shows it as given.
    static const std::vector<TRankRule> rules = {
        {0, 0, {}, {}},
        {1, 150, {0}, {}},
        {2, 500, {1}, {}},
        {3, 800, {2}, {}},
        {4, 2500, {3}, {}},
        {5, 5000, {4}, {}},
        {6, 8000, {5}, {}},
        {7, 20000, {6}, {}},
        {8, 20000, {6}, Combat(1)},
        {9, 50000, {7, 8}, {}},
        {10, 50000, {7, 8}, Vehicles(1)},
        {11, 50000, {10}, {}, 0, true},
        {12, 60000, {9, 10, 11}, {}},
        {13, 75000, {12}, {}},
        {14, 90000, {13}, {}},
        {15, 115000, {14}, {}},
        {16, 125000, {15}, {}},
        {17, 150000, {16}, {}},
        {18, 180000, {17}, Combat(2), 64800},
        {19, 180000, {18}, Vehicles(2), 75000},
        {20, 200000, {19}, {}, 86400},
        {21, 200000, {20}, {}, 0, true},
    };
    return rules;
}

namespace {

std::vector<TNeededBadge> MissingBadges(const TRankRule& rule, const TCareer& career) {
    std::vector<TNeededBadge> missing;
    for (const TNeededBadge& badge : rule.badges) {
        const TAward* held = career.Find(badge.id);
        if (held == nullptr || held->level < badge.level) {
            missing.push_back(badge);
        }
    }
    return missing;
}

} // namespace

std::vector<int> RanksReachedFrom(int rank) {
    std::vector<int> next;
    const std::vector<TRankRule>& rules = RankRules();
    for (const TRankRule& rule : rules) {
        bool from = std::find(rule.from.begin(), rule.from.end(), rank) != rule.from.end();
        // A given rank is no road, unless it is the only one there is (the top).
        if (from && (!rule.given || rule.rank == rules.back().rank)) {
            next.push_back(rule.rank);
        }
    }
    return next;
}

TRankProgress RankProgressOf(int rank, long long score, const TCareer& career,
                             std::int64_t secondsPlayed) {
    // Far beyond any score, and far from the ends of the type: the sums below cannot overflow.
    constexpr long long kBound = 1LL << 53;
    score = std::clamp(score, -kBound, kBound);
    const std::vector<TRankRule>& rules = RankRules();
    TRankProgress progress;
    rank = std::clamp(rank, 0, static_cast<int>(rules.size()) - 1);
    progress.rank = rank;
    std::vector<int> roads = RanksReachedFrom(rank);
    if (roads.empty()) {
        return progress; // the top
    }
    // Of the roads, the highest whose badges and time the player has (at equal points the
    // game promotes to the higher); where none has them, the lowest.
    long long minutes = secondsPlayed < 0 ? -1 : secondsPlayed / 60;
    auto ready = [&](const TRankRule& rule) {
        return MissingBadges(rule, career).empty() &&
               (rule.minutes == 0 || (minutes >= 0 && minutes >= rule.minutes));
    };
    const TRankRule* next = &rules[static_cast<std::size_t>(roads.front())];
    for (auto r = roads.rbegin(); r != roads.rend(); ++r) {
        if (ready(rules[static_cast<std::size_t>(*r)])) {
            next = &rules[static_cast<std::size_t>(*r)];
            break;
        }
    }
    progress.next = next->rank;
    progress.nextIsGiven = next->given;
    progress.needed = next->points;
    progress.toGo = std::max(0LL, next->points - score);
    long long from = rules[static_cast<std::size_t>(rank)].points;
    progress.done = next->points <= from ? (score >= next->points ? 1.0 : 0.0)
                                         : std::clamp(static_cast<double>(score - from) /
                                                          static_cast<double>(next->points - from),
                                                      0.0, 1.0);
    progress.missingBadges = MissingBadges(*next, career);
    progress.minutesNeeded = next->minutes;
    progress.minutesToGo = next->minutes == 0 ? 0
                           : minutes < 0      ? next->minutes
                                              : std::max(0LL, next->minutes - minutes);
    // A higher road whose badges are still missing: what it needs.
    for (auto r = roads.rbegin(); r != roads.rend(); ++r) {
        const TRankRule& rule = rules[static_cast<std::size_t>(*r)];
        if (rule.rank > next->rank && !rule.given) {
            progress.other = rule.rank;
            progress.otherMissing = MissingBadges(rule, career);
            break;
        }
    }
    return progress;
}

} // namespace tallvik
