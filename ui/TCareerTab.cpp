/*
 * Shows one player's career: a rank row with a progress bar, three grids of award pictures each
 * followed by a line of the names won, a line of unlocks and a status line, all in a scroll area
 * that scrolls only vertically. Show fills every part from a TCareerView; Fill reuses a grid's
 * labels when the number of awards matches and rebuilds them otherwise. SetStatus replaces only
 * the status line, so a caller can set it after Show. Pictures come from the program's resources,
 * and awards at level 0 are drawn faded.
 */
#include "ui/TCareerTab.h"

#include "pictures/ResourcePictures.h"
#include "ui/QtText.h"
#include "ui/TGradientPanel.h"
#include "ui/TTheme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tallvik {

namespace {

// Any exception while loading and a missing picture both give a null pixmap, leaving the label
// empty.
QPixmap Picture(const std::string& name, bool greyed) {
    std::optional<QImage> image;
    try {
        image = LoadResourcePicture(name, pkPng);
    } catch (...) {
        image.reset(); // a damaged picture leaves the place empty
    }
    if (!image) {
        return {};
    }
    if (greyed) {
        // Not won: the picture faded to grey.
        QImage grey = image->convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                // Halving and lifting keeps the grey light: gray 0 gives 110 and gray 255 gives
                // 237. Alpha is halved too, so an opaque 255 becomes 127.
                int g = qGray(line[x]) / 2 + 110;
                line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
            }
        }
        return QPixmap::fromImage(grey);
    }
    return QPixmap::fromImage(*image);
}

// A plain-text label in Times New Roman at a pixel size; the object name lets Label find it.
QLabel* Text(QWidget* parent, const QString& name, int px, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // names come from the network and files
    QFont font("Times New Roman");
    font.setPixelSize(px);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLabel* Caption(QWidget* parent, const QString& text) {
    QLabel* label = Text(parent, QString(), 14, true);
    label->setText(text);
    return label;
}

} // namespace

TCareerTab::TCareerTab(QWidget* parent) : QWidget(parent) {
    setObjectName("tshCareer");
    setPalette(TGradientPanel::LightPalette());
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // Kept so that Show can scroll back to the top when another player is shown.
    auto* scroll = scroll_ = new QScrollArea(this);
    scroll->setObjectName("careerScroll");
    scroll->setWidgetResizable(true);
    // The rows of pictures are laid out to the tab's width: only the height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    page->addWidget(scroll);
    auto* body = new TGradientPanel(scroll);
    body->setObjectName("careerBody");
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);

    // The rank now and next, the bar between them.
    auto* ranks = new QHBoxLayout;
    imgRank_ = new QLabel(body);
    imgRank_->setObjectName("imgRankNow");
    imgRank_->setFixedSize(56, 56);
    imgRank_->setAccessibleName(tr("Grad nå"));
    lblRank_ = Text(body, "lblRankNow", 14, true);
    imgNext_ = new QLabel(body);
    imgNext_->setObjectName("imgRankNext");
    imgNext_->setFixedSize(56, 56);
    imgNext_->setAccessibleName(tr("Neste grad"));
    lblNext_ = Text(body, "lblRankNext", 14, true);
    lblNext_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ranks->addWidget(imgRank_);
    ranks->addWidget(lblRank_, 1);
    ranks->addWidget(lblNext_, 1);
    ranks->addWidget(imgNext_);
    layout->addLayout(ranks);
    progress_ = new QProgressBar(body);
    progress_->setObjectName("barRank");
    // Show multiplies the view's done by 1000, so done 0.375 gives 375 and fills the bar to that
    // share.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(10);
    progress_->setAccessibleName(tr("Poeng mot neste grad"));
    layout->addWidget(progress_);
    lblProgress_ = Text(body, "lblRankProgress", 13);
    layout->addWidget(lblProgress_);
    lblMissing_ = Text(body, "lblRankMissing", 12);
    lblMissing_->setWordWrap(true);
    layout->addWidget(lblMissing_);

    layout->addWidget(Caption(body, tr("Merker")));
    // Each group: its pictures, then what was won of it by name, readable without pointing.
    auto wonLine = [&](const QString& name) {
        QLabel* label = Text(body, name, 12);
        label->setWordWrap(true);
        return label;
    };
    badges_ = new QGridLayout;
    badges_->setSpacing(3);
    layout->addLayout(badges_);
    layout->addWidget(lblBadgesWon_ = wonLine("lblBadgesWon"));
    layout->addWidget(Caption(body, tr("Medaljer")));
    medals_ = new QGridLayout;
    medals_->setSpacing(3);
    layout->addLayout(medals_);
    layout->addWidget(lblMedalsWon_ = wonLine("lblMedalsWon"));
    layout->addWidget(Caption(body, tr("Bånd")));
    ribbons_ = new QGridLayout;
    ribbons_->setSpacing(3);
    layout->addLayout(ribbons_);
    layout->addWidget(lblRibbonsWon_ = wonLine("lblRibbonsWon"));
    layout->addWidget(Caption(body, tr("Våpen å låse opp")));
    lblUnlocks_ = Text(body, "lblUnlocks", 12);
    lblUnlocks_->setWordWrap(true);
    layout->addWidget(lblUnlocks_);
    lblStatus_ = Text(body, "lblCareerStatus", 11);
    lblStatus_->setStyleSheet(TTheme::Css("color: #3A4A66"));
    layout->addWidget(lblStatus_);
    layout->addStretch(1);
    // Under the tabs' style sheet a child does not take its parent's palette: each is told.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setPalette(palette());
    }
}

// Looks a label up by object name; the result is null when none has that name.
QLabel* TCareerTab::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

// Finds the place Fill named "award" plus the award's id.
QLabel* TCareerTab::Award(const QString& id) const {
    return findChild<QLabel*>("award" + id);
}

// made holds only when the count matches exactly, so any other count, fewer or more, clears every
// place and makes them anew: 30 places for 31 awards means all 30 deleted and 31 made. Places go
// row by row, for example with 9 per row award 10 lands in row 1, column 1.
void TCareerTab::Fill(QGridLayout* grid, const std::vector<TAwardView>& awards, int perRow,
                      QSize size, bool counted) {
    // The same awards for every player: the places are made once, then only filled. A player
    // with an award no table knows has one more: the places are made anew.
    bool made = grid->count() == static_cast<int>(awards.size());
    // Each taken item owns no widget, so both the widget and the item are deleted here.
    while (!made && grid->count() > 0) {
        QLayoutItem* item = grid->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (std::size_t i = 0; i < awards.size(); ++i) {
        const TAwardView& award = awards[i];
        QLabel* place =
            made ? qobject_cast<QLabel*>(grid->itemAt(static_cast<int>(i))->widget()) : nullptr;
        if (place == nullptr) {
            place = new QLabel(this);
            place->setFixedSize(size);
            place->setAlignment(Qt::AlignCenter);
            place->setPalette(palette());
            grid->addWidget(place, static_cast<int>(i) / perRow, static_cast<int>(i) % perRow);
        }
        // Renamed each time, since a reused place may now hold an award with another id.
        place->setObjectName("award" + QString::fromStdString(award.id));
        // Level 0 is the not-won case and is drawn faded.
        QPixmap picture = Picture(award.picture, award.level == 0);
        // Only counted grids (medals) show a number, and only above 1; it is drawn twice in a
        // 14-pixel band at the bottom, right-aligned: white shifted one pixel as a shadow, then
        // dark blue on top.
        if (counted && award.level > 1 && !picture.isNull()) {
            // How often a medal was won, in its corner.
            QPainter painter(&picture);
            QFont font("DejaVu Sans");
            font.setPixelSize(11);
            font.setBold(true);
            painter.setFont(font);
            QRect corner(0, picture.height() - 14, picture.width(), 14);
            painter.setPen(QColor(255, 255, 255, 220));
            painter.drawText(corner.translated(1, 1), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(award.level));
            painter.setPen(QColor(0x1F, 0x3A, 0x68));
            painter.drawText(corner, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(award.level));
        }
        place->setPixmap(picture);
        // The hint is Latin-1 data; PlainToolTip stops Qt from reading it as markup.
        place->setToolTip(PlainToolTip(Latin1Text(award.hint)));
        place->setAccessibleName(Latin1Text(award.hint));
    }
}

void TCareerTab::Show(const TCareerView& v, const std::string& pid) {
    // The scroll goes back to the top only for a new player, so showing the same player again
    // keeps the place.
    if (pid != shownPid_) {
        shownPid_ = pid;
        scroll_->verticalScrollBar()->setValue(0);
    }
    // An empty picture name clears the image without trying to load anything.
    imgRank_->setPixmap(v.rankPicture.empty() ? QPixmap() : Picture(v.rankPicture, false));
    lblRank_->setText(Latin1Text(v.rankName));
    imgNext_->setPixmap(v.nextRankPicture.empty() ? QPixmap() : Picture(v.nextRankPicture, false));
    lblNext_->setText(Latin1Text(v.nextRankName));
    progress_->setValue(static_cast<int>(v.done * 1000));
    lblProgress_->setText(Utf8Text(v.progressText));
    QStringList missing;
    for (const std::string& badge : v.missing) {
        missing << Utf8Text(badge);
    }
    // What the next rank still needs, then the time it needs and any other road.
    QStringList lines;
    // The list of missing badges comes first, then each condition on a line of its own; the label
    // is hidden when both are empty.
    if (!missing.isEmpty()) {
        lines << tr("Neste grad krever også: %1").arg(missing.join(", "));
    }
    for (const std::string& condition : v.conditions) {
        lines << Utf8Text(condition);
    }
    lblMissing_->setText(lines.join("\n"));
    lblMissing_->setVisible(!lines.isEmpty());
    // Badges sit 9 to a row at 42x42, medals 10 to a row at 32x50 with their counts, ribbons 7 to
    // a row at 50x16.
    Fill(badges_, v.badges, 9, QSize(42, 42));
    Fill(medals_, v.medals, 10, QSize(32, 50), true);
    Fill(ribbons_, v.ribbons, 7, QSize(50, 16));
    // An empty list gives "Ingen vunnet ennå." instead of "Vunnet:" followed by nothing.
    auto wonText = [this](QLabel* label, const std::string& list) {
        label->setText(list.empty() ? tr("Ingen vunnet ennå.")
                                    : tr("Vunnet: %1").arg(Latin1Text(list)));
    };
    wonText(lblBadgesWon_, v.badgesWon);
    wonText(lblMedalsWon_, v.medalsWon);
    wonText(lblRibbonsWon_, v.ribbonsWon);
    QStringList chosen;
    for (const TUnlockView& unlock : v.unlocks) {
        if (unlock.chosen) {
            chosen << Latin1Text(unlock.name);
        }
    }
    // The count comes from v.chosen and the names from each unlock's chosen flag: with 2 of 5 it
    // reads "2 av 5 valgt", then freeText, then ": " and the chosen names.
    lblUnlocks_->setText(tr("%1 av %2 valgt").arg(v.chosen).arg(v.unlocks.size()) +
                         Utf8Text(v.freeText) +
                         (chosen.isEmpty() ? QString() : ": " + chosen.join(", ")));
    lblStatus_->setText(Utf8Text(v.status));
}

// Replaces only the status text that Show set from the view.
void TCareerTab::SetStatus(const QString& status) {
    lblStatus_->setText(status);
}

} // namespace tallvik
