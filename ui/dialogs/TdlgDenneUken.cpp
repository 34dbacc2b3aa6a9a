/*
 * Shows a table of the players' week, built from the history. ShowWeek takes the start of the week
 * that holds now, builds the rows, sorts them by the kept column and direction, and Fill rebuilds
 * every cell. A header click only re-sorts the rows already built, without reading the history
 * again. A double-clicked row passes its player id to onShowSessions.
 */
#include "ui/dialogs/TdlgDenneUken.h"

#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallvik {

TdlgDenneUken::TdlgDenneUken(const THistory& history, const TLocale& locale, QWidget* parent)
    : QDialog(parent), history_(history), locale_(locale) {
    setObjectName("dlgDenneUken");
    setWindowTitle(tr("Denne uken"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    lblSpan_ = new QLabel(this);
    lblSpan_->setObjectName("lblSpan");
    lblSpan_->setTextFormat(Qt::PlainText);
    layout->addWidget(lblSpan_);
    table_ = new QTableWidget(this);
    table_->setObjectName("tblWeek");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // The header list sets the column count. Each header's index is also the TWeekColumn a click
    // on it sorts by.
    std::vector<std::string> headers = WeekHeaders();
    table_->setColumnCount(static_cast<int>(headers.size()));
    QStringList captions;
    for (const std::string& header : headers) {
        captions << Utf8Text(header);
    }
    table_->setHorizontalHeaderLabels(captions);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    layout->addWidget(table_, 1);
    auto* note = new QLabel(tr("Poeng, spilletid og K/D er det spillerne vant i disse sju "
                               "døgnene, fra oppdateringene i historikken. Dobbeltklikk en "
                               "spiller for å se øktene."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(tr("Lukk"), this);
    close->setObjectName("btnClose");
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortBy(static_cast<TWeekColumn>(section)); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The bounds check covers a stale row index. With no onShowSessions set, the double-click
        // does nothing.
        if (onShowSessions && row >= 0 && row < static_cast<int>(rows_.size())) {
            onShowSessions(rows_[static_cast<std::size_t>(row)].pid);
        }
    });
    resize(820, 420);
}

void TdlgDenneUken::ShowWeek(std::vector<TWeekPlayer> players, std::int64_t now) {
    // One start time feeds both the table and the span label, so the two always agree.
    std::int64_t from = WeekStart(now);
    rows_ = WeekTable(history_, players, from);
    lblSpan_->setText(Utf8Text(WeekSpanText(from, locale_)));
    // The column and direction chosen earlier still apply, so a week shown again keeps the user's
    // order.
    SortWeek(rows_, column_, ascending_);
    Fill();
}

void TdlgDenneUken::SortBy(TWeekColumn column) {
    // The same column again turns the order round; a new one starts from the most.
    ascending_ = column == column_ ? !ascending_ : false;
    column_ = column;
    SortWeek(rows_, column_, ascending_);
    Fill();
}

void TdlgDenneUken::Fill() {
    // Every fill makes fresh items for every cell. setItem replaces the old item, and the table
    // owns the new one.
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const TWeekRow& week = rows_[static_cast<std::size_t>(row)];
        std::vector<std::string> cells = WeekCells(week, locale_);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(Utf8Text(cells[static_cast<std::size_t>(column)]));
            // Only columns 1 to 4 are right-aligned; column 0 and any past 4 keep the default
            // alignment.
            if (column >= 1 && column <= 4) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // A leader's row is bold in each of its cells.
            if (week.leader) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(row, column, item);
        }
    }
    // Qt's arrow: the descending order shows it pointing up.
    table_->horizontalHeader()->setSortIndicator(
        static_cast<int>(column_), ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Widths are refit after each fill, so a sort or a new week resizes the columns to their text.
    table_->resizeColumnsToContents();
}

} // namespace tallvik
