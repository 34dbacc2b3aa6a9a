#pragma once

#include "presentation/TServerTable.h"

#include <QAbstractTableModel>

namespace tallvik {

// The server window's table as Qt's views read it: TServerTable's rows, texts and hovers, the
// servers with friends on them in bold on green, the favourites with a star.
class TServerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TServerModel(QObject* parent = nullptr);
    TServerTable& Table() { return table_; }
    const TServerTable& Table() const { return table_; }
    // Every change of the table goes through here, so the views hear of it.
    template <typename Change> void Update(Change change) {
        beginResetModel();
        change(table_);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TServerTable table_;
};

} // namespace tallvik
