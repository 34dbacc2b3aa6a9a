/*
 * Shows the players of a TdmPlayerData in a table view whose cells are painted by hand. The Model
 * offers only row and column counts and plain cell texts. Model::Look asks PlayerCell for a cell's
 * text, colour, alignment, mark and dot, using the player, the stored statistics from the settings
 * file and the main id. Both the Model's text roles and the Delegate's painting use it. The Header
 * paints captions and the sort glyph and turns clicks into SortRequested. The grid reads through
 * the SetSources pointers on every paint, and Reload is what makes the view take a new player
 * count. Selection, double clicks, key releases and pointer moves go out as signals carrying a pid
 * or a cell.
 */
#include "ui/TPlayerGrid.h"

#include "ui/TTheme.h"

#include "ui/QtText.h"

#include "model/NetworkNames.h"
#include "model/TdmPlayerData.h"
#include "pictures/ResourcePictures.h"
#include "storage/TSettingsFile.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace tallvik {

namespace {

QImage Picture(const char* name, PictureKind kind) {
    return LoadResourcePicture(name, kind).value_or(QImage());
}

// One font serves cells, header captions and TextFits, so a measured width matches the painted
// one.
QFont GridFont() {
    QFont font("Times New Roman");
    font.setPointSize(10);
    return font;
}

} // namespace

// Rows and columns only; the cells' texts are there for accessibility and the tests, the
// painting reads the rules itself.
class TPlayerGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TPlayerGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // There are no rows without data, and a valid parent has none because the table is flat.
        return parent.isValid() || grid_->Data() == nullptr ? 0 : grid_->Data()->PlayerCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kGridColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the displayed text and the text for assistive tools are offered. Other roles are
        // empty because the Delegate paints colours, fonts and pictures itself.
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return {};
        }
        const TPlayer* p = grid_->Data() ? grid_->Data()->PlayerAt(index.row()) : nullptr;
        if (p == nullptr) {
            return {};
        }
        // The unselected look is always used here, since selection changes only the painting.
        CellLook look = Look(*p, index.column(), false);
        if (role == Qt::AccessibleTextRole) {
            // What the marks and the dot show, in words.
            return Utf8Text(AccessibleCellText(*p, index.column(), look));
        }
        return Latin1Text(look.text);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            // Captions are translated in the "GridCells" context, the same lookup the Header's
            // painting uses.
            return QCoreApplication::translate("GridCells", GridHeader(section));
        }
        return {};
    }
    CellLook Look(const TPlayer& p, int column, bool selected) const {
        // Stored statistics are read from the settings for every cell on every call. With no
        // settings file, PlayerCell gets a default TStoredStats.
        TStoredStats stored =
            grid_->Settings() ? grid_->Settings()->ReadStoredStats(p.Pid) : TStoredStats{};
        return PlayerCell(p, column, selected, grid_->MainId(), stored, *grid_->Data());
    }
    void Reset() {
        // Nothing changes between begin and end. The rows live in TdmPlayerData, and the reset
        // only makes the views ask rowCount again.
        beginResetModel();
        endResetModel();
    }
    // Read once per reload, not per cell.
    bool severalNetworks = false;

private:
    TPlayerGrid* grid_;
};

class TPlayerGrid::Delegate : public QStyledItemDelegate {
public:
    Delegate(TPlayerGrid* grid, Model* model)
        : QStyledItemDelegate(grid), grid_(grid), model_(model) {
        up_ = Picture("POS_TOMMEL", pkIcon);
        down_ = Picture("NEG_TOMMEL", pkIcon);
        online_ = Picture("DOT_ONLINE", pkPng);
        offline_ = Picture("DOT_OFFLINE", pkPng);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // RowBackground counts the header as row 0, so the first player is row 1.
        const int row = index.row() + 1; // the header is row 0
        const bool selected = option.state & QStyle::State_Selected;
        const QRect cell = option.rect;
        painter->save();
        // The background is filled before the player is looked up, so a row with no player still
        // gets its colour.
        painter->fillRect(cell, TTheme::RowColour(RowBackground(row, selected)));
        const TPlayer* p = grid_->Data() ? grid_->Data()->PlayerAt(index.row()) : nullptr;
        if (p == nullptr) {
            painter->restore();
            return;
        }
        CellLook look = model_->Look(*p, index.column(), selected);
        QFont font = GridFont();
        font.setItalic(look.italic);
        painter->setFont(font);
        painter->setPen(TTheme::Ink(look.colour == CellColour::Blue   ? QColor(0x00, 0x00, 0xFF)
                                    : look.colour == CellColour::Grey ? QColor(0x80, 0x80, 0x80)
                                                                      : QColor(Qt::black)));
        QRect box = cell.adjusted(0, 2, 0, 0);
        if (look.mark != TrendMark::None) {
            // The mark at its own size, whole inside the row, under the text.
            painter->setClipRect(cell);
            // Worked example: in a 20 px row the 17 px mark starts (20 − 17) / 2 + 1 = 2 px down
            // and 5 px in from the cell's left.
            painter->drawImage(QPoint(cell.left() + 5, cell.top() + (cell.height() - 17) / 2 + 1),
                               look.mark == TrendMark::Up ? up_ : down_);
            painter->setClipping(false);
        }
        if (look.dot != CellDot::None) {
            const QImage& dot = look.dot == CellDot::Online ? online_ : offline_;
            // The 12 px dot is centred across the cell, 2 px below its top; in a 40 px wide cell
            // it starts 14 px in.
            painter->drawImage(QPoint(cell.left() + (cell.width() - 12) / 2, cell.top() + 2), dot);
        }
        // Left and right texts keep 5 px from the cell's edge, while centred text uses the whole
        // width.
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        if (look.align == CellAlign::Left) {
            box.setLeft(box.left() + 5);
            flags |= Qt::AlignLeft;
        } else if (look.align == CellAlign::Right) {
            box.setRight(box.right() - 5);
            flags |= Qt::AlignRight;
        } else {
            flags |= Qt::AlignHCenter;
        }
        if (index.column() == 0) {
            // In the name column, the badge and then the failure mark each take their width plus 4
            // px from the text box's right end. The badge sits at the cell's right, and the mark
            // ends where the box then ends.
            std::string badge = NetworkBadge(*p, model_->severalNetworks);
            if (!badge.empty()) {
                box.setRight(box.right() -
                             PaintBadge(painter, cell, badge, NormalNetworkName(p->Network)) - 4);
            }
            if (!p->FetchError.empty()) {
                // Its last fetch failed: a mark, the reason in the hover.
                box.setRight(box.right() - PaintFailedMark(painter, cell, box.right()) - 4);
            }
        }
        painter->setClipRect(box);
        // A text too long for its column ends in "…" (the hover shows it whole).
        QString text = Latin1Text(look.text);
        if (look.align == CellAlign::Left) {
            // Only left-aligned text is cut with "…"; right and centred text is just clipped to
            // the box.
            text = painter->fontMetrics().elidedText(text, Qt::ElideRight, box.width());
        }
        painter->drawText(box, flags, text);
        // The row the keyboard is on, framed while the grid has the focus.
        if (grid_->hasFocus() && grid_->currentIndex().row() == index.row()) {
            // Clipping is turned off so the 2 px frame lines are not cut to the text box.
            painter->setClipping(false);
            QPen pen(TTheme::Ink(QColor(0x1F, 0x3A, 0x68)), 2);
            painter->setPen(pen);
            // Each cell draws its top and bottom lines. The name column adds the left side and the
            // last column adds the right side, so the frame closes around the whole row.
            QRect r = cell.adjusted(0, 1, 0, -1);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            if (index.column() == 0) {
                painter->drawLine(r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
            }
            if (index.column() == index.model()->columnCount() - 1) {
                painter->drawLine(r.topRight(), r.bottomRight());
            }
        }
        painter->restore();
    }

private:
    // A red mark with "!" ending at right; returns its width.
    static int PaintFailedMark(QPainter* painter, const QRect& cell, int right) {
        const int size = 13;
        // The 13 px circle's right edge sits at right, centred in the cell's height.
        QRectF mark(right - size, cell.top() + (cell.height() - size) / 2.0, size, size);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xC0, 0x39, 0x2B));
        painter->drawEllipse(mark);
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(Qt::white);
        painter->drawText(mark, Qt::AlignCenter, "!");
        painter->restore();
        return size;
    }
    // The network's badge at the right end of the name cell; returns its width.
    static int PaintBadge(QPainter* painter, const QRect& cell, const std::string& badge,
                          const std::string& network) {
        QFont font("DejaVu Sans");
        font.setPixelSize(9);
        font.setBold(true);
        QFontMetrics metrics(font);
        // The pill is the text's width plus 4 px on each side, 3 px from the cell's right and 4 px
        // in from top and bottom. A 20 px text gives a 28 px pill, and the name's box loses 32 px.
        int width = metrics.horizontalAdvance(Latin1Text(badge)) + 8;
        QRect pill(cell.right() - width - 3, cell.top() + 4, width, cell.height() - 8);
        // The colour follows the network's normal name: "bf2hub" and "custom" have their own
        // colours, and any other network gets blue.
        QColor colour = network == "bf2hub"   ? QColor(0xC8, 0x6B, 0x12)
                        : network == "custom" ? QColor(0x6E, 0x6E, 0x6E)
                                              : QColor(0x2F, 0x5F, 0xB3);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRoundedRect(pill, 3, 3);
        painter->setPen(Qt::white);
        painter->setFont(font);
        painter->drawText(pill, Qt::AlignCenter, Latin1Text(badge));
        painter->restore();
        return width;
    }

    TPlayerGrid* grid_;
    Model* model_;
    QImage up_, down_, online_, offline_;
};

// The header row: #75A6F1, the caption centred, and the sort glyph where the list is sorted.
class TPlayerGrid::Header : public QHeaderView {
public:
    explicit Header(TPlayerGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
        setSectionsClickable(true);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Interactive);
        setFixedHeight(kGridRowHeight + 2);
        setMinimumSectionSize(16);
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
    }

protected:
    bool viewportEvent(QEvent* event) override {
        // As for the cells: the header's hints are the hover's, not Qt's.
        return event->type() == QEvent::ToolTip || QHeaderView::viewportEvent(event);
    }
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        painter->save();
        painter->fillRect(rect, TTheme::HeaderBackground());
        painter->setPen(TTheme::HeaderLine());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        const TdmPlayerData* data = grid_->Data();
        if (data != nullptr && data->SortColumn() == section) {
            // The sort direction as a small triangle: up for ascending, down for descending.
            QPointF o(rect.left() + 5, rect.top() + 6);
            QPainterPath glyph;
            if (data->SortAscending()) {
                glyph.addPolygon(
                    QPolygonF({o + QPointF(0, 7), o + QPointF(9, 7), o + QPointF(4.5, 0)}));
            } else {
                glyph.addPolygon(QPolygonF({o, o + QPointF(9, 0), o + QPointF(4.5, 7)}));
            }
            painter->setRenderHint(QPainter::Antialiasing);
            painter->fillPath(glyph, TTheme::Ink(QColor(0x1F, 0x3A, 0x68)));
        }
        painter->setFont(GridFont());
        painter->setPen(TTheme::Ink(Qt::black));
        painter->drawText(rect.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                          QCoreApplication::translate("GridCells", GridHeader(section)));
        painter->restore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a click sorts; releasing after dragging a column border just resizes.
        bool click = event->button() == Qt::LeftButton && !resizing_ &&
                     (event->position().toPoint() - pressedAt_).manhattanLength() < 4;
        // The base class handles the release first, finishing any resize, before the sort is asked
        // for.
        QHeaderView::mouseReleaseEvent(event);
        if (click) {
            int column = logicalIndexAt(event->position().toPoint());
            if (column >= 0) {
                emit grid_->SortRequested(column);
            }
        }
        resizing_ = false;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QHeaderView::mouseMoveEvent(event);
        QPoint at = event->position().toPoint();
        int column = logicalIndexAt(at);
        // The header reports itself as row 0, matching the cells, which count their rows from 1.
        // Outside any section the column is -1.
        emit grid_->PointerMoved(column < 0 ? -1 : 0, column, viewport()->mapToGlobal(at));
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressedAt_ = event->position().toPoint();
        // A press counts as a resize when the cursor already shows the column splitter or the
        // press lands within 4 px of a section's edge.
        resizing_ = cursor().shape() == Qt::SplitHCursor || OnBorder(pressedAt_.x());
        QHeaderView::mousePressEvent(event);
    }

private:
    bool OnBorder(int x) const {
        int section = logicalIndexAt(x);
        if (section < 0) {
            return false;
        }
        int left = sectionViewportPosition(section);
        int right = left + sectionSize(section);
        // Worked example: a section from 100 to 180 treats x 100–104 and 176–180 as its border.
        return x - left <= 4 || right - x <= 4;
    }
    TPlayerGrid* grid_;
    QPoint pressedAt_;
    bool resizing_ = false;
};

TPlayerGrid::TPlayerGrid(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
    setObjectName("Grid");
    setModel(model_);
    setItemDelegate(new Delegate(this, model_));
    setHorizontalHeader(new Header(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    for (int c = 0; c < kGridColumns; ++c) {
        setColumnWidth(c, kGridColumnWidths[c]);
    }
    // Only one whole row can be chosen at a time, and cells are never edited.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on through the window; the arrow keys move through the rows.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setMouseTracking(true);
    setStyleSheet(TTheme::Css(
        "QTableView#Grid { background: #88AEE4; gridline-color: #B8CDEB; border: none; }"
        // Where the keyboard is: a frame a user can see.
        "QTableView#Grid:focus { border: 2px solid #2F5FB3; }"));
}

void TPlayerGrid::SetSources(const TdmPlayerData* data, const TSettingsFile* settings,
                             std::function<std::string()> mainId) {
    // The grid reads through these pointers on each paint, so they must stay valid while it can
    // paint. mainId is called for each cell's look, so it gives the main id as it is at that
    // moment.
    data_ = data;
    settings_ = settings;
    mainId_ = std::move(mainId);
    Reload();
}

void TPlayerGrid::Reload() {
    // Whether more than one network is present is worked out here once, for the badges of every
    // cell.
    model_->severalNetworks = data_ != nullptr && SeveralNetworks(*data_);
    int rows = model_->rowCount();
    // The "rows" property holds the row count of the last reset, and an unset property reads as 0.
    // Worked example: 12 players before and 12 now only repaints and leaves the selection alone.
    // Going from 12 to 13, or any reload with no players, resets the rows.
    if (model_->property("rows").toInt() != rows || rows == 0) {
        // The number of players changed: the rows are laid out anew, the chosen row kept.
        int current = currentIndex().isValid() ? currentIndex().row() : -1;
        model_->Reset();
        model_->setProperty("rows", rows);
        // The row is chosen again only if it still exists. The selection model's signals are
        // blocked, so selectionChanged does not run and no PlayerChosen is emitted.
        if (current >= 0 && current < rows) {
            QSignalBlocker quiet(selectionModel());
            selectRow(current);
        }
    }
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

std::string TPlayerGrid::SelectedPid() const {
    // The result is empty when nothing is selected, there is no data, or the row has no player.
    QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    const TPlayer* p =
        rows.isEmpty() || data_ == nullptr ? nullptr : data_->PlayerAt(rows.first().row());
    return p ? p->Pid : std::string();
}

void TPlayerGrid::SelectPid(const std::string& pid) {
    // The first player with the pid is chosen, which emits PlayerChosen through selectionChanged;
    // an unknown pid changes nothing.
    for (int i = 0; data_ != nullptr && i < data_->PlayerCount(); ++i) {
        if (data_->PlayerAt(i)->Pid == pid) {
            selectRow(i);
            return;
        }
    }
}

void TPlayerGrid::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    std::string pid = SelectedPid();
    // A selection that leaves no player, such as a cleared one, emits nothing.
    if (!pid.empty()) {
        emit PlayerChosen(pid);
    }
    // The repaint makes the row colours and the focus frame follow the new selection.
    viewport()->update();
}

void TPlayerGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    QModelIndex index = indexAt(event->position().toPoint());
    const TPlayer* p = index.isValid() && data_ ? data_->PlayerAt(index.row()) : nullptr;
    if (p != nullptr) {
        emit PlayerActivated(p->Pid);
    }
}

void TPlayerGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    QPoint at = event->position().toPoint();
    QModelIndex index = indexAt(at);
    // Row numbers here are one higher than the model's, matching the header's row 0; outside any
    // cell both row and column are -1.
    emit PointerMoved(index.isValid() ? index.row() + 1 : -1, index.isValid() ? index.column() : -1,
                      viewport()->mapToGlobal(at));
}

void TPlayerGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Tabbed into: the keyboard is on the chosen row (else the first), and the frame shows it
    // at once, not only after an arrow key; nothing is chosen by it.
    QModelIndexList chosen = selectionModel()->selectedRows();
    if (!chosen.isEmpty() && currentIndex().row() != chosen.front().row()) {
        selectionModel()->setCurrentIndex(chosen.front(), QItemSelectionModel::NoUpdate);
    } else if (!currentIndex().isValid() && model()->rowCount() > 0) {
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }
    // The focus frame is drawn only while the grid has the focus, so entering and leaving both
    // repaint.
    viewport()->update();
}

void TPlayerGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void TPlayerGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A wider window widens the names' column, the widest text; the others keep their sizes.
    int used = 0;
    for (int c = 1; c < kGridColumns; ++c) {
        used += columnWidth(c);
    }
    // Worked example: if the other columns use 400 px and the viewport is 700 px, the names'
    // column gets the remaining 300 px when that beats its default width. Otherwise it goes back
    // to the default and never below it.
    int room = viewport()->width() - used;
    if (room > kGridColumnWidths[0]) {
        setColumnWidth(0, room);
    } else if (columnWidth(0) > kGridColumnWidths[0]) {
        setColumnWidth(0, kGridColumnWidths[0]);
    }
}

bool TPlayerGrid::TextFits(int row, int column) const {
    // A row with no player counts as fitting.
    const TPlayer* p = data_ != nullptr ? data_->PlayerAt(row) : nullptr;
    if (p == nullptr) {
        return true;
    }
    QString text = model_->data(model_->index(row, column), Qt::DisplayRole).toString();
    // The 10 px is the 5 px padding on each side used in painting; a badge in the name column is
    // reckoned as another 40 px.
    int room = columnWidth(column) - 10;
    if (column == 0 && NetworkBadge(*p, model_->severalNetworks).size() > 0) {
        room -= 40;
    }
    return QFontMetrics(GridFont()).horizontalAdvance(text) <= room;
}

bool TPlayerGrid::viewportEvent(QEvent* event) {
    // The hover's hints are shown at once as the pointer moves; Qt's own tooltip event, a
    // moment after the pointer rests, would find no tooltip of the cells and hide the hint.
    if (event->type() == QEvent::ToolTip) {
        return true;
    }
    return QTableView::viewportEvent(event);
}

void TPlayerGrid::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    std::string pid = SelectedPid();
    // Auto-repeated releases are skipped, so holding an arrow key signals only once, on the final
    // release.
    if (pid.empty() || event->isAutoRepeat()) {
        return;
    }
    // Return or Enter activates the chosen player; the release of any other key reports the player
    // now chosen.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit PlayerActivated(pid);
    } else {
        emit PlayerKeyReleased(pid);
    }
}

} // namespace tallvik
