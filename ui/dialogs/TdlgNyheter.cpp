/*
 * Scrolls news text upward inside a dialog, like film credits. SetNewsText splits the text into
 * lines in news_. Each showEvent starts the start delay. When the delay fires, the lines are
 * copied to shown_ and placed at the bottom edge, and the scroll timer moves them up one pixel per
 * Step. paintEvent draws only the lines that overlap the window.
 */
#include "ui/dialogs/TdlgNyheter.h"

#include "ui/QtText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tallvik {

namespace {

QFont NewsFont() {
    QFont font("Times New Roman");
    font.setPixelSize(16);
    return font;
}

} // namespace

TdlgNyheter::TdlgNyheter(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName("dlgNyheter");
    setWindowTitle(tr("Nyheter "));
    resize(650, 302);
    colour_ = palette().color(QPalette::Button);
    start_.setSingleShot(true);
    start_.setInterval(kStartDelayMs);
    // shown_ is copied from news_ only here, so text set after the delay has fired appears at the
    // next show.
    connect(&start_, &QTimer::timeout, this, [this] {
        shown_ = news_;
        top_ = height();
        scroll_.start();
        update();
    });
    scroll_.setInterval(kStepMs);
    connect(&scroll_, &QTimer::timeout, this, &TdlgNyheter::Step);
}

// CR LF becomes LF before splitting, so no line keeps a CR. Trailing blank lines are dropped so
// TextHeight ends at the last real line.
void TdlgNyheter::SetNewsText(const std::string& text) {
    QString all = Latin1Text(text);
    all.replace("\r\n", "\n");
    news_ = all.split('\n');
    while (!news_.isEmpty() && news_.back().isEmpty()) {
        news_.removeLast();
    }
}

void TdlgNyheter::SetNewsColor(const QColor& colour) {
    colour_ = colour;
}

// This is zero until the start delay has passed, because shown_ is empty until then.
int TdlgNyheter::TextHeight() const {
    return QFontMetrics(NewsFont()).lineSpacing() * static_cast<int>(shown_.size());
}

void TdlgNyheter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    start_.start();
}

// For example, with a window height of 302 and 10 lines at a line spacing of 19 (190 px), top_
// runs from 302 down to -191 and then restarts: 493 steps, about 14.8 s.
void TdlgNyheter::Step() {
    --top_;
    if (top_ + TextHeight() < 0) {
        top_ = height(); // all has passed the top: again from the bottom
    }
    update();
}

void TdlgNyheter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    p.setFont(NewsFont());
    p.setPen(palette().color(QPalette::WindowText));
    // max(1, …) keeps the divisions below away from zero.
    int line = std::max(1, QFontMetrics(NewsFont()).lineSpacing());
    // Only the lines in view: the news scroll every 30 ms, however long they are.
    int first = std::max(0, -top_ / line);
    int last = std::min(static_cast<int>(shown_.size()), (height() - top_) / line + 1);
    linesPainted_ = std::max(0, last - first);
    for (int i = first; i < last; ++i) {
        QString text = shown_[i];
        // drawText gets no tab-expanding flag, so each tab is widened here to eight spaces.
        text.replace('\t', "        ");
        p.drawText(QRect(8, top_ + i * line, width() - 16, line), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
    }
}

} // namespace tallvik
