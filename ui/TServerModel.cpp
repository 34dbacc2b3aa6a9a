/*
 * Exposes TServerTable to Qt views as a flat table. Rows are the table's shown rows and columns
 * are the TServerColumn values, and each role is answered from the row's data. The favourite
 * column is drawn as a star and the password column as a word, and rows with friends are bold on
 * pale green. Views learn of changes only through Update, which resets the whole model.
 */
#include "ui/TServerModel.h"

#include "ui/QtText.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tallvik {

namespace {

// Indexed by column number, so the order must follow TServerColumn; the first entry is never
// displayed, because the favourite header shows a star instead.
const char* const kHeaders[] = {"",
                                QT_TRANSLATE_NOOP("tallvik::TServerModel", "Navn"),
                                QT_TRANSLATE_NOOP("tallvik::TServerModel", "Spillere"),
                                QT_TRANSLATE_NOOP("tallvik::TServerModel", "Kart"),
                                QT_TRANSLATE_NOOP("tallvik::TServerModel", "Spillmodus"),
                                QT_TRANSLATE_NOOP("tallvik::TServerModel", "Passord"),
                                QT_TRANSLATE_NOOP("tallvik::TServerModel", "Venner")};

} // namespace

TServerModel::TServerModel(QObject* parent) : QAbstractTableModel(parent) {}

int TServerModel::rowCount(const QModelIndex& parent) const {
    // Only the root has rows, so views never see a tree.
    return parent.isValid() ? 0 : table_.ShownCount();
}

int TServerModel::columnCount(const QModelIndex& parent) const {
    // Any valid parent has no columns, just as it has no rows.
    return parent.isValid() ? 0 : scColumnCount;
}

QVariant TServerModel::data(const QModelIndex& index, int role) const {
    // An index left over from before a reset can point past the shown rows; it gets no data rather
    // than a read out of range.
    if (!index.isValid() || index.row() >= table_.ShownCount()) {
        return {};
    }
    const TServerRow& row = table_.Shown(index.row());
    auto column = static_cast<TServerColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == scFavourite) {
            // The favourite and password columns show symbols or a word, not TServerTable's cell
            // text.
            return row.favourite ? QString::fromUtf8("\u2605") : QString();
        }
        if (column == scPassword) {
            return row.server->password ? tr("ja") : QString();
        }
        return Latin1Text(TServerTable::CellText(row, column));
    case Qt::ToolTipRole:
        if (column == scFriends && !row.friends.empty()) {
            // Friends are hinted only where the row has some; other columns show no hover.
            return PlainToolTip(Latin1Text(TServerTable::FriendsHint(row)));
        }
        if (column == scName) {
            // The name hover has two lines: the server's full name, then its address.
            return PlainToolTip(Latin1Text(row.server->name + "\n" + row.address));
        }
        if (column == scFavourite) {
            return row.favourite ? tr("Favorittserver") : QVariant();
        }
        return {};
    // Screen readers get words for the favourite star, including for a server that is not a
    // favourite, where the display shows nothing.
    case Qt::AccessibleTextRole:
        if (column == scFavourite) {
            return row.favourite ? tr("Favorittserver") : tr("Ikke favoritt");
        }
        return Latin1Text(TServerTable::CellText(row, column));
    case Qt::TextAlignmentRole:
        if (column == scPlayers || column == scFriends || column == scFavourite ||
            column == scPassword) {
            // Short or symbol columns are centred; the text columns are left-aligned and
            // vertically centred.
            return static_cast<int>(Qt::AlignCenter);
        }
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        // Font and background depend only on the row, so a server with friends is marked across
        // every column.
        if (!row.friends.empty()) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (!row.friends.empty()) {
            return QBrush(QColor(0xDC, 0xF5, 0xDC)); // a friend is on it
        }
        return {};
    case Qt::ForegroundRole:
        if (column == scFavourite) {
            return QBrush(QColor(0xC8, 0x8A, 0x00));
        }
        // Every column other than the favourite one is explicitly black, including on the green
        // rows.
        return QBrush(Qt::black);
    default:
        return {};
    }
}

QVariant TServerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= scColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        // The texts of kHeaders are translated here, under the class's context, which matches the
        // context given to QT_TRANSLATE_NOOP.
        return section == scFavourite ? QString::fromUtf8("\u2605") : tr(kHeaders[section]);
    }
    if (role == Qt::ToolTipRole && section == scFavourite) {
        return tr("Favorittservere først");
    }
    return {};
}

} // namespace tallvik
