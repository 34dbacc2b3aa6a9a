// Pictures with text: the splash, the download form's instructions, and the flags of retired
// states that Debian's flag set no longer carries.
#include "Families.h"
#include "Style.h"

#include <QLinearGradient>

namespace artwork {

namespace {

using namespace palette;

// Draws a navy ring of radius 0.72 r, four strokes along the axes from 0.5 r out to r, and a gold
// star of radius 0.42 r over the centre. Pen widths scale with r, so at r = 32 the ring is about
// 4.2 px thick and the star 13.4 px in radius.
void SplashEmblem(QPainter& p, QPointF c, double r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, r * 0.13));
    p.drawEllipse(c, r * 0.72, r * 0.72);
    p.setPen(QPen(kNavy, r * 0.1, Qt::SolidLine, Qt::RoundCap));
    for (QPointF d : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
        p.drawLine(c + d * r * 0.5, c + d * r);
    }
    p.setPen(QPen(kGoldDeep, 1));
    p.setBrush(kGold);
    p.drawPath(Star(c, r * 0.42));
}

} // namespace

// Builds the 241 x 119 card on a transparent canvas: a rounded sky gradient, a translucent band at
// the foot, the emblem at the left and three fitted lines of text. english picks the wording of
// the version label and the subtitle.
QImage Splash(const QString& version, bool english) {
    QImage image = Canvas(241, 119);
    QPainter p(&image);
    Prepare(p);
    QLinearGradient g(0, 0, 0, 119);
    g.setColorAt(0, kSkyLight);
    g.setColorAt(1, kSkyDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, 241, 119), 14, 14);
    // A soft olive band along the bottom carries the subtitle.
    QPainterPath band;
    // The band is clipped to the card's own rounded outline, so its lower corners follow the 14 px
    // rounding instead of painting square corners outside the card.
    band.addRoundedRect(QRectF(0, 0, 241, 119), 14, 14);
    p.setClipPath(band);
    p.fillRect(QRectF(0, 92, 241, 27), QColor(0x4B, 0x53, 0x20, 210));
    p.setClipping(false);
    // The emblem, centred at (46, 46) with radius 32, spans x 14 to 78 and stays clear of the
    // title, which starts at x 86.
    SplashEmblem(p, QPointF(46, 46), 32);
    FittedText(p, QRectF(86, 10, 148, 44), "Tallvik", 38, kNavy, Qt::AlignLeft | Qt::AlignVCenter,
               false, QColor(255, 255, 255, 150));
    FittedText(p, QRectF(88, 54, 146, 22), (english ? "Version " : "Versjon ") + version, 15,
               kNavy.lighter(130), Qt::AlignLeft | Qt::AlignVCenter, false, Qt::transparent);
    FittedText(p, QRectF(10, 94, 221, 22),
               english ? "Battlefield 2 statistics for you and your friends"
                       : "Battlefield 2-statistikk for deg og vennene dine",
               12, kSand.lighter(115), Qt::AlignCenter, false, Qt::transparent);
    return image;
}

// Draws a 200 x 293 guide: a heading, a sketched download box with a gold Open / Run button and a
// grey Cancel button, a red arrow under Open and a closing instruction.
QImage DownloadHelp() {
    QImage image = Canvas(200, 293, kSkyLight);
    QPainter p(&image);
    Prepare(p);
    SkyGradient(p, QRectF(0, 0, 200, 293));
    FittedText(p, QRectF(10, 8, 180, 28), "Almost there!", 20, kNavy, Qt::AlignCenter, false,
               Qt::transparent);
    FittedText(p, QRectF(12, 38, 176, 40),
               "Your browser will now download the newest Tallvik installer.", 12, kInk,
               Qt::AlignCenter, true, Qt::transparent);
    // A download box as browsers show it, its Open button marked.
    QRectF box(16, 86, 168, 112);
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 5, 5);
    p.setBrush(kHeader);
    p.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), 20), 5, 5);
    // The header is a fully rounded rectangle, so this strip over its lower 8 px squares its
    // bottom corners where it meets the white body; the 1 px inset on each side keeps the frame's
    // edge visible.
    p.fillRect(QRectF(box.left() + 1, box.top() + 12, box.width() - 2, 8), kHeader);
    FittedText(p, QRectF(box.left() + 6, box.top() + 2, box.width() - 12, 16), "Downloads", 11,
               Qt::white, Qt::AlignLeft | Qt::AlignVCenter, false, Qt::transparent);
    FittedText(p, QRectF(box.left() + 10, box.top() + 28, box.width() - 20, 30),
               "Tallvik-Setup.exe\nfinished downloading", 11, kInk, Qt::AlignCenter, true,
               Qt::transparent);
    // Both buttons are 64 x 26 and sit 14 px in from opposite sides of the box, 70 px below its
    // top.
    QRectF open(box.left() + 14, box.top() + 70, 64, 26);
    QRectF cancel(box.right() - 78, box.top() + 70, 64, 26);
    p.setPen(QPen(kGoldDeep, 2));
    p.setBrush(kGold);
    p.drawRoundedRect(open, 4, 4);
    p.setPen(QPen(kSilverDeep, 1));
    p.setBrush(kSilver);
    p.drawRoundedRect(cancel, 4, 4);
    FittedText(p, open, "Open / Run", 12, kInk, Qt::AlignCenter, false, Qt::transparent);
    FittedText(p, cancel, "Cancel", 12, kSilverDeep.darker(150), Qt::AlignCenter, false,
               Qt::transparent);
    // The arrow points at the button to press.
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With the box at y 86 the Open button spans y 156 to 182 around x 62, so the tip lands at
    // (62, 186). The shaft runs up from 22 px below the tip, and the two arms trail downward so
    // the arrow points up at the button.
    QPointF tip(open.center().x(), open.bottom() + 4);
    p.drawLine(tip + QPointF(0, 22), tip + QPointF(0, 2));
    p.drawPolyline(QPolygonF({tip + QPointF(-6, 8), tip, tip + QPointF(6, 8)}));
    FittedText(p, QRectF(10, 230, 180, 58),
               "When the box opens, press Open or Run to start the installer.", 13, kNavy,
               Qt::AlignCenter, true, Qt::transparent);
    return image;
}

// Flags of states that no longer exist, drawn from their last designs at 320 x 240.
QImage FlagDrawn(const QString& code) {
    // The white canvas gives the YU flag its middle stripe; a code that no branch matches comes
    // back as a plain white 320 x 240 image.
    QImage image = Canvas(320, 240, Qt::white);
    QPainter p(&image);
    Prepare(p);
    if (code == "YU") { // Federal Republic of Yugoslavia: blue, white, red
        p.fillRect(QRectF(0, 0, 320, 80), QColor(0x00, 0x38, 0x93));
        p.fillRect(QRectF(0, 160, 320, 80), QColor(0xDE, 0x00, 0x00));
    } else if (code == "ZR") { // Zaire: a hand with a flaming torch in a yellow disc on green
        p.fillRect(QRectF(0, 0, 320, 240), QColor(0x00, 0x8F, 0x3C));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFC, 0xD1, 0x16));
        p.drawEllipse(QPointF(160, 120), 78, 78);
        p.setBrush(QColor(0x6B, 0x3A, 0x1E));
        p.drawPolygon(QPolygonF(
            {QPointF(128, 178), QPointF(150, 178), QPointF(176, 106), QPointF(162, 100)}));
        p.drawEllipse(QPointF(160, 110), 14, 12);
        p.setBrush(QColor(0xCE, 0x10, 0x21));
        QPainterPath flame;
        flame.moveTo(150, 98);
        flame.cubicTo(140, 70, 170, 66, 166, 40);
        flame.cubicTo(186, 62, 190, 86, 176, 100);
        flame.closeSubpath();
        p.drawPath(flame);
    } else if (code == "AN") { // Netherlands Antilles: red pale, blue fess, five white stars
        p.fillRect(QRectF(135, 0, 50, 240), QColor(0xCE, 0x11, 0x26));
        p.fillRect(QRectF(0, 90, 320, 60), QColor(0x01, 0x21, 0x69));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // All five star centres lie inside the fess, which spans y 90 to 150; an inner ratio of
        // 0.4 gives slightly thinner points than the default 0.42.
        const QPointF stars[] = {{110, 108}, {210, 108}, {160, 120}, {125, 136}, {195, 136}};
        for (QPointF c : stars) {
            p.drawPath(Star(c, 11, 0.4));
        }
    }
    return image;
}

} // namespace artwork
