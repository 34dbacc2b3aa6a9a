#pragma once

// What the history's own files share of its figures' columns: the figure at a place of the
// snapshot, the columns' names in their order, and what a result code says of damage. Used by
// the opening and writing (THistory.cpp) and the reading (THistoryRead.cpp) alone.

#include "storage/THistory.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <string>

namespace tallvik::history {

inline constexpr int kFigureCount = static_cast<int>(THistory::kFields.size());

inline double FigureOf(const THistory::Snapshot& s, int i) {
    return s.*THistory::kFields[static_cast<std::size_t>(i)].member;
}

inline double& FigureOf(THistory::Snapshot& s, int i) {
    return s.*THistory::kFields[static_cast<std::size_t>(i)].member;
}

inline bool SameFigure(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// "score, kills, ...": the figures' columns in their order.
inline const std::string& FiguresColumns() {
    static const std::string columns = [] {
        std::string list;
        for (const THistory::Field& field : THistory::kFields) {
            list += (list.empty() ? "" : ", ") + std::string(field.column);
        }
        return list;
    }();
    return columns;
}

inline bool Damage(int result) {
    int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Gives up a statement once its time is over.
inline int PastDeadline(void* deadline) {
    return std::chrono::steady_clock::now() >
           *static_cast<std::chrono::steady_clock::time_point*>(deadline);
}

} // namespace tallvik::history
