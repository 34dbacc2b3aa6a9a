#include "model/TPlayerOrder.h"

#include "model/Latin1.h"
#include "model/Numbers.h"

#include <algorithm>

namespace tallvik {

namespace {

// "1131:33:03" -> (1131, 33, 3); "05:00" -> (0, 5, 0); a field that is not a number is 0.
std::tuple<std::int64_t, std::int64_t, std::int64_t> TimeKey(std::string_view text) {
    std::vector<std::string_view> fields = SplitFields(text, ':');
    auto field = [&](std::size_t fromEnd) -> std::int64_t {
        return fromEnd < fields.size() ? IntOfText(fields[fields.size() - 1 - fromEnd]) : 0;
    };
    return {field(2), field(1), field(0)};
}

template <typename T> int Sign(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TPlayerOrder::TPlayerOrder(const TLocale& locale, std::shared_ptr<const TCollator> collator)
    : locale_(locale), collator_(std::move(collator)) {}

TPlayerOrder::Key TPlayerOrder::KeyOf(const TPlayer& p, int column) const {
    switch (column) {
    case colName:
        return collator_->SortKey(p.Nick);
    case colRank:
        // Rank numbers are compared as text, so 10 sorts between 1 and 2.
        return collator_->SortKey(p.Rank);
    case colScore:
        return std::int64_t{IntOfText(ReplaceFirst(p.Score, ",", ""))};
    case colScorePerHour:
        return FloatOfText(p.ScorePerHour, locale_);
    case colAccuracy:
        return FloatOfText(p.Accuracy, locale_);
    case colRatio:
        return FloatOfText(p.Ratio, locale_);
    case colKillsPerRound:
        return FloatOfText(p.KillsPerRound, locale_);
    case colDeathsPerRound:
        return FloatOfText(p.DeathsPerRound, locale_);
    case colTime:
        return TimeKey(p.TimePlayed);
    case colPid:
        return std::int64_t{IntOfText(p.Pid)};
    default:
        return std::monostate{};
    }
}

int TPlayerOrder::CompareKeys(const Key& left, const Key& right) {
    if (left.index() != right.index()) {
        return Sign(left.index(), right.index());
    }
    return std::visit(
        [&](const auto& l) -> int {
            using T = std::decay_t<decltype(l)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<T, std::wstring>) {
                int c = l.compare(std::get<T>(right));
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            } else {
                return Sign(l, std::get<T>(right));
            }
        },
        left);
}

namespace {

// Decorate once, sort by the plain key, undecorate. Stable, so ties keep their order.
template <typename KeyT>
void SortByKey(std::vector<std::unique_ptr<TPlayer>>& players, bool ascending,
               KeyT (*key)(const TPlayer&, const void*), const void* context) {
    std::vector<std::pair<KeyT, std::unique_ptr<TPlayer>>> items;
    items.reserve(players.size());
    for (auto& p : players) {
        KeyT k = key(*p, context);
        items.emplace_back(std::move(k), std::move(p));
    }
    if (ascending) {
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    } else {
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return b.first < a.first; });
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        players[i] = std::move(items[i].second);
    }
}

} // namespace

void TPlayerOrder::Sort(std::vector<std::unique_ptr<TPlayer>>& players, int column,
                        bool ascending) const {
    if (players.size() < 2) {
        return;
    }
    struct Context {
        const TPlayerOrder* order;
        int column;
    } context{this, column};
    // Each column's key in its plainest comparable form: whole numbers fit a double exactly,
    // and the three 32-bit fields of a time fit one 128-bit number in the same order.
    switch (KeyOf(TPlayer(), column).index()) {
    case 1: // whole number
    case 2: // decimal number
        SortByKey<double>(
            players, ascending,
            [](const TPlayer& p, const void* c) {
                auto* ctx = static_cast<const Context*>(c);
                TPlayerOrder::Key k = ctx->order->KeyOf(p, ctx->column);
                return k.index() == 1 ? static_cast<double>(std::get<1>(k)) : std::get<2>(k);
            },
            &context);
        break;
    case 3: // time
        SortByKey<unsigned __int128>(
            players, ascending,
            [](const TPlayer& p, const void* c) {
                auto* ctx = static_cast<const Context*>(c);
                auto [h, m, s] = std::get<3>(ctx->order->KeyOf(p, ctx->column));
                auto field = [](std::int64_t v) {
                    return static_cast<unsigned __int128>(static_cast<std::uint32_t>(v) ^
                                                          0x80000000u);
                };
                return field(h) << 64 | field(m) << 32 | field(s);
            },
            &context);
        break;
    case 4: // text
        SortByKey<std::wstring>(
            players, ascending,
            [](const TPlayer& p, const void* c) {
                auto* ctx = static_cast<const Context*>(c);
                return std::get<4>(ctx->order->KeyOf(p, ctx->column));
            },
            &context);
        break;
    default: // every pair compares equal: the order stays
        break;
    }
}

} // namespace tallvik
