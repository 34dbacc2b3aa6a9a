// What the history shows: periods across daylight-saving changes, changes over days, the chart's
// series and their export, the command line's listing, and the first snapshot from Players.ini.
#include "presentation/GridCells.h"
#include "presentation/HistoryFigures.h"
#include "presentation/HoverHints.h"
#include "presentation/TSession.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utime.h>

using namespace tallvik;

namespace {

// Runs a test in a time zone, and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

std::int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return static_cast<std::int64_t>(timegm(&t));
}

THistory::Snapshot At(std::int64_t time, double scorePerHour, double kills = 10,
                      double deaths = 5) {
    THistory::Snapshot s;
    s.pid = "45298761";
    s.network = "playbf2";
    s.time = time;
    s.scorePerHour = scorePerHour;
    s.kills = kills;
    s.deaths = deaths;
    s.accuracy = 20;
    return s;
}

class TempFolder {
public:
    TempFolder()
        : path(std::filesystem::temp_directory_path() /
               ("tallvik_historylogic_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

} // namespace

TEST(HistoryPeriods, CalendarDaysHoldAcrossDaylightSavingChanges) {
    TimeZone oslo("Europe/Oslo");
    // Clocks went forward on 29 March 2026 and back on 25 October 2026.
    struct Case {
        THistoryPeriod period;
        std::int64_t now, start;
    } cases[] = {
        // 12:00 summer time is 10:00 UTC; a week earlier 12:00 winter time is 11:00 UTC.
        {THistoryPeriod::Week, Utc(2026, 3, 31, 10), Utc(2026, 3, 24, 11)},
        {THistoryPeriod::Week, Utc(2026, 10, 28, 11), Utc(2026, 10, 21, 10)},
        {THistoryPeriod::Month, Utc(2026, 4, 15, 10), Utc(2026, 3, 16, 11)},
        {THistoryPeriod::Week, Utc(2026, 7, 10, 10), Utc(2026, 7, 3, 10)},
        {THistoryPeriod::Year, Utc(2026, 7, 10, 10), Utc(2025, 7, 10, 10)},
        {THistoryPeriod::All, Utc(2026, 7, 10, 10), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodStart(c.period, c.now), c.start) << PeriodName(c.period) << " " << c.now;
    }
    // The hover's 7 days across the spring change: a snapshot taken exactly 7 calendar days
    // earlier (6 days and 23 hours) is the start, not the one an hour before it.
    std::vector<THistory::Snapshot> series = {At(Utc(2026, 3, 24, 10), 100),
                                              At(Utc(2026, 3, 24, 11), 110),
                                              At(Utc(2026, 3, 31, 10), 150)};
    EXPECT_DOUBLE_EQ(*ChangeOver(series, THistoryFigure::ScorePerHour, Utc(2026, 3, 31, 10), 7),
                     40);
}

TEST(HistoryChanges, FromTheValueAtTheStartOfTheDaysToTheLastOne) {
    TimeZone utc("UTC");
    std::int64_t now = Utc(2026, 12, 13, 12);
    std::int64_t day = 86400;
    std::vector<THistory::Snapshot> series = {
        At(now - 40 * day, 100, 10, 10), // before both periods: where the 30 days start
        At(now - 20 * day, 120, 30, 10), // inside the 30 days, before the 7
        At(now - 3 * day, 125, 40, 10), At(now - 1 * day, 131.5, 45, 10)};
    EXPECT_DOUBLE_EQ(*ChangeOver(series, THistoryFigure::ScorePerHour, now, 7), 11.5);
    EXPECT_DOUBLE_EQ(*ChangeOver(series, THistoryFigure::ScorePerHour, now, 30), 31.5);
    EXPECT_DOUBLE_EQ(*ChangeOver(series, THistoryFigure::KillDeath, now, 7), 1.5);
    // Without a value before the period, the first inside it; one snapshot is no change.
    std::vector<THistory::Snapshot> young(series.begin() + 2, series.end());
    EXPECT_DOUBLE_EQ(*ChangeOver(young, THistoryFigure::ScorePerHour, now, 30), 6.5);
    EXPECT_FALSE(ChangeOver({series.back()}, THistoryFigure::ScorePerHour, now, 7));
    EXPECT_FALSE(ChangeOver({}, THistoryFigure::ScorePerHour, now, 7));
    // A figure the old snapshot does not know (made from Players.ini) is skipped.
    series[2].scorePerHour = THistory::kUnknown;
    EXPECT_DOUBLE_EQ(*ChangeOver(series, THistoryFigure::ScorePerHour, now, 7), 11.5);

    TLocale comma;
    comma.decimalSeparator = ',';
    EXPECT_EQ(HistoryHintLines(series, 3, now, comma),
              "Siste 7 dager: +11,50\nSiste 30 dager: +31,50");
    EXPECT_EQ(HistoryHintLines(series, 5, now, comma),
              "Siste 7 dager: +1,500\nSiste 30 dager: +3,500");
    EXPECT_EQ(HistoryHintLines(series, 8, now, comma), ""); // a column without a trend
    series[1].accuracy = 25;
    EXPECT_EQ(HistoryHintLines(series, 4, now, comma),
              "Siste 7 dager: -5,00 %\nSiste 30 dager: 0,00 %");
}

TEST(HistoryListing, SinceAndTheExportFormats) {
    TimeZone utc("UTC");
    std::int64_t now = Utc(2026, 12, 13, 12);
    struct Case {
        const char* text;
        std::optional<std::int64_t> since;
    } cases[] = {
        {"30d", Utc(2026, 11, 13, 12)},
        {"12h", Utc(2026, 12, 13, 0)},
        {"2w", Utc(2026, 11, 29, 12)},
        {"1y", Utc(2025, 12, 13, 12)},
        {"2026-11-01", Utc(2026, 11, 1, 0)},
        {"0d", now},
        {"", std::nullopt},
        {"d", std::nullopt},
        {"-3d", std::nullopt},
        {"3x", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-02-31", std::nullopt}, // past the month's end: no rolling over into March
        {"2026-04-31", std::nullopt},
        {"2024-02-29", Utc(2024, 2, 29, 0)},
        {"2026-02-29", std::nullopt},
        {"2026-11-01x", std::nullopt},
        {"99999999d", std::nullopt},
        {"+3d", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SinceOf(c.text, now), c.since) << c.text;
    }

    THistory::Snapshot first = At(Utc(2026, 12, 1, 8), 150.25);
    THistory::Snapshot second = At(Utc(2026, 12, 2, 9, 30), 151);
    second.accuracy = THistory::kUnknown;
    EXPECT_EQ(HistoryExport({first, second}, false),
              "time,pid,network,score,kills,deaths,secondsPlayed,accuracy,rank,scorePerHour,"
              "killsPerRound,deathsPerRound,ratio\r\n"
              "2026-12-01T08:00:00Z,45298761,playbf2,,10,5,,20,,150.25,,,\r\n"
              "2026-12-02T09:30:00Z,45298761,playbf2,,10,5,,,,151,,,\r\n");
    std::string json = HistoryExport({first, second}, true);
    EXPECT_NE(json.find("\"time\": \"2026-12-02T09:30:00Z\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"accuracy\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"scorePerHour\": 150.25"), std::string::npos) << json;
    // Snapshots at times no calendar names are left out, and counted for the caller to say.
    THistory::Snapshot late = At(68'000'000'000'000'000, 1), early = At(-68'000'000'000'000'000, 1);
    std::size_t leftOut = 0;
    std::string some = HistoryExport({early, first, late}, false, &leftOut);
    EXPECT_EQ(leftOut, 2u);
    EXPECT_EQ(std::count(some.begin(), some.end(), '\n'), 2) << some;
    EXPECT_EQ(some.find("\r\n,"), std::string::npos) << some; // no row with an empty time
}

TEST(HistoryChart, SeriesOfSeveralPlayersOnTwoAxesAndTheirCsv) {
    TimeZone utc("UTC");
    TempFolder folder;
    auto history = THistory::Open((folder.path / "History.sqlite").string());
    ASSERT_TRUE(history->Available()) << history->Problem();
    std::int64_t now = Utc(2026, 12, 13, 12);
    std::int64_t day = 86400;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(history->Append(At(now - (39 - i) * day, 100 + i)));
        THistory::Snapshot friendOne = At(now - (39 - i) * day, 50 + i, 5 + i, 5);
        friendOne.pid = "45300001";
        ASSERT_TRUE(history->Append(friendOne));
    }
    THistoryChartRequest request;
    request.players = {{"45298761", "playbf2", "Vet, the \"best\"", true},
                       {"45300001", "playbf2", "Fersk", false},
                       {"45399999", "playbf2", "Nobody", false}};
    request.figure = THistoryFigure::ScorePerHour;
    request.second = THistoryFigure::KillDeath;
    request.period = THistoryPeriod::Week;
    std::vector<THistorySeries> series = ChartSeries(*history, request, now);
    ASSERT_EQ(series.size(), 6u);
    EXPECT_EQ(series[0].name, "Vet, the \"best\" – Poeng per time");
    EXPECT_TRUE(series[0].main);
    EXPECT_FALSE(series[0].secondAxis);
    EXPECT_TRUE(series[1].secondAxis);
    EXPECT_EQ(series[0].points.size(), 8u); // 7 days back, both ends in
    EXPECT_EQ(series[0].points.back().value, 139);
    EXPECT_DOUBLE_EQ(series[3].points.back().value, 44.0 / 5);
    EXPECT_TRUE(series[4].points.empty()); // no history: an empty series, no error
    EXPECT_EQ(series[3].player, 1);        // a friend's two figures share its colour
    // The chart spans the period up to now, each axis holding its figure's points.
    THistoryChart chart = BuildChart(*history, request, now, 6);
    EXPECT_EQ(chart.first, PeriodStart(THistoryPeriod::Week, now));
    EXPECT_EQ(chart.last, now);
    EXPECT_FALSE(chart.empty);
    EXPECT_FALSE(chart.startsNow);
    EXPECT_LE(chart.left.low, 82);   // the friend's lowest score per hour this week
    EXPECT_GE(chart.left.high, 139); // the veteran's highest
    ASSERT_TRUE(chart.right);
    EXPECT_GE(chart.right->high, 44.0 / 5);

    // A player with one snapshot: the history has only just begun.
    THistory::Snapshot only = At(now - 3600, 120);
    only.pid = "45300002";
    ASSERT_TRUE(history->Append(only));
    THistoryChartRequest one = request;
    one.players = {{"45300002", "playbf2", "Kar", false}};
    one.second.reset();
    THistoryChart begun = BuildChart(*history, one, now, 6);
    EXPECT_FALSE(begun.empty);
    EXPECT_TRUE(begun.startsNow);

    request.second.reset();
    request.period = THistoryPeriod::All;
    request.players.resize(1);
    // All of it: from the first point.
    EXPECT_EQ(BuildChart(*history, request, now, 6).first, now - 39 * 86400);
    series = ChartSeries(*history, request, now);
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].points.size(), 40u);
    series[0].points.resize(2);
    EXPECT_EQ(SeriesCsv(series),
              "time,player,figure,value\r\n"
              "2026-11-04T12:00:00Z,\"Vet, the \"\"best\"\"\",Poeng per time,100\r\n"
              "2026-11-05T12:00:00Z,\"Vet, the \"\"best\"\"\",Poeng per time,101\r\n");
    TLocale comma;
    comma.decimalSeparator = ',';
    EXPECT_EQ(PointTip(series[0], {Utc(2026, 11, 5, 12), 101.5}, comma),
              "Vet, the \"best\" – Poeng per time\n05.11.2026 12:00: 101,50");
    EXPECT_EQ(SnapshotCountText(history->SpanOf("45298761", "playbf2"), TLocale()),
              "40 målinger siden 04.11.2026");
    EXPECT_EQ(SnapshotCountText({1, now}, TLocale()), "1 måling siden 13.12.2026");
    EXPECT_EQ(SnapshotCountText({}, TLocale()), "");
    // In the user's date format, as the status line's "Sist online" is.
    TLocale american;
    american.shortDateFormat = "M/d/yy";
    american.longTimeFormat = "h:mm:ss AP";
    EXPECT_EQ(SnapshotCountText({1, now}, american), "1 måling siden 12/13/26");
}

TEST(HistoryChart, ALongSeriesIsThinnedToItsShape) {
    std::vector<THistoryPoint> year;
    for (int hour = 0; hour < 8760; ++hour) {
        year.push_back({hour * 3600, hour == 5000 ? 999.0 : hour == 6000 ? -5.0 : hour % 24});
    }
    std::vector<THistoryPoint> thin = ThinForDrawing(year, 500);
    EXPECT_LE(thin.size(), 1002u);
    EXPECT_EQ(thin.front().time, 0);
    EXPECT_EQ(thin.back().time, 8759 * 3600);
    // The peaks survive, and the points stay in their order.
    auto has = [&](double value) {
        return std::any_of(thin.begin(), thin.end(),
                           [&](const THistoryPoint& p) { return p.value == value; });
    };
    EXPECT_TRUE(has(999.0));
    EXPECT_TRUE(has(-5.0));
    EXPECT_TRUE(has(23.0));
    EXPECT_TRUE(
        std::is_sorted(thin.begin(), thin.end(), [](auto& a, auto& b) { return a.time < b.time; }));
    // A short series is drawn as it is.
    std::vector<THistoryPoint> month(year.begin(), year.begin() + 720);
    EXPECT_EQ(ThinForDrawing(month, 500).size(), 720u);
}

TEST(HistoryChart, AxesWithRoundStepsAndMarksAtMidnight) {
    struct Case {
        double low, high;
        int maxTicks;
        double axisLow, axisHigh, step;
        int decimals;
    } cases[] = {
        {121.3, 168.9, 6, 120, 170, 10, 0}, {0.93, 1.52, 6, 0.9, 1.6, 0.1, 1},
        {18.2, 18.2, 5, 17, 19.5, 0.5, 1},  {0, 0, 5, -1, 1, 0.5, 1},
        {-3.5, 12, 4, -5, 15, 5, 0},        {182000, 191500, 5, 182000, 192000, 2000, 0},
    };
    for (const Case& c : cases) {
        TValueAxis axis = NiceAxis(c.low, c.high, c.maxTicks);
        EXPECT_DOUBLE_EQ(axis.low, c.axisLow) << c.low << ".." << c.high;
        EXPECT_DOUBLE_EQ(axis.high, c.axisHigh) << c.low << ".." << c.high;
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.low << ".." << c.high;
        EXPECT_EQ(axis.decimals, c.decimals) << c.low << ".." << c.high;
        EXPECT_LE(axis.low, c.low);
        EXPECT_GE(axis.high, c.high);
    }
    EXPECT_EQ(NiceAxis(0.93, 1.52, 6).ticks.size(), 8u);
    // Ranges a step cannot divide at their size, and values at the ends of what a double holds:
    // a finite axis with a bounded number of ticks, never a loop.
    const double big = std::numeric_limits<double>::max();
    const double extremes[][2] = {{1, 1.0000000000000002},
                                  {0.3, 0.30000000000000004},
                                  {2e16, 2e16 + 4},
                                  {0, big},
                                  {-big, big},
                                  {big, big},
                                  {std::nan(""), 1},
                                  {0, 5e-324},
                                  {5e-324, 1e-323},
                                  {-1e-320, 0},
                                  {-std::numeric_limits<double>::infinity(), 0}};
    for (const auto& range : extremes) {
        TValueAxis axis = NiceAxis(range[0], range[1], 6);
        EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high)) << range[0];
        EXPECT_LT(axis.low, axis.high) << range[0];
        EXPECT_GE(axis.ticks.size(), 2u) << range[0];
        EXPECT_LE(axis.ticks.size(), 20u) << range[0];
        for (double tick : axis.ticks) {
            EXPECT_TRUE(std::isfinite(tick)) << range[0];
        }
    }
    // A time beyond any calendar (only a damaged history holds one) has no local date.
    EXPECT_EQ(LocalTimeText(68'000'000'000'000'000, TLocale()), "");

    TimeZone oslo("Europe/Oslo");
    // A week across the spring change: a mark at each local midnight.
    std::vector<TTimeTick> week = TimeTicks(Utc(2026, 3, 25, 10), Utc(2026, 4, 1, 10), 8);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week[0].label, "26.03");
    EXPECT_EQ(week[0].time, Utc(2026, 3, 25, 23)); // midnight in winter time
    EXPECT_EQ(week[6].time, Utc(2026, 3, 31, 22)); // midnight in summer time
    // A month: a mark every week; a year: the months.
    EXPECT_LE(TimeTicks(Utc(2026, 11, 13, 12), Utc(2026, 12, 13, 12), 8).size(), 8u);
    std::vector<TTimeTick> year = TimeTicks(Utc(2025, 12, 13, 12), Utc(2026, 12, 13, 12), 8);
    ASSERT_FALSE(year.empty());
    EXPECT_EQ(year[0].label, "01.2026"); // quarters
    EXPECT_TRUE(TimeTicks(100, 100, 8).empty());
    // In the user's date form: an English (US) week reads "3/26", its months "3/2026".
    TLocale us;
    us.shortDateFormat = "M/d/yy";
    EXPECT_EQ(TimeTicks(Utc(2026, 3, 25, 10), Utc(2026, 4, 1, 10), 8, us)[0].label, "3/26");
    EXPECT_EQ(DatePatternWithout("M/d/yy", 'd'), "M/yy");
    EXPECT_EQ(DatePatternWithout("dd.MM.yyyy", 'y'), "dd.MM");
    EXPECT_EQ(DatePatternWithout("dd/MM/yyyy", 'd'), "MM/yyyy");
    EXPECT_EQ(DatePatternWithout("yyyy-MM-dd", 'y'), "MM-dd");
    // Times no calendar names: no marks, and the search for them ends.
    EXPECT_TRUE(TimeTicks(68'000'000'000'000'000, 68'000'000'100'000'000, 8).empty());
    EXPECT_TRUE(TimeTicks(-68'000'000'000'000'000, 0, 8).empty());
}

TEST(HistorySeed, ThePlayersIniFiguresBecomeTheFirstSnapshotDatedByTheFile) {
    TempFolder folder;
    std::string ini = (folder.path / "Players.ini").string();
    std::ofstream(ini) << "[settings]\r\nMainID=45298761\r\n"
                          "[45298761]\r\nName=Vet\r\nAccuracy=19.5\r\nSPM=150,25\r\nRatio=1,50\r\n"
                          "KillsPerRound=2,10\r\nDeathsPerRound=1,40\r\n"
                          "[45300001]\r\nName=Fersk\r\nNetwork=bf2hub\r\nSPM=80\r\n"
                          "[45300002]\r\nName=Ny\r\n";
    utimbuf times{1700000000, 1700000000};
    ASSERT_EQ(utime(ini.c_str(), &times), 0);
    TLocale comma;
    comma.decimalSeparator = ',';
    auto open = [&] {
        TSession session;
        session.data = std::make_unique<TdmPlayerData>(comma, "", "");
        session.settingsFile = std::make_unique<TSettingsFile>(ini);
        session.settings = session.settingsFile->LoadPlayers(*session.data);
        session.OpenHistory();
        return session;
    };
    {
        TSession session = open();
        ASSERT_TRUE(session.HistoryOn()) << session.history->Problem();
        auto series = session.history->Series("45298761", "playbf2");
        ASSERT_EQ(series.size(), 1u);
        EXPECT_EQ(series[0].time, 1700000000);
        EXPECT_DOUBLE_EQ(series[0].scorePerHour, 150.25);
        EXPECT_DOUBLE_EQ(series[0].accuracy, 19.5);
        EXPECT_DOUBLE_EQ(*FigureValue(series[0], THistoryFigure::KillDeath), 1.5);
        EXPECT_TRUE(std::isnan(series[0].score)); // Players.ini does not keep it
        EXPECT_EQ(session.history->SpanOf("45300001", "bf2hub").count, 1);  // its own network
        EXPECT_EQ(session.history->SpanOf("45300002", "playbf2").count, 0); // nothing kept yet
    }
    // Seen once is enough: a later start adds nothing for these players.
    TSession again = open();
    EXPECT_EQ(again.history->SpanOf("45298761", "playbf2").count, 1);
}

TEST(HistoryFigures, APlayerNotRefreshedShowsItsLastSnapshotSaidFromWhen) {
    TimeZone utc("UTC");
    TLocale locale = TLocale::WithDecimalComma();
    THistory::Snapshot last = At(Utc(2026, 12, 12, 8), 161.1438, 48210, 31977);
    last.score = 182345;
    last.rank = 21;
    last.secondsPlayed = 4073583;
    last.accuracy = 19.85;
    last.killsPerRound = 6.12;
    last.deathsPerRound = 4.06;
    last.ratio = 1.51;
    TPlayer p;
    p.Pid = "45298761";
    p.Accuracy = "19.10"; // what Players.ini kept
    ShowSnapshot(p, last, locale);
    EXPECT_EQ(p.Score, "182345");
    EXPECT_EQ(p.Kills, "48210");
    EXPECT_EQ(p.Rank, "21");
    EXPECT_EQ(p.TimePlayed, "1131:33:03");
    EXPECT_EQ(p.Accuracy, "19.85");
    EXPECT_EQ(p.ScorePerHour, "161,1438");
    EXPECT_EQ(p.KillsPerRound, "6,12");
    EXPECT_EQ(p.Ratio, "1,51");
    EXPECT_EQ(p.FiguresFrom, Utc(2026, 12, 12, 8));
    EXPECT_FALSE(p.Loaded);
    // The grid still tells it was not refreshed, and the hover says from when the figures are.
    TdmPlayerData data(locale);
    CellLook global = PlayerCell(p, 2, false, "1", {}, data);
    EXPECT_EQ(global.text, "182 345");
    EXPECT_TRUE(global.italic);
    HoverHint hint = PlayerHint(p, 2, {}, locale, {}, Utc(2026, 12, 13, 12));
    ASSERT_TRUE(hint.show);
    EXPECT_EQ(hint.text, "Fra historikken, 12.12.2026 08:00");
}
