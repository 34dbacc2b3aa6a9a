#pragma once

#include "presentation/HistoryFigures.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tallvik {

// A line chart of history series over time, drawn with QPainter: a time axis, one value axis on
// the left and an optional second on the right (its lines dashed), a legend of the players,
// and a tooltip on the point nearest the pointer.
class TChartView : public QWidget {
    Q_OBJECT
public:
    struct Line {
        const THistorySeries* series; // the shown series, owned by the caller
        QColor colour;
        std::vector<THistoryPoint> drawn; // the points drawn (thinned)
    };
    // The ticks a value axis aims at.
    static constexpr int kTicks = 7;
    explicit TChartView(QWidget* parent = nullptr);

    // The chart anew: its lines, the time and value axes of the chart they belong to, the
    // axes' titles, a title over the plot, and the text shown when no line has a point.
    void SetChart(std::vector<Line> lines, const THistoryChart& chart, const QString& leftTitle,
                  const QString& rightTitle, const QString& title, const QString& emptyText);
    // The tooltip of a series' point, given by the owner (it knows the locale).
    void SetTipText(std::function<QString(int series, int point)> tip) { tip_ = std::move(tip); }
    // The forms of the axes' labels: the decimal separator, the date's order.
    void SetLocale(const TLocale& locale) { locale_ = locale; }

    int LineCount() const { return static_cast<int>(lines_.size()); }
    int ValueAxisCount() const { return right_ ? 2 : 1; }
    // The series and point under a position of the widget, if one is within a few pixels.
    std::optional<std::pair<int, int>> PointAt(const QPoint& position) const;
    // Where a series' point is drawn.
    QPoint PositionOf(int series, int point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect PlotRect() const;
    QPointF Map(const THistoryPoint& point, bool right, const QRect& plot) const;

    std::vector<Line> lines_;
    std::int64_t first_ = 0, last_ = 1;
    TValueAxis left_;
    std::optional<TValueAxis> right_;
    QString leftTitle_, rightTitle_, title_, emptyText_;
    bool empty_ = true;
    std::function<QString(int, int)> tip_;
    TLocale locale_;
};

} // namespace tallvik
