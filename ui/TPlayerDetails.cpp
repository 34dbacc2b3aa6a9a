/*
 * Builds the player details panel from fixed-position labels and a four-tab page control, then
 * fills it from a DetailsView. The constructor places every label by pixel through AddLabel, which
 * gives each one the same plain-text, fixed-font, coloured set-up. It keeps the labels that Show
 * writes to in members and arrays, while caption labels are made and not kept. Show writes each
 * text from the view and loads pictures through ShowPicture. It first clears the favourite
 * pictures and texts, so a player with fewer favourites shows nothing of the previous player's.
 * The map picture and its label stay hidden here; MapPicture and MapLabel hand them out.
 */
#include "ui/TPlayerDetails.h"

#include "ui/TTheme.h"

#include "ui/QtText.h"

#include "pictures/ResourcePictures.h"
#include "ui/TCareerTab.h"
#include "ui/TElidedLabel.h"
#include "ui/TGradientPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace tallvik {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);

const char kTabStyle[] =
    "QTabWidget::pane { border: 1px solid #6F93C8; top: -1px; }"
    "QTabBar::tab { font-family: 'Tahoma'; font-size: 11px; padding: 3px 14px; color: #1F3A68;"
    " border: 1px solid #6F93C8; border-bottom: none; margin-right: 2px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #DAEAFD, stop:1 #88AEE4); }"
    "QTabBar::tab:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #FFF8D3, stop:1 #F7DA7C); }";

} // namespace

// Every label of the panel comes from here: x, y, w and h give its fixed place in parent in
// pixels, px is the font's pixel size, and the colour passes through TTheme::Ink before it becomes
// the text colour.
QLabel* TPlayerDetails::AddLabel(QWidget* parent, const QString& name, int x, int y, int w, int h,
                                 int px, Qt::Alignment align, const QColor& colour, bool bold,
                                 const QString& fontName) {
    // A text too long for its place ends in "…" and shows whole in the hover.
    auto* label = new TElidedLabel(parent);
    // Names, servers and figures come from the network: never markup.
    label->setTextFormat(Qt::PlainText);
    // Label() finds a label by this object name; captions get an empty name.
    label->setObjectName(name);
    QFont font(fontName);
    font.setPixelSize(px);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TTheme::Ink(colour));
    label->setPalette(palette);
    label->setGeometry(x, y, w, h);
    return label;
}

TPlayerDetails::TPlayerDetails(QWidget* parent) : QWidget(parent) {
    setObjectName("details");
    setAttribute(Qt::WA_TranslucentBackground);
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    // imgGrad_ holds the rank picture in a 56 px square, with the name at 33 px beside it and the
    // rank's name below.
    imgGrad_ = AddLabel(this, "imgGrad", 16, 12, 56, 56, 12, Qt::AlignCenter);
    lblNavn_ = AddLabel(this, "lblNavn", 80, 20, 600, 40, 33, left);
    // Room for the longest rank ("Sergeant Major of the Corps").
    lblGrad_ = AddLabel(this, "lblGrad", 19, 71, 420, 20, 16, left);
    // favY[0] is never read. Holder 0 is the large 190 × 280 soldier picture at the panel's left,
    // and holders 1 to 4 stand in a column beside it at x 206, 72 px apart.
    const int favY[] = {92, 92, 164, 236, 308};
    for (int i = 0; i < 5; ++i) {
        imgFav_[i] = i == 0 ? AddLabel(this, "imgFav0", 16, 92, 190, 280, 12, Qt::AlignCenter)
                            : AddLabel(this, QString("imgFav%1").arg(i), 206, favY[i], 64, 64, 12,
                                       Qt::AlignCenter);
    }
    // The flag's 32 × 24 holder shares its top-left corner with holder 0.
    imgLand_ = AddLabel(this, "imgLand", 16, 92, 32, 24, 12, Qt::AlignCenter);
    // The pictures say what they show to assistive tools (filled in for each player).
    imgGrad_->setAccessibleName(tr("Grad"));
    imgLand_->setAccessibleName(tr("Land"));
    imgFav_[0]->setAccessibleName(tr("Favorittarmé og -kit"));
    for (int i = 1; i < 5; ++i) {
        imgFav_[i]->setAccessibleName(tr("Favoritt"));
    }
    imgLand_->raise(); // the flag lies over the soldier picture's corner
    // The status line spans the soldier picture's width below it and wraps onto a second line when
    // it is long.
    lblStatus_ = AddLabel(this, "lblStatus", 16, 375, 254, 38, 13, Qt::AlignCenter);
    lblStatus_->setWordWrap(true);

    // In place of the tabs while there is nothing to show: what is coming, or what to do.
    lblHint_ =
        AddLabel(this, "lblHint", 100, 92, 800, 281, 17, Qt::AlignCenter, QColor(0x1F, 0x3A, 0x68));
    lblHint_->setWordWrap(true);
    lblHint_->hide();

    // The tabs stand right of the favourite pictures at 442 × 281 px and stay hidden until Show
    // makes them visible from the view.
    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName("PageControl");
    pageControl_->setGeometry(270, 92, 442, 281);
    pageControl_->setStyleSheet(TTheme::Css(kTabStyle));
    pageControl_->setDocumentMode(false);

    // "Vehicles"
    auto* vehicle = new TGradientPanel(pageControl_);
    vehicle->setObjectName("tshVehicle");
    const char* columns[] = {QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Time"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Kills"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Deaths"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Ratio"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Road Kills")};
    const int columnX[] = {130, 195, 245, 305, 375};
    const int columnW[] = {54, 39, 39, 33, 50};
    // Worked example: Time's value column runs from 130 to 184. Its caption is 16 px wider, 70 px
    // starting at x 114, so both end at 184.
    for (int c = 0; c < 5; ++c) {
        // Captions stand over their right-aligned values; "Road Kills" starts after the marks.
        if (c == 4) {
            AddLabel(vehicle, QString(), 356, 10, 80, 18, 16, left)->setText(tr(columns[c]));
            continue;
        }
        int w = columnW[c] + 16;
        AddLabel(vehicle, QString(), columnX[c] + columnW[c] - w, 10, w, 18, 16, right)
            ->setText(tr(columns[c]));
    }
    const char* rows[] = {QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Armor:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Aviator:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Air Defense:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Helicopter:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Transport:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Ground Defense:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Total:"),
                          QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Averages:")};
    const char* prefixes[] = {"lblArm",   "lblAvi",   "lblAirDef", "lblHeli",
                              "lblTrans", "lblGrDef", "lblTotVeh", "lblAverVeh"};
    const int rowY[] = {37, 60, 84, 108, 132, 156, 196, 220};
    for (int r = 0; r < 8; ++r) {
        AddLabel(vehicle, QString(), 14, rowY[r], 116, 18, 16, left)->setText(tr(rows[r]));
        for (int c = 0; c < 5; ++c) {
            // Values are named by prefix plus column number, e.g. "lblArm1" to "lblArm5" for
            // Armor. The Road Kills value is 17 px narrower than its column (33 of 50).
            vehicles_[r][c] =
                AddLabel(vehicle, QString("%1%2").arg(prefixes[r]).arg(c + 1), columnX[c], rowY[r],
                         columnW[c] - (c == 4 ? 17 : 0), 18, 13, right, kNavy);
        }
        // The Total row (index 6) gets no mark, so its vehicleMarks_ entry stays null, and Show
        // tests for that.
        if (r != 6) {
            vehicleMarks_[r] = AddLabel(vehicle, QString("imgVehRatio%1").arg(r + 1), 345, rowY[r],
                                        16, 17, 12, Qt::AlignCenter);
            vehicleMarks_[r]->setAccessibleName(tr("Endring siden forrige avslutt"));
            vehicleMarks_[r]->hide();
        }
    }
    // The rule lies between the Ground Defense row and the Total row.
    auto* line = new QFrame(vehicle);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(TTheme::Css("color: #1F3A68;"));
    line->setGeometry(14, 182, 400, 2);
    pageControl_->addTab(vehicle, tr("Vehicles"));

    // "Fav."
    auto* fav = new TGradientPanel(pageControl_);
    fav->setObjectName("tshFav");
    const char* favColumns[] = {QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Time"),
                                QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "W/K"),
                                QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "L/D"),
                                QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Ratio")};
    const char* favHints[] = {"", QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Wins / Kills"),
                              QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Losses / Deaths"), ""};
    const int favX[] = {212, 279, 331, 379};
    const int favW[] = {54, 39, 39, 35};
    for (int c = 0; c < 4; ++c) {
        // Each caption starts 10 px left of its value column and ends with it, right-aligned over
        // the value.
        QLabel* caption = AddLabel(fav, QString(), favX[c] - 10, 8, favW[c] + 10, 16, 16, right);
        caption->setText(tr(favColumns[c]));
        // An empty hint gives an empty tooltip, so only W/K and L/D carry one.
        caption->setToolTip(*favHints[c] ? tr(favHints[c]) : QString());
    }
    const char* favRows[] = {QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Army:"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Weapon:"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Vehicle:"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Kit:"),
                             QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Map:")};
    const int favY2[] = {32, 55, 79, 103, 127};
    for (int r = 0; r < 5; ++r) {
        AddLabel(fav, QString(), 14, favY2[r], 58, 18, 16, left)->setText(tr(favRows[r]));
        // Column 0 of each fav_ row holds the favourite's name, left-aligned in blue. Columns 1 to
        // 4 hold its figures, right-aligned in navy.
        fav_[r][0] = AddLabel(fav, QString("lblFav%1").arg(r + 1), 73, favY2[r], 136, 18, 13, left,
                              QColor(0x00, 0x00, 0xFF));
        const char* names[] = {"lblTime", "lblKill", "lblDeath", "lblRatio"};
        for (int c = 0; c < 4; ++c) {
            fav_[r][c + 1] = AddLabel(fav, QString("%1%2").arg(names[c]).arg(r + 1), favX[c],
                                      favY2[r], favW[c], 18, 13, right, kNavy);
        }
    }
    pageControl_->addTab(fav, tr("Fav."));

    // "Misc."
    auto* misc = new TGradientPanel(pageControl_);
    misc->setObjectName("tshMisc");
    const char* miscRows[] = {
        QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Global:"),
        QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Time:"),
        QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Accuracy:"),
        QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Kills / Deaths / Ratio:"),
        QT_TRANSLATE_NOOP("tallvik::TPlayerDetails", "Kills / Deaths per round:")};
    const char* miscNames[] = {"lblGlobal", "lblTime", "lblAccuracy", "lblKD_Ratio",
                               "lblKD_PerRound"};
    const int miscY[] = {14, 37, 61, 84, 108};
    // The five value labels are made in the loop and then handed to their named members in the
    // order of miscRows.
    QLabel* values[5];
    for (int r = 0; r < 5; ++r) {
        AddLabel(misc, QString(), 14, miscY[r], 180, 20, 16, left)->setText(tr(miscRows[r]));
        values[r] = AddLabel(misc, miscNames[r], 196, miscY[r], 220, 20, 16, right, kNavy);
    }
    lblGlobal_ = values[0];
    lblTime_ = values[1];
    lblAccuracy_ = values[2];
    lblKdRatio_ = values[3];
    lblKdPerRound_ = values[4];
    AddLabel(misc, QString(), 14, 132, 180, 20, 16, left)->setText(tr("Historikk:"));
    lblHistory_ = AddLabel(misc, "lblHistory", 110, 132, 306, 20, 16, right, kNavy);
    auto* sessions = new QPushButton(tr("Økter…"), misc);
    sessions->setObjectName("btnSessions");
    sessions->setToolTip(tr("Hva spilleren gjorde i hver økt: når, hvor lenge, poeng og K/D"));
    sessions->setGeometry(14, 160, 120, 26);
    connect(sessions, &QPushButton::clicked, this, &TPlayerDetails::SessionsClicked);
    pageControl_->addTab(misc, tr("Misc."));
    career_ = new TCareerTab(pageControl_);
    pageControl_->addTab(career_, tr("Karriere"));
    pageControl_->hide();

    // The map picture scales its pixmap to its 280 px square to the right of the tabs.
    imgMap_ = AddLabel(this, "imgMap", 712, 92, 280, 280, 12, Qt::AlignCenter);
    imgMap_->setScaledContents(true);
    imgMap_->hide();
    lblMap_ =
        AddLabel(this, "lblMap", 712, 36, 280, 54, 13, Qt::AlignCenter, QColor(0xFF, 0, 0), true);
    lblMap_->setWordWrap(true);
    lblMap_->hide();
}

QLabel* TPlayerDetails::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

// kind arrives as an int and is cast to PictureKind. A picture that is missing, or whose loading
// throws, leaves the holder cleared, so no previous picture remains.
void TPlayerDetails::ShowPicture(QLabel* holder, const std::string& name, int kind) {
    std::optional<QImage> image;
    try {
        image = LoadResourcePicture(name, static_cast<PictureKind>(kind));
    } catch (...) {
        image.reset(); // a damaged picture leaves the holder empty
    }
    if (image) {
        holder->setPixmap(QPixmap::fromImage(*image));
    } else {
        holder->clear();
    }
}

void TPlayerDetails::Show(const DetailsView& v) {
    // Texts from the view are read as Latin-1, except the history and the hint, which are read as
    // UTF-8.
    lblNavn_->setText(Latin1Text(v.nick));
    // The name's label then takes its text's own size instead of the 600 px box it was made with.
    lblNavn_->adjustSize();
    lblGrad_->setText(Latin1Text(v.rankName));
    lblGlobal_->setText(Latin1Text(v.global));
    lblTime_->setText(Latin1Text(v.time));
    lblAccuracy_->setText(Latin1Text(v.accuracy));
    lblKdRatio_->setText(Latin1Text(v.kdRatio));
    lblKdPerRound_->setText(Latin1Text(v.kdPerRound));
    lblHistory_->setText(Utf8Text(v.history.empty() ? std::string("-") : v.history));

    // An online player's status is bold and red; otherwise it is plain black.
    lblStatus_->setText(Latin1Text(v.status));
    QFont font = lblStatus_->font();
    font.setBold(v.online);
    lblStatus_->setFont(font);
    QPalette palette = lblStatus_->palette();
    palette.setColor(QPalette::WindowText,
                     TTheme::Ink(v.online ? QColor(0xFF, 0, 0) : QColor(Qt::black)));
    lblStatus_->setPalette(palette);

    ShowPicture(imgGrad_, v.rankPicture, pkPng);
    imgGrad_->setAccessibleName(tr("Grad: %1").arg(Latin1Text(v.rankName)));
    // The five favourite holders, the flag and every favourite text are cleared first. A player
    // with fewer favourites, or none, therefore shows nothing left from the player shown before.
    for (QLabel* holder : imgFav_) {
        holder->clear();
        holder->setToolTip(QString());
    }
    imgLand_->clear();
    for (auto& row : fav_) {
        for (QLabel* label : row) {
            label->clear();
        }
    }
    pageControl_->setVisible(v.tabsVisible);
    lblHint_->setText(Utf8Text(v.hint));
    // The hint shows whenever it has text, whatever tabsVisible says.
    lblHint_->setVisible(!v.hint.empty());
    // At most five favourites are shown, one per holder and fav_ row; any after the fifth are
    // skipped.
    for (std::size_t i = 0; i < v.favourites.size() && i < 5; ++i) {
        const FavouriteView& f = v.favourites[i];
        ShowPicture(imgFav_[i], f.picture, pkJpeg);
        // The hover names the favourite only when its picture loaded, but the accessible name is
        // set either way.
        imgFav_[i]->setToolTip(imgFav_[i]->pixmap().isNull() ? QString()
                                                             : PlainToolTip(Latin1Text(f.name)));
        imgFav_[i]->setAccessibleName(tr("Favoritt: %1").arg(Latin1Text(f.name)));
        // This order matches fav_'s columns: name, time, first figure, second figure, ratio.
        const std::string* texts[] = {&f.name, &f.time, &f.first, &f.second, &f.ratio};
        for (int c = 0; c < 5; ++c) {
            fav_[i][c]->setText(Latin1Text(*texts[c]));
        }
    }
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 5; ++c) {
            vehicles_[r][c]->setText(Latin1Text(v.vehicles[r][c]));
        }
        if (QLabel* mark = vehicleMarks_[r]) {
            // Each mark is hidden first, so a row whose mark went back to None shows nothing. Up
            // shows the POS_TOMMEL icon and Down shows NEG_TOMMEL.
            mark->hide();
            if (v.vehicleMarks[r].mark != TrendMark::None) {
                ShowPicture(mark,
                            v.vehicleMarks[r].mark == TrendMark::Up ? "POS_TOMMEL" : "NEG_TOMMEL",
                            pkIcon);
                mark->setToolTip(PlainToolTip(Latin1Text(v.vehicleMarks[r].hint)));
                mark->setAccessibleDescription(Latin1Text(v.vehicleMarks[r].hint));
                mark->show();
            }
        }
    }
    // With no flag, the holder stays as cleared above.
    if (!v.flag.empty()) {
        ShowPicture(imgLand_, v.flag, pkPng);
        imgLand_->setAccessibleName(tr("Land: %1").arg(Latin1Text(v.flag)));
    }
}

} // namespace tallvik
