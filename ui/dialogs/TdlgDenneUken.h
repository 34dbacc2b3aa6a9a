#pragma once

#include "presentation/SessionReport.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

namespace tallvik {

// The followed players ranked by the last seven days: score gained, time played, K/D of the
// week, sessions and the best session; the week's leader starred and bold. A click on a
// header sorts by it (again: the other way); a double click on a player opens the player's
// sessions.
class TdlgDenneUken : public QDialog {
    Q_OBJECT
public:
    TdlgDenneUken(const THistory& history, const TLocale& locale, QWidget* parent = nullptr);

    // The week up to now read anew for these players.
    void ShowWeek(std::vector<TWeekPlayer> players, std::int64_t now);
    void SortBy(TWeekColumn column);
    const std::vector<TWeekRow>& Rows() const { return rows_; }
    QTableWidget* Table() const { return table_; }
    QLabel* Span() const { return lblSpan_; }
    std::function<void(const std::string& pid)> onShowSessions;

private:
    void Fill();

    const THistory& history_;
    TLocale locale_;
    std::vector<TWeekRow> rows_;
    TWeekColumn column_ = TWeekColumn::Score;
    bool ascending_ = false;
    QLabel* lblSpan_;
    QTableWidget* table_;
};

} // namespace tallvik
