#pragma once

#include "storage/THistory.h"

#include <vector>

#include <QColor>
#include <QObject>
#include <QPoint>

namespace tallvik {

struct TWindowContext;

// The hover summary: over a figure the change since the last saved exit (a red hint when it
// got worse), over a header its meaning, over an online player's dot the server's map in the
// details panel. Leaving the grid for the panel brings the hint's colour back.
class TGridHover : public QObject {
    Q_OBJECT
public:
    explicit TGridHover(TWindowContext& context);

    // Takes the tooltip's colour as the style has it now (the start-up calls it once the
    // style is set).
    void TakeDefaultColour();
    // The pointer is over this grid cell (row 0 the header, -1 outside).
    void HoverAt(int row, int column, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RestoreHintColour();

    TWindowContext& c_;
    QColor defaultHintColor_;
    int hoverCol_ = 0;
    int hoverRow_ = 0;
    // The hovered cell's player's recent history, read once the pointer came to the cell.
    std::vector<THistory::Snapshot> recent_;
    std::string rankHint_; // the rank cell's hover, read once per cell
    bool recentRead_ = false;
};

} // namespace tallvik
