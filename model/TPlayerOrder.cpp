/*
 * Sorts the player grid by a column. KeyOf turns each player into one typed key: a collation key,
 * an integer, a real number or an hours-minutes-seconds triple. CompareKeys orders two keys, and
 * Sort builds every key first, then stably reorders the owning pointers. The locale is held only
 * by pointer, so it must outlive the order.
 */
#include "model/TPlayerOrder.h"

#include "model/Latin1.h"
#include "model/Numbers.h"

#include <algorithm>

namespace tallvik {

namespace {

// "1131:33:03" -> (1131, 33, 3); "05:00" -> (0, 5, 0); a field that is not a number is 0.
std::tuple<std::int64_t, std::int64_t, std::int64_t> TimeKey(std::string_view text) {
    // Fields are counted from the end, so a text with no hour field still puts minutes and seconds
    // in their places and reads hours as 0.
    std::vector<std::string_view> fields = SplitFields(text, ':');
    auto field = [&](std::size_t fromEnd) -> std::int64_t {
        return fromEnd < fields.size() ? IntOfText(fields[fields.size() - 1 - fromEnd]) : 0;
    };
    return {field(2), field(1), field(0)};
}

// Needs only operator<. Tuples compare hours first, then minutes, then seconds.
template <typename T> int Sign(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TPlayerOrder::TPlayerOrder(const TLocale& locale, std::shared_ptr<const TCollator> collator)
    : locale_(&locale), collator_(std::move(collator)) {}

TPlayerOrder::Key TPlayerOrder::KeyOf(const TPlayer& p, int column) const {
    switch (column) {
    case colName:
        return collator_->SortKey(p.Nick);
    case colRank:
        // Rank numbers are compared as text, so 10 sorts between 1 and 2.
        return collator_->SortKey(p.Rank);
    case colScore:
        // The first "," is removed before the text is read as an integer.
        return std::int64_t{IntOfText(ReplaceFirst(p.Score, ",", ""))};
    case colScorePerHour:
        return FloatOfText(p.ScorePerHour, *locale_);
    case colAccuracy:
        return FloatOfText(p.Accuracy, *locale_);
    case colRatio:
        return FloatOfText(p.Ratio, *locale_);
    case colKillsPerRound:
        return FloatOfText(p.KillsPerRound, *locale_);
    case colDeathsPerRound:
        return FloatOfText(p.DeathsPerRound, *locale_);
    case colTime:
        return TimeKey(p.TimePlayed);
    case colPid:
        return std::int64_t{IntOfText(p.Pid)};
    // Status and unknown columns give an empty key. Every player then ties, and the stable sort
    // leaves the order unchanged.
    default:
        return std::monostate{};
    }
}

int TPlayerOrder::CompareKeys(const Key& left, const Key& right) {
    // Keys of one column share an alternative. Mixed keys fall back to the alternative's index,
    // with the empty key first and text last.
    if (left.index() != right.index()) {
        return Sign(left.index(), right.index());
    }
    return std::visit(
        [&](const auto& l) -> int {
            using T = std::decay_t<decltype(l)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<T, std::wstring>) {
                // wstring::compare may return any magnitude; it is folded to -1, 0 or 1.
                int c = l.compare(std::get<T>(right));
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            } else {
                return Sign(l, std::get<T>(right));
            }
        },
        left);
}

void TPlayerOrder::Sort(std::vector<std::unique_ptr<TPlayer>>& players, int column,
                        bool ascending) const {
    if (players.size() < 2) {
        return;
    }
    // Decorate once, sort by the keys, undecorate. Stable, so ties keep their order.
    std::vector<std::pair<Key, std::unique_ptr<TPlayer>>> items;
    items.reserve(players.size());
    for (auto& p : players) {
        Key key = KeyOf(*p, column);
        items.emplace_back(std::move(key), std::move(p));
    }
    std::stable_sort(items.begin(), items.end(), [ascending](const auto& a, const auto& b) {
        int c = CompareKeys(a.first, b.first);
        // Descending tests c > 0 instead of negating the ascending test, so equal keys are never
        // swapped in either direction.
        return ascending ? c < 0 : c > 0;
    });
    // Every player pointer was moved into items, so every slot must be refilled here.
    for (std::size_t i = 0; i < items.size(); ++i) {
        players[i] = std::move(items[i].second);
    }
}

} // namespace tallvik
