#include "ui/TElidedLabel.h"

#include "ui/QtText.h"

#include <QPainter>
#include <QStyle>

namespace tallvik {

bool TElidedLabel::Elided() const {
    return !text().isEmpty() && !wordWrap() && pixmap().isNull() &&
           fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void TElidedLabel::paintEvent(QPaintEvent* event) {
    bool elided = Elided();
    // The whole text in the hover while it is shortened; a hover of the caller's stays.
    if (elided && (toolTip().isEmpty() || ownTip_)) {
        setToolTip(PlainToolTip(text()));
        ownTip_ = true;
    } else if (!elided && ownTip_) {
        setToolTip(QString());
        ownTip_ = false;
    }
    if (!elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    QRect box = contentsRect();
    QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, box.width());
    // Shortened, a text reads from its start whatever its alignment.
    Qt::Alignment align = (alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    style()->drawItemText(&p, box, static_cast<int>(align), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace tallvik
