#include "ui/TMessageBar.h"

#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace tallvik {

namespace {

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
        break;
    }
    return {"#E3EEFB", "#9DB9E4", QColor(0x2F, 0x5F, 0xB3), 'i'};
}

// The sign in a round mark, drawn for the screen it is shown on.
QPixmap Mark(const TLook& look, qreal ratio) {
    const int size = 18;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.mark);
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
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    layout->addWidget(retry_, 0, Qt::AlignVCenter);
    layout->addWidget(close_, 0, Qt::AlignTop);
    connect(retry_, &QPushButton::clicked, this,
            [this] { emit RetryClicked(QString::fromStdString(key_)); });
    connect(close_, &QToolButton::clicked, this, &TMessageBar::CloseClicked);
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
    if (int behind = board.Behind(); behind > 0) {
        text += "  " + tr("(og %1 til)").arg(behind);
    }
    text_->setText(text);
    text_->setAccessibleName(text);
    retry_->setVisible(notice->retry);
    show();
}

} // namespace tallvik
