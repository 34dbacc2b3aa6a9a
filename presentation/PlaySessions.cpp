/*
 * Turns a player's presence spells and stat snapshots into play sessions, then into the week rows
 * and texts the views show. BuildSessions first joins spells into groups and takes each group's
 * figures from the snapshots around it. It marks those snapshots as held, then makes "between"
 * sessions from runs of unheld snapshots whose time played grew. WeekOf and MarkLeader sum up a
 * week from the snapshots and the built sessions. Unknown figures are NaN throughout, and
 * arithmetic on them stays NaN.
 */
#include "presentation/PlaySessions.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"
#include "presentation/TimeTexts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tallvik {

namespace {

// Unknown figures are NaN, and a plain comparison cannot detect NaN, hence the isnan test.
bool Known(double value) {
    return !std::isnan(value);
}

// Keeps the first-seen order and drops empty items and duplicates.
void AddOnce(std::vector<std::string>& list, std::string_view item) {
    if (!item.empty() && std::find(list.begin(), list.end(), item) == list.end()) {
        list.emplace_back(item);
    }
}

// The last snapshot at or before a time; -1 when none is.
int LastAtOrBefore(const std::vector<THistory::Snapshot>& snapshots, std::int64_t time) {
    // upper_bound finds the first snapshot strictly later than the time, so the index before it is
    // the last one at or before it. This needs the snapshots sorted by time. With times 10, 20,
    // 30, a time of 20 gives index 1 and a time of 5 gives -1.
    auto after =
        std::upper_bound(snapshots.begin(), snapshots.end(), time,
                         [](std::int64_t t, const THistory::Snapshot& s) { return t < s.time; });
    return static_cast<int>(after - snapshots.begin()) - 1;
}

// The session's figures as the difference of two snapshots, and the awards won in between.
void TakeFigures(TPlaySession& session, const THistory::Snapshot& from,
                 const THistory::Snapshot& to, const std::vector<TAward>& awards) {
    // A NaN figure in either snapshot makes that difference NaN, so missing figures stay unknown.
    session.score = to.score - from.score;
    session.kills = to.kills - from.kills;
    session.deaths = to.deaths - from.deaths;
    session.secondsPlayed = to.secondsPlayed - from.secondsPlayed;
    session.rankBefore = from.rank;
    session.rankAfter = to.rank;
    for (const TAward& award : awards) {
        // An award goes to a span when it was won after the first snapshot and up to the second.
        // An award at a shared boundary therefore goes only to the earlier span.
        if (award.when > from.time && award.when <= to.time) {
            session.awards.push_back(award.id);
        }
    }
}

bool PlayedBetween(const THistory::Snapshot& a, const THistory::Snapshot& b) {
    // Growth in time played between two snapshots is the sign of play. An unknown time on either
    // side counts as no play.
    return Known(a.secondsPlayed) && Known(b.secondsPlayed) && b.secondsPlayed > a.secondsPlayed;
}

} // namespace

bool TPlaySession::HasFigures() const {
    return Known(score);
}

double TPlaySession::Ratio() const {
    if (!Known(kills) || !Known(deaths)) {
        return THistory::kUnknown;
    }
    // With no deaths the kills themselves stand as the ratio, so 5 kills and 0 deaths give 5.
    return deaths > 0 ? kills / deaths : kills;
}

double TPlaySession::ScorePerMinute() const {
    // Less than a minute of time played gives no figure, so a few seconds cannot produce a huge
    // rate.
    if (!Known(score) || !Known(secondsPlayed) || secondsPlayed < 60) {
        return THistory::kUnknown;
    }
    // For example, 300 score over 600 seconds gives 30 per minute.
    return score / (secondsPlayed / 60.0);
}

std::vector<TPlaySession> BuildSessions(const std::vector<THistory::Presence>& presence,
                                        const std::vector<THistory::Snapshot>& snapshots,
                                        const std::vector<TAward>& awards,
                                        std::optional<std::int64_t> openSeen) {
    // The spells joined into sessions.
    struct Group {
        std::vector<const THistory::Presence*> spells;
        std::int64_t interval = 0;
    };
    std::vector<Group> groups;
    // Spells are taken in the given order. Each one either joins the last group or starts a new
    // one.
    for (const THistory::Presence& spell : presence) {
        if (!groups.empty()) {
            Group& group = groups.back();
            const THistory::Presence& before = *group.spells.back();
            // The gap is measured from when the previous spell was seen gone, or from its last
            // sighting when that is not known.
            std::int64_t away = before.gone.value_or(before.last);
            // The larger of the two intervals decides. With intervals of 60 and 120 seconds,
            // spells less than 240 seconds apart are joined.
            std::int64_t interval = std::max(before.interval, spell.interval);
            // Apart by less than two intervals: a blip of the list, a server change, a quick
            // restart of the program. A sighting earlier than the one before is a clock set
            // back: what lies between is not known.
            if (spell.seen >= before.last && spell.seen - away < 2 * interval) {
                group.spells.push_back(&spell);
                // The group keeps its largest interval, which sets the snapshot windows below.
                group.interval = std::max(group.interval, spell.interval);
                continue;
            }
        }
        groups.push_back({{&spell}, spell.interval});
    }
    std::vector<TPlaySession> sessions;
    sessions.reserve(groups.size() + 8);
    // The snapshots a session's figures span: their changes are that session's.
    std::vector<bool> held(snapshots.size(), false);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        const THistory::Presence& first = *group.spells.front();
        const THistory::Presence& last = *group.spells.back();
        TPlaySession session;
        session.start = first.seen;
        session.startKnown = first.before.has_value();
        // The session is ongoing when its last spell is the one the player is in now, matched by
        // first sighting.
        session.ongoing = openSeen && *openSeen == last.seen;
        // An ongoing session has no known end even when a gone time is recorded. Its end is then
        // the last sighting.
        session.endKnown = last.gone.has_value() && !session.ongoing;
        session.end = session.endKnown ? *last.gone : last.last;
        for (const THistory::Presence* spell : group.spells) {
            AddOnce(session.servers, spell->server);
            std::string_view maps = spell->maps;
            std::size_t from = 0;
            // Maps are separated by newlines. The `<=` lets the piece after the final newline be
            // taken, and AddOnce drops the empty pieces.
            while (from <= maps.size()) {
                std::size_t cut = std::min(maps.find('\n', from), maps.size());
                AddOnce(session.maps, maps.substr(from, cut - from));
                from = cut + 1;
            }
        }
        // The refresh asked when the player came online runs within the check; the one asked
        // at the end runs at the check that saw the player gone, or at the next. Never past
        // the next session's start.
        std::int64_t beforeLimit = session.start + group.interval / 2;
        // Example: with a 120-second interval and a session from 1000 to 2000, the figures span
        // from the last snapshot at or before 1060 to the last at or before 2240. That upper bound
        // is cut at the next session's first sighting.
        std::int64_t afterLimit = session.end + 2 * group.interval;
        if (g + 1 < groups.size()) {
            afterLimit = std::min(afterLimit, groups[g + 1].spells.front()->seen);
        }
        int before = LastAtOrBefore(snapshots, beforeLimit);
        // An ongoing session takes the newest snapshot as its end.
        int after = session.ongoing ? static_cast<int>(snapshots.size()) - 1
                                    : LastAtOrBefore(snapshots, afterLimit);
        // With no snapshot before the start window, or an end snapshot earlier than the start one,
        // the figures stay NaN. Equal indexes give zero differences.
        if (before >= 0 && after >= before) {
            TakeFigures(session, snapshots[static_cast<std::size_t>(before)],
                        snapshots[static_cast<std::size_t>(after)], awards);
            // The base snapshot stays unheld, so it can still start a between run. Only the
            // snapshots whose changes this session takes are held.
            for (int i = before + 1; i <= after; ++i) {
                held[static_cast<std::size_t>(i)] = true;
            }
        }
        sessions.push_back(std::move(session));
    }
    // Play no session holds: each run of changed snapshots one after another.
    for (std::size_t i = 1; i < snapshots.size(); ++i) {
        // held[i] means the change from snapshot i-1 to i already belongs to some session.
        if (held[i] || !PlayedBetween(snapshots[i - 1], snapshots[i])) {
            continue;
        }
        std::size_t from = i - 1, to = i;
        // The run grows while the next change is unheld and shows play, so one between session
        // covers adjacent changes.
        while (to + 1 < snapshots.size() && !held[to + 1] &&
               PlayedBetween(snapshots[to], snapshots[to + 1])) {
            ++to;
        }
        TPlaySession session;
        session.between = true;
        session.start = snapshots[from].time;
        session.end = snapshots[to].time;
        TakeFigures(session, snapshots[from], snapshots[to], awards);
        sessions.push_back(std::move(session));
        // The loop resumes after the run; the increment moves on to the next change.
        i = to;
    }
    // Sorts newest end first. stable_sort keeps build order for equal ends, so a group session
    // stays ahead of a between session with the same end.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const TPlaySession& a, const TPlaySession& b) { return a.end > b.end; });
    return sessions;
}

double TWeekRow::Ratio() const {
    if (!Known(kills) || !Known(deaths)) {
        return THistory::kUnknown;
    }
    return deaths > 0 ? kills / deaths : kills;
}

TWeekRow WeekOf(const std::vector<THistory::Snapshot>& snapshots,
                const std::vector<TPlaySession>& sessions, std::int64_t from) {
    TWeekRow row;
    if (!snapshots.empty()) {
        // From the figures as they stood when the week began; for a player first seen in the
        // week, from the first snapshot.
        int base = std::max(0, LastAtOrBefore(snapshots, from));
        const THistory::Snapshot& a = snapshots[static_cast<std::size_t>(base)];
        const THistory::Snapshot& b = snapshots.back();
        row.score = b.score - a.score;
        row.secondsPlayed = b.secondsPlayed - a.secondsPlayed;
        row.kills = b.kills - a.kills;
        row.deaths = b.deaths - a.deaths;
    }
    for (const TPlaySession& session : sessions) {
        // A session counts for the week when it ends after the week's start, even if it began
        // before it.
        if (session.end <= from) {
            continue;
        }
        ++row.sessions;
        // Only sessions with a known score can be the best. A tie keeps the first one seen, which
        // is the newest given BuildSessions' order.
        if (session.HasFigures() && (!row.best || session.score > row.best->score)) {
            row.best = session;
        }
    }
    return row;
}

void MarkLeader(std::vector<TWeekRow>& rows) {
    TWeekRow* leader = nullptr;
    for (TWeekRow& row : rows) {
        // Every flag is cleared first, so a repeated call leaves at most one leader.
        row.leader = false;
        // The strict > keeps the first of equal top scores as leader. Zero, negative and unknown
        // scores never lead.
        if (Known(row.score) && row.score > 0 && (leader == nullptr || row.score > leader->score)) {
            leader = &row;
        }
    }
    if (leader != nullptr) {
        leader->leader = true;
    }
}

std::string SpellDurationText(std::int64_t seconds) {
    // Negative durations count as zero, and leftover seconds below a minute are dropped. For
    // example, 7805 seconds gives 130 minutes, shown as 2 hours 10 minutes.
    std::int64_t minutes = std::max<std::int64_t>(0, seconds) / 60;
    std::int64_t hours = minutes / 60;
    if (hours == 0) {
        return Fill(Tr("PlaySessions", "%1 min"), {std::to_string(minutes)});
    }
    if (minutes % 60 == 0) {
        return Fill(Tr("PlaySessions", "%1 t"), {std::to_string(hours)});
    }
    return Fill(Tr("PlaySessions", "%1 t %2 min"),
                {std::to_string(hours), std::to_string(minutes % 60)});
}

std::string GainText(double value, const TLocale& locale) {
    if (!Known(value)) {
        return "-";
    }
    // The sign comes from the rounded value, so -0.4 shows as "0" with no sign. The magnitude is
    // formatted on its own.
    std::string text = Latin1ToUtf8(FormatThousands(std::fabs(value), locale));
    if (std::llround(value) > 0) {
        return "+" + text;
    }
    return std::llround(value) < 0 ? "-" + text : text;
}

std::string RatioText(double value, const TLocale& locale) {
    // An infinite value also shows as "-".
    if (!Known(value) || !std::isfinite(value)) {
        return "-";
    }
    std::string text = FormatFixed(value, 2, locale);
    // "1,60" reads as "1,6", "2,00" as "2".
    if (text.find(locale.decimalSeparator) != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == locale.decimalSeparator) {
            text.pop_back();
        }
    }
    return text;
}

std::string SessionEndText(const std::string& nick, const TPlaySession& session,
                           const TLocale& locale) {
    // The duration is the time online from start to end, not the service's time played.
    return Fill(Tr("PlaySessions", "%1 spilte %2: %3 poeng, K/D %4"),
                {Latin1ToUtf8(nick), SpellDurationText(session.OnlineSeconds()),
                 GainText(session.score, locale), RatioText(session.Ratio(), locale)});
}

std::string SessionWhenText(const TPlaySession& session, const TLocale& locale) {
    if (session.between) {
        return Fill(Tr("PlaySessions", "spilte mellom %1 og %2"),
                    {LocalTimeText(session.start, locale), LocalTimeText(session.end, locale)});
    }
    std::string start = LocalClockText(session.start, locale);
    // An unknown start is shown inside the "før" pattern, meaning the player was already on at the
    // first sighting.
    std::string text = LocalWeekdayText(session.start) + " " +
                       LocalDateText(session.start, locale) + " " +
                       (session.startKnown ? start : Fill(Tr("PlaySessions", "før %1"), {start}));
    if (session.ongoing) {
        return text + Tr("PlaySessions", "–(pågår)");
    }
    // An unknown end is shown inside the "etter" pattern, around the last sighting.
    return text + "–" +
           (session.endKnown
                ? LocalClockText(session.end, locale)
                : Fill(Tr("PlaySessions", "etter %1"), {LocalClockText(session.end, locale)}));
}

std::string SessionOnlineText(const TPlaySession& session) {
    if (session.between) {
        return "-"; // nobody saw the player online: only the time played is known
    }
    std::string text = SpellDurationText(session.OnlineSeconds());
    // If either end is unknown, the duration is a lower bound and goes inside the "minst" pattern.
    return session.startKnown && session.endKnown ? text
                                                  : Fill(Tr("PlaySessions", "minst %1"), {text});
}

} // namespace tallvik
