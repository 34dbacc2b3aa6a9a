#pragma once

// The look shared by every picture the program draws for itself: one palette, one way of
// framing a tile, one way of setting text. A change of style is an edit here.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace artwork {

namespace palette {
// The window's blues.
inline const QColor kSkyLight{0xDA, 0xEA, 0xFD};
inline const QColor kSkyDeep{0x88, 0xAE, 0xE4};
inline const QColor kHeader{0x75, 0xA6, 0xF1};
inline const QColor kNavy{0x1F, 0x3A, 0x68};
inline const QColor kInk{0x1A, 0x22, 0x30};
// Military greens and sands.
inline const QColor kOlive{0x4B, 0x53, 0x20};
inline const QColor kGreen{0x5E, 0x6E, 0x3A};
inline const QColor kMoss{0x8A, 0x9A, 0x5B};
inline const QColor kSand{0xD8, 0xC9, 0xA3};
inline const QColor kSandDeep{0xB8, 0xA0, 0x70};
inline const QColor kEarth{0x7A, 0x5C, 0x3A};
// Accents.
inline const QColor kGold{0xE8, 0xB7, 0x30};
inline const QColor kGoldDeep{0xA8, 0x7B, 0x12};
inline const QColor kSilver{0xD4, 0xD9, 0xE0};
inline const QColor kSilverDeep{0x80, 0x88, 0x94};
inline const QColor kRed{0xC0, 0x39, 0x2B};
inline const QColor kGo{0x2E, 0xA0, 0x44};
inline const QColor kWater{0x4F, 0x86, 0xB8};
} // namespace palette

// A transparent or filled canvas of the given size, painted with antialiasing.
QImage Canvas(int width, int height, const QColor& fill = Qt::transparent);
void Prepare(QPainter& p);

// The window's vertical gradient from light to deep blue over a rectangle.
void SkyGradient(QPainter& p, const QRectF& r);
// A rounded tile with a soft gradient and a thin frame, the base of the small favourites.
void Tile(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

// Bold sans text fitted into a rectangle: the largest size up to maxPixels that fits,
// wrapped at word boundaries when wrap is set. Drawn with a light halo for legibility.
void FittedText(QPainter& p, const QRectF& r, const QString& text, int maxPixels,
                const QColor& colour, int flags = Qt::AlignCenter, bool wrap = true,
                const QColor& halo = QColor(255, 255, 255, 170));
QFont SansFont(int pixels, bool bold = true);

// A five-pointed star centred at c with outer radius r.
QPainterPath Star(QPointF c, double r, double innerRatio = 0.42);

// A reproducible pseudo-random sequence from a text, for pictures drawn "by chance".
class Seeded {
public:
    explicit Seeded(const QString& text);
    double Next(); // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    int Int(int lo, int hi); // [lo, hi]

private:
    std::uint64_t state_;
};

} // namespace artwork
