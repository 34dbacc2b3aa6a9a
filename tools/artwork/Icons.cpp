// The small pictures: favourite tiles, trend marks, tool bar pictures, status dots, the error
// picture and its buttons, the window icon and the busy cursor's frames.
#include "Families.h"
#include "Glyphs.h"
#include "Style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artwork {

namespace {

using namespace palette;

// Fills the 64-square canvas with the bottom colour and then paints Tile over the whole square
// with both colours. The weapon, vehicle and kit tiles all draw on the image this returns.
QImage TileWith(const QColor& top, const QColor& bottom) {
    QImage image = Canvas(64, 64, bottom);
    QPainter p(&image);
    Prepare(p);
    Tile(p, QRectF(0, 0, 64, 64), top, bottom);
    return image;
}

void Person(QPainter& p, QPointF c, double s, const QColor& colour) {
    p.setPen(QPen(colour.darker(150), 0.8));
    p.setBrush(colour);
    p.drawEllipse(c + QPointF(0, -s * 0.28), s * 0.2, s * 0.2);
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 0.36, s * 0.42));
    body.quadTo(c + QPointF(-s * 0.36, -s * 0.04), c + QPointF(0, -s * 0.04));
    body.quadTo(c + QPointF(s * 0.36, -s * 0.04), c + QPointF(s * 0.36, s * 0.42));
    body.closeSubpath();
    p.drawPath(body);
}

// A round badge in a corner of a tool bar picture: plus, cross, check or star.
void Badge(QPainter& p, QPointF c, const QColor& colour, char sign) {
    // Badge leaves the pen and brush as it set them, so callers must set their own before drawing
    // after it. It has to be drawn after the base picture so that it overlaps it.
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(colour);
    p.drawEllipse(c, 5.6, 5.6);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Any sign other than the four handled here, such as '\0', leaves only the coloured disc with
    // its white rim.
    switch (sign) {
    case '+':
        p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
        p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
        break;
    case 'x':
        p.drawLine(c + QPointF(-2.4, -2.4), c + QPointF(2.4, 2.4));
        p.drawLine(c + QPointF(2.4, -2.4), c + QPointF(-2.4, 2.4));
        break;
    // The check is a short stroke down and to the right, then a longer one up and to the right.
    case 'v':
        p.drawPolyline(
            QPolygonF({c + QPointF(-2.8, 0), c + QPointF(-0.8, 2.2), c + QPointF(3, -2.4)}));
        break;
    case '*':
        // The star is filled rather than stroked, so the pen is cleared and the brush turned white
        // first.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(Star(c, 4.2));
        break;
    default:
        break;
    }
}

// Every size is a fraction of r, so the same call serves the 17-unit tool bar picture and the
// 13-unit button. The body is shaded top to bottom, with corners rounded by a tenth of the width.
// The white label covers 8% to 42% of the height, and the silver plate covers 60% to 94%.
void Disk(QPainter& p, QRectF r) {
    p.setPen(QPen(kNavy, 1));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kHeader.lighter(115));
    g.setColorAt(1, kNavy.lighter(140));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.1, r.width() * 0.1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.08, r.width() * 0.6,
                      r.height() * 0.34));
    p.setBrush(kSilver);
    p.drawRect(QRectF(r.left() + r.width() * 0.26, r.top() + r.height() * 0.6, r.width() * 0.48,
                      r.height() * 0.34));
}

// Angles follow Qt's arc rule: degrees counter-clockwise from three o'clock. A start of 100 with a
// span of 150 runs from just left of twelve, round the left side, to 250, just left of six.
void Arrow(QPainter& p, const QRectF& r, double startDeg, double spanDeg, const QColor& colour) {
    QPainterPath arc;
    arc.arcMoveTo(r, startDeg);
    arc.arcTo(r, startDeg, spanDeg);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    // The head points along the arc at its end.
    QPointF end = arc.pointAtPercent(1);
    // angleAtPercent gives the tangent in degrees counter-clockwise, while rotate turns clockwise
    // on the y-down canvas. The angle is therefore negated, so the head's tip at (4,0) points the
    // way the arc travels at its end.
    double angle = arc.angleAtPercent(1);
    QTransform t;
    t.translate(end.x(), end.y());
    t.rotate(-angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The triangle is built about the origin and moved by t to the arc's end point. Its base
    // straddles the end of the line and its tip overhangs it by 4 units.
    p.drawPolygon(t.map(QPolygonF({QPointF(4, 0), QPointF(-2.5, -4.2), QPointF(-2.5, 4.2)})));
}

} // namespace

QImage WeaponTile(int code) {
    QImage image = TileWith(kSand.lighter(110), kSandDeep);
    QPainter p(&image);
    Prepare(p);
    // The shape is fitted into a 54-by-40 box inside the tile. DrawFitted's last argument is 0 for
    // code 12 and -12 for every other code.
    DrawFitted(p, WeaponPath(code), QRectF(5, 12, 54, 40), QColor(0x2B, 0x2D, 0x30),
               code == 12 ? 0 : -12);
    return image;
}

QImage VehicleTile(int code) {
    QImage image = TileWith(kSkyLight, kSkyDeep);
    QPainter p(&image);
    Prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x9A, 0x5B, 150));
    // Codes 1 and 3 skip the translucent band, which spans y 46 to 61. The band is painted before
    // the vehicle so the vehicle covers it.
    if (code != 1 && code != 3) {
        p.drawRect(QRectF(2, 46, 60, 15)); // ground under vehicles that stand on it
    }
    DrawFitted(p, VehiclePath(code), QRectF(5, 10, 54, 42), kOlive.lighter(125));
    return image;
}

QImage KitTile(int code) {
    QImage image = TileWith(kMoss.lighter(140), kMoss);
    QPainter p(&image);
    Prepare(p);
    // The emblem is left entirely to DrawKitEmblem, inside a 48 square inset 8 units from each
    // edge.
    DrawKitEmblem(p, code, QRectF(8, 8, 48, 48));
    return image;
}

QImage TrendMark(bool up) {
    QImage image = Canvas(16, 17);
    QPainter p(&image);
    Prepare(p);
    // For a down mark the painter maps y to 17 − y, so the one thumb drawing is mirrored top to
    // bottom: the thumb tip at y 1 lands at y 16. The translate has to come before the scale. In
    // the other order every point would map to −(y + 17), off the canvas.
    if (!up) {
        p.translate(0, 17);
        p.scale(1, -1);
    }
    QColor colour = up ? kGo : kRed;
    // A thumb: the fist with the thumb raised, and a cuff.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(5, 7, 9.5, 8.5), 2, 2);
    hand.moveTo(6, 8);
    hand.cubicTo(6, 4, 7.5, 1, 9.2, 1);
    hand.cubicTo(10.8, 1, 10.4, 4, 9.8, 7.5);
    hand.closeSubpath();
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    // simplified() merges the fist's rounded rectangle and the thumb into one outline. The pen
    // then strokes only the outer edge, not the seam where the two shapes overlap.
    p.drawPath(hand.simplified());
    p.setBrush(colour.darker(140));
    // The cuff sits left of the fist, from x 1 to 4.5, in a darker shade of the same colour.
    p.drawRoundedRect(QRectF(1, 7.5, 3.5, 8.5), 1, 1);
    p.setPen(QPen(colour.darker(170), 0.8));
    // Three short strokes across the fist's right half mark the folded fingers.
    for (double y : {9.8, 12.0, 14.0}) {
        p.drawLine(QPointF(9, y), QPointF(14, y));
    }
    return image;
}

// Chooses a drawing by exact, case-sensitive string match. A name that matches no branch gets the
// canvas back just as Canvas made it, with nothing drawn on it.
QImage ToolbarPicture(const QString& what) {
    QImage image = Canvas(24, 24);
    QPainter p(&image);
    Prepare(p);
    // The three person pictures share one figure and differ only in the badge: addplayer gets a
    // green plus, delete a red cross and mainplayer a gold star.
    if (what == "addplayer" || what == "delete" || what == "mainplayer") {
        Person(p, QPointF(10, 12), 18, kNavy.lighter(130));
        Badge(p, QPointF(17.5, 17.5),
              what == "addplayer" ? kGo
              : what == "delete"  ? kRed
                                  : kGoldDeep,
              what == "addplayer" ? '+'
              : what == "delete"  ? 'x'
                                  : '*');
    } else if (what == "save" || what == "nosave") {
        // save and nosave share the disk and differ only in the badge: a green check or a red
        // cross.
        Disk(p, QRectF(2, 2, 17, 17));
        Badge(p, QPointF(17.5, 17.5), what == "save" ? kGo : kRed, what == "save" ? 'v' : 'x');
    } else if (what == "refresh") {
        // Two 150-degree arcs half a turn apart, 100 to 250 and 280 to 430, leave two 30-degree
        // gaps. Each arc carries its own head, so the picture looks the same when turned half a
        // turn.
        Arrow(p, QRectF(4, 4, 16, 16), 100, 150, kGo);
        Arrow(p, QRectF(4, 4, 16, 16), 280, 150, kGo);
    } else if (what == "online") {
        p.setBrush(Qt::NoBrush);
        // Three arcs of radius 5, 9 and 13 about (12,14) each run from 35 to 145 degrees; drawArc
        // counts in sixteenths of a degree. They fan upward above the ball, and their alpha falls
        // from 255 to 195 to 135 going outward.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(0x2E, 0xA0, 0x44, 255 - i * 60), 2, Qt::SolidLine, Qt::RoundCap));
            double r = 5 + i * 4;
            p.drawArc(QRectF(12 - r, 14 - r, 2 * r, 2 * r), 35 * 16, 110 * 16);
        }
        // The gradient's centre at (11,13) lies up and left of the ball at (12,15), which puts the
        // highlight off-centre.
        QRadialGradient g(QPointF(11, 13), 5);
        g.setColorAt(0, kGo.lighter(150));
        g.setColorAt(1, kGo);
        p.setPen(QPen(kGo.darker(160), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(12, 15), 4, 4);
        p.setPen(QPen(kNavy, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 19), QPointF(12, 22));
    } else if (what == "stats") {
        p.setPen(QPen(kNavy, 1));
        // The bars start at x 3, 9.5 and 16, each 5 wide, and stand on y 21 with heights 7, 12 and
        // 17. The base line at 21.5 is drawn after them so it runs over their feet.
        const double heights[] = {7, 12, 17};
        const QColor colours[] = {kHeader, kGold, kGo};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colours[i]);
            p.drawRect(QRectF(3 + i * 6.5, 21 - heights[i], 5, heights[i]));
        }
        p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
    } else if (what == "news") {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
        p.setBrush(kHeader);
        p.drawRect(QRectF(5.5, 5.5, 13, 4));
        p.setPen(QPen(kSilverDeep, 1.2));
        for (double y : {12.5, 15.0, 17.5}) {
            p.drawLine(QPointF(6, y), QPointF(18, y));
        }
        // A '\0' sign makes Badge draw only the red disc. The exclamation mark is then drawn by
        // hand: a stroke from y 2.8 to 5.6 and a point at 7.6.
        Badge(p, QPointF(19, 5), kRed, '\0');
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 2.8), QPointF(19, 5.6));
        p.drawPoint(QPointF(19, 7.6));
    } else if (what == "info") {
        QRadialGradient g(QPointF(9, 8), 14);
        g.setColorAt(0, kHeader.lighter(130));
        g.setColorAt(1, kNavy.lighter(120));
        p.setPen(QPen(kNavy, 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 7.5), 1.8, 1.8);
        p.drawRoundedRect(QRectF(10.4, 10.5, 3.2, 8), 1, 1);
    } else if (what == "download") {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(kSilver);
        p.drawRoundedRect(QRectF(3, 16, 18, 6), 1.5, 1.5);
        p.setBrush(kGo);
        p.setPen(QPen(kGo.darker(160), 1));
        p.drawPolygon(QPolygonF({QPointF(9, 2), QPointF(15, 2), QPointF(15, 10), QPointF(19, 10),
                                 QPointF(12, 18), QPointF(5, 10), QPointF(9, 10)}));
    } else if (what == "settings") {
        // A gear: eight teeth around a ring, the hub open.
        QPainterPath gear;
        const double outer = 10.5, inner = 7.8;
        // Even steps lie on the outer radius, forming a tooth, and odd steps lie on the inner
        // radius, forming a gap. Each step is a 14-degree edge centred on i × 22.5 degrees.
        // Joining the sixteen edges gives flat-topped teeth with slanted flanks.
        for (int i = 0; i < 16; ++i) {
            double r = (i % 2 == 0) ? outer : inner;
            double a0 = (i * 22.5 - 7) * M_PI / 180, a1 = (i * 22.5 + 7) * M_PI / 180;
            QPointF p0(12 + r * std::cos(a0), 12 + r * std::sin(a0)),
                p1(12 + r * std::cos(a1), 12 + r * std::sin(a1));
            if (i == 0) {
                gear.moveTo(p0);
            } else {
                gear.lineTo(p0);
            }
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        // The hub circle goes into the same path, and the odd-even fill rule leaves it unfilled.
        // The hub therefore shows as a hole, while its rim is still stroked.
        gear.addEllipse(QPointF(12, 12), 3.2, 3.2);
        gear.setFillRule(Qt::OddEvenFill);
        QRadialGradient g(QPointF(9, 8), 14);
        g.setColorAt(0, kSilver.lighter(115));
        g.setColorAt(1, kSilverDeep);
        p.setPen(QPen(kNavy, 1));
        p.setBrush(g);
        p.drawPath(gear);
    } else if (what == "chart") {
        // A rising line over a paper with axes: the history.
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 1.5, 1.5);
        p.setPen(QPen(kSilverDeep, 1.2));
        p.drawLine(QPointF(5.5, 6), QPointF(5.5, 18));
        p.drawLine(QPointF(5.5, 18), QPointF(19.5, 18));
        // The green rising line is drawn before the red one, so the red line crosses over it where
        // they meet.
        p.setPen(QPen(kGo.darker(130), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF(
            {QPointF(7, 15.5), QPointF(10.5, 12), QPointF(13.5, 13.5), QPointF(18.5, 7)}));
        p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(
            QPolygonF({QPointF(7, 10), QPointF(11, 11.5), QPointF(14.5, 9.5), QPointF(18.5, 11)}));
    } else if (what == "servers") {
        // Three server boxes in a rack, each with a lit lamp: the live server list.
        for (int i = 0; i < 3; ++i) {
            // The boxes are 5.2 tall on a 6.3 pitch, at y 3, 9.3 and 15.6, which leaves a 1.1 gap
            // between neighbours.
            QRectF box(3, 3 + i * 6.3, 18, 5.2);
            QLinearGradient g(box.topLeft(), box.bottomLeft());
            g.setColorAt(0, kSilver.lighter(115));
            g.setColorAt(1, kSilverDeep);
            p.setPen(QPen(kNavy, 1));
            p.setBrush(g);
            p.drawRoundedRect(box, 1.2, 1.2);
            p.setPen(QPen(kNavy.lighter(140), 1));
            p.drawLine(QPointF(6, box.center().y()), QPointF(12, box.center().y()));
            p.setPen(Qt::NoPen);
            // The middle box's lamp is gold and the other two are green.
            p.setBrush(i == 1 ? kGold : kGo);
            p.drawEllipse(QPointF(17.2, box.center().y()), 1.5, 1.5);
        }
    } else if (what == "week") {
        // A calendar page of seven days, the best one starred: the week's table.
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 4.5, 19, 16), 1.5, 1.5);
        p.setBrush(kRed);
        p.drawRect(QRectF(2.5, 4.5, 19, 4));
        p.setPen(QPen(kNavy, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 2.5), QPointF(7, 6));
        p.drawLine(QPointF(17, 2.5), QPointF(17, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(kSilverDeep);
        for (int i = 0; i < 7; ++i) {
            // Seven day squares sit in four columns: i % 4 picks the column and i / 4 the row. The
            // first row therefore holds four days and the second holds three.
            p.drawRect(QRectF(4.5 + (i % 4) * 4, 11 + (i / 4) * 4.5, 2.5, 2.5));
        }
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between radius 4.2 for the tips and 1.8 for the notches, 36
            // degrees apart, starting straight up at −90 degrees. The result is a five-pointed
            // star centred at (17,16.5), over the lower right days.
            double r = i % 2 == 0 ? 4.2 : 1.8, a = (i * 36 - 90) * M_PI / 180;
            QPointF point(17 + r * std::cos(a), 16.5 + r * std::sin(a));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(kGold.darker(150), 0.8));
        p.setBrush(kGold);
        p.drawPath(star);
    } else if (what == "play") {
        QRadialGradient g(QPointF(9, 8), 14);
        g.setColorAt(0, kGo.lighter(140));
        g.setColorAt(1, kGo.darker(120));
        p.setPen(QPen(kGo.darker(170), 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(9.5, 7), QPointF(17, 12), QPointF(9.5, 17)}));
    }
    return image;
}

QImage Dot(bool online) {
    QImage image = Canvas(12, 12);
    QPainter p(&image);
    Prepare(p);
    // An offline dot is grey, and its border is darkened less than the green one's (125 against
    // 150) so that it still shows on a light background.
    QColor colour = online ? kGo : QColor(0xC8, 0xCC, 0xD0);
    QRadialGradient g(QPointF(4.5, 4), 7);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(online ? 150 : 125), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 10, 10));
    return image;
}

QImage ErrorPicture() {
    QImage image = Canvas(48, 48);
    QPainter p(&image);
    Prepare(p);
    // The gradient's centre at (18,16), with radius 34, lights the disc from the upper left.
    // Below, the white bar spans x 21 to 27 and y 10 to 30, with the dot centred at y 36.
    QRadialGradient g(QPointF(18, 16), 34);
    g.setColorAt(0, kRed.lighter(145));
    g.setColorAt(1, kRed.darker(115));
    p.setPen(QPen(kRed.darker(170), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(21, 10, 6, 20), 3, 3);
    p.drawEllipse(QPointF(24, 36), 3.4, 3.4);
    return image;
}

QImage ButtonPicture(const QString& what) {
    QImage image = Canvas(16, 16);
    QPainter p(&image);
    Prepare(p);
    // Only "save" draws the disk. Every other string, not just send, draws the envelope.
    if (what == "save") {
        Disk(p, QRectF(1.5, 1.5, 13, 13));
    } else { // send: an envelope
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        // The flap runs from both top corners down to the centre point (8,9).
        p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
    }
    return image;
}

QImage WindowIcon(int size) {
    QImage image = Canvas(size, size);
    QPainter p(&image);
    Prepare(p);
    // Every coordinate below is in a 64-unit design square, and the scale maps it to size. For
    // example, size 32 halves every length, pen widths included.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, kSkyLight);
    g.setColorAt(1, kSkyDeep);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, 4));
    p.drawEllipse(QPointF(32, 32), 20, 20);
    p.setPen(QPen(kNavy, 3, Qt::SolidLine, Qt::RoundCap));
    // Each tick runs from 14 to 27 units out along one axis, crossing the ring of radius 20 and
    // reaching past it, like cross hairs.
    for (QPointF d : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
        p.drawLine(QPointF(32, 32) + d * 14, QPointF(32, 32) + d * 27);
    }
    p.setPen(QPen(kGoldDeep, 1));
    p.setBrush(kGold);
    p.drawPath(Star(QPointF(32, 33), 11));
    return image;
}

std::vector<QImage> CursorFrames() {
    std::vector<QImage> frames;
    // Eighteen frames stepping 20 degrees each add up to 360, so the last frame leads straight
    // back into the first when the frames loop.
    for (int frame = 0; frame < 18; ++frame) {
        QImage image = Canvas(32, 32);
        QPainter p(&image);
        Prepare(p);
        // A ring of dots with a bright head that travels round, over a small white disc.
        p.setPen(QPen(kNavy, 1));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        for (int i = 0; i < 12; ++i) {
            // The head, dot 0, moves by −20 degrees a frame, which is counter-clockwise on the
            // y-down canvas. Dot i sits 30·i degrees clockwise of the head, behind it along its
            // path.
            double angle = (i * 30 - frame * 20) * M_PI / 180;
            // For i from 0 to 11 this equals i, so dot 0 is the head and the rest are its trail.
            int age = (i + 12) % 12; // 0: the head
            QColor colour = age == 0 ? kGold : kNavy;
            // Trail alpha is 230 − 18·age: age 1 gives 212 and age 10 gives 50, while age 11's 32
            // is raised to the floor of 40.
            colour.setAlpha(age == 0 ? 255 : std::max(40, 230 - age * 18));
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            double r = age == 0 ? 3.1 : 2.2;
            p.drawEllipse(QPointF(16 + 9.5 * std::cos(angle), 16 + 9.5 * std::sin(angle)), r, r);
        }
        p.setBrush(kNavy);
        p.drawEllipse(QPointF(16, 16), 1.6, 1.6);
        // Painting is ended before the image is stored, so the copy in the vector holds the
        // finished frame.
        p.end();
        frames.push_back(image);
    }
    return frames;
}

} // namespace artwork
