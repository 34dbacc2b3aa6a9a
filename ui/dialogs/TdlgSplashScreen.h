#pragma once

#include <QDialog>
#include <QImage>

namespace tallvik {

// The program's picture in a small borderless window: shown without waiting during the
// start-up, and as the information box, which closes at the first pointer movement over it or
// when Escape is released.
class TdlgSplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSplashScreen(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QImage picture_;
};

} // namespace tallvik
