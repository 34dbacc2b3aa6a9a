#pragma once

#include "presentation/HistoryFigures.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

namespace tallvik {

class TChartView;
class TDesktop;

// The chart of the players' figures over time: one figure or two on two axes, a period, the
// players to compare (the main player drawn stronger), a tooltip on each point, and the shown
// series saved as CSV or the chart as a picture. It reads the history when the choice changes.
class TdlgHistorikk : public QDialog {
    Q_OBJECT
public:
    // players: everyone who can be compared; shown: the ones checked at first.
    TdlgHistorikk(const THistory& history, std::vector<THistoryPlayer> players,
                  const std::vector<std::string>& shown, const TLocale& locale, TDesktop& desktop,
                  QWidget* parent = nullptr);

    const std::vector<THistorySeries>& Shown() const { return chart_.series; }
    TChartView* Chart() const { return view_; }
    // The tooltip of a shown point.
    QString TipOf(int series, int point) const;
    // The chart drawn anew from the history, with "now" as the end of the period.
    void Redraw(std::int64_t now);
    bool SaveCsv(const QString& path) const;
    bool SavePicture(const QString& path);

private:
    THistoryChartRequest Request() const;

    const THistory& history_;
    std::vector<THistoryPlayer> players_;
    TLocale locale_;
    TDesktop& desktop_;
    THistoryChart chart_;
    QComboBox* cmbFigure_;
    QComboBox* cmbSecond_;
    QComboBox* cmbPeriod_;
    QListWidget* lstPlayers_;
    TChartView* view_;
};

} // namespace tallvik
