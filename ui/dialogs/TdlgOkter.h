#pragma once

#include "presentation/SessionReport.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

namespace tallvik {

class TChartView;

// A player's play sessions, newest first: when, how long online and played, the figures won,
// rank and awards, servers and maps; under the table a chart of score per minute and K/D per
// session. A choice of the followed players on top. It reads the history when shown.
class TdlgOkter : public QDialog {
    Q_OBJECT
public:
    TdlgOkter(const THistory& history, const TdmPlayerData& data, QWidget* parent = nullptr);

    // The followed players to choose from (openSeen: where each is in a spell now).
    void SetPlayers(std::vector<TWeekPlayer> players);
    // Shows that player's sessions (the first player when it is not followed).
    void ShowPlayer(const std::string& pid);
    const std::vector<TPlaySession>& Shown() const { return sessions_; }
    QTableWidget* Table() const { return table_; }
    TChartView* Chart() const { return chart_; }

private:
    void Fill();

    const THistory& history_;
    const TdmPlayerData& data_;
    std::vector<TWeekPlayer> players_;
    std::vector<TPlaySession> sessions_;
    THistoryChart drawn_;
    QComboBox* cmbPlayer_;
    QLabel* lblNote_;
    QTableWidget* table_;
    TChartView* chart_;
};

} // namespace tallvik
