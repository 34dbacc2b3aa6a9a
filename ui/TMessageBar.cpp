/*
 * Shows the board's top notice as a frame floating over another widget. Show fills the icon, the
 * text, the list of all notices and the retry button from the board and colours the frame by the
 * notice's kind, then Place lays it over the bottom of the anchor given to FloatOver. An event
 * filter on the anchor places it again on every resize or move. The shown notice's key is kept so
 * the retry signal carries it and the list can check it; the buttons only emit signals and leave
 * every decision to the owner.
 */
#include "ui/TMessageBar.h"

#include "ui/QtText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace tallvik {

namespace {

// Stylesheet colours as strings, the mark's fill colour and the sign drawn in it.
struct TLook {
    const char* background;
    const char* border;
    QColor mark;
    QChar sign;
};

TLook LookOf(TNoticeKind kind) {
    switch (kind) {
    case TNoticeKind::Problem:
        return {"#FCE4E2", "#D9A19C", QColor(0xC0, 0x39, 0x2B), '!'};
    case TNoticeKind::Waiting:
        return {"#FFF3D1", "#E2C675", QColor(0xB7, 0x8A, 0x12), QChar(0x2026)};
    case TNoticeKind::Info:
        // Info breaks out of the switch to share the fallback look at the end.
        break;
    }
    return {"#E3EEFB", "#9DB9E4", QColor(0x2F, 0x5F, 0xB3), 'i'};
}

// The sign in a round mark, drawn for the screen it is shown on.
QPixmap Mark(const TLook& look, qreal ratio) {
    const int size = 18;
    // The pixmap is made in device pixels: a ratio of 2 gives 36 x 36 physical pixels for an 18 px
    // logical mark, so it stays sharp on high-density screens.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.mark);
    // The circle is inset by 1 px, so it is 16 px across and antialiasing does not clip at the
    // edges.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString(look.sign));
    return pixmap;
}

} // namespace

TMessageBar::TMessageBar(QWidget* parent) : QFrame(parent) {
    setObjectName("messageBar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(8);
    icon_ = new QLabel(this);
    icon_->setFixedSize(18, 18);
    text_ = new QLabel(this);
    text_->setObjectName("lblMessage");
    // Plain text, so a message containing "<" is never parsed as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Every message, in the order they matter, from a list that opens here.
    more_ = new QToolButton(this);
    more_->setObjectName("btnMoreMessages");
    more_->setPopupMode(QToolButton::InstantPopup);
    more_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    more_->setAutoRaise(true);
    // The menu is parented to the button and deleted with it.
    more_->setMenu(new QMenu(more_));
    more_->setToolTip(tr("Vis alle meldingene"));
    more_->setAccessibleName(tr("Vis alle meldingene"));
    retry_ = new QPushButton(tr("Prøv igjen"), this);
    retry_->setObjectName("btnRetry");
    close_ = new QToolButton(this);
    close_->setObjectName("btnCloseMessage");
    close_->setText(QString(QChar(0x2715)));
    close_->setAutoRaise(true);
    close_->setToolTip(tr("Lukk meldingen"));
    close_->setAccessibleName(tr("Lukk meldingen"));
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    layout->addWidget(more_, 0, Qt::AlignVCenter);
    layout->addWidget(retry_, 0, Qt::AlignVCenter);
    layout->addWidget(close_, 0, Qt::AlignTop);
    connect(retry_, &QPushButton::clicked, this,
            [this] { emit RetryClicked(QString::fromStdString(key_)); });
    connect(close_, &QToolButton::clicked, this, &TMessageBar::CloseClicked);
    // The bar stays hidden until Show has a notice.
    hide();
}

QString TMessageBar::Text() const {
    return text_->text();
}

void TMessageBar::Show(const TNoticeBoard& board) {
    std::optional<TNotice> notice = board.Shown();
    if (!notice) {
        key_.clear();
        hide();
        return;
    }
    key_ = notice->key;
    TLook look = LookOf(notice->kind);
    // Its own colours, text included, whatever the palette: readable on a dark desktop too.
    setStyleSheet(QString("QFrame#messageBar { background: %1; border: 1px solid %2; }"
                          " QFrame#messageBar QLabel { color: #1E1E1E; background: transparent; }")
                      .arg(look.background, look.border));
    icon_->setPixmap(Mark(look, devicePixelRatioF()));
    QString text = Utf8Text(notice->text);
    text_->setText(text);
    text_->setAccessibleName(text);
    // The list is cleared on each Show and refilled only when other notices are behind the shown
    // one.
    more_->menu()->clear();
    if (int behind = board.Behind(); behind > 0) {
        // Two notices behind, for example, give "(og 2 til)".
        more_->setText(tr("(og %1 til)").arg(behind));
        for (const TNotice& each : board.InOrder()) {
            // A "&" in a message stays a character.
            QAction* item = more_->menu()->addAction(Utf8Text(each.text).replace("&", "&&"));
            item->setCheckable(true);
            // The shown notice is the checked one in the list.
            item->setChecked(each.key == key_);
            QString key = QString::fromStdString(each.key);
            connect(item, &QAction::triggered, this, [this, key] { emit NoticeChosen(key); });
        }
    }
    more_->setVisible(board.Behind() > 0);
    retry_->setVisible(notice->retry);
    show();
    // Place runs after show because it does nothing while the bar is hidden.
    Place();
}

void TMessageBar::FloatOver(QWidget* anchor) {
    anchor_ = anchor;
    // The anchor's moves and resizes reach eventFilter from now on.
    anchor->installEventFilter(this);
    Place();
}

void TMessageBar::Place() {
    if (anchor_ == nullptr || isHidden()) {
        return;
    }
    QRect area = anchor_->geometry();
    // The wrapped label makes the height depend on the width; when the layout reports none
    // (non-positive), the size hint is used.
    int height = heightForWidth(area.width());
    height = height > 0 ? height : sizeHint().height();
    // Over the anchor's bottom; where the anchor has given its room away, from the top down.
    setGeometry(area.left(), std::max(0, area.bottom() + 1 - height), area.width(), height);
    raise();
}

bool TMessageBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == anchor_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        Place();
    }
    // The event is passed on, so the anchor still handles its own resize and move.
    return QFrame::eventFilter(watched, event);
}

} // namespace tallvik
