#pragma once

// Play sessions: what a player did from coming online to going offline, built from the
// presence the online check kept and the snapshots around it; and where the program did not
// watch, what changed between two refreshes. The week's table of the followed players. Without
// Qt.

#include "model/TCareer.h"
#include "model/TLocale.h"
#include "storage/THistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallvik {

struct TPlaySession {
    // Seen only between two refreshes (the program was not watching, or had no online source):
    // the player played some time between `start` and `end`, the two snapshots' times.
    bool between = false;
    std::int64_t start = 0; // the first check that saw the player online
    bool startKnown = true; // false: already online when the program first looked
    // The first check that saw the player gone; where that is not known (the program stopped,
    // or the player is still online), the last check that saw the player.
    std::int64_t end = 0;
    bool endKnown = true;
    bool ongoing = false;                   // still online at the last check
    std::vector<std::string> servers, maps; // in the order first seen, 8-bit text
    // The differences of the snapshots around it; NaN where no snapshot tells.
    double score = THistory::kUnknown, kills = THistory::kUnknown, deaths = THistory::kUnknown,
           secondsPlayed = THistory::kUnknown;
    double rankBefore = THistory::kUnknown, rankAfter = THistory::kUnknown;
    std::vector<std::string> awards; // the ids of the awards won in it

    std::int64_t OnlineSeconds() const { return end > start ? end - start : 0; }
    bool HasFigures() const;
    double Ratio() const;          // kills per death; NaN without figures or deaths
    double ScorePerMinute() const; // of the service's time played; NaN without it
};

// A player's sessions, newest first. `presence` as the history gives it (by first sighting),
// `snapshots` oldest first, `awards` the career as last fetched (empty when never fetched),
// `openSeen` the first sighting of the spell the player is in now (none when offline).
// Two spells apart by less than two check intervals are one session; a clock set back never
// joins two. A session's figures are those of the last snapshot by half an interval after its
// start and the last by two intervals after its end (the refreshes asked at both ends, one
// retried); changes between snapshots no session holds are sessions seen between refreshes.
std::vector<TPlaySession> BuildSessions(const std::vector<THistory::Presence>& presence,
                                        const std::vector<THistory::Snapshot>& snapshots,
                                        const std::vector<TAward>& awards,
                                        std::optional<std::int64_t> openSeen = std::nullopt);

// A player's week: what the player gained from `from` to now, and the week's sessions.
struct TWeekRow {
    std::string pid, network;
    std::string nick; // UTF-8
    double score = THistory::kUnknown, secondsPlayed = THistory::kUnknown,
           kills = THistory::kUnknown, deaths = THistory::kUnknown;
    int sessions = 0;
    std::optional<TPlaySession> best; // the session of the most score
    bool leader = false;              // the most score of the week (more than none)
    double Ratio() const;
};
// The week is rolling: the seven days up to now.
constexpr std::int64_t kWeekSeconds = 7 * 86400;
TWeekRow WeekOf(const std::vector<THistory::Snapshot>& snapshots,
                const std::vector<TPlaySession>& sessions, std::int64_t from);
// Marks the leader: the row of the most score gained, when any gained some.
void MarkLeader(std::vector<TWeekRow>& rows);

// "2 t 10 min", "45 min" (UTF-8, in the user's language).
std::string SpellDurationText(std::int64_t seconds);
// A signed whole figure with the locale's thousands separators: "+2 345", "-12", "-" unknown.
std::string GainText(double value, const TLocale& locale);
// K/D and score per minute as shown: two decimals at most, "-" unknown.
std::string RatioText(double value, const TLocale& locale);
// The notice when a friend's session ends: "Ola spilte 2 t 10 min: +2 345 poeng, K/D 1,6".
// `nick` 8-bit text, the result UTF-8.
std::string SessionEndText(const std::string& nick, const TPlaySession& session,
                           const TLocale& locale);
// When a session was: "lør. 12.12.2026 20:04–22:14", with "?" at an end not known and
// "pågår" for one still going on; for one seen between refreshes, "spilte mellom A og B".
std::string SessionWhenText(const TPlaySession& session, const TLocale& locale);
// The time online: "2 t 10 min", "minst 1 t" when an end is not known; "-" for one seen
// between refreshes (only its time played is known).
std::string SessionOnlineText(const TPlaySession& session);

} // namespace tallvik
