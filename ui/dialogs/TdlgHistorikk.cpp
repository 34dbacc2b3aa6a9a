/*
 * Charts chosen history figures for the checked players over a chosen period, drawn anew from the
 * history whenever a combo box or a check mark changes. Request collects the current choices.
 * Redraw builds chart_ from them and hands thinned copies of its series to the chart view, while
 * chart_ keeps every point for the tooltips and the CSV. The save buttons ask TDesktop for a path
 * and report a failed save through it.
 */
#include "ui/dialogs/TdlgHistorikk.h"

#include "ui/QtText.h"
#include "ui/TChartView.h"
#include "ui/TDesktop.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallvik {

namespace {

// Each player's colour, the same on both axes; the second figure is dashed.
const QColor kColours[] = {QColor(0x1F, 0x5F, 0xB4), QColor(0xC0, 0x39, 0x2B),
                           QColor(0x2E, 0x8B, 0x3A), QColor(0x8E, 0x44, 0xAD),
                           QColor(0xD3, 0x84, 0x00), QColor(0x16, 0xA0, 0x85),
                           QColor(0x7F, 0x8C, 0x8D)};

// Each item's data is the figure's index; the optional first item carries -1 for no figure, which
// Request reads as no second figure.
QComboBox* FigureChoice(QWidget* parent, const char* name, bool withNone) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (withNone) {
        combo->addItem(QCoreApplication::translate("TdlgHistorikk", "Ingen"), -1);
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
    setWindowTitle(tr("Historikk"));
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
    // Set before the signals are connected, so no redraw fires here; the constructor draws once at
    // its end.
    cmbPeriod_->setCurrentIndex(static_cast<int>(THistoryPeriod::Month));
    choices->addWidget(new QLabel(tr("Tall:"), this));
    choices->addWidget(cmbFigure_);
    choices->addSpacing(8);
    choices->addWidget(new QLabel(tr("og:"), this));
    choices->addWidget(cmbSecond_);
    choices->addSpacing(8);
    choices->addWidget(new QLabel(tr("Periode:"), this));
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
        // Checked when the player's pid is in shown; rows follow the order of players_, which
        // Request relies on.
        bool checked = std::find(shown.begin(), shown.end(), player.pid) != shown.end();
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        if (player.main) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    middle->addWidget(lstPlayers_);
    view_ = new TChartView(this);
    view_->setMinimumSize(620, 380);
    view_->SetTipText([this](int series, int point) { return TipOf(series, point); });
    view_->SetLocale(locale_);
    middle->addWidget(view_, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    auto* csv = new QPushButton(tr("Lagre som CSV…"), this);
    csv->setObjectName("btnCsv");
    auto* picture = new QPushButton(tr("Lagre bilde…"), this);
    picture->setObjectName("btnPicture");
    auto* close = new QPushButton(tr("Lukk"), this);
    close->setObjectName("btnClose");
    buttons->addWidget(csv);
    buttons->addWidget(picture);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Each change draws with the current time as the end of the period.
    auto redraw = [this] { Redraw(QDateTime::currentSecsSinceEpoch()); };
    connect(cmbFigure_, &QComboBox::currentIndexChanged, this, redraw);
    connect(cmbSecond_, &QComboBox::currentIndexChanged, this, redraw);
    connect(cmbPeriod_, &QComboBox::currentIndexChanged, this, redraw);
    connect(lstPlayers_, &QListWidget::itemChanged, this, redraw);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(csv, &QPushButton::clicked, this, [this] {
        QString path = desktop_.AskSaveFile(this, tr("Lagre som CSV"),
                                            tr("tallvik-historikk") + ".csv", "CSV (*.csv)");
        if (!path.isEmpty() && !SaveCsv(path)) {
            desktop_.Inform(this, tr("Kunne ikke lagre %1.").arg(path));
        }
    });
    connect(picture, &QPushButton::clicked, this, [this] {
        QString path = desktop_.AskSaveFile(this, tr("Lagre bilde"),
                                            tr("tallvik-historikk") + ".png", "PNG (*.png)");
        if (!path.isEmpty() && !SavePicture(path)) {
            desktop_.Inform(this, tr("Kunne ikke lagre %1.").arg(path));
        }
    });
    resize(860, 520);
    redraw();
}

THistoryChartRequest TdlgHistorikk::Request() const {
    THistoryChartRequest request;
    for (int i = 0; i < lstPlayers_->count(); ++i) {
        if (lstPlayers_->item(i)->checkState() == Qt::Checked) {
            // Row i maps to players_[i] because rows were added in players_ order and are never
            // reordered.
            request.players.push_back(players_[static_cast<std::size_t>(i)]);
        }
    }
    request.figure = static_cast<THistoryFigure>(cmbFigure_->currentData().toInt());
    // A second figure is set only when one is chosen and it differs from the first; choosing the
    // same figure twice draws it once.
    if (int second = cmbSecond_->currentData().toInt();
        second >= 0 && second != cmbFigure_->currentData().toInt()) {
        request.second = static_cast<THistoryFigure>(second);
    }
    request.period = static_cast<THistoryPeriod>(cmbPeriod_->currentData().toInt());
    return request;
}

void TdlgHistorikk::Redraw(std::int64_t now) {
    THistoryChartRequest request = Request();
    chart_ = BuildChart(history_, request, now, TChartView::kTicks);
    std::vector<TChartView::Line> lines;
    // A history that has only just begun says so, rather than show a lone dot.
    THistoryChart drawn = chart_;
    // For the view, a history that starts now counts as empty, so the view shows the note about a
    // fresh history instead of data.
    drawn.empty = chart_.empty || chart_.startsNow;
    // No lines are passed when the history starts now. Colours follow the series' player index
    // modulo the seven colours, so player 9 takes kColours[2]. Each series is thinned to 600
    // points for drawing only.
    for (const THistorySeries& shown : chart_.series) {
        if (chart_.startsNow) {
            break;
        }
        // A year of hourly points is drawn at the chart's width; the tooltips and the CSV
        // keep every point.
        lines.push_back({&shown,
                         kColours[static_cast<std::size_t>(shown.player) % std::size(kColours)],
                         ThinForDrawing(shown.points, 600)});
    }
    // Two figures: solid lines for the first, dashed for the second.
    QString title = request.second ? tr("Heltrukket: %1  ·  Stiplet: %2")
                                         .arg(Utf8Text(FigureName(request.figure)),
                                              Utf8Text(FigureName(*request.second)))
                                   : QString();
    // With one figure the second axis name is empty; the last text is the note shown when drawn is
    // empty, worded either for a fresh history or for an empty period.
    view_->SetChart(std::move(lines), drawn, Utf8Text(FigureName(request.figure)),
                    request.second ? Utf8Text(FigureName(*request.second)) : QString(), title,
                    chart_.startsNow
                        ? tr("Historikken begynner nå: hver oppdatering legger til et punkt.")
                        : tr("Ingen historikk i denne perioden ennå."));
}

QString TdlgHistorikk::TipOf(int series, int point) const {
    // The indices refer to chart_, whose series keep every point, not to the thinned copies; at()
    // throws on an index out of range.
    const THistorySeries& shown = chart_.series.at(static_cast<std::size_t>(series));
    return PlainToolTip(
        Utf8Text(PointTip(shown, shown.points.at(static_cast<std::size_t>(point)), locale_)));
}

bool TdlgHistorikk::SaveCsv(const QString& path) const {
    QFile file(path);
    // The whole CSV is built first; success needs the open, a write of every byte and the flush,
    // checked in that order, stopping at the first failure.
    std::string csv = SeriesCsv(chart_.series);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(csv.data(), static_cast<qint64>(csv.size())) ==
               static_cast<qint64>(csv.size()) &&
           file.flush();
}

bool TdlgHistorikk::SavePicture(const QString& path) {
    // Saves the chart view as it is rendered at that moment, at its current size.
    return view_->grab().save(path, "PNG");
}

} // namespace tallvik
