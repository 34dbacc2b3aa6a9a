#pragma once

#include "presentation/CareerView.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QProgressBar;
class QScrollArea;

namespace tallvik {

// The details panel's "Karriere" tab: the rank now and next with a bar of the points done and
// to go and the badges still missing; below, every badge with the level reached (the ones not
// won greyed, the date in the hover), the medals with how often, the ribbons, and the unlocks
// chosen. It shows a TCareerView as it is.
class TCareerTab : public QWidget {
    Q_OBJECT
public:
    explicit TCareerTab(QWidget* parent = nullptr);
    // A player other than the one shown opens at the top of the tab.
    void Show(const TCareerView& view, const std::string& pid = {});
    // The line under it all: when it was fetched, that it is being fetched, or why it failed.
    void SetStatus(const QString& status);

    QLabel* Label(const QString& name) const;
    // The award pictures as shown, by the award's code (badges, medals, ribbons).
    QLabel* Award(const QString& id) const;

private:
    // counted: a level above one is written on the picture (how often a medal was won).
    void Fill(QGridLayout* grid, const std::vector<TAwardView>& awards, int perRow, QSize size,
              bool counted = false);

    QLabel* imgRank_;
    QLabel* lblRank_;
    QLabel* imgNext_;
    QLabel* lblNext_;
    QProgressBar* progress_;
    QLabel* lblProgress_;
    QLabel* lblMissing_;
    QLabel* lblStatus_;
    QLabel* lblUnlocks_;
    QGridLayout* badges_;
    QGridLayout* medals_;
    QGridLayout* ribbons_;
    QLabel* lblBadgesWon_;
    QLabel* lblMedalsWon_;
    QLabel* lblRibbonsWon_;
    QScrollArea* scroll_;
    std::string shownPid_;
};

} // namespace tallvik
