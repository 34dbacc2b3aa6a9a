// Play sessions: spells of presence from the online checks, sessions built from them and the
// snapshots around them, the week's table and the texts they are shown with.
#include "presentation/PlaySessions.h"
#include "presentation/TPresenceLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace tallvik;

namespace {

constexpr std::int64_t kI = 120; // the check interval of the cases: two minutes

THistory::Snapshot S(std::int64_t time, double score, double kills, double deaths, double played,
                     double rank = 3) {
    THistory::Snapshot s;
    s.time = time;
    s.score = score;
    s.kills = kills;
    s.deaths = deaths;
    s.secondsPlayed = played;
    s.rank = rank;
    return s;
}

THistory::Presence P(std::int64_t seen, std::int64_t last, std::optional<std::int64_t> gone,
                     std::optional<std::int64_t> before, const std::string& server = "Alpha",
                     const std::string& maps = "Strike at Karkand") {
    THistory::Presence p;
    p.seen = seen;
    p.last = last;
    p.gone = gone;
    p.before = before;
    p.interval = kI;
    p.address = "10.0.0.1:16567";
    p.server = server;
    p.maps = maps;
    return p;
}

// The evening every case starts from: figures before, and after two thousand seconds of play.
const THistory::Snapshot kBefore = S(500, 1000, 100, 50, 36000, 3);
const THistory::Snapshot kAfter = S(3130, 1300, 112, 53, 38000, 4);

} // namespace

TEST(SessionsTest, SessionsAreBuiltFromSpellsAndTheSnapshotsAroundThem) {
    struct Case {
        const char* name;
        std::vector<THistory::Presence> presence;
        std::vector<THistory::Snapshot> snapshots;
        std::optional<std::int64_t> open;
        // What the newest session (or the only one) is.
        std::size_t sessions;
        bool startKnown, endKnown, ongoing, between;
        std::int64_t online;
        double score; // NaN: no figures
    };
    const double none = THistory::kUnknown;
    const Case cases[] = {
        {"both ends seen",
         {P(1000, 3000, 3120, 880)},
         {kBefore, kAfter},
         {},
         1,
         true,
         true,
         false,
         false,
         2120,
         300},
        {"a blip shorter than two intervals is one session",
         {P(1000, 2000, 2120, 880), P(2230, 3000, 3120, 2120)},
         {kBefore, kAfter},
         {},
         1,
         true,
         true,
         false,
         false,
         2120,
         300},
        {"two intervals away are two sessions",
         {P(1000, 2000, 2120, 880), P(2360, 3000, 3120, 2240)},
         {kBefore, kAfter},
         {},
         2,
         true,
         true,
         false,
         false,
         760,
         300},
        {"a move to another server is one session",
         {P(1000, 2000, 2120, 880), P(2120, 3000, 3120, 2000, "Bravo")},
         {kBefore, kAfter},
         {},
         1,
         true,
         true,
         false,
         false,
         2120,
         300},
        {"online when the program started: the start is not known",
         {P(1000, 3000, 3120, std::nullopt)},
         {kBefore, kAfter},
         {},
         1,
         false,
         true,
         false,
         false,
         2120,
         300},
        {"the program stopped first: the end is not known",
         {P(1000, 3000, std::nullopt, 880)},
         {kBefore, S(3100, 1300, 112, 53, 38000)},
         {},
         1,
         true,
         false,
         false,
         false,
         2000,
         300},
        {"still online: the figures so far",
         {P(1000, 3000, std::nullopt, 880)},
         {kBefore, S(2000, 1100, 104, 51, 37000)},
         1000,
         1,
         true,
         false,
         true,
         false,
         2000,
         100},
        {"the end's refresh missed, taken at the next check",
         {P(1000, 3000, 3120, 880)},
         {kBefore, S(3300, 1300, 112, 53, 38000)},
         {},
         1,
         true,
         true,
         false,
         false,
         2120,
         300},
        {"no snapshot before it: no figures",
         {P(1000, 3000, 3120, 880)},
         {S(3130, 1300, 112, 53, 38000)},
         {},
         1,
         true,
         true,
         false,
         false,
         2120,
         none},
        {"a clock set back never joins two spells",
         {P(5000, 5600, std::nullopt, 4880), P(5500, 6000, 6120, std::nullopt)},
         {},
         {},
         2,
         false,
         true,
         false,
         false,
         620,
         none},
        {"without presence: played between two refreshes",
         {},
         {kBefore, S(1500, 1000, 100, 50, 36000), kAfter},
         {},
         1,
         true,
         true,
         false,
         true,
         1630,
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TPlaySession> sessions = BuildSessions(c.presence, c.snapshots, {}, c.open);
        ASSERT_EQ(sessions.size(), c.sessions);
        const TPlaySession& s = sessions.front();
        EXPECT_EQ(s.startKnown, c.startKnown);
        EXPECT_EQ(s.endKnown, c.endKnown);
        EXPECT_EQ(s.ongoing, c.ongoing);
        EXPECT_EQ(s.between, c.between);
        EXPECT_EQ(s.OnlineSeconds(), c.online);
        if (std::isnan(c.score)) {
            EXPECT_FALSE(s.HasFigures());
        } else {
            EXPECT_DOUBLE_EQ(s.score, c.score);
        }
    }
}

TEST(SessionsTest, ASessionsFiguresServersAndAwards) {
    std::vector<TAward> awards = {{"1031406", 1, 2000, 2000}, // won in it
                                  {"2051907", 1, 400, 400}};  // before it
    std::vector<TPlaySession> sessions =
        BuildSessions({P(1000, 2000, 2120, 880, "Alpha", "Strike at Karkand\nWake Island 2007"),
                       P(2120, 3000, 3120, 2000, "Bravo", "Wake Island 2007")},
                      {kBefore, kAfter}, awards);
    ASSERT_EQ(sessions.size(), 1u);
    const TPlaySession& s = sessions[0];
    EXPECT_EQ(s.servers, (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(s.maps, (std::vector<std::string>{"Strike at Karkand", "Wake Island 2007"}));
    EXPECT_DOUBLE_EQ(s.kills, 12);
    EXPECT_DOUBLE_EQ(s.deaths, 3);
    EXPECT_DOUBLE_EQ(s.Ratio(), 4);
    EXPECT_DOUBLE_EQ(s.ScorePerMinute(), 300.0 / (2000.0 / 60));
    EXPECT_EQ(s.rankBefore, 3);
    EXPECT_EQ(s.rankAfter, 4);
    EXPECT_EQ(s.awards, std::vector<std::string>{"1031406"});
}

TEST(SessionsTest, TheEndsRefreshMissedForLongLeavesThePlaySeenBetweenRefreshes) {
    // The refresh at the end failed, and the next came an hour later: the session says nothing
    // happened that the snapshots show; the change is play seen between refreshes, not
    // invented into the session.
    std::vector<TPlaySession> sessions = BuildSessions(
        {P(1000, 3000, 3120, 880)}, {kBefore, S(3120 + 3600, 1300, 112, 53, 38000)}, {});
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_TRUE(sessions[0].between);
    EXPECT_DOUBLE_EQ(sessions[0].score, 300);
    EXPECT_FALSE(sessions[1].between);
    EXPECT_DOUBLE_EQ(sessions[1].score, 0);
}

TEST(SessionsTest, TheLogTurnsChecksIntoSpellsAndSaysWhoCameAndWent) {
    auto at = [](bool online, const std::string& server = "Alpha", const std::string& map = "A",
                 const std::string& network = "playbf2") {
        return std::vector<TPresenceLog::Sighting>{
            {"45298761", network, online, "10.0.0.1:16567", online ? server : "", map}};
    };
    TPresenceLog log;
    // Online at the first check: the start is not known.
    TPresenceLog::Changes first = log.Observe(at(true), 1000, kI);
    ASSERT_EQ(first.write.size(), 1u);
    EXPECT_FALSE(first.write[0].presence.before);
    EXPECT_TRUE(first.cameOnline.empty()); // when the player came is not known
    // A new map on the same server moves the spell on.
    TPresenceLog::Changes map = log.Observe(at(true, "Alpha", "B"), 1120, kI);
    ASSERT_EQ(map.write.size(), 1u);
    EXPECT_EQ(map.write[0].presence.seen, 1000);
    EXPECT_EQ(map.write[0].presence.last, 1120);
    EXPECT_EQ(map.write[0].presence.maps, "A\nB");
    EXPECT_TRUE(map.cameOnline.empty());
    // Another server: that spell ends, the next begins with a known start.
    TPresenceLog::Changes moved = log.Observe(at(true, "Bravo", "B"), 1240, kI);
    ASSERT_EQ(moved.write.size(), 2u);
    EXPECT_EQ(moved.write[0].presence.gone, 1240);
    EXPECT_EQ(moved.write[1].presence.before, 1120);
    // Offline: the spell ends, and it is said.
    TPresenceLog::Changes gone = log.Observe(at(false), 1360, kI);
    ASSERT_EQ(gone.ended.size(), 1u);
    EXPECT_EQ(gone.ended[0].presence.gone, 1360);
    EXPECT_EQ(gone.ended[0].presence.seen, 1240);
    EXPECT_EQ(log.OpenSpell("45298761"), nullptr);
    // Back online: the check before saw the player offline.
    TPresenceLog::Changes back = log.Observe(at(true), 1480, kI);
    EXPECT_EQ(back.write[0].presence.before, 1360);
    EXPECT_EQ(back.cameOnline, std::vector<std::string>{"45298761"});
    // A check that could read nobody changes nothing; the next one goes on with the spell.
    EXPECT_TRUE(log.Observe({}, 1600, kI).write.empty());
    TPresenceLog::Changes after = log.Observe(at(true), 1720, kI);
    ASSERT_EQ(after.write.size(), 1u);
    EXPECT_EQ(after.write[0].presence.seen, 1480);
    EXPECT_EQ(after.write[0].presence.last, 1720);
    // The computer slept for an hour: what happened meanwhile is not known.
    TPresenceLog::Changes woke = log.Observe(at(true), 1480 + 3600, kI);
    ASSERT_EQ(woke.write.size(), 1u);
    EXPECT_EQ(woke.write[0].presence.seen, 1480 + 3600);
    EXPECT_FALSE(woke.write[0].presence.before);
    EXPECT_TRUE(woke.ended.empty());
    // The clock set back an hour: the same.
    TPresenceLog::Changes back2 = log.Observe(at(true), 1480, kI);
    EXPECT_EQ(back2.write[0].presence.seen, 1480);
    EXPECT_FALSE(back2.write[0].presence.before);
    // The player moved to another network: that player's spells there start anew.
    TPresenceLog::Changes network = log.Observe(at(true, "Alpha", "A", "bf2hub"), 1600, kI);
    ASSERT_EQ(network.write.size(), 1u);
    EXPECT_EQ(network.write[0].network, "bf2hub");
    EXPECT_FALSE(network.write[0].presence.before);
    EXPECT_TRUE(network.ended.empty()); // the old network's spell ends unknown, not offline
}

TEST(SessionsTest, TheWeekGainsFromItsStartAndMarksItsLeader) {
    std::vector<THistory::Snapshot> snapshots = {kBefore, S(1500, 1100, 104, 52, 36600), kAfter};
    std::vector<TPlaySession> sessions = BuildSessions({}, snapshots, {});
    TWeekRow row = WeekOf(snapshots, sessions, 1000); // the week began between the first two
    EXPECT_DOUBLE_EQ(row.score, 300);
    EXPECT_DOUBLE_EQ(row.secondsPlayed, 2000);
    EXPECT_DOUBLE_EQ(row.Ratio(), 4);
    EXPECT_EQ(row.sessions, 1);
    ASSERT_TRUE(row.best);
    EXPECT_DOUBLE_EQ(row.best->score, 300);
    TWeekRow later = WeekOf(snapshots, sessions, 2000);
    EXPECT_DOUBLE_EQ(later.score, 200);
    TWeekRow idle = WeekOf({}, {}, 2000);
    EXPECT_TRUE(std::isnan(idle.score));
    std::vector<TWeekRow> rows = {later, row, idle};
    MarkLeader(rows);
    EXPECT_FALSE(rows[0].leader);
    EXPECT_TRUE(rows[1].leader);
    EXPECT_FALSE(rows[2].leader);
}

TEST(SessionsTest, TextsOfASession) {
    TLocale comma = TLocale::WithDecimalComma();
    TPlaySession s;
    s.start = 0;
    s.end = 2 * 3600 + 10 * 60;
    s.score = 2345;
    s.kills = 16;
    s.deaths = 10;
    EXPECT_EQ(SessionEndText("Ola", s, comma), "Ola spilte 2 t 10 min: +2 345 poeng, K/D 1,6");
    EXPECT_EQ(SessionEndText("Ola", s, TLocale::WithDecimalPoint()),
              "Ola spilte 2 t 10 min: +2,345 poeng, K/D 1.6");
    EXPECT_EQ(SpellDurationText(45 * 60), "45 min");
    EXPECT_EQ(SpellDurationText(3600), "1 t");
    EXPECT_EQ(GainText(-12, comma), "-12");
    EXPECT_EQ(GainText(0, comma), "0");
    EXPECT_EQ(GainText(THistory::kUnknown, comma), "-");
    EXPECT_EQ(RatioText(2, comma), "2");
    s.endKnown = false;
    EXPECT_EQ(SessionOnlineText(s), "minst 2 t 10 min");
    // A nick is 8-bit text; the notice is UTF-8.
    EXPECT_EQ(SessionEndText("\xD8yvind", s, comma).substr(0, 7), "Øyvind");
}
