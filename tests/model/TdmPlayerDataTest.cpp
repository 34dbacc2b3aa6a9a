/*
 * Tests TdmPlayerData's player list under both locales: adding at a position, finding by pid,
 * deleting, clearing, sorting by each column, alternating direction on header clicks, and
 * agreement of a sorted list with ComparePlayers. The data is built from empty resource texts, so
 * only the list is exercised. SortBy gives fresh players pids equal to their index in the values,
 * sorts them, and maps the pids back to the values, so the result shows the order of the values.
 */
#include "model/TdmPlayerData.h"
#include "../TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallvik;

namespace {

class PlayerListTest : public ::testing::TestWithParam<TLocale> {
protected:
    TdmPlayerData data{GetParam(), "", ""};

    // Position -1 appends.
    TPlayer& Add(const std::string& pid) { return data.AddPlayer(pid, "", "", "", "", "", "", -1); }

    // Fills one field of fresh players and returns their ids after the sort.
    std::vector<std::string> SortBy(int column, bool ascending,
                                    const std::vector<std::string>& values) {
        // The list is cleared so that the pids 0..n-1 index straight into values.
        data.ClearPlayers();
        for (std::size_t i = 0; i < values.size(); ++i) {
            TPlayer& p = Add(std::to_string(i));
            // This array is indexed by the column number. It therefore assumes each column
            // constant up to colTime equals its field's position here; higher columns fill
            // nothing.
            std::string* fields[] = {&p.Nick,          &p.Rank,           &p.Score,
                                     &p.ScorePerHour,  &p.Accuracy,       &p.Ratio,
                                     &p.KillsPerRound, &p.DeathsPerRound, &p.TimePlayed};
            if (column <= colTime) {
                *fields[column] = values[i];
            }
        }
        data.SortPlayers(column, ascending);
        std::vector<std::string> order;
        for (int i = 0; i < data.PlayerCount(); ++i) {
            // The pid is the index the player was given, so this reads back that player's value.
            order.push_back(values[std::stoul(data.PlayerAt(i)->Pid)]);
        }
        return order;
    }

    std::string Sep() const { return std::string(1, GetParam().decimalSeparator); }
};

using V = std::vector<std::string>;

} // namespace

TEST_P(PlayerListTest, AddFindDeleteKeepListOrder) {
    // The fields after the pid are stored as given, under both locales. Position -1 appends, 0
    // inserts at the front, and 99 is beyond the end.
    data.AddPlayer("2", "second", "19.85", "1,2", "0,9", "1,33", "60,0000", -1);
    data.AddPlayer("1", "main", "", "", "", "", "", 0);
    data.AddPlayer("3", "", "", "", "", "", "", 99); // past the end appends
    ASSERT_EQ(data.PlayerCount(), 3);
    EXPECT_EQ(data.PlayerAt(0)->Pid, "1");
    EXPECT_EQ(data.PlayerAt(2)->Pid, "3");
    EXPECT_EQ(data.PlayerAt(3), nullptr);
    EXPECT_EQ(data.PlayerAt(-1), nullptr);

    const TPlayer* cached = data.FindPlayer("2");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->Nick, "second");
    EXPECT_EQ(cached->Accuracy, "19.85");
    EXPECT_EQ(cached->Ratio, "1,33");
    EXPECT_EQ(cached->ScorePerHour, "60,0000");
    EXPECT_TRUE(cached->Score.empty());
    EXPECT_FALSE(cached->Loaded);
    EXPECT_EQ(data.FindPlayer("02"), nullptr);

    data.DeletePlayer(0);
    data.DeletePlayer(7); // outside the list: nothing happens
    EXPECT_EQ(data.PlayerCount(), 2);
    EXPECT_EQ(data.FindPlayer("1"), nullptr);
    data.ClearPlayers();
    EXPECT_EQ(data.PlayerCount(), 0);
}

// Each case lists the descending order, and ascending must be its exact reverse, so no case has
// ties. Empty figures sort lowest, Ratio accepts either separator, Time compares durations, and
// Rank and Name compare as text.
TEST_P(PlayerListTest, EachColumnOrdersByItsRule) {
    std::string s = Sep();
    struct Case {
        int column;
        V values;
        V descending;
    } cases[] = {
        {colScore, {"9500", "12000", "", "12,5"}, {"12000", "9500", "12,5", ""}},
        {colRank, {"10", "9", "21"}, {"9", "21", "10"}}, // text order
        {colTime, {"59:59", "1131:33:03", "45", "05:00"}, {"1131:33:03", "59:59", "05:00", "45"}},
        {colAccuracy, {"19.84", "19.85", "", "9.9"}, {"19.85", "19.84", "9.9", ""}},
        {colRatio,
         {"2" + s + "50", "10" + s + "00", "", "2.51"},
         {"10" + s + "00", "2.51", "2" + s + "50", ""}},
        {colScorePerHour,
         {"59" + s + "5041", "600" + s + "0000"},
         {"600" + s + "0000", "59" + s + "5041"}},
        {colKillsPerRound,
         {"1" + s + "25", "1" + s + "3", "x"},
         {"1" + s + "3", "1" + s + "25", "x"}},
        {colDeathsPerRound, {"0" + s + "5", "", "1"}, {"1", "0" + s + "5", ""}},
        {colName, {"b", "B", "a"}, {"b", "a", "B"}}, // byte order under the "C" collation
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SortBy(c.column, false, c.values), c.descending) << "column " << c.column;
        V ascending(c.descending.rbegin(), c.descending.rend());
        EXPECT_EQ(SortBy(c.column, true, c.values), ascending) << "column " << c.column;
    }
}

TEST_P(PlayerListTest, PidAndUnsortableColumns) {
    for (const char* pid : {"300", "4000", "20"}) {
        Add(pid);
    }
    // Pids sort by value, so 4000, 300 and 20 come out in that order when descending.
    data.SortPlayers(colPid, false);
    EXPECT_EQ(data.PlayerAt(0)->Pid, "4000");
    EXPECT_EQ(data.PlayerAt(2)->Pid, "20");
    // Status and unknown columns leave the order as it is.
    for (int column : {int{colStatus}, 42, -1}) {
        data.SortPlayers(column, true);
        EXPECT_EQ(data.PlayerAt(0)->Pid, "4000");
        EXPECT_EQ(data.PlayerAt(2)->Pid, "20");
    }
    // After the status and unknown-column calls, SortColumn reads -1 and SortAscending reads true.
    EXPECT_EQ(data.SortColumn(), -1);
    EXPECT_TRUE(data.SortAscending());
}

// The first click on a column sorts descending, and each later click on that same column flips the
// direction.
TEST_P(PlayerListTest, HeaderClicksAlternateDirection) {
    EXPECT_EQ(data.SortColumn(), -1);
    EXPECT_FALSE(data.NextSortAscending(colScore)); // first click: descending
    data.SortPlayers(colScore, data.NextSortAscending(colScore));
    EXPECT_TRUE(data.NextSortAscending(colScore)); // same column: ascending next
    data.SortPlayers(colScore, data.NextSortAscending(colScore));
    EXPECT_FALSE(data.NextSortAscending(colScore));
    EXPECT_FALSE(data.NextSortAscending(colTime)); // another column starts again
}

TEST_P(PlayerListTest, SortedListAgreesWithTheComparisonRule) {
    // The fixed seed makes the 300 players the same on every run, and pids may repeat. Each
    // adjacent pair must compare as not greater after sorting, in both directions and for every
    // column up to colPid.
    std::mt19937 random(7);
    std::string s = Sep();
    // With zero decimals the figure is a whole number up to 299. Otherwise it gets a random "." or
    // the locale's separator, followed by 0..99.
    auto figure = [&](int decimals) {
        std::string text = std::to_string(random() % 300);
        return decimals ? text + (random() % 2 ? "." : s) + std::to_string(random() % 100) : text;
    };
    for (int i = 0; i < 300; ++i) {
        TPlayer& p = Add(std::to_string(random() % 1000));
        p.Nick = std::string(1, static_cast<char>('A' + random() % 50));
        p.Rank = std::to_string(random() % 22);
        p.Score = random() % 10 ? figure(0) : "";
        p.ScorePerHour = figure(4);
        p.Accuracy = figure(2);
        p.Ratio = figure(2);
        p.KillsPerRound = figure(2);
        p.DeathsPerRound = figure(2);
        p.TimePlayed = std::to_string(random() % 50) + ":" + std::to_string(random() % 60);
    }
    for (int column = 0; column <= colPid; ++column) {
        for (bool ascending : {false, true}) {
            data.SortPlayers(column, ascending);
            for (int i = 1; i < data.PlayerCount(); ++i) {
                ASSERT_LE(data.ComparePlayers(*data.PlayerAt(i - 1), *data.PlayerAt(i)), 0)
                    << "column " << column << " row " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, PlayerListTest,
                         ::testing::Values(TLocale::WithDecimalComma(),
                                           TLocale::WithDecimalPoint()),
                         [](const auto& info) {
                             // The instances are named "comma" and "point" after the locale's
                             // decimal separator.
                             return info.param.decimalSeparator == ',' ? "comma" : "point";
                         });
