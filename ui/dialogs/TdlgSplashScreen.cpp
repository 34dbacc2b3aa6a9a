#include "ui/dialogs/TdlgSplashScreen.h"

#include "pictures/ResourcePictures.h"
#include "ui/TLanguage.h"

#include <QKeyEvent>
#include <QPainter>

namespace tallvik {

TdlgSplashScreen::TdlgSplashScreen(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName("dlgSplashScreen");
    setFixedSize(238, 119);
    // The picture's words in the window's language.
    picture_ = LoadResourcePicture(CurrentLanguage() == "en" ? "SPLASH_EN" : "SPLASH", pkPng)
                   .value_or(QImage());
    // The picture fills the window and takes every pointer movement, button pressed or not.
    setMouseTracking(true);
}

void TdlgSplashScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xDA, 0xEA, 0xFD));
    p.drawImage(QPoint(0, 0), picture_);
    p.setPen(QPen(QColor(0x88, 0xAE, 0xE4), 2));
    p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

void TdlgSplashScreen::mouseMoveEvent(QMouseEvent* event) {
    // During the start-up it stays whatever the user does; as the information box it goes.
    if (isModal()) {
        accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TdlgSplashScreen::keyPressEvent(QKeyEvent* event) {
    // Escape acts when it is released, not pressed.
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
    }
}

void TdlgSplashScreen::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModal()) {
        accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace tallvik
