#pragma once

#include "presentation/GridCells.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <string>

namespace tallvik {

class TdmPlayerData;
class TSettingsFile;

// The player grid: one row per player of the list, in the list's order, each cell painted by
// the rules of GridCells. It keeps no copy of the players: every repaint reads the list and the
// stored figures afresh.
class TPlayerGrid : public QTableView {
    Q_OBJECT
public:
    explicit TPlayerGrid(QWidget* parent = nullptr);

    // What the grid reads; the main player's id is asked for at every paint.
    void SetSources(const TdmPlayerData* data, const TSettingsFile* settings,
                    std::function<std::string()> mainId);
    // The list changed (players added, deleted, refreshed, sorted): rows and cells are read anew.
    void Reload();
    // The player of the selected row; empty when none is selected.
    std::string SelectedPid() const;
    void SelectPid(const std::string& pid);

    // False when the cell's text is shown shortened ("…") in its column.
    bool TextFits(int row, int column) const;

    const TdmPlayerData* Data() const { return data_; }
    const TSettingsFile* Settings() const { return settings_; }
    std::string MainId() const { return mainId_ ? mainId_() : std::string(); }

signals:
    // The selected row changed (mouse or keys): show that player.
    void PlayerChosen(const std::string& pid);
    // A double click, or Enter released, on a player row: fetch it first when not loaded.
    void PlayerActivated(const std::string& pid);
    // Any other key released on a player row.
    void PlayerKeyReleased(const std::string& pid);
    // A left click on a header cell (not a drag of a column border).
    void SortRequested(int column);
    // The pointer moved over a cell: row 0 is the header, players from 1; -1 outside.
    void PointerMoved(int row, int column, const QPoint& globalPos);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    class Model;
    class Delegate;
    class Header;
    Model* model_;
    const TdmPlayerData* data_ = nullptr;
    const TSettingsFile* settings_ = nullptr;
    std::function<std::string()> mainId_;
};

} // namespace tallvik
