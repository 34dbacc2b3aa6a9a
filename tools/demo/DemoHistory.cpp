/*
 * Seeds a history store beside a Players.ini with made-up snapshots and presence records for each
 * player that has a stored score per minute above zero. Each player gets a snapshot every eight
 * hours whose rates climb towards the stored ones, plus, when a simulator fixture is given,
 * evenings of play over the past nine days. The evenings drive both the presence spells and the
 * lowering of fixture totals at earlier times. Snapshots are gathered for all players, sorted by
 * time per player, and appended in one call at the end.
 */
#include "tools/demo/DemoHistory.h"

#include "model/Numbers.h"
#include "model/TdmPlayerData.h"
#include "presentation/PlayerActions.h"
#include "storage/THistory.h"
#include "storage/TSettingsFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace tallvik::tools {

namespace {

// Presence spells use this as the check interval: the times before, last and at a spell's end lie
// one interval apart.
constexpr std::int64_t kInterval = 120; // the demo's check: every two minutes

// The fixture's key=value lines.
std::map<std::string, std::string> Fixture(const std::string& dir, const std::string& pid) {
    std::map<std::string, std::string> values;
    // No directory gives an empty fixture: the player then gets no evenings and no fixture totals.
    if (dir.empty()) {
        return values;
    }
    // A missing file leaves the stream failed, so the loop never runs and the map stays empty.
    std::ifstream in(dir + "/" + pid + ".txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t equals = line.find('=');
        // Blank lines, lines starting with '#' and lines without '=' are skipped; a later
        // duplicate key overwrites an earlier one.
        if (!line.empty() && line[0] != '#' && equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

// An evening of play: when, where, and what it won.
struct Evening {
    std::int64_t start = 0, end = 0;
    bool seen = true; // false: the program was not running (seen between refreshes only)
    int server = 0;
    bool moved = false; // changed server halfway
    double score = 0, kills = 0, deaths = 0, played = 0;
};

const char* const kServers[][2] = {{"=TV= Tallvik Vennlige 24/7", "127.0.0.1:16567"},
                                   {"Karkand Only | Norge", "10.2.0.14:16567"},
                                   {"Wake Island Nights", "10.2.0.88:16569"}};
const char* const kMaps[] = {"Strike at Karkand", "Sharqi Peninsula", "Gulf of Oman",
                             "Wake Island 2007", "Dalian Plant"};

} // namespace

int SeedDemoHistory(const std::string& settingsPath, std::int64_t now, int days,
                    const std::string& playersDir) {
    TLocale locale = TLocale::WithDecimalComma();
    TSettingsFile file(settingsPath);
    std::unique_ptr<THistory> history = THistory::Open(HistoryPathBeside(settingsPath));
    if (!history->Available()) {
        return -1;
    }
    std::vector<THistory::Snapshot> snapshots;
    int player = 0;
    for (const std::string& pid : PlayerSections(file.Document(), locale)) {
        TStoredStats stored = file.ReadStoredStats(pid);
        double spm = FloatOfText(stored.SPM, locale);
        // The player number only counts players kept here, so it starts at 1 for the first one
        // with a rate.
        if (spm <= 0) {
            continue; // nothing kept for this player: no history either
        }
        ++player;
        std::string network = file.NetworkOf(pid);
        std::map<std::string, std::string> fixture = Fixture(playersDir, pid);
        // Evenings exist only when the fixture has a "scor" key.
        bool counts = fixture.count("scor") != 0;
        // Two evenings in three, from about eight at night local time (the demo's clock is
        // UTC), the newest first; one evening the program did not see.
        std::vector<Evening> evenings;
        // Midnight UTC of now, e.g. now = 3 * 86400 + 5000 gives 259200.
        std::int64_t today = now - now % 86400;
        for (int day = 1; counts && day <= 9; ++day) {
            // For player 1 this skips days 3, 6 and 9, leaving six evenings.
            if ((day + player) % 3 == 1) {
                continue;
            }
            Evening e;
            // Player 1 on day 1 starts at 19:00 + 25 min + 10 min, so 19:35 UTC yesterday.
            e.start = today - day * 86400 + 19 * 3600 + player * 1500 + (day % 4) * 600;
            // Player 1 on day 1 gets (7 + 3) % 6 = 4 quarters, so 3600 + 3600 = 7200 seconds.
            e.end = e.start + 3600 + ((day * 7 + player * 3) % 6) * 900;
            // Day 5's evening, when it is not skipped, is recorded with neither presence nor
            // snapshots.
            e.seen = day != 5;
            e.server = (day + player) % 3;
            e.moved = day % 4 == 2;
            // Rounds of 20 minutes: 7200 seconds gives 6.
            double rounds = static_cast<double>(e.end - e.start) / 1200;
            // Form runs from 0.8 to 1.2; player 1 on day 1 gets 0.9, so score round(6 * 38 * 0.9)
            // = 205, kills 54, deaths 42.
            double form = 0.8 + 0.1 * ((day * 5 + player) % 5);
            e.score = std::round(rounds * 38 * form);
            e.kills = std::round(rounds * (9 + player) * form);
            e.deaths = std::round(rounds * 7);
            e.played = static_cast<double>(e.end - e.start) * 0.92;
            evenings.push_back(e);
        }
        // The figures at a time: today's, less what the evenings that ended after it won.
        auto figuresAt = [&](std::int64_t time, THistory::Snapshot& s) {
            if (!counts) {
                return;
            }
            // A missing key reads as an empty string, which atof turns into 0.
            s.score = std::atof(fixture["scor"].c_str());
            s.kills = std::atof(fixture["kill"].c_str());
            s.deaths = std::atof(fixture["deth"].c_str());
            s.secondsPlayed = std::atof(fixture["time"].c_str());
            s.rank = std::atof(fixture["rank"].c_str());
            for (const Evening& e : evenings) {
                // Evenings ended by this time are already in the fixture's totals; later ones are
                // taken out, so after the last evening the figures equal the fixture's. Rank is
                // left as the fixture has it.
                if (e.end > time) {
                    s.score -= e.score;
                    s.kills -= e.kills;
                    s.deaths -= e.deaths;
                    s.secondsPlayed -= e.played;
                }
            }
        };
        // With 28 days: 84 steps of eight hours, so 85 regular snapshots.
        int steps = days * 3;
        auto snapshotAt = [&](std::int64_t time) {
            // From 88 % of today's rates a month ago, with a wobble of its own per player.
            double progress = std::clamp(
                1.0 - static_cast<double>(now - 86400 - time) / (steps * 8 * 3600.0), 0.0, 1.0);
            // Progress is 1 a day before now and 0 at the first regular snapshot, so this equals
            // the loop's step index.
            double step = progress * steps;
            double wobble =
                1 + 0.025 * std::sin(step * 0.45 + player * 1.7) + 0.012 * std::sin(step * 1.3);
            // Level climbs from 0.88 to 1.0, scaled by a wobble of at most about 3.7 % either way.
            double level = (0.88 + 0.12 * progress) * wobble;
            THistory::Snapshot s;
            s.pid = pid;
            s.network = network;
            s.time = time;
            s.scorePerHour = std::round(spm * level * 100) / 100;
            s.accuracy = std::round(FloatOfText(stored.Accuracy, locale) * level * 100) / 100;
            s.ratio = std::round(FloatOfText(stored.Ratio, locale) * level * 100) / 100;
            s.killsPerRound =
                std::round(FloatOfText(stored.KillsPerRound, locale) * level * 100) / 100;
            // Divided rather than multiplied, so deaths per round fall as the other rates rise.
            s.deathsPerRound =
                std::round(FloatOfText(stored.DeathsPerRound, locale) / level * 100) / 100;
            figuresAt(time, s);
            return s;
        };
        std::vector<THistory::Snapshot> mine;
        for (int step = 0; step <= steps; ++step) {
            mine.push_back(
                snapshotAt(now - static_cast<std::int64_t>(steps - step) * 8 * 3600 - 86400));
        }
        for (const Evening& e : evenings) {
            if (!e.seen) {
                continue;
            }
            // The refreshes at both ends of a session the check saw.
            mine.push_back(snapshotAt(e.start + 20));
            mine.push_back(snapshotAt(e.end + 30));
            // Midpoint of the evening rounded down to a whole interval from its start: 7200
            // seconds gives start + 3600.
            std::int64_t half = e.start + (e.end - e.start) / 2 / kInterval * kInterval;
            auto spell = [&](std::int64_t from, std::int64_t to, int server) {
                THistory::Presence p;
                p.seen = from;
                p.last = to - kInterval;
                p.gone = to;
                p.before = from - kInterval;
                p.interval = kInterval;
                p.server = kServers[server][0];
                p.address = kServers[server][1];
                // Two map names from a list of five, chosen by the spell's start in 20-minute
                // units.
                p.maps =
                    std::string(kMaps[(from / 1200) % 5]) + "\n" + kMaps[(from / 1200 + 1) % 5];
                history->RecordPresence(pid, network, p);
            };
            if (e.moved) {
                spell(e.start, half, e.server);
                spell(half, e.end, (e.server + 1) % 3);
            } else {
                spell(e.start, e.end, e.server);
            }
        }
        // The evening snapshots were appended after the regular ones, so each player's snapshots
        // are put in time order here.
        std::sort(mine.begin(), mine.end(),
                  [](const THistory::Snapshot& a, const THistory::Snapshot& b) {
                      return a.time < b.time;
                  });
        snapshots.insert(snapshots.end(), mine.begin(), mine.end());
    }
    return history->AppendAll(snapshots) ? static_cast<int>(snapshots.size()) : -1;
}

} // namespace tallvik::tools
