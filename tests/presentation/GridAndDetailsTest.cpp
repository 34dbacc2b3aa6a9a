// The grid's cell rules and the details panel's view, without Qt, in both decimal-separator
// locales.
#include "model/Numbers.h"
#include "model/TdmPlayerData.h"
#include "presentation/DetailsView.h"
#include "presentation/GridCells.h"
#include "presentation/HoverHints.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "../TestSupport.h"

using namespace tallvik;
using test::Row;

namespace {

class CellTest : public ::testing::TestWithParam<TLocale> {
protected:
    TdmPlayerData data{GetParam()};
    // "1,22" stays on a "," system and becomes "1.22" on a "." one.
    std::string L(std::string text) const {
        for (auto& c : text) {
            if (c == ',') {
                c = GetParam().decimalSeparator;
            }
        }
        return text;
    }
    TPlayer Loaded() const {
        TPlayer p;
        p.Pid = "1";
        p.Nick = "Kar";
        p.Rank = "21";
        p.Score = "182345";
        p.ScorePerHour = L("161,1499");
        p.Accuracy = "19.85"; // the service's "." on every system
        p.Kills = "48210";
        p.Deaths = "31977";
        p.Ratio = L("1,51");
        p.KillsPerRound = L("6,12");
        p.DeathsPerRound = L("4,06");
        p.TimePlayed = "1131:33:03";
        return p;
    }
};

} // namespace

TEST_P(CellTest, TextsAlignmentAndColours) {
    TPlayer p = Loaded();
    TStoredStats stored{"19.10", L("6,30"), L("3,90"), L("1,45"), L("150,0000")};
    const std::string thousands = GetParam().thousandsSeparator;
    struct Case {
        int column;
        std::string text;
        CellAlign align;
        TrendMark mark;
    } cases[] = {
        {0, "Kar", CellAlign::Left, TrendMark::None},
        {1, "General", CellAlign::Left, TrendMark::None},
        {2, "182" + thousands + "345", CellAlign::Right, TrendMark::None},
        {3, L("161,15"), CellAlign::Right, TrendMark::Up},
        // Read by its value on a "," system too, so it marks and sorts like the others.
        {4, "19.85 %", CellAlign::Right, TrendMark::Up},
        {5, "48" + thousands + "210 / 31" + thousands + "977 /   " + L("1,51"), CellAlign::Right,
         TrendMark::Up},
        {6, L("6,12"), CellAlign::Right, TrendMark::Down},
        {7, L("4,06"), CellAlign::Right, TrendMark::Down}, // more deaths is worse
        {8, "1131:33:03", CellAlign::Right, TrendMark::None},
        {10, "1", CellAlign::Centre, TrendMark::None},
    };
    for (const auto& c : cases) {
        CellLook look = PlayerCell(p, c.column, false, "2", stored, data);
        EXPECT_EQ(look.text, c.text) << c.column;
        EXPECT_EQ(look.align, c.align) << c.column;
        EXPECT_EQ(look.mark, c.mark) << c.column;
        EXPECT_FALSE(look.italic);
        EXPECT_EQ(look.colour, CellColour::WindowText);
    }
    EXPECT_EQ(PlayerCell(p, 9, false, "2", stored, data).dot, CellDot::Offline);
    p.OnlineStatus = "Server  (12)";
    EXPECT_EQ(PlayerCell(p, 9, false, "2", stored, data).dot, CellDot::Online);

    // Colours: selected first, then the main player, then refreshed, else grey.
    EXPECT_EQ(PlayerCell(p, 0, false, "1", stored, data).colour, CellColour::Blue);
    EXPECT_EQ(PlayerCell(p, 0, true, "1", stored, data).colour, CellColour::WindowText);
    TPlayer unloaded = p;
    unloaded.Score.clear();
    CellLook grey = PlayerCell(unloaded, 0, false, "2", stored, data);
    EXPECT_TRUE(grey.italic);
    EXPECT_EQ(grey.colour, CellColour::Grey);
    EXPECT_EQ(PlayerCell(unloaded, 0, false, "1", stored, data).colour, CellColour::Blue);
    // A figure not known yet is a dash, never a zero; the stored ones still show.
    TPlayer fresh;
    fresh.Pid = "7";
    for (int column : {2, 3, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(PlayerCell(fresh, column, false, "2", stored, data).text, "-") << column;
        EXPECT_EQ(PlayerCell(fresh, column, false, "2", stored, data).mark, TrendMark::None);
    }
    fresh.Ratio = L("1,30");
    EXPECT_EQ(PlayerCell(fresh, 5, false, "2", stored, data).text,
              "     - /      - /   " + L("1,30"));
    EXPECT_EQ(RowBackground(1, false), 0xDAEAFDu);
    EXPECT_EQ(RowBackground(2, false), 0xFFFFFFu);
    EXPECT_EQ(RowBackground(2, true), 0xFFE9A4u);
}

TEST_P(CellTest, TrendMarks) {
    TPlayer p = Loaded();
    // Added since the last exit: nothing stored to compare with, so no mark at all.
    for (int column : {3, 4, 5, 6, 7}) {
        EXPECT_EQ(PlayerCell(p, column, false, "", TStoredStats{}, data).mark, TrendMark::None)
            << column;
    }
    // A figure that dropped to 0 has no mark; equal values have none either.
    EXPECT_EQ(TrendOf("0", L("1,20"), false, GetParam()), TrendMark::None);
    EXPECT_EQ(TrendOf(L("0,00"), L("1,20"), true, GetParam()), TrendMark::None);
    EXPECT_EQ(TrendOf(L("1,20"), L("1,20"), false, GetParam()), TrendMark::None);
    // The service's "." and the locale's separator are read alike, at full precision.
    EXPECT_EQ(TrendOf("19.85", "19.84", false, GetParam()), TrendMark::Up);
    EXPECT_EQ(TrendOf(L("19,85"), "19.86", false, GetParam()), TrendMark::Down);
    EXPECT_EQ(TrendOf("abc", "1", false, GetParam()), TrendMark::None);
}

TEST(GridCells, KillsDeathsRatioBlankFilling) {
    TLocale comma = TLocale::WithDecimalPoint(); // "," groups thousands, "." is the decimal point
    EXPECT_EQ(KillsDeathsRatioText("1234", "567", "2.18", comma), " 1,234 /    567 /   2.18");
    // A part longer than six characters is not shortened.
    EXPECT_EQ(KillsDeathsRatioText("1234567", "", " 12.5 ", comma), "1,234,567 /      - /   12.5");
    EXPECT_STREQ(GridHeader(5), "K / D / R");
    EXPECT_STREQ(GridHeader(11), "");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CellTest, ::testing::Values(TLocale::WithDecimalComma(), TLocale::WithDecimalPoint()),
    [](const auto& info) { return info.param.decimalSeparator == ',' ? "comma" : "point"; });

namespace {

TPlayer WithFavourites(const std::string& army, const std::string& kit, const std::string& weapon) {
    TPlayer p;
    p.Pid = "1";
    p.Nick = "\xC6rlig Kar";
    p.Rank = "0";
    p.Favourites = {army + "=USA" + Row({"", "01:00", "5", "2", "2,50"}),
                    weapon + "=Weapon" + Row({"", "02:00", "1234", "7", "176,29"}),
                    "0=Armor" + Row({"", "00", "0", "0", "0,00"}),
                    kit + "=Assault" + Row({"", "00", "0", "0", "0,00"}),
                    "4=Strike @ Karkand" + Row({"", "00", "0", "0", "0,00"})};
    return p;
}

} // namespace

TEST(DetailsView, NamesPicturesAndFavourites) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    TPlayer p = WithFavourites("0", "1", "13");
    DetailsView v = BuildDetailsView(p, "", data);
    EXPECT_EQ(v.nick, "\xC6rlig Kar");
    EXPECT_EQ(v.rankName, "Private");
    EXPECT_EQ(v.rankPicture, "NULL_");
    EXPECT_TRUE(v.tabsVisible);
    ASSERT_EQ(v.favourites.size(), 5u);
    EXPECT_EQ(v.favourites[0].picture, "0_1_0"); // weapon 13 has no picture: the next one
    EXPECT_EQ(v.favourites[1].picture, "weapon_13");
    EXPECT_EQ(v.favourites[2].picture, "vehicles_0");
    EXPECT_EQ(v.favourites[3].picture, "kit_1");
    EXPECT_EQ(v.favourites[4].picture, "map_4");
    EXPECT_EQ(v.favourites[1].first, "1 234");
    EXPECT_EQ(v.favourites[4].name, "Strike @ Karkand");
    for (auto [rank, picture] : {std::pair{"21", "XXI_"}, {"x", "NULL_"}, {"", ""}}) {
        p.Rank = rank;
        EXPECT_EQ(BuildDetailsView(p, "", data).rankPicture, picture) << rank;
    }
    // A player without statistics: no tabs, no flag, the figures it holds.
    TPlayer fresh;
    fresh.Nick = "Fersk";
    fresh.Accuracy = "";
    DetailsView none = BuildDetailsView(fresh, "", data);
    EXPECT_FALSE(none.tabsVisible);
    EXPECT_EQ(none.flag, "");
    EXPECT_EQ(none.global, "-"); // not known yet: no zero
    EXPECT_EQ(none.accuracy, "-");
    EXPECT_EQ(none.kdPerRound, "- / -");
    // The empty panel says what is coming, by nick, or by id where the player has none yet.
    EXPECT_EQ(none.hint, "Ingen statistikk for Fersk ennå. Den hentes ved neste oppdatering "
                         "(Oppdater alle, F5).");
    fresh.Nick.clear();
    fresh.Pid = "45298761";
    EXPECT_NE(BuildDetailsView(fresh, "", data).hint.find(" 45298761 "), std::string::npos);
    EXPECT_EQ(BuildDetailsView(p, "", data).hint, "");
    EXPECT_NE(NoPlayerView().hint.find("Ctrl+N"), std::string::npos);
}

TEST(DetailsView, VehicleMarksAgainstTheStoredRatios) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    TPlayer p;
    for (const char* ratio : {"1,000", "0,750", "1,125", "0,000", "2,000", "1,000", "", "1,000"}) {
        p.Vehicles.push_back(Row({"01:00", "1000", "3", ratio, "2"}));
    }
    // Unchanged, fell by 0.25, rose by 0.125, none, and the total consumes one stored value.
    DetailsView v = BuildDetailsView(
        p, Row({"1,000", "1,000", "1,000", "0,000", "2,000", "1,000", "9", "1,000"}), data);
    EXPECT_EQ(v.vehicleMarks[0].mark, TrendMark::None);
    EXPECT_EQ(v.vehicleMarks[1].mark, TrendMark::Down);
    EXPECT_EQ(v.vehicleMarks[1].hint, "-0,250");
    EXPECT_EQ(v.vehicleMarks[2].mark, TrendMark::Up);
    EXPECT_EQ(v.vehicleMarks[2].hint, "+0,125");
    EXPECT_EQ(v.vehicleMarks[3].mark, TrendMark::None);
    EXPECT_EQ(v.vehicleMarks[6].mark, TrendMark::None); // the total never
    EXPECT_EQ(v.vehicleMarks[7].mark, TrendMark::None); // still aligned after the total
    EXPECT_EQ(v.vehicles[0][1], "1 000");
    EXPECT_EQ(v.vehicles[0][3], "1,000");
    // No stored ratios: every row with a positive ratio rose.
    DetailsView fresh = BuildDetailsView(p, "", data);
    EXPECT_EQ(fresh.vehicleMarks[0].mark, TrendMark::Up);
    EXPECT_EQ(fresh.vehicleMarks[3].mark, TrendMark::None);
    EXPECT_EQ(fresh.vehicleMarks[6].mark, TrendMark::None);
}

TEST(DetailsView, LastSeenInLocalTimeByTheRulesOfThatDate) {
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    setenv("TZ", "Europe/Oslo", 1);
    tzset();
    TLocale locale = TLocale::WithDecimalComma();
    // 15 January 12:00 UTC is 13:00 in Oslo; 15 July 12:00 UTC is 14:00 (summer time), whenever
    // it is converted.
    double winter = UnixToDateTime(1736942400);
    double summer = UnixToDateTime(1752580800);
    EXPECT_EQ(LocalDateTimeText(winter, locale), "15.01.2025 13:00:00");
    EXPECT_EQ(LocalDateTimeText(summer, locale), "15.07.2025 14:00:00");
    // Exactly midnight: the date alone.
    EXPECT_EQ(LocalDateTimeText(UnixToDateTime(1736895600), locale), "15.01.2025");
    TdmPlayerData data(locale);
    TPlayer p;
    p.LastBattle = summer;
    EXPECT_EQ(BuildDetailsView(p, "", data).status, "\nSist online: 15.07.2025 14:00:00");
    p.OnlineStatus = "Tallvik Server  (12)";
    DetailsView online = BuildDetailsView(p, "", data);
    EXPECT_EQ(online.status, "Tallvik Server  (12)");
    EXPECT_TRUE(online.online);
    p.OnlineStatus.clear();
    p.LastBattle = 0;
    EXPECT_EQ(BuildDetailsView(p, "", data).status, "");
    // A player who never played: the service's "lbtl" of 0 (or none at all) is no date to show.
    for (std::int64_t never : {0, 1}) {
        p.LastBattle = UnixToDateTime(never);
        EXPECT_EQ(BuildDetailsView(p, "", data).status, "") << never;
        EXPECT_FALSE(PlayerHint(p, 9, {}, locale).show) << never;
    }
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(FormatDateTime("M/d/yy h:mm AP", 2025, 7, 5, 14, 3, 9), "7/5/25 2:03 PM");
}

TEST(GridCells, ANetworkBadgeOnlyWhenSeveralAreInUse) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    data.AddPlayer("1", "A", "", "", "", "", "", -1);
    data.AddPlayer("2", "B", "", "", "", "", "", -1).Network = "playbf2"; // the default, named
    EXPECT_FALSE(SeveralNetworks(data));
    EXPECT_EQ(NetworkBadge(*data.PlayerAt(0), SeveralNetworks(data)), "");
    data.AddPlayer("3", "C", "", "", "", "", "", -1).Network = "bf2hub";
    data.AddPlayer("4", "D", "", "", "", "", "", -1).Network = "custom";
    ASSERT_TRUE(SeveralNetworks(data));
    EXPECT_EQ(NetworkBadge(*data.PlayerAt(0), true), "PB");
    EXPECT_EQ(NetworkBadge(*data.PlayerAt(2), true), "HUB");
    EXPECT_EQ(NetworkBadge(*data.PlayerAt(3), true), "EGEN");
}
