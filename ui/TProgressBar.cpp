/*
 * Paints a 0 to 100 progress bar and, when a caption is set, a 10-pixel bar with the caption on a
 * line beneath it. While waiting, a 40 ms timer moves a translucent band across the bar.
 */
#include "ui/TProgressBar.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tallvik {

TProgressBar::TProgressBar(QWidget* parent) : QWidget(parent) {}

void TProgressBar::setValue(int value) {
    // The same value again causes no repaint and no signal. The starting value of -1 means a first
    // setValue(0) still paints.
    if (value == value_) {
        return;
    }
    value_ = value;
    update();
    emit valueChanged(value);
}

void TProgressBar::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        setToolTip(caption); // whole, where the line is too short for it
        update();
        emit CaptionChanged(caption);
    }
}

void TProgressBar::SetWaiting(bool waiting) {
    // Timer id 0 stands for no timer, so repeated calls with the same flag change nothing.
    if (waiting && waitTimer_ == 0) {
        waitTimer_ = startTimer(40);
    } else if (!waiting && waitTimer_ != 0) {
        killTimer(waitTimer_);
        waitTimer_ = 0;
        update();
    }
}

void TProgressBar::timerEvent(QTimerEvent*) {
    // Three steps per 40 ms tick, so one sweep takes about 34 ticks, roughly 1.3 s.
    phase_ = (phase_ + 3) % 100;
    update();
}

void TProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int barHeight = caption_.isEmpty() ? height() : 10;
    QRect frame(0, 0, width() - 1, barHeight - 1);
    p.fillRect(frame, QColor(0xF0, 0xF6, 0xFE));
    // The value is clamped before scaling: with a width of 202 and a value of 50, 100 pixels are
    // filled; a value of -1 fills none.
    int filled = (width() - 2) * std::clamp(value_, 0, 100) / 100;
    QRect bar(1, 1, filled, barHeight - 2);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(0x9F, 0xD8, 0x8C));
    g.setColorAt(1, QColor(0x2E, 0xA0, 0x44));
    p.fillRect(bar, g);
    if (waitTimer_ != 0) {
        int band = width() / 5;
        // x runs from -band to the width. For example, with a width of 200 (band 40) and phase 50,
        // x = 240 * 50 / 100 - 40 = 80.
        int x = (width() + band) * phase_ / 100 - band;
        QLinearGradient run(x, 0, x + band, 0);
        run.setColorAt(0, QColor(0x9F, 0xC2, 0xEE, 0));
        run.setColorAt(0.5, QColor(0x5A, 0x8F, 0xD8, 200));
        run.setColorAt(1, QColor(0x9F, 0xC2, 0xEE, 0));
        // The left edge is kept at 1 so the band stays inside the frame; near the start it is
        // shifted right rather than clipped.
        p.fillRect(QRect(std::max(1, x), 1, band, barHeight - 2), run);
    }
    p.setPen(QColor(0x6F, 0x93, 0xC8));
    p.drawRect(frame);
    if (!caption_.isEmpty()) {
        QFont font = this->font();
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(QColor(0x10, 0x20, 0x40)); // on the panel's light blue, whatever the palette
        QRect line(0, barHeight + 1, width(), height() - barHeight - 1);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(font).elidedText(caption_, Qt::ElideRight, width()));
    }
}

} // namespace tallvik
