/*
 * Draws a chart of history series with QPainter and finds the point under the pointer. SetChart
 * stores the lines, time span and value axes, then schedules a repaint. PlotRect derives the plot
 * area from the widget's size, and Map turns a point's time and value into pixels inside it, so
 * painting, PointAt and PositionOf all place a point in the same spot. Lines are drawn from their
 * thinned points, while hit testing walks each series' full points. On a tooltip event, the point
 * PointAt finds is handed to the owner's tip function for its text.
 */
#include "ui/TChartView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tallvik {

namespace {

const QColor kGrid(0xE3, 0xE8, 0xEF);
const QColor kAxisText(0x44, 0x4C, 0x58);

} // namespace

// paintEvent fills the whole rectangle first, so Qt need not clear the widget before painting;
// mouse tracking delivers moves with no button held.
TChartView::TChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("chartView");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TChartView::SetChart(std::vector<Line> lines, const THistoryChart& chart,
                          const QString& leftTitle, const QString& rightTitle, const QString& title,
                          const QString& emptyText) {
    lines_ = std::move(lines);
    first_ = chart.first;
    // last_ stays at least one past first_, so the divisions by last_ - first_ in Map, PointAt and
    // paintEvent never divide by zero; a chart whose points all share time 1000 spans 1000 to
    // 1001.
    last_ = std::max(chart.last, chart.first + 1);
    left_ = chart.left;
    right_ = chart.right;
    empty_ = chart.empty;
    leftTitle_ = leftTitle;
    rightTitle_ = rightTitle;
    title_ = title;
    emptyText_ = emptyText;
    update();
}

QRect TChartView::PlotRect() const {
    // The left 70 px hold value labels and the axis title, the top 36 px a title (16 without one),
    // the right 70 px only a second axis, and the bottom 62 px the dates and the legend; a 600×400
    // widget with a title and one axis plots from (70,36) to (580,338).
    int top = title_.isEmpty() ? 16 : 36;
    int right = right_ ? 70 : 20;
    return QRect(QPoint(70, top), QPoint(width() - right, height() - 62));
}

QPointF TChartView::Map(const THistoryPoint& point, bool right, const QRect& plot) const {
    // A series on the second axis falls back to the left axis when the chart has none; y counts up
    // from the bottom, so the axis' low is at plot.bottom() and its high at the top.
    const TValueAxis& axis = right && right_ ? *right_ : left_;
    double x = plot.left() +
               (static_cast<double>(point.time - first_) / static_cast<double>(last_ - first_)) *
                   plot.width();
    double y = plot.bottom() - (point.value - axis.low) / (axis.high - axis.low) * plot.height();
    return QPointF(x, y);
}

QPoint TChartView::PositionOf(int series, int point) const {
    const Line& line = lines_.at(static_cast<std::size_t>(series));
    return Map(line.series->points.at(static_cast<std::size_t>(point)), line.series->secondAxis,
               PlotRect())
        .toPoint();
}

std::optional<std::pair<int, int>> TChartView::PointAt(const QPoint& position) const {
    QRect plot = PlotRect();
    std::optional<std::pair<int, int>> nearest;
    // Squared distances spare the square root; since the test is <=, a later point at an equal
    // distance wins the tie.
    double best = 8.0 * 8.0; // within eight pixels
    for (std::size_t s = 0; s < lines_.size(); ++s) {
        const auto& points = lines_[s].series->points;
        // Only the points near the pointer's time are worth measuring.
        double share = (position.x() - plot.left()) / std::max(1.0, double(plot.width()));
        auto at = static_cast<std::int64_t>(first_ + share * static_cast<double>(last_ - first_));
        auto from =
            std::lower_bound(points.begin(), points.end(), at,
                             [](const THistoryPoint& p, std::int64_t t) { return p.time < t; });
        std::int64_t reach =
            static_cast<std::int64_t>(8.0 / std::max(1, plot.width()) * (last_ - first_)) + 1;
        // Points must be sorted by time: the search for at - reach is limited to the points before
        // from, and the loop stops at the first point later than at + reach.
        auto begin =
            std::lower_bound(points.begin(), from, at - reach,
                             [](const THistoryPoint& p, std::int64_t t) { return p.time < t; });
        for (auto p = begin; p != points.end() && p->time <= at + reach; ++p) {
            QPointF drawn = Map(*p, lines_[s].series->secondAxis, plot);
            double dx = drawn.x() - position.x(), dy = drawn.y() - position.y();
            if (dx * dx + dy * dy <= best) {
                best = dx * dx + dy * dy;
                nearest = std::make_pair(static_cast<int>(s), static_cast<int>(p - points.begin()));
            }
        }
    }
    return nearest;
}

bool TChartView::event(QEvent* event) {
    // Handled in every case and returned true, so QWidget never shows the widget's own toolTip();
    // without a point or a tip function, any open tooltip is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        std::optional<std::pair<int, int>> point = PointAt(help->pos());
        if (point && tip_) {
            QToolTip::showText(help->globalPos(), tip_(point->first, point->second), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void TChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel more than two, so the antialiased one-pixel border of the card stays
    // inside the widget.
    QRectF card = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(QPen(QColor(0xC9, 0xD3, 0xE0), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 5, 5);
    QRect plot = PlotRect();
    QFont small = font();
    small.setPixelSize(11);
    p.setFont(small);

    if (!title_.isEmpty()) {
        p.setPen(kAxisText);
        p.drawText(QRect(plot.left(), 8, plot.width(), 22), Qt::AlignCenter, title_);
    }
    // Grid and labels: the values on the left (and right), the dates under the plot.
    auto valueLabel = [this](double value, const TValueAxis& axis) {
        // Each axis formats its labels with its own decimals, and the decimal point is swapped for
        // the locale's separator.
        return QString::number(value, 'f', axis.decimals)
            .replace('.', QChar(locale_.decimalSeparator));
    };
    // Only the left axis draws grid lines; the right axis adds labels beside the plot at its own
    // tick values.
    for (double tick : left_.ticks) {
        double y = plot.bottom() - (tick - left_.low) / (left_.high - left_.low) * plot.height();
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kAxisText);
        p.drawText(QRectF(plot.left() - 56, y - 8, 50, 16), Qt::AlignRight | Qt::AlignVCenter,
                   valueLabel(tick, left_));
    }
    if (right_) {
        for (double tick : right_->ticks) {
            double y =
                plot.bottom() - (tick - right_->low) / (right_->high - right_->low) * plot.height();
            p.drawText(QRectF(plot.right() + 6, y - 8, 50, 16), Qt::AlignLeft | Qt::AlignVCenter,
                       valueLabel(tick, *right_));
        }
    }
    // One date label per 70 px of plot width, and at least two; each label's 70 px box is centred
    // on its tick.
    int maxTicks = std::max(2, plot.width() / 70);
    for (const TTimeTick& tick : TimeTicks(first_, last_, maxTicks, locale_)) {
        double x = plot.left() + static_cast<double>(tick.time - first_) /
                                     static_cast<double>(last_ - first_) * plot.width();
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(kAxisText);
        p.drawText(QRectF(x - 35, plot.bottom() + 4, 70, 16), Qt::AlignCenter,
                   QString::fromStdString(tick.label));
    }
    p.setPen(QPen(QColor(0x9A, 0xA6, 0xB5), 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    if (right_) {
        p.drawLine(plot.topRight(), plot.bottomRight());
    }
    // The axes' titles, turned along them.
    QFont bold = small;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(kAxisText);
    // The painter is moved to x at the plot's vertical centre and rotated, so the text box spans
    // the plot's height; the left title reads upward (-90), the right one downward (90).
    auto verticalTitle = [&](const QString& text, double x, double angle) {
        p.save();
        p.translate(x, plot.center().y());
        p.rotate(angle);
        p.drawText(QRectF(-plot.height() / 2.0, -8, plot.height(), 16), Qt::AlignCenter, text);
        p.restore();
    };
    verticalTitle(leftTitle_, 14, -90);
    if (right_) {
        verticalTitle(rightTitle_, width() - 14, 90);
    }
    p.setFont(small);

    // The lines, clipped to the plot.
    p.save();
    // The clip is two pixels wider than the plot, so dots and thick lines on its edge are not cut
    // in half.
    p.setClipRect(plot.adjusted(-2, -2, 2, 2));
    for (const Line& line : lines_) {
        QPen pen(line.colour);
        // The main series is drawn thicker; lines on the second axis are dashed.
        pen.setWidthF(line.series->main ? 3.0 : 1.6);
        pen.setStyle(line.series->secondAxis ? Qt::DashLine : Qt::SolidLine);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        QPolygonF polyline;
        polyline.reserve(static_cast<qsizetype>(line.drawn.size()));
        for (const THistoryPoint& point : line.drawn) {
            polyline.append(Map(point, line.series->secondAxis, plot));
        }
        p.drawPolyline(polyline);
        // Dots mark the points only when a line has 60 or fewer of them.
        if (line.drawn.size() <= 60) {
            p.setBrush(line.colour);
            for (const QPointF& at : polyline) {
                p.drawEllipse(at, 2.5, 2.5);
            }
            p.setBrush(Qt::NoBrush);
        }
    }
    p.restore();

    // The legend: each colour once (a player's second figure shares its colour; a line of its
    // own colour on the right-hand axis is named too).
    int x = plot.left();
    int y = height() - 26;
    std::vector<QRgb> named;
    for (const Line& line : lines_) {
        if (std::find(named.begin(), named.end(), line.colour.rgb()) != named.end()) {
            continue;
        }
        named.push_back(line.colour.rgb());
        QString name = QString::fromStdString(
            line.series->name.substr(0, line.series->name.rfind(" \u2013 ")));
        p.fillRect(QRect(x, y + 3, 10, 10), line.colour);
        p.setPen(kAxisText);
        QFont font = small;
        font.setBold(line.series->main);
        p.setFont(font);
        int w = QFontMetrics(font).horizontalAdvance(name);
        p.drawText(QRect(x + 14, y, w + 4, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += 14 + w + 18;
    }
    // The empty text is drawn last, so it sits over the grid in the plot's centre.
    if (empty_) {
        QFont big = font();
        big.setPixelSize(14);
        p.setFont(big);
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.drawText(plot, Qt::AlignCenter, emptyText_);
    }
}

} // namespace tallvik
