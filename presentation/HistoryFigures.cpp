/*
 * Turns a player's stored history snapshots into the figures the program shows and writes: 7- and
 * 30-day changes for grid hovers, chart series with value and time axes, CSV and JSON exports, and
 * the filling of a TPlayer from one snapshot. A figure missing from a snapshot is NaN, and
 * FigureValue turns it into an empty optional; series, changes and charts all read figures through
 * it. Periods and relative times are counted back on the local calendar with mktime, so day steps
 * follow local dates across daylight-saving changes. BuildChart gathers the series through
 * ChartSeries and then sizes its axes with NiceAxis on the collected ranges.
 */
#include "presentation/HistoryFigures.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"
#include "platform/LocalTime.h"
#include "presentation/DetailsView.h"
#include "presentation/PlayerReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tallvik {

namespace {

std::optional<double> Known(double value) {
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

// Used by FigureText for values and changes alike, so a K/D change of 0.1234 shows as 0.123.
int DecimalsOf(THistoryFigure figure) {
    switch (figure) {
    case THistoryFigure::KillDeath:
        return 3;
    case THistoryFigure::Score:
        return 0;
    default:
        return 2;
    }
}

// A number with "." and no more digits than it needs, for files other programs read.
std::string PlainNumber(double value) {
    char text[40];
    // Keeps at most ten significant digits and no trailing zeros, e.g. 1.5 gives "1.5", 120 gives
    // "120" and 2/3 gives "0.6666666667".
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

} // namespace

std::string FigureName(THistoryFigure figure) {
    switch (figure) {
    case THistoryFigure::ScorePerHour:
        return Tr("HistoryFigures", "Poeng per time");
    case THistoryFigure::KillDeath:
        return Tr("HistoryFigures", "K/D");
    case THistoryFigure::Accuracy:
        return Tr("HistoryFigures", "Treffsikkerhet");
    case THistoryFigure::KillsPerRound:
        return Tr("HistoryFigures", "Drap per runde");
    case THistoryFigure::DeathsPerRound:
        return Tr("HistoryFigures", "Død per runde");
    case THistoryFigure::Score:
        return Tr("HistoryFigures", "Poeng");
    }
    // Reached only for a value outside the enum's named cases.
    return {};
}

std::string PeriodName(THistoryPeriod period) {
    switch (period) {
    case THistoryPeriod::Week:
        return Tr("HistoryFigures", "7 dager");
    case THistoryPeriod::Month:
        return Tr("HistoryFigures", "30 dager");
    case THistoryPeriod::Year:
        return Tr("HistoryFigures", "Ett år");
    case THistoryPeriod::All:
        return Tr("HistoryFigures", "Alt");
    }
    return {};
}

std::optional<double> FigureValue(const THistory::Snapshot& s, THistoryFigure figure) {
    switch (figure) {
    case THistoryFigure::ScorePerHour:
        return Known(s.scorePerHour);
    case THistoryFigure::KillDeath:
        if (!std::isnan(s.kills) && !std::isnan(s.deaths)) {
            // With both counts known, the ratio is recomputed from them rather than taken from the
            // stored ratio. Zero deaths gives the kills themselves, e.g. 40 kills and 0 deaths
            // gives 40, while 40 kills and 16 deaths gives 2.5.
            return s.deaths > 0 ? s.kills / s.deaths : s.kills;
        }
        return Known(s.ratio);
    case THistoryFigure::Accuracy:
        return Known(s.accuracy);
    case THistoryFigure::KillsPerRound:
        return Known(s.killsPerRound);
    case THistoryFigure::DeathsPerRound:
        return Known(s.deathsPerRound);
    case THistoryFigure::Score:
        return Known(s.score);
    }
    return std::nullopt;
}

std::string FigureText(double value, THistoryFigure figure, const TLocale& locale) {
    std::string text = FormatFixed(value, DecimalsOf(figure), locale);
    // Only accuracy gets the percent sign.
    return figure == THistoryFigure::Accuracy ? text + " %" : text;
}

std::optional<THistoryFigure> FigureOfColumn(int column) {
    switch (column) {
    case 3:
        return THistoryFigure::ScorePerHour;
    case 4:
        return THistoryFigure::Accuracy;
    case 5:
        return THistoryFigure::KillDeath;
    case 6:
        return THistoryFigure::KillsPerRound;
    case 7:
        return THistoryFigure::DeathsPerRound;
    default:
        return std::nullopt;
    }
}

namespace {

// The local calendar moved back; mktime finds the UTC time of that local time, whatever
// daylight-saving offset it has.
std::int64_t LocalBack(std::int64_t now, int days, int years) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    // A tm_mday pushed below 1 is normalised by mktime, e.g. the 3rd of March minus 7 days becomes
    // the 24th of February, or the 25th in a leap year.
    localtime_r(&t, &local);
    local.tm_mday -= days;
    local.tm_year -= years;
    // tm_isdst of -1 lets mktime decide daylight saving for the new date, so a week back across a
    // change keeps the same wall-clock time.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

} // namespace

std::int64_t DaysBefore(std::int64_t now, int days) {
    return LocalBack(now, days, 0);
}

std::int64_t PeriodStart(THistoryPeriod period, std::int64_t now) {
    switch (period) {
    case THistoryPeriod::Week:
        return LocalBack(now, 7, 0);
    case THistoryPeriod::Month:
        return LocalBack(now, 30, 0);
    case THistoryPeriod::Year:
        // A year back only lowers tm_year, so the 29th of February becomes the 1st of March in a
        // year without one.
        return LocalBack(now, 0, 1);
    case THistoryPeriod::All:
        // Start time 0 applies no lower bound for All.
        return 0;
    }
    return 0;
}

std::optional<double> ChangeOver(const std::vector<THistory::Snapshot>& series,
                                 THistoryFigure figure, std::int64_t now, int days) {
    std::int64_t start = DaysBefore(now, days);
    std::optional<double> last, then;
    const THistory::Snapshot* lastSnapshot = nullptr;
    for (auto s = series.rbegin(); s != series.rend(); ++s) {
        // Walking from the back, this relies on series being in time order. The end point is the
        // newest snapshot at or before now that has the figure.
        if (s->time <= now && (last = FigureValue(*s, figure))) {
            lastSnapshot = &*s;
            break;
        }
    }
    if (!lastSnapshot) {
        return std::nullopt;
    }
    // The last value on or before the start; without one, the first value after it.
    for (const THistory::Snapshot& s : series) {
        // Stops at the end point, so the start value always comes from an earlier snapshot. With
        // only one usable snapshot there is no change.
        if (&s == lastSnapshot) {
            break;
        }
        std::optional<double> value = FigureValue(s, figure);
        if (!value) {
            continue;
        }
        // then is overwritten for every snapshot at or before start, so it ends as the last one.
        // The first snapshot after start is used only when none came before, and the loop then
        // stops. E.g. values at days -40, -35 and -20 with a 30-day window: then is the day -35
        // value.
        if (s.time <= start || !then) {
            then = value;
        }
        if (s.time > start) {
            break;
        }
    }
    if (!then) {
        return std::nullopt;
    }
    return *last - *then;
}

std::string HistoryHintLines(const std::vector<THistory::Snapshot>& series, int column,
                             std::int64_t now, const TLocale& locale) {
    std::optional<THistoryFigure> figure = FigureOfColumn(column);
    if (!figure) {
        return {};
    }
    std::string lines;
    // Each window with a change adds one line. An empty result means no hover text.
    for (int days : {7, 30}) {
        std::optional<double> change = ChangeOver(series, *figure, now, days);
        if (!change) {
            continue;
        }
        std::string text = FigureText(*change, *figure, locale);
        // Shown in the hover, which holds 8-bit text.
        lines += (lines.empty() ? "" : "\n") +
                 Fill(Utf8ToLatin1(Tr("HistoryFigures", "Siste %1 dager: %2")),
                      {std::to_string(days), (*change > 0 ? "+" : "") + text});
    }
    return lines;
}

void ShowSnapshot(TPlayer& p, const THistory::Snapshot& s, const TLocale& locale) {
    auto known = [](double value) { return !std::isnan(value); };
    auto whole = [](double value) {
        // A known value that WholeOf cannot turn into a whole number yields an empty field,
        // replacing the old one.
        std::optional<long long> count = WholeOf(value);
        return count ? std::to_string(*count) : std::string();
    };
    if (known(s.score)) {
        p.Score = whole(s.score);
    }
    if (known(s.kills)) {
        p.Kills = whole(s.kills);
    }
    if (known(s.deaths)) {
        p.Deaths = whole(s.deaths);
    }
    if (known(s.rank)) {
        p.Rank = whole(s.rank);
    }
    if (known(s.secondsPlayed)) {
        p.SecondsPlayed = static_cast<std::int64_t>(s.secondsPlayed);
        p.TimePlayed = DurationText(p.SecondsPlayed);
    }
    if (known(s.accuracy)) {
        char text[40];
        std::snprintf(text, sizeof text, "%.2f", s.accuracy); // as the service writes it
        p.Accuracy = text;
    }
    if (known(s.scorePerHour)) {
        // Score per hour keeps four decimals here, while the grid shows two.
        p.ScorePerHour = FormatFixed(s.scorePerHour, 4, locale);
    }
    if (known(s.killsPerRound)) {
        p.KillsPerRound = FormatFixed(s.killsPerRound, 2, locale);
    }
    if (known(s.deathsPerRound)) {
        p.DeathsPerRound = FormatFixed(s.deathsPerRound, 2, locale);
    }
    if (known(s.ratio)) {
        p.Ratio = FormatFixed(s.ratio, 2, locale);
    }
    // The details as they were kept: the vehicle rows, then the five favourites.
    std::vector<std::string_view> rows = SplitLines(s.details);
    // A details text is used only when it has exactly 13 lines: 8 vehicle rows, then 5 favourites.
    // Any other count keeps the player's current rows.
    if (rows.size() == 13) {
        p.Vehicles.assign(rows.begin(), rows.begin() + 8);
        p.Favourites.assign(rows.begin() + 8, rows.end());
    }
    // A non-zero snapshot time here makes PlayerCell treat the row as not refreshed in this run.
    p.FiguresFrom = s.time;
}

std::string SnapshotCountText(const THistory::Span& span, const TLocale& locale) {
    // No snapshots gives an empty text, and a count of one takes the singular wording.
    if (span.count <= 0) {
        return {};
    }
    std::string date = LocalDateText(span.first, locale);
    return span.count == 1 ? Fill(Tr("HistoryFigures", "1 måling siden %1"), {date})
                           : Fill(Tr("HistoryFigures", "%1 målinger siden %2"),
                                  {std::to_string(span.count), date});
}

std::vector<THistorySeries> ChartSeries(const THistory& history,
                                        const THistoryChartRequest& request, std::int64_t now) {
    std::vector<THistorySeries> shown;
    std::int64_t from = PeriodStart(request.period, now);
    for (const THistoryPlayer& player : request.players) {
        std::vector<THistory::Snapshot> snapshots =
            history.Series(player.pid, player.network, from);
        // With a second figure, each player gives two series, and the second one goes on the right
        // axis. The last field records the player's index in request.players.
        for (int axis = 0; axis < (request.second ? 2 : 1); ++axis) {
            THistoryFigure figure = axis == 0 ? request.figure : *request.second;
            THistorySeries series{player.nick + " – " + FigureName(figure),
                                  figure,
                                  player.main,
                                  axis == 1,
                                  {},
                                  static_cast<int>(&player - request.players.data())};
            series.points.reserve(snapshots.size());
            for (const THistory::Snapshot& s : snapshots) {
                // Snapshots lacking the figure are skipped, so a series can have fewer points than
                // snapshots.
                if (std::optional<double> value = FigureValue(s, figure)) {
                    series.points.push_back({s.time, *value});
                }
            }
            shown.push_back(std::move(series));
        }
    }
    return shown;
}

std::vector<THistoryPoint> ThinForDrawing(const std::vector<THistoryPoint>& points,
                                          std::size_t buckets) {
    // Nothing is thinned when buckets is 0 or when the points already fit in two per bucket plus
    // the two ends, e.g. 22 points with 10 buckets.
    if (buckets == 0 || points.size() <= 2 * buckets + 2) {
        return points;
    }
    std::vector<THistoryPoint> thin;
    thin.reserve(2 * buckets + 2);
    thin.push_back(points.front());
    double first = static_cast<double>(points.front().time);
    double span = static_cast<double>(points.back().time) - first;
    std::size_t i = 1;
    const std::size_t end = points.size() - 1;
    // The time from the first to the last point is cut into equal buckets. Each bucket keeps its
    // lowest and highest point in time order, so peaks and dips survive. The last bucket takes
    // every remaining point, in case the division of limit rounds short.
    for (std::size_t bucket = 1; bucket <= buckets && i < end; ++bucket) {
        double limit = first + span * static_cast<double>(bucket) / static_cast<double>(buckets);
        std::size_t low = i, high = i;
        for (; i < end && (static_cast<double>(points[i].time) <= limit || bucket == buckets);
             ++i) {
            if (points[i].value < points[low].value) {
                low = i;
            }
            if (points[i].value > points[high].value) {
                high = i;
            }
        }
        // i did not move, so no point fell in this bucket and low still equals i.
        if (i == low) {
            continue; // an empty bucket
        }
        thin.push_back(points[std::min(low, high)]);
        if (low != high) {
            thin.push_back(points[std::max(low, high)]);
        }
    }
    thin.push_back(points.back());
    return thin;
}

TValueAxis NiceAxis(double low, double high, int maxTicks) {
    TValueAxis axis;
    // Reversed, NaN or infinite bounds fall back to 0 to 1. This includes the +INFINITY and
    // -INFINITY that BuildChart passes when an axis has no points.
    if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    // Far inside the largest double, so the range, its rounding and its ticks stay finite.
    constexpr double kLimit = 1e300;
    low = std::clamp(low, -kLimit, kLimit);
    high = std::clamp(high, -kLimit, kLimit);
    // A range a few units of the last place wide (an accuracy that barely moves) cannot be
    // divided into steps at this size: it is widened as a flat one is.
    // So is one narrower than any figure the program shows (down to the smallest doubles,
    // where the step would be no number).
    double size = std::max(std::fabs(low), std::fabs(high));
    // E.g. an accuracy flat at 50 widens to 47.5 to 52.5 (a 5% pad), and a flat 0 widens to -1 to
    // 1.
    if (high - low <= std::max(size * 1e-12, 1e-9)) {
        double middle = low + (high - low) / 2;
        double pad = std::max(1.0, std::fabs(middle) * 0.05);
        low = middle - pad;
        high = middle + pad;
    }
    maxTicks = std::clamp(maxTicks, 2, 100);
    // Steps are 1, 2, 5 or 10 times a power of ten. E.g. 0 to 97 with 5 ticks gives raw 19.4,
    // power 10 and step 20, so the axis runs 0 to 100 with ticks every 20.
    double raw = (high - low) / maxTicks;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (power * factor >= raw) {
            step = power * factor;
            break;
        }
    }
    axis.step = step;
    axis.low = std::floor(low / step) * step;
    axis.high = std::ceil(high / step) * step;
    // decimals is the number of places the step needs, e.g. a step of 0.05 gives 2, held between 0
    // and 12.
    axis.decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 12);
    // Counted, not summed: a step that adds nothing at this size can never loop.
    int count = static_cast<int>(std::min(std::round((axis.high - axis.low) / step), 4.0 * 100));
    for (int i = 0; i <= count; ++i) {
        double tick = axis.low + i * step;
        // Ticks within a millionth of a step of zero become exactly 0, so rounding leftovers such
        // as -1e-17 show as zero.
        axis.ticks.push_back(std::fabs(tick) < step / 1e6 ? 0.0 : tick);
    }
    return axis;
}

std::vector<TTimeTick> TimeTicks(std::int64_t first, std::int64_t last, int maxTicks,
                                 const TLocale& locale) {
    std::vector<TTimeTick> ticks;
    // Times a calendar can name (years 1 to 9999); beyond them no midnight can be found.
    constexpr std::int64_t kEarliest = -62135596800, kLatest = 253402300799;
    // A reversed or empty range, a range beyond the calendar, or maxTicks below 1 gives no ticks.
    if (last <= first || maxTicks < 1 || first < kEarliest || last > kLatest) {
        return ticks;
    }
    struct Step {
        int days, months;
    };
    const Step steps[] = {{1, 0}, {2, 0}, {7, 0}, {14, 0}, {0, 1}, {0, 3}, {0, 12}, {0, 60}};
    double span = static_cast<double>(last - first) / 86400.0;
    const Step* chosen = &steps[std::size(steps) - 1];
    // The first step whose tick count fits within maxTicks wins, with a month counted as 30.44
    // days. E.g. 90 days with 10 ticks: 1, 2 and 7 days give too many ticks, so 14 days is chosen.
    // When none fits, 60 months is used.
    for (const Step& step : steps) {
        double length = step.days > 0 ? step.days : step.months * 30.44;
        if (span / length <= maxTicks) {
            chosen = &step;
            break;
        }
    }
    // The first local midnight (or first of a month) at or after the start.
    std::time_t t = static_cast<std::time_t>(first);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return ticks;
    }
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    if (chosen->months > 0) {
        local.tm_mday = 1;
        // Month steps start at a month that is a multiple of the step counted from January, e.g.
        // quarterly ticks start in January, April, July or October.
        local.tm_mon = local.tm_mon / chosen->months * chosen->months;
    }
    // One step at most; counted, so a calendar that cannot name the time ends it too.
    for (int guard = 0; static_cast<std::int64_t>(std::mktime(&local)) < first; ++guard) {
        if (guard > 100) {
            return ticks;
        }
        local.tm_mday += chosen->days;
        local.tm_mon += chosen->months;
        local.tm_isdst = -1;
    }
    for (int guard = 0; guard < 1000; ++guard) {
        // mktime normalises a copy, so at holds the normalised calendar date for the label while
        // local keeps adding raw steps.
        std::tm at = local;
        std::int64_t time = static_cast<std::int64_t>(std::mktime(&at));
        if (time > last) {
            break;
        }
        // Days and months as the user writes dates ("13.12", "12/13"; "12.2026").
        std::string pattern =
            DatePatternWithout(locale.shortDateFormat, chosen->months > 0 ? 'd' : 'y');
        ticks.push_back(
            {time, FormatDateTime(pattern, at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, 0, 0, 0)});
        local.tm_mday += chosen->days;
        local.tm_mon += chosen->months;
        local.tm_isdst = -1;
    }
    return ticks;
}

THistoryChart BuildChart(const THistory& history, const THistoryChartRequest& request,
                         std::int64_t now, int maxTicks) {
    THistoryChart chart;
    chart.series = ChartSeries(history, request, now);
    chart.last = now;
    // All starts a day before now and is pulled back to the earliest point below. The other
    // periods start where ChartSeries began its series.
    chart.first =
        request.period == THistoryPeriod::All ? now - 86400 : PeriodStart(request.period, now);
    double low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    for (const THistorySeries& shown : chart.series) {
        int axis = shown.secondAxis ? 1 : 0;
        for (const THistoryPoint& p : shown.points) {
            low[axis] = std::min(low[axis], p.value);
            high[axis] = std::max(high[axis], p.value);
            // empty stays true only when no series has any point.
            chart.empty = false;
        }
        if (request.period == THistoryPeriod::All && !shown.points.empty()) {
            chart.first = std::min(chart.first, shown.points.front().time);
        }
    }
    chart.startsNow = !chart.empty;
    for (const THistorySeries& shown : chart.series) {
        // startsNow holds when there is data but every series has fewer than two points.
        chart.startsNow = chart.startsNow && shown.points.size() < 2;
    }
    chart.left = NiceAxis(low[0], high[0], maxTicks);
    if (request.second) {
        // The right axis is computed only with a second figure; otherwise chart.right keeps its
        // default.
        chart.right = NiceAxis(low[1], high[1], maxTicks);
    }
    return chart;
}

std::string SeriesCsv(const std::vector<THistorySeries>& series) {
    std::string out = "time,player,figure,value\r\n";
    for (const THistorySeries& s : series) {
        // The player is the name up to the last " – ", which ChartSeries put before the figure
        // name, so a nick that contains the same dash stays whole.
        std::string player = CsvField(s.name.substr(0, s.name.rfind(" – ")));
        std::string figure = CsvField(FigureName(s.figure));
        for (const THistoryPoint& p : s.points) {
            out +=
                UtcText(p.time) + "," + player + "," + figure + "," + PlainNumber(p.value) + "\r\n";
        }
    }
    return out;
}

std::string PointTip(const THistorySeries& series, const THistoryPoint& point,
                     const TLocale& locale) {
    return series.name + "\n" + LocalTimeText(point.time, locale) + ": " +
           FigureText(point.value, series.figure, locale);
}

std::string HistoryExport(const std::vector<THistory::Snapshot>& all, bool json,
                          std::size_t* leftOut) {
    // A time beyond any calendar (only a damaged or hand-made history holds one) cannot be
    // written as a time: that snapshot is left out, and counted.
    std::vector<THistory::Snapshot> series;
    for (const THistory::Snapshot& s : all) {
        // UtcText returns an empty string for such a time, which is how it is recognised here.
        if (!UtcText(s.time).empty()) {
            series.push_back(s);
        }
    }
    if (leftOut != nullptr) {
        *leftOut = all.size() - series.size();
    }
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const THistory::Snapshot& s : series) {
            nlohmann::json row = {
                {"time", UtcText(s.time)}, {"pid", s.pid}, {"network", s.network}};
            for (const THistory::Field& field : THistory::kFields) {
                // Each kFields entry names a numeric member and reads it through a member pointer.
                // NaN becomes JSON null here and an empty field in CSV.
                double value = s.*field.member;
                row[field.name] = std::isnan(value) ? nlohmann::json() : nlohmann::json(value);
            }
            list.push_back(row);
        }
        // Indented by two spaces. The replace handler turns invalid UTF-8 in pid or network into
        // the replacement character instead of throwing.
        return list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
    std::string out = "time,pid,network";
    for (const THistory::Field& field : THistory::kFields) {
        out += std::string(",") + field.name;
    }
    out += "\r\n";
    for (const THistory::Snapshot& s : series) {
        out += UtcText(s.time) + "," + CsvField(s.pid) + "," + CsvField(s.network);
        for (const THistory::Field& field : THistory::kFields) {
            double value = s.*field.member;
            out += "," + (std::isnan(value) ? std::string() : PlainNumber(value));
        }
        out += "\r\n";
    }
    return out;
}

std::optional<std::int64_t> SinceOf(const std::string& text, std::int64_t now) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    // Only an exact ten-character text with three numbers passes. A shorter form with one-digit
    // fields fails the size check, and trailing text fails both the size check and the count of
    // four.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) == 3 &&
        text.size() == 10) {
        std::tm utc{};
        utc.tm_year = year - 1900;
        utc.tm_mon = month - 1;
        utc.tm_mday = day;
        if (month < 1 || month > 12 || day < 1 || day > 31) {
            return std::nullopt;
        }
        // timegm reads the date as UTC midnight.
        std::time_t time = timegm(&utc);
        // A day past the month's end (31 April) would roll over into the next month.
        std::tm back{};
        if (gmtime_r(&time, &back) == nullptr || back.tm_mday != day || back.tm_mon != month - 1) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(time);
    }
    // Otherwise the text is a count of one to six characters followed by a unit letter, counted
    // back from now.
    if (text.size() < 2 || text.size() > 7) {
        return std::nullopt;
    }
    std::optional<std::int32_t> count = ParseInt32(text.substr(0, text.size() - 1));
    // Rejects negative counts and a leading '+' or space, so only plain digits are accepted.
    if (!count || *count < 0 || text[1] == '+' || text[0] == '+' || text[0] == ' ') {
        return std::nullopt;
    }
    switch (text.back()) {
    case 'h':
        // Hours are exact seconds, while days, weeks and years go through the local calendar. A
        // count of at most six digits times 7 stays within int.
        return now - std::int64_t{*count} * 3600;
    case 'd':
        return DaysBefore(now, *count);
    case 'w':
        return DaysBefore(now, *count * 7);
    case 'y':
        return LocalBack(now, 0, *count);
    default:
        return std::nullopt;
    }
}

} // namespace tallvik
