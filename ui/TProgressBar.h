#pragma once

#include <QWidget>

namespace tallvik {

// The passes' progress bar, 0 to 100. A new value asks for a repaint and returns at once, so a
// pass over many quick players is not slowed down by painting every step.
class TProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int value);
    // What the pass is doing, under the bar.
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    // While the pass waits for replies: a band runs along the empty bar, so a slow service
    // still shows that something happens.
    void SetWaiting(bool waiting);

signals:
    void valueChanged(int value);
    void CaptionChanged(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

    void timerEvent(QTimerEvent* event) override;

private:
    int value_ = -1; // nothing shown yet
    QString caption_;
    int waitTimer_ = 0;
    int phase_ = 0;
};

} // namespace tallvik
