#include "ui/dialogs/TdlgHistorikk.h"

#include "ui/QtText.h"
#include "ui/TDesktop.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tallvik {

namespace {

// Each player's colour, the same on both axes; the second figure is dashed.
const QColor kColours[] = {QColor(0x1F, 0x5F, 0xB4), QColor(0xC0, 0x39, 0x2B),
                           QColor(0x2E, 0x8B, 0x3A), QColor(0x8E, 0x44, 0xAD),
                           QColor(0xD3, 0x84, 0x00), QColor(0x16, 0xA0, 0x85),
                           QColor(0x7F, 0x8C, 0x8D)};

QComboBox* FigureChoice(QWidget* parent, const char* name, bool withNone) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (withNone) {
        combo->addItem("Ingen", -1);
    }
    for (int f = 0; f < kHistoryFigures; ++f) {
        combo->addItem(Utf8Text(FigureName(static_cast<THistoryFigure>(f))), f);
    }
    return combo;
}

} // namespace

TdlgHistorikk::TdlgHistorikk(const THistory& history, std::vector<THistoryPlayer> players,
                             const std::vector<std::string>& shown, const TLocale& locale,
                             TDesktop& desktop, QWidget* parent)
    : QDialog(parent), history_(history), players_(std::move(players)), locale_(locale),
      desktop_(desktop) {
    setObjectName("dlgHistorikk");
    setWindowTitle("Historikk");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);

    auto* choices = new QHBoxLayout;
    cmbFigure_ = FigureChoice(this, "cmbFigure", false);
    cmbSecond_ = FigureChoice(this, "cmbSecond", true);
    cmbPeriod_ = new QComboBox(this);
    cmbPeriod_->setObjectName("cmbPeriod");
    for (int p = 0; p < kHistoryPeriods; ++p) {
        cmbPeriod_->addItem(Utf8Text(PeriodName(static_cast<THistoryPeriod>(p))), p);
    }
    cmbPeriod_->setCurrentIndex(static_cast<int>(THistoryPeriod::Month));
    choices->addWidget(new QLabel("Tall:", this));
    choices->addWidget(cmbFigure_);
    choices->addSpacing(8);
    choices->addWidget(new QLabel("og:", this));
    choices->addWidget(cmbSecond_);
    choices->addSpacing(8);
    choices->addWidget(new QLabel("Periode:", this));
    choices->addWidget(cmbPeriod_);
    choices->addStretch();
    layout->addLayout(choices);

    auto* middle = new QHBoxLayout;
    lstPlayers_ = new QListWidget(this);
    lstPlayers_->setObjectName("lstPlayers");
    lstPlayers_->setFixedWidth(170);
    for (const THistoryPlayer& player : players_) {
        auto* item = new QListWidgetItem(Utf8Text(player.nick), lstPlayers_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        bool checked = std::find(shown.begin(), shown.end(), player.pid) != shown.end();
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        if (player.main) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    middle->addWidget(lstPlayers_);
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    // The axes stay for the dialog's life; a redraw changes their titles and ranges.
    timeAxis_ = new QDateTimeAxis;
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    for (int axis = 0; axis < 2; ++axis) {
        valueAxes_[axis] = new QValueAxis;
        chart_->addAxis(valueAxes_[axis], axis == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    view_ = new QChartView(chart_, this);
    view_->setObjectName("chartView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(620, 380);
    middle->addWidget(view_, 1);
    layout->addLayout(middle, 1);
    lblEmpty_ = new QLabel(view_);
    lblEmpty_->setObjectName("lblEmpty");
    lblEmpty_->setText("Ingen historikk i denne perioden enn\u00E5.");
    lblEmpty_->setStyleSheet("color: #555; font-size: 14px;");
    lblEmpty_->adjustSize();

    auto* buttons = new QHBoxLayout;
    auto* csv = new QPushButton("Lagre som CSV\u2026", this);
    csv->setObjectName("btnCsv");
    auto* picture = new QPushButton("Lagre bilde\u2026", this);
    picture->setObjectName("btnPicture");
    auto* close = new QPushButton("Lukk", this);
    close->setObjectName("btnClose");
    buttons->addWidget(csv);
    buttons->addWidget(picture);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    auto redraw = [this] { Redraw(QDateTime::currentSecsSinceEpoch()); };
    connect(cmbFigure_, &QComboBox::currentIndexChanged, this, redraw);
    connect(cmbSecond_, &QComboBox::currentIndexChanged, this, redraw);
    connect(cmbPeriod_, &QComboBox::currentIndexChanged, this, redraw);
    connect(lstPlayers_, &QListWidget::itemChanged, this, redraw);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(csv, &QPushButton::clicked, this, [this] {
        QString path =
            desktop_.AskSaveFile(this, "Lagre som CSV", "tallvik-historikk.csv", "CSV (*.csv)");
        if (!path.isEmpty() && !SaveCsv(path)) {
            desktop_.Inform(this, "Kunne ikke lagre " + path + ".");
        }
    });
    connect(picture, &QPushButton::clicked, this, [this] {
        QString path =
            desktop_.AskSaveFile(this, "Lagre bilde", "tallvik-historikk.png", "PNG (*.png)");
        if (!path.isEmpty() && !SavePicture(path)) {
            desktop_.Inform(this, "Kunne ikke lagre " + path + ".");
        }
    });
    resize(860, 520);
    redraw();
}

THistoryChartRequest TdlgHistorikk::Request() const {
    THistoryChartRequest request;
    for (int i = 0; i < lstPlayers_->count(); ++i) {
        if (lstPlayers_->item(i)->checkState() == Qt::Checked) {
            request.players.push_back(players_[static_cast<std::size_t>(i)]);
        }
    }
    request.figure = static_cast<THistoryFigure>(cmbFigure_->currentData().toInt());
    if (int second = cmbSecond_->currentData().toInt();
        second >= 0 && second != cmbFigure_->currentData().toInt()) {
        request.second = static_cast<THistoryFigure>(second);
    }
    request.period = static_cast<THistoryPeriod>(cmbPeriod_->currentData().toInt());
    return request;
}

void TdlgHistorikk::Redraw(std::int64_t now) {
    THistoryChartRequest request = Request();
    series_ = ChartSeries(history_, request, now);
    chart_->removeAllSeries();

    // The axes first, so the series are laid out once, on their final ranges.
    bool week = request.period == THistoryPeriod::Week;
    bool month = request.period == THistoryPeriod::Month;
    timeAxis_->setFormat(week || month ? "dd.MM" : "MM.yyyy");
    double low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    std::int64_t first = PeriodStart(request.period, now);
    bool any = false;
    for (const THistorySeries& shown : series_) {
        int axis = shown.secondAxis ? 1 : 0;
        for (const THistoryPoint& p : shown.points) {
            low[axis] = std::min(low[axis], p.value);
            high[axis] = std::max(high[axis], p.value);
            if (request.period == THistoryPeriod::All && (!any || p.time < first)) {
                first = p.time;
            }
            any = true;
        }
    }
    if (request.period == THistoryPeriod::All && !any) {
        first = now - 86400;
    }
    timeAxis_->setRange(QDateTime::fromSecsSinceEpoch(first), QDateTime::fromSecsSinceEpoch(now));
    // Two figures: solid lines for the first, dashed for the second; the legend names players.
    chart_->setTitle(request.second ? Utf8Text("Heltrukket: " + FigureName(request.figure) +
                                               "  \u00B7  Stiplet: " + FigureName(*request.second))
                                    : QString());
    valueAxes_[1]->setVisible(request.second.has_value());
    for (int axis = 0; axis < 2; ++axis) {
        std::optional<THistoryFigure> figure = axis == 0 ? request.figure : request.second;
        if (!figure) {
            continue;
        }
        valueAxes_[axis]->setTitleText(Utf8Text(FigureName(*figure)));
        if (low[axis] > high[axis]) {
            low[axis] = 0;
            high[axis] = 1;
        } else if (low[axis] == high[axis]) {
            low[axis] -= 1;
            high[axis] += 1;
        }
        valueAxes_[axis]->setRange(low[axis], high[axis]);
        valueAxes_[axis]->applyNiceNumbers();
    }

    for (std::size_t i = 0; i < series_.size(); ++i) {
        const THistorySeries& shown = series_[i];
        auto* line = new QLineSeries;
        line->setName(Utf8Text(shown.name));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(shown.points.size()));
        // A year of hourly points is drawn at the chart's width; the tooltips and the CSV
        // keep every point.
        for (const THistoryPoint& p : ThinForDrawing(shown.points, 600)) {
            points.append(QPointF(static_cast<double>(p.time) * 1000.0, p.value));
        }
        line->replace(points);
        QPen pen(kColours[(i / (request.second ? 2 : 1)) % std::size(kColours)]);
        pen.setWidthF(shown.main ? 3.0 : 1.6);
        pen.setStyle(shown.secondAxis ? Qt::DashLine : Qt::SolidLine);
        line->setPen(pen);
        line->setPointsVisible(points.size() <= 60);
        chart_->addSeries(line);
        line->attachAxis(timeAxis_);
        line->attachAxis(valueAxes_[shown.secondAxis ? 1 : 0]);
        // The legend names each player once, by its nick.
        const QList<QLegendMarker*> markers = chart_->legend()->markers(line);
        for (QLegendMarker* marker : markers) {
            marker->setVisible(!shown.secondAxis);
            marker->setLabel(Utf8Text(shown.name.substr(0, shown.name.rfind(" \u2013 "))));
        }
        connect(line, &QLineSeries::hovered, this, [this, i](const QPointF& at, bool state) {
            if (!state) {
                QToolTip::hideText();
                return;
            }
            // The nearest point of the series in time.
            const auto& points = series_[i].points;
            auto nearest = std::min_element(
                points.begin(), points.end(), [&](const THistoryPoint& a, const THistoryPoint& b) {
                    return std::fabs(static_cast<double>(a.time) * 1000.0 - at.x()) <
                           std::fabs(static_cast<double>(b.time) * 1000.0 - at.x());
                });
            if (nearest != points.end()) {
                QToolTip::showText(
                    QCursor::pos(),
                    TipOf(static_cast<int>(i), static_cast<int>(nearest - points.begin())), view_);
            }
        });
    }
    lblEmpty_->setVisible(!any);
    lblEmpty_->move((view_->width() - lblEmpty_->width()) / 2, view_->height() / 2 - 30);
}

QString TdlgHistorikk::TipOf(int series, int point) const {
    const THistorySeries& shown = series_.at(static_cast<std::size_t>(series));
    return PlainToolTip(
        Utf8Text(PointTip(shown, shown.points.at(static_cast<std::size_t>(point)), locale_)));
}

bool TdlgHistorikk::SaveCsv(const QString& path) const {
    QFile file(path);
    std::string csv = SeriesCsv(series_);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(csv.data(), static_cast<qint64>(csv.size())) ==
               static_cast<qint64>(csv.size()) &&
           file.flush();
}

bool TdlgHistorikk::SavePicture(const QString& path) {
    return view_->grab().save(path, "PNG");
}

} // namespace tallvik
