#pragma once

// What the history shows: the figures a chart can draw, the periods it looks back over, the
// change of a figure over the last days for the hover, and the chart's series as the user
// exports them. Without Qt.

#include "model/TLocale.h"
#include "model/TPlayer.h"
#include "presentation/TimeTexts.h"
#include "storage/THistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallvik {

enum class THistoryFigure {
    ScorePerHour,
    KillDeath,
    Accuracy,
    KillsPerRound,
    DeathsPerRound,
    Score
};
constexpr int kHistoryFigures = 6;
enum class THistoryPeriod { Week, Month, Year, All };
constexpr int kHistoryPeriods = 4;

std::string FigureName(THistoryFigure figure);
std::string PeriodName(THistoryPeriod period);
// The figure of a snapshot; nothing when the snapshot does not know it. K/D is kills over deaths
// where both are known, else the ratio the snapshot kept.
std::optional<double> FigureValue(const THistory::Snapshot& snapshot, THistoryFigure figure);
// The figure as the program shows it: the locale's separator, its decimals, "%" for accuracy.
std::string FigureText(double value, THistoryFigure figure, const TLocale& locale);
// The grid column's figure (the columns with a trend mark), if it has one.
std::optional<THistoryFigure> FigureOfColumn(int column);

// Where a period that ends now begins, in UTC seconds: calendar days and years in local time,
// so a week across a daylight-saving change still starts at the same time of day. 0 for all.
std::int64_t PeriodStart(THistoryPeriod period, std::int64_t now);
std::int64_t DaysBefore(std::int64_t now, int days);

// The change of the figure over the last days: its last value less its value at the start of
// those days (the last snapshot on or before then, else the first after). Nothing when the
// history has no two values to compare.
std::optional<double> ChangeOver(const std::vector<THistory::Snapshot>& series,
                                 THistoryFigure figure, std::int64_t now, int days);
// The hover's lines for a grid column, "Siste 7 dager: +1,20" and the same for 30 days; empty
// when the history says nothing.
std::string HistoryHintLines(const std::vector<THistory::Snapshot>& series, int column,
                             std::int64_t now, const TLocale& locale);
// "42 målinger siden 13.11.2026" for the details panel (the user's date format); empty
// without snapshots.
std::string SnapshotCountText(const THistory::Span& span, const TLocale& locale);

// Shows a snapshot's figures in a record that was not refreshed in this run, written as a
// refresh writes them (the locale's separator, the service's "." for accuracy); a figure the
// snapshot does not know stays as it was. FiguresFrom tells the snapshot's time. The details
// panel's rows too, when the snapshot kept them whole.
void ShowSnapshot(TPlayer& player, const THistory::Snapshot& snapshot, const TLocale& locale);

// A value axis with round steps (1, 2 or 5 times a power of ten) that holds low to high, with
// at most about maxTicks steps; an empty or flat range is widened around its value.
struct TValueAxis {
    double low = 0, high = 1, step = 1;
    int decimals = 0; // the labels' decimals: as many as the step needs
    std::vector<double> ticks;
};
TValueAxis NiceAxis(double low, double high, int maxTicks);
// The players a chart compares.
struct THistoryPlayer {
    std::string pid;
    std::string network;
    std::string nick; // UTF-8
    bool main = false;
};
struct THistoryPoint {
    std::int64_t time;
    double value;
};
struct THistorySeries {
    std::string name; // "nick – figure", UTF-8
    THistoryFigure figure;
    bool main = false;       // the main player's: drawn stronger
    bool secondAxis = false; // the second figure's, on the right-hand axis
    std::vector<THistoryPoint> points;
    int player = 0; // its player's place in the request (both figures share its colour)
};
struct THistoryChartRequest {
    std::vector<THistoryPlayer> players;
    THistoryFigure figure = THistoryFigure::ScorePerHour;
    std::optional<THistoryFigure> second;
    THistoryPeriod period = THistoryPeriod::Month;
};
std::vector<THistorySeries> ChartSeries(const THistory& history,
                                        const THistoryChartRequest& request, std::int64_t now);
// What a chart shows: its series, the time it spans (the period up to now; for all of it, from
// the first point), and a value axis for each figure holding its points.
struct THistoryChart {
    std::vector<THistorySeries> series;
    std::int64_t first = 0, last = 1;
    TValueAxis left;
    std::optional<TValueAxis> right; // with a second figure
    bool empty = true;               // no series has a point
    // Points there are, but no series has two yet: the history has only just begun (a lone
    // dot would say nothing).
    bool startsNow = false;
};
THistoryChart BuildChart(const THistory& history, const THistoryChartRequest& request,
                         std::int64_t now, int maxTicks);
// The points a chart draws of a long series: at most two per bucket of equal time (the lowest
// and the highest, in their order), with the first and the last point kept, so a year of
// hourly points keeps its shape at the width of a window. Shorter series stay as they are.
std::vector<THistoryPoint> ThinForDrawing(const std::vector<THistoryPoint>& points,
                                          std::size_t buckets);
// The time axis's marks between two UTC times at local midnights: a step of 1, 2, 7 or 14
// days, or 1, 3 or 12 months, the smallest that gives at most maxTicks; labelled by the user's
// short date without its year for days ("13.12", "12/13") and without its day for months
// ("12.2026", "12/2026").
struct TTimeTick {
    std::int64_t time;
    std::string label;
};
std::vector<TTimeTick> TimeTicks(std::int64_t first, std::int64_t last, int maxTicks,
                                 const TLocale& locale = TLocale());
// The series as CSV (RFC 4180): time (UTC, ISO 8601), player, figure, value with ".".
std::string SeriesCsv(const std::vector<THistorySeries>& series);
// The tooltip of a point: its local date and time and its value.
std::string PointTip(const THistorySeries& series, const THistoryPoint& point,
                     const TLocale& locale);

// A player's snapshots for the command line: CSV or JSON, one per snapshot with its UTC time.
// Snapshots whose time no calendar can name are left out; leftOut counts them.
std::string HistoryExport(const std::vector<THistory::Snapshot>& series, bool json,
                          std::size_t* leftOut = nullptr);

// "30d", "12h", "2w", "1y" or a date "2026-11-01" (UTC) as the time a listing starts; nothing
// when the text is none of those.
std::optional<std::int64_t> SinceOf(const std::string& text, std::int64_t now);

} // namespace tallvik
