// The career's awards: a badge in three levels (bronze, silver, gold), a medal under its
// ribbon, and the ribbon bars, in the family style of the rank insignia (the same metals, the
// same navy and olive). Colours and glyphs follow from an award's code, so each looks its own.
#include "Families.h"
#include "Style.h"

#include <QPainterPath>

namespace artwork {

namespace {

using namespace palette;

const QColor kBronze{0xB0, 0x7A, 0x3A};
const QColor kBronzeDeep{0x6E, 0x45, 0x1C};

// The ribbons' colours: a table, the stripes of each ribbon picked from it by its code.
const QColor kRibbonColours[] = {
    QColor(0x1F, 0x3A, 0x68), QColor(0xB0, 0x2A, 0x2A), QColor(0xE8, 0xB7, 0x30),
    QColor(0x4B, 0x6B, 0x2E), QColor(0xF2, 0xEE, 0xE2), QColor(0x4F, 0x86, 0xB8),
    QColor(0x6E, 0x1E, 0x3A), QColor(0x2B, 0x2B, 0x2B), QColor(0xD8, 0x7A, 0x1E),
};

QColor RibbonColour(const QString& code, int stripe) {
    int sum = 0;
    for (QChar c : code) {
        sum = sum * 7 + c.digitValue() + stripe * 13;
    }
    return kRibbonColours[static_cast<std::size_t>(std::abs(sum + stripe * 5)) %
                          std::size(kRibbonColours)];
}

// Stripes across a rectangle, mirrored about its middle as ribbons are.
void Stripes(QPainter& p, const QRectF& r, const QString& code) {
    const int count = 5;
    double width = r.width() / count;
    for (int i = 0; i < count; ++i) {
        int mirrored = std::min(i, count - 1 - i);
        p.fillRect(QRectF(r.left() + i * width, r.top(), width + 0.5, r.height()),
                   RibbonColour(code, mirrored));
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void Metal(int level, QColor& face, QColor& edge) {
    face = level >= 3 ? kGold : level == 2 ? kSilver : kBronze;
    edge = level >= 3 ? kGoldDeep : level == 2 ? kSilverDeep : kBronzeDeep;
}

// The kind's sign: crossed rifles for the kits' combat badges, a wheel for the vehicles, a
// cross for the team's work; a small star marks the Special Forces' own.
void Glyph(QPainter& p, const QString& code, const QColor& colour) {
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QString kind = code.mid(1, 2);
    if (kind == "22" || code == "1031923") { // vehicles and ground defense
        p.drawEllipse(QPointF(20, 20), 6.5, 6.5);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(20, 20);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(-6.5, 0), QPointF(6.5, 0));
            p.restore();
        }
    } else if (kind == "19") { // command, engineer, first aid, resupply
        p.drawLine(QPointF(20, 12), QPointF(20, 28));
        p.drawLine(QPointF(12, 20), QPointF(28, 20));
    } else { // the kits' combat: crossed rifles
        p.drawLine(QPointF(13, 27), QPointF(27, 13));
        p.drawLine(QPointF(13, 13), QPointF(27, 27));
    }
    if (kind == "26") {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(Star(QPointF(20, 8.5), 3.6));
    }
}

} // namespace

QImage AwardBadge(const QString& code, int level) {
    QImage image = Canvas(40, 40);
    QPainter p(&image);
    Prepare(p);
    QColor face, edge;
    Metal(level, face, edge);
    // A shield in the metal of the level, the kind's sign on navy, a star for each level.
    QPainterPath shield;
    shield.moveTo(20, 2);
    shield.cubicTo(28, 5, 33, 5, 36, 5);
    shield.cubicTo(36, 22, 30, 32, 20, 38);
    shield.cubicTo(10, 32, 4, 22, 4, 5);
    shield.cubicTo(7, 5, 12, 5, 20, 2);
    p.setPen(QPen(edge, 1.4));
    p.setBrush(face);
    p.drawPath(shield);
    QPainterPath inner;
    inner.addEllipse(QPointF(20, 19), 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(code.mid(1, 2) == "26" ? kOlive : kNavy);
    p.drawPath(inner);
    Glyph(p, code, face);
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    for (int i = 0; i < level; ++i) {
        p.drawPath(Star(QPointF(20 + (i - (level - 1) / 2.0) * 6, 33.5), 2.6));
    }
    return image;
}

QImage AwardMedal(const QString& code) {
    QImage image = Canvas(32, 48);
    QPainter p(&image);
    Prepare(p);
    Stripes(p, QRectF(6, 1, 20, 18), code);
    // The metal by the code, a star on its face.
    int pick = code.right(2).toInt() % 3;
    QColor face, edge;
    Metal(pick == 0 ? 3 : pick == 1 ? 2 : 1, face, edge);
    p.setPen(QPen(edge, 1.6));
    p.setBrush(face);
    p.drawLine(QPointF(16, 19), QPointF(16, 22));
    p.drawEllipse(QPointF(16, 33), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawPath(Star(QPointF(16, 33), 7.5));
    return image;
}

QImage AwardRibbon(const QString& code) {
    QImage image = Canvas(48, 14);
    QPainter p(&image);
    Prepare(p);
    Stripes(p, QRectF(0, 0, 48, 14), code);
    return image;
}

} // namespace artwork
