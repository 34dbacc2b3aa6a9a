#include "ui/TGridHover.h"

#include "pictures/ResourcePictures.h"
#include "presentation/CareerView.h"
#include "presentation/HistoryFigures.h"
#include "presentation/HoverHints.h"
#include "presentation/MapPacks.h"
#include "ui/QtText.h"
#include "ui/TCareerActions.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TWindowContext.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QToolTip>

namespace tallvik {

TGridHover::TGridHover(TWindowContext& context) : QObject(context.window), c_(context) {
    setObjectName("gridHover");
}

void TGridHover::TakeDefaultColour() {
    defaultHintColor_ = QToolTip::palette().color(QPalette::ToolTipBase);
}

void TGridHover::RestoreHintColour() {
    QPalette palette = QToolTip::palette();
    if (palette.color(QPalette::ToolTipBase) != defaultHintColor_) {
        palette.setColor(QPalette::ToolTipBase, defaultHintColor_);
        QToolTip::setPalette(palette);
    }
}

void TGridHover::HoverAt(int row, int column, const QPoint& globalPos) {
    RestoreHintColour();
    TPlayerDetails* details = c_.details;
    if (column != hoverCol_ || row != hoverRow_) {
        details->MapPicture()->hide();
        details->MapLabel()->hide();
        hoverCol_ = column;
        hoverRow_ = row;
        QToolTip::hideText();
        recentRead_ = false;
    }
    auto show = [&](const HoverHint& hint) {
        if (!hint.show) {
            QToolTip::hideText();
            return;
        }
        if (hint.worse) {
            QPalette palette = QToolTip::palette();
            palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0x6F, 0x6F));
            QToolTip::setPalette(palette);
        }
        // Shown for as long as the pointer rests on the cell (moving on hides or replaces it).
        QToolTip::showText(globalPos, PlainToolTip(Latin1Text(hint.text)), c_.grid, QRect(),
                           10 * 60 * 1000);
        // A hint still open is given the new text but keeps its colours: told them again, so
        // red does not carry over to the next cell.
        for (QWidget* tip : QApplication::topLevelWidgets()) {
            if (tip->objectName() == "qtooltip_label" && tip->isVisible()) {
                tip->setPalette(QToolTip::palette());
            }
        }
    };
    if (row <= 0) {
        show(HeaderHint(column));
        return;
    }
    const TSession& s = c_.session;
    const TPlayer* player = s.data ? s.data->PlayerAt(row - 1) : nullptr;
    if (player == nullptr) {
        return;
    }
    if (column == 0 && !player->FetchError.empty()) {
        show(FetchErrorHint(*player));
        return;
    }
    // The rank: the points the next rank needs (and the badges), read once per cell; a rank
    // shortened in its column stands whole above it.
    if (column == 1) {
        if (!recentRead_) {
            std::optional<TCareer> career =
                c_.careers != nullptr ? c_.careers->CareerOf(player->Pid) : std::nullopt;
            rankHint_ = s.data ? NextRankHint(*player, career, *s.data) : std::string();
            recentRead_ = true;
        }
        std::string text = rankHint_;
        if (!c_.grid->TextFits(row - 1, column)) {
            std::string whole = ToLatin1(
                c_.grid->model()->data(c_.grid->model()->index(row - 1, column)).toString());
            text = whole + (text.empty() ? "" : "\n" + text);
        }
        show({!text.empty(), text, false});
        return;
    }
    // A name shortened in its column: whole in the hover.
    if (column == 0 && !c_.grid->TextFits(row - 1, column)) {
        show({true,
              ToLatin1(c_.grid->model()->data(c_.grid->model()->index(row - 1, column)).toString()),
              false});
        return;
    }
    if (column == 9 && !player->OnlineStatus.empty()) {
        std::optional<QImage> map;
        try {
            map = LoadResourcePicture(ServerMapName(player->ServerMap, s.mapPacks), pkGif);
        } catch (const std::exception&) {
            map.reset();
        }
        if (map) {
            details->MapPicture()->setPixmap(QPixmap::fromImage(*map));
            SetPlainText(details->MapLabel(), Latin1Text(ServerMapLabel(*player)));
            details->MapPicture()->show();
            details->MapLabel()->show();
        }
        return;
    }
    TStoredStats stored =
        s.settingsFile ? s.settingsFile->ReadStoredStats(player->Pid) : TStoredStats{};
    // The history is read once per cell, not at every move of the pointer over it.
    std::int64_t now = QDateTime::currentSecsSinceEpoch();
    if (!recentRead_ && FigureOfColumn(column)) {
        recent_ = RecentHistory(s.history.get(), player->Pid, s.NetworkOf(*player), now);
        recentRead_ = true;
    }
    show(PlayerHint(*player, column, stored, s.data->Locale(),
                    FigureOfColumn(column) ? recent_ : std::vector<THistory::Snapshot>{}, now));
}

bool TGridHover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        RestoreHintColour();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tallvik
