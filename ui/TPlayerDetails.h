#pragma once

#include "presentation/DetailsView.h"

#include <QWidget>

#include <array>

class QLabel;
class QTabWidget;

namespace tallvik {

// The details panel over the grid: name, rank, flag, soldier and favourite pictures, the status
// line and the four tabs. It shows a DetailsView as it is; the rules that make one live in
// DetailsView.
class TPlayerDetails : public QWidget {
    Q_OBJECT
public:
    explicit TPlayerDetails(QWidget* parent = nullptr);
    void Show(const DetailsView& view);
    // Nobody (the last player was deleted, or the list is empty): how to add one.
    void Clear() { Show(NoPlayerView()); }

    QTabWidget* PageControl() const { return pageControl_; }
    // The fourth tab: the career, filled by whoever knows the player's career.
    class TCareerTab* Career() const {
        return career_;
    }
    QLabel* Label(const QString& name) const;
    // The hover summary's map picture and its label (hidden until it shows them).
    QLabel* MapPicture() const { return imgMap_; }
    QLabel* MapLabel() const { return lblMap_; }

signals:
    // "Økter…" in the Misc tab: the shown player's play sessions.
    void SessionsClicked();

private:
    QLabel* AddLabel(QWidget* parent, const QString& name, int x, int y, int w, int h, int px,
                     Qt::Alignment align, const QColor& colour = Qt::black, bool bold = false,
                     const QString& font = "Times New Roman");
    void ShowPicture(QLabel* holder, const std::string& name, int kind);

    QLabel* imgGrad_;
    QLabel* lblNavn_;
    QLabel* lblGrad_;
    std::array<QLabel*, 5> imgFav_{};
    QLabel* imgLand_;
    QLabel* lblStatus_;
    QLabel* lblHint_;
    QTabWidget* pageControl_;
    std::array<std::array<QLabel*, 5>, 5> fav_{};      // name, time, kills, deaths, ratio
    std::array<std::array<QLabel*, 5>, 8> vehicles_{}; // the five values of each row
    std::array<QLabel*, 8> vehicleMarks_{};
    QLabel *lblGlobal_, *lblTime_, *lblAccuracy_, *lblKdRatio_, *lblKdPerRound_, *lblHistory_;
    QLabel* imgMap_;
    QLabel* lblMap_;
    class TCareerTab* career_;
};

} // namespace tallvik
