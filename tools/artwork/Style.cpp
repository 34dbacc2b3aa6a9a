/*
 * Implements the shared drawing helpers that every picture builder calls. A picture starts with
 * Canvas for its pixel buffer and Prepare on the painter that draws into it, so antialiasing is on
 * before any shape is drawn. SkyGradient and Tile paint backgrounds, FittedText shrinks a string
 * until it fits its rectangle, and Star builds the five-pointed outline that many emblems reuse.
 * Seeded hashes a text into a 64-bit state and steps that state, giving the same sequence of
 * numbers for the same text.
 */
#include "Style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTextOption>

namespace artwork {

QImage Canvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void SkyGradient(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, palette::kSkyLight);
    g.setColorAt(1, palette::kSkyDeep);
    p.fillRect(r, g);
}

void Tile(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(palette::kNavy.lighter(130), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

QFont SansFont(int pixels, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void FittedText(QPainter& p, const QRectF& r, const QString& text, int maxPixels,
                const QColor& colour, int flags, bool wrap, const QColor& halo) {
    int wrapFlag = wrap ? Qt::TextWordWrap : 0;
    QFont font = SansFont(maxPixels);
    // Sizes are tried from maxPixels down, stopping at the first that fits with 0.5 px of slack;
    // if none fits, the loop ends at 7 px. The same flags measure and draw the text, so the
    // wrapping agrees.
    for (int size = maxPixels; size >= 7; --size) {
        font.setPixelSize(size);
        QRectF needed = QFontMetricsF(font).boundingRect(r, flags | wrapFlag, text);
        if (needed.width() <= r.width() + 0.5 && needed.height() <= r.height() + 0.5) {
            break;
        }
    }
    p.setFont(font);
    // A fully transparent halo, such as the Qt::transparent that callers pass, skips the four
    // one-pixel offset copies.
    if (halo.alpha() > 0) {
        p.setPen(halo);
        for (QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
            p.drawText(r.translated(d), flags | wrapFlag, text);
        }
    }
    p.setPen(colour);
    p.drawText(r, flags | wrapFlag, text);
}

QPainterPath Star(QPointF c, double r, double innerRatio) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        double radius = i % 2 == 0 ? r : r * innerRatio;
        // Ten points alternate between outer and inner radius 36 degrees apart, starting straight
        // up; at r 10 with the default ratio, point 1 lies 4.2 from c.
        double angle = -M_PI / 2 + i * M_PI / 5;
        QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

Seeded::Seeded(const QString& text) : state_(1469598103934665603ull) {
    for (QChar c : text) {
        state_ = (state_ ^ c.unicode()) * 1099511628211ull;
    }
}

double Seeded::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits divided by 2 to the 53rd give a double in [0, 1).
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

int Seeded::Int(int lo, int hi) {
    // Scales into hi - lo + 1 buckets: Int(0, 2) with a Next of 0.7 gives 0 + int(2.1) = 2.
    return lo + static_cast<int>(Next() * (hi - lo + 1));
}

} // namespace artwork
