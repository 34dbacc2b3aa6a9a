/*
 * Shows the play sessions of one followed player as a table and a chart. SetPlayers fills the
 * player combo. ShowPlayer, or a new choice in the combo, runs Fill. Fill asks SessionsOf for that
 * player's sessions in history_, writes one row per session with SessionCells, and builds drawn_
 * with SessionChart for the chart. The chart's tooltips read drawn_ again. history_ and data_ are
 * only read.
 */
#include "ui/dialogs/TdlgOkter.h"

#include "model/TdmPlayerData.h"
#include "ui/QtText.h"
#include "ui/TChartView.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tallvik {

// history_ and data_ are stored as references, so both must outlive the dialog.
TdlgOkter::TdlgOkter(const THistory& history, const TdmPlayerData& data, QWidget* parent)
    : QDialog(parent), history_(history), data_(data) {
    setObjectName("dlgOkter");
    setWindowTitle(tr("Økter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Spiller:"), this));
    cmbPlayer_ = new QComboBox(this);
    cmbPlayer_->setObjectName("cmbPlayer");
    cmbPlayer_->setMinimumWidth(220);
    top->addWidget(cmbPlayer_);
    top->addStretch();
    layout->addLayout(top);

    table_ = new QTableWidget(this);
    table_->setObjectName("tblSessions");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setWordWrap(false);
    // The column count comes from SessionHeaders. Fill expects SessionCells to give the figures in
    // columns 1 to 7 when it right-aligns them.
    std::vector<std::string> headers = SessionHeaders();
    table_->setColumnCount(static_cast<int>(headers.size()));
    QStringList captions;
    for (const std::string& header : headers) {
        captions << Utf8Text(header);
    }
    table_->setHorizontalHeaderLabels(captions);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 3);

    lblNote_ = new QLabel(this);
    lblNote_->setObjectName("lblNote");
    lblNote_->setWordWrap(true);
    lblNote_->setTextFormat(Qt::PlainText);
    lblNote_->setText(
        tr("Tidene er når online-sjekken så spilleren: «før» og «etter» betyr at Tallvik ikke "
           "så begynnelsen eller slutten. Tallene er forskjellen mellom oppdateringene rundt "
           "økten. «Spilte mellom» er spill sett bare mellom to oppdateringer."));
    layout->addWidget(lblNote_);

    chart_ = new TChartView(this);
    chart_->setObjectName("chartSessions");
    chart_->setMinimumHeight(200);
    chart_->SetLocale(data_.Locale());
    // The chart passes the series and point indices of what it was last given. at() checks them
    // against drawn_ as it stands now.
    chart_->SetTipText([this](int series, int point) {
        const THistorySeries& shown = drawn_.series.at(static_cast<std::size_t>(series));
        const THistoryPoint& p = shown.points.at(static_cast<std::size_t>(point));
        return QString("%1: %2").arg(Utf8Text(shown.name),
                                     Utf8Text(RatioText(p.value, data_.Locale())));
    });
    layout->addWidget(chart_, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(tr("Lukk"), this);
    close->setObjectName("btnClose");
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A choice by the user refills the table and chart. SetPlayers and ShowPlayer block this
    // signal.
    connect(cmbPlayer_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
    resize(1000, 640);
}

// The pid shown before is remembered, so a refreshed list keeps the same player. If that player is
// gone, the index is -1 and row 0 is chosen. The blocker lasts to the end, so Fill does not run
// here: the table keeps its old rows until ShowPlayer is called or the user makes a choice.
void TdlgOkter::SetPlayers(std::vector<TWeekPlayer> players) {
    std::string shown = cmbPlayer_->currentData().toString().toStdString();
    players_ = std::move(players);
    QSignalBlocker quiet(cmbPlayer_);
    cmbPlayer_->clear();
    for (const TWeekPlayer& player : players_) {
        cmbPlayer_->addItem(Utf8Text(player.nick), QString::fromStdString(player.pid));
    }
    int index = cmbPlayer_->findData(QString::fromStdString(shown));
    cmbPlayer_->setCurrentIndex(index < 0 ? 0 : index);
}

// The signal is blocked and Fill is called directly. Fill therefore runs exactly once, even when
// the index did not change and no signal would have fired.
void TdlgOkter::ShowPlayer(const std::string& pid) {
    int index = cmbPlayer_->findData(QString::fromStdString(pid));
    {
        QSignalBlocker quiet(cmbPlayer_);
        cmbPlayer_->setCurrentIndex(index < 0 ? 0 : index);
    }
    Fill();
}

// An out-of-range index, such as -1 from an empty combo, leaves sessions_ empty. The table then
// gets zero rows, the chart gets no series, and the window title keeps its last text.
void TdlgOkter::Fill() {
    int index = cmbPlayer_->currentIndex();
    sessions_.clear();
    if (index >= 0 && index < static_cast<int>(players_.size())) {
        const TWeekPlayer& player = players_[static_cast<std::size_t>(index)];
        sessions_ = SessionsOf(history_, player.pid, player.network, 0, player.openSeen);
        setWindowTitle(tr("Økter – %1").arg(Utf8Text(player.nick)));
    }
    table_->setRowCount(static_cast<int>(sessions_.size()));
    for (int row = 0; row < static_cast<int>(sessions_.size()); ++row) {
        const TPlaySession& session = sessions_[static_cast<std::size_t>(row)];
        std::vector<std::string> cells = SessionCells(session, data_.Locale(), &data_);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(Utf8Text(cells[static_cast<std::size_t>(column)]));
            // Figures right-aligned, texts left; a session seen only between refreshes in
            // grey italics.
            if (column >= 1 && column <= 7) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (session.between) {
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            }
            table_->setItem(row, column, item);
        }
    }
    // Columns are sized after every row is set, so each column fits its widest cell.
    table_->resizeColumnsToContents();
    // The lines hold pointers into drawn_.series, and the tip text reads drawn_. That is why
    // drawn_ lives in the dialog and is replaced only just before a new SetChart, as here.
    drawn_ = SessionChart(sessions_, TChartView::kTicks);
    std::vector<TChartView::Line> lines;
    const QColor colours[] = {QColor(0x1F, 0x5F, 0xB4), QColor(0xC0, 0x39, 0x2B)};
    for (std::size_t i = 0; i < drawn_.series.size(); ++i) {
        // The colours alternate by series index: even series take the first colour, odd series the
        // second.
        lines.push_back({&drawn_.series[i], colours[i % 2], drawn_.series[i].points});
    }
    chart_->SetChart(std::move(lines), drawn_, tr("Poeng/min"), tr("K/D"),
                     tr("Heltrukket: poeng per minutt  ·  Stiplet: K/D"),
                     tr("Ingen økter ennå. Tallvik ser økter når online-sjekken er på og "
                        "programmet kjører mens spilleren spiller."));
}

} // namespace tallvik
