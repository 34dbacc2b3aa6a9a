#pragma once

#include "model/TLocale.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallvik {

// One followed player. Figures are kept as the text that is shown; comparisons read the text
// again where they need a number.
class TPlayer {
public:
    std::string Pid;
    std::string Nick;
    std::string Rank;
    std::string Score; // empty until the first refresh of this run
    std::string TimePlayed;
    std::string Accuracy;       // as the service sends it, with "."
    std::string KillsPerRound;  // locale decimal separator
    std::string DeathsPerRound; // locale decimal separator
    std::string Ratio;
    std::string OnlineStatus;
    std::string Kills;
    std::string Deaths;
    bool Loaded = false;
    std::string ScorePerHour;
    std::vector<std::string> Favourites; // "code=name¤time¤count¤count¤ratio"
    std::vector<std::string> Vehicles;   // "time¤kills¤deaths¤ratio¤road kills"
    std::string ServerMap;
    std::string ServerAddress;
    double LastBattle = 0; // day count, UTC; 0 = not set
    // A last battle the service really told: its "lbtl" of 0 (or none, read as 1) means the
    // player never played, which would read as the first second of 1970.
    bool HasLastBattle() const { return LastBattle > 25569.0 + 1.5 / 86400; }
    double Joined = 0;
    std::string CountryCode;
    std::int64_t SecondsPlayed = -1; // the time played; -1 until a refresh filled it
    std::string Network; // the statistics network the id belongs to; empty: the default one
    // What the live server list adds while the player is online: this round's figures and the
    // game mode; empty otherwise.
    std::string RoundScore, RoundKills, RoundDeaths, GameMode;
    // Why the last fetch of this run failed (UTF-8); empty when it went through or none ran.
    std::string FetchError;
    // When the figures shown come from the history (a player not refreshed yet in this run):
    // the UTC time of the snapshot they are from; 0 otherwise.
    std::int64_t FiguresFrom = 0;

    // After the fetched fields are stored: score per hour, kill/death ratio, and the per-round
    // figures given the locale's decimal separator. seconds is the time played.
    void ComputeDerivedStats(std::int32_t seconds, const TLocale& locale);

    static std::string ScorePerHourText(std::int32_t seconds, std::string_view score,
                                        const TLocale& locale);
    static std::string RatioText(std::string_view kills, std::string_view deaths,
                                 const TLocale& locale);
};

} // namespace tallvik
