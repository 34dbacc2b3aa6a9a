#pragma once

// How far a player is from the next rank, by the game's public rank rules: the points each
// rank needs, the badges some ranks also need, and the ranks that are given rather than
// reached. The rules are a table of data (RankRules.cpp) with their source in the README.
// Without Qt.

#include "model/TCareer.h"

#include <optional>
#include <string>
#include <vector>

namespace tallvik {

// A badge a rank needs, at a level (1 basic, 2 veteran, 3 expert).
struct TNeededBadge {
    const char* id;
    int level;
};

struct TRankRule {
    int rank;
    long long points;                 // the score it needs
    std::vector<TNeededBadge> badges; // and these badges
    bool given = false;               // given by the service, never reached by points
};

const std::vector<TRankRule>& RankRules();

struct TRankProgress {
    int rank = 0;
    std::optional<int> next; // nothing at the top
    long long needed = 0;    // the next rank's points
    long long toGo = 0;      // points still missing (0 when there)
    double done = 1.0;       // from this rank's points to the next's, 0 to 1
    std::vector<TNeededBadge> missingBadges;
    bool nextIsGiven = false; // the next rank is given, not reached (General)
};

// The next rank after this one (the given ones skipped, except at the top) and what it needs.
TRankProgress RankProgressOf(int rank, long long score, const TCareer& career);

} // namespace tallvik
