#pragma once

#include "model/TCollator.h"
#include "model/TLocale.h"
#include "model/TPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace tallvik {

// The grid's columns, as the sort knows them.
enum GridColumn : int {
    colName = 0,
    colRank = 1,
    colScore = 2,
    colScorePerHour = 3,
    colAccuracy = 4,
    colRatio = 5,
    colKillsPerRound = 6,
    colDeathsPerRound = 7,
    colTime = 8,
    colStatus = 9,
    colPid = 10,
};

// How players are ordered by a grid column. Each column turns a player into a key once
// (names into collation keys, figures into numbers) so a sort reads every text only once.
class TPlayerOrder {
public:
    using Key = std::variant<std::monostate, std::int64_t, double,
                             std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::wstring>;

    TPlayerOrder(const TLocale& locale, std::shared_ptr<const TCollator> collator);

    Key KeyOf(const TPlayer& player, int column) const;
    // Negative, zero or positive: how left stands to right in ascending order.
    static int CompareKeys(const Key& left, const Key& right);
    // Sorts in place; players that compare equal keep their relative order.
    void Sort(std::vector<std::unique_ptr<TPlayer>>& players, int column, bool ascending) const;

private:
    const TLocale* locale_;
    std::shared_ptr<const TCollator> collator_;
};

} // namespace tallvik
