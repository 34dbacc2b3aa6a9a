#pragma once

// How far a player is from the next rank, by the game's rank rules: the points each rank needs,
// the ranks it is reached from, the badges and time played some ranks also need, and the ranks
// that are given rather than reached. The rules are a table of data (RankRules.cpp) with their
// source beside it and in the README. Without Qt.

#include "model/TCareer.h"

#include <cstdint>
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
    std::vector<int> from;            // the ranks it is reached from
    std::vector<TNeededBadge> badges; // and these badges
    long long minutes = 0;            // and this much time played (0: none)
    bool given = false;               // given by the service, never reached by points
};

const std::vector<TRankRule>& RankRules();

// The ranks a player of this rank can be promoted to (the given ones left out, except at the
// top, where the given rank is the only one there is). Empty at the top.
std::vector<int> RanksReachedFrom(int rank);

struct TRankProgress {
    int rank = 0;
    std::optional<int> next; // nothing at the top
    long long needed = 0;    // the next rank's points
    long long toGo = 0;      // points still missing (0 when there)
    double done = 1.0;       // from this rank's points to the next's, 0 to 1
    std::vector<TNeededBadge> missingBadges;
    bool nextIsGiven = false;    // the next rank is given, not reached (General)
    long long minutesNeeded = 0; // the next rank's time played (0: none)
    long long minutesToGo = 0;   // of it, still to play (all of it when the time is not known)
    // A higher rank this one also leads to, whose badges the player still lacks, and those.
    std::optional<int> other;
    std::vector<TNeededBadge> otherMissing;
};

// The next rank: of the ranks this one leads to, the highest whose badges and time the player
// has (at equal points the game promotes to the higher), else the lowest; with what it still
// needs. secondsPlayed -1: not known.
TRankProgress RankProgressOf(int rank, long long score, const TCareer& career,
                             std::int64_t secondsPlayed = -1);

} // namespace tallvik
