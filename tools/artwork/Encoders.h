#pragma once

// Writing the pictures in the formats the program reads: PNG, JPEG and icons through Qt's own
// writers, GIF through Debian's giflib, and the animated cursor as a RIFF "ACON" container
// around icon frames encoded by Qt.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace artwork {

QByteArray EncodeWithQt(const QImage& image, const char* format, int quality = -1);
QByteArray EncodeGif(const QImage& image);
// Frames of one size, shown for jiffies (1/60 s) each, hot spot at (hotX, hotY).
QByteArray EncodeAnimatedCursor(const std::vector<QImage>& frames, int jiffies, int hotX, int hotY);

} // namespace artwork
