// The awards and unlocks replies: read as the service sends them, and refused whole when not.
#include "service/TCareerFetch.h"
#include "service/TCareerReplies.h"
#include "tools/simulator/TServiceSimulator.h"

#include <gtest/gtest.h>

using namespace tallvik;

namespace {
std::string Frame(const std::string& body) {
    return "O\n" + body + "$\t" + std::to_string(body.size()) + "\t$";
}
} // namespace

TEST(CareerReplies, AwardsAndUnlocksAsTheServiceSendsThem) {
    TCareerRead read = ReadAwardsReply(Frame("H\tpid\tnick\tasof\n"
                                             "D\t45298761\tTallvik Veteran\t1733990500\n"
                                             "H\taward\tlevel\twhen\tfirst\n"
                                             "D\t1031406\t3\t1733990000\t1120000000\n"
                                             "D\t2051907\t4\t1733000000\t1130000000\n"
                                             "D\t3240301\t1\t1130000000\t0\n"));
    ASSERT_TRUE(read.career) << read.problem;
    ASSERT_EQ(read.career->awards.size(), 3u);
    EXPECT_EQ(read.career->awards[0].id, "1031406");
    EXPECT_EQ(read.career->awards[0].level, 3);
    EXPECT_EQ(read.career->awards[1].level, 4); // a medal: how often it was won
    EXPECT_EQ(read.career->awards[2].first, 0);
    EXPECT_EQ(read.career->Find("2051907")->when, 1733000000);
    // A player with no award: the header and no row.
    // As the real service sends them: a badge once per level reached ("first" 0), a time empty
    // where the service lost the round, an award no table knows.
    TCareerRead real = ReadAwardsReply(Frame("H\tpid\tasof\nD\t45298761\t1733990500\n"
                                             "H\taward\tlevel\twhen\tfirst\n"
                                             "D\t1031406\t1\t1700000000\t0\n"
                                             "D\t1031406\t2\t1710000000\t0\n"
                                             "D\t1031406\t3\t1720000000\t0\n"
                                             "D\t2051907\t2\t\t1130000000\n"
                                             "D\t3240301\t1\t\t0\n"
                                             "D\t3999999\t1\t1130000000\t0\n"));
    ASSERT_TRUE(real.career) << real.problem;
    ASSERT_EQ(real.career->awards.size(), 4u);
    const TAward* knife = real.career->Find("1031406");
    EXPECT_EQ(knife->level, 3); // expert, not basic
    EXPECT_EQ(knife->when, 1720000000);
    EXPECT_EQ(knife->first, 1700000000);              // its basic level
    EXPECT_EQ(real.career->Find("2051907")->when, 0); // not known, kept
    EXPECT_EQ(real.career->Find("3240301")->when, 0);
    EXPECT_TRUE(real.career->Find("3999999"));
    TCareerRead none = ReadAwardsReply(
        Frame("H\tpid\tnick\tasof\nD\t1\tFersk\t1\nH\taward\tlevel\twhen\tfirst\n"));
    ASSERT_TRUE(none.career) << none.problem;
    EXPECT_TRUE(none.career->awards.empty());

    TCareer career;
    EXPECT_EQ(ReadUnlocksReply(Frame("H\tpid\tnick\tasof\nD\t1\tVet\t1\n"
                                     "H\tenlisted\tofficer\nD\t7\t1\n"
                                     "H\tid\tstate\nD\t11\ts\nD\t22\tn\n"),
                               career),
              "");
    EXPECT_EQ(career.enlisted, 7);
    EXPECT_EQ(career.officer, 1);
    ASSERT_EQ(career.unlocks.size(), 2u);
    EXPECT_TRUE(career.unlocks[0].chosen);
    EXPECT_FALSE(career.unlocks[1].chosen);
}

TEST(CareerReplies, AReplyThatIsNotOneIsNotUsedAndSaysWhy) {
    struct Case {
        const char* what;
        std::string reply;
        const char* reason;
    } cases[] = {
        {"empty", "", "tomt"},
        {"the service's error", "E\nH\tasof\terr\nD\t1\tPlayer Not Found!\n$\t1\t$",
         "Player Not Found!"},
        {"the service's coded error", "E\t107\nH\tasof\terr\nD\t1\tInvalid Syntax!\n$\t1\t$",
         "Invalid Syntax!"},
        {"no frame", "<html>502 Bad Gateway</html>", "format"},
        {"cut short", "O\nH\taward\tlevel\twhen\tfirst\nD\t1031406\t3\t1\t1\n", "kuttet"},
        {"a row that does not fit", Frame("H\taward\tlevel\twhen\tfirst\nD\t1031406\t3\n"),
         "linje 3"},
        {"no list of awards", Frame("H\tpid\tnick\tasof\nD\t1\ta\t1\n"), "utmerkelser"},
        {"a number that is none", Frame("H\taward\tlevel\twhen\tfirst\nD\t1031406\tx\t1\t1\n"),
         "1031406"},
        {"an id that is no code", Frame("H\taward\tlevel\twhen\tfirst\nD\t<b>\t1\t1\t1\n"), "<b>"},
        {"a level beyond reason",
         Frame("H\taward\tlevel\twhen\tfirst\nD\t1\t99999999999999999999\t1\t1\n"), "1"},
    };
    for (const Case& c : cases) {
        TCareerRead read = ReadAwardsReply(c.reply);
        EXPECT_FALSE(read.career) << c.what;
        EXPECT_NE(read.problem.find(c.reason), std::string::npos) << c.what << ": " << read.problem;
    }
    TCareer career;
    career.enlisted = 5;
    for (const std::string& bad :
         {Frame("H\tenlisted\tofficer\nD\t1\t0\nH\tid\tstate\nD\t11\tmaybe\n"),
          Frame("H\tid\tstate\nD\t11\ts\n"), Frame("H\tenlisted\tofficer\nD\t-1\t0\n")}) {
        EXPECT_NE(ReadUnlocksReply(bad, career), "") << bad;
        EXPECT_EQ(career.enlisted, 5) << bad; // nothing taken from a reply refused
    }
}

// Against the simulator: both replies per player, on the player's own network.
TEST(CareerFetch, EachPlayersAwardsAndUnlocksFromItsNetwork) {
    tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    ASSERT_GT(simulator.Start(), 0);
    TNetwork playbf2 = NetworkById("playbf2", {}, simulator.BaseUrl());
    TNetwork hub = NetworkById("bf2hub", {}, simulator.BaseUrl());
    TCareerFetch fetch(8);
    auto results = fetch.Fetch({{"45298761", playbf2},
                                {"45300001", playbf2},
                                {"110000001", hub},
                                {"45399999", playbf2},
                                {"0", playbf2}},
                               1234);
    ASSERT_EQ(results.size(), 5u);
    ASSERT_TRUE(results[0].career) << results[0].problem;
    EXPECT_GT(results[0].career->awards.size(), 80u);        // every award there is
    EXPECT_EQ(results[0].career->Find("1031406")->level, 3); // three rows, the highest
    EXPECT_EQ(results[0].career->Find("3240301")->when, 0);  // its round lost: no time
    EXPECT_EQ(results[0].career->enlisted, 0);               // every unlock he earned is chosen
    EXPECT_EQ(results[0].career->fetched, 1234);
    ASSERT_TRUE(results[1].career) << results[1].problem;
    EXPECT_TRUE(results[1].career->awards.empty()); // a new player: none
    // BF2Hub answers only with the game client's headers ("Invalid client" otherwise).
    ASSERT_TRUE(results[2].career) << results[2].problem;
    // A player the service does not know has no awards, as the real service answers; an id
    // that is none is the service's coded error, its message shown.
    ASSERT_TRUE(results[3].career) << results[3].problem;
    EXPECT_TRUE(results[3].career->awards.empty());
    EXPECT_FALSE(results[4].career);
    EXPECT_NE(results[4].problem.find("Invalid Syntax!"), std::string::npos) << results[4].problem;
}
