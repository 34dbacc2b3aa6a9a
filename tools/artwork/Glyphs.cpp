/*
 * Builds weapon and vehicle silhouettes as single filled QPainterPaths from rounded boxes,
 * polygons and stroked curves, and paints them or the kit emblems into a caller's rectangle. The
 * path builders work in fixed model coordinates and merge their overlapping pieces with
 * simplified(), so a path carries no inner seams. DrawFitted then rotates, scales and centres any
 * such path into the target, filling it with an outline and a highlight. DrawKitEmblem reuses
 * WeaponPath and DrawFitted for some kits and paints the rest directly in proportions of the
 * rectangle's shorter side.
 */
#include "Glyphs.h"

#include "Style.h"

#include <QPolygonF>

namespace artwork {

namespace {

// Adds a rounded rectangle with corner radius round, default 1, as a new subpath.
void Box(QPainterPath& path, double x, double y, double w, double h, double round = 1) {
    path.addRoundedRect(QRectF(x, y, w, h), round, round);
}

// Closing the subpath makes the polygon fill and outline as a closed shape even when its last
// point differs from its first.
void Poly(QPainterPath& path, std::initializer_list<QPointF> points) {
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
}

// A line of the given width, as a shape: a cable or a wire.
void Stroke(QPainterPath& path, QPointF from, QPointF c1, QPointF c2, QPointF to, double width) {
    // The stroker turns the curve into its outline shape, which can then be filled and merged with
    // the other parts like any box.
    QPainterPath line;
    line.moveTo(from);
    line.cubicTo(c1, c2, to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    path.addPath(stroker.createStroke(line));
}

// The parts most long guns share: stock, receiver, grip, barrel.
void LongGun(QPainterPath& g, double stockX, double barrelEnd, double barrelY = 15) {
    // Every part is placed from stockX: the receiver runs from stockX + 18 to stockX + 56 and the
    // barrel from stockX + 54 to barrelEnd. With stockX 2 and barrelEnd 96 the barrel is 40 long;
    // the handguard spans barrelY - 2 to barrelY + 6 around a barrel from barrelY to barrelY +
    // 3.5.
    Poly(g, {{stockX, 14}, {stockX + 20, 13}, {stockX + 22, 20}, {stockX + 2, 25}});
    Box(g, stockX + 18, 11, 38, 10, 2); // receiver
    Poly(g, {{stockX + 30, 20}, {stockX + 36, 20}, {stockX + 33, 31}, {stockX + 27, 31}});
    Box(g, stockX + 54, barrelY, barrelEnd - stockX - 54, 3.5, 1); // barrel
    Box(g, stockX + 54, barrelY - 2, 16, 8, 2);                    // handguard
}

} // namespace

QPainterPath WeaponPath(int code) {
    QPainterPath g;
    // WindingFill keeps overlapping pieces filled where they overlap instead of cancelling out,
    // before simplified() merges them.
    g.setFillRule(Qt::WindingFill);
    switch (code) {
    case 0: // assault rifle: curved magazine
        LongGun(g, 2, 96);
        Poly(g, {{46, 20}, {53, 20}, {57, 33}, {50, 35}});
        Box(g, 38, 8, 10, 3, 1);
        break;
    case 1: // assault rifle with grenade launcher under the barrel
        LongGun(g, 2, 96);
        Poly(g, {{46, 20}, {53, 20}, {57, 33}, {50, 35}});
        Box(g, 60, 22, 26, 6, 3);
        Box(g, 62, 27, 5, 6, 1);
        break;
    case 2: // carbine: short barrel, sliding stock
        // The sliding stock is drawn at the left before LongGun starts at 14, so the carbine's
        // barrel runs only from 68 to 84.
        Box(g, 8, 15, 16, 3, 1);
        Poly(g, {{6, 13}, {10, 13}, {10, 25}, {6, 25}});
        LongGun(g, 14, 84);
        Poly(g, {{56, 20}, {62, 20}, {64, 31}, {58, 32}});
        break;
    case 3: // light machine gun: box magazine, bipod
        LongGun(g, 0, 99, 14);
        Box(g, 40, 20, 14, 12, 2);
        // The two bipod legs cross below the barrel's end.
        Poly(g, {{82, 17}, {84, 17}, {90, 36}, {88, 37}});
        Poly(g, {{84, 17}, {86, 17}, {80, 36}, {78, 37}});
        Box(g, 30, 6, 16, 5, 2);
        break;
    case 4: // sniper rifle: long barrel and scope
        LongGun(g, 0, 99, 16);
        Box(g, 26, 3, 34, 7, 3.5);
        Box(g, 38, 9, 4, 3, 0.5);
        Box(g, 46, 9, 4, 3, 0.5);
        Box(g, 48, 20, 8, 6, 1);
        break;
    case 5: // pistol
        Box(g, 28, 10, 52, 11, 2);
        Poly(g, {{32, 19}, {48, 19}, {44, 38}, {30, 38}});
        Poly(g, {{48, 19}, {56, 19}, {56, 26}, {50, 27}});
        break;
    case 6: // anti-tank / anti-air launcher
        Box(g, 2, 11, 96, 12, 5);
        Box(g, 34, 4, 16, 7, 2);
        Poly(g, {{40, 23}, {46, 23}, {44, 34}, {38, 34}});
        Poly(g, {{60, 23}, {66, 23}, {64, 33}, {58, 33}});
        Box(g, 96, 12, 3, 10, 1);
        break;
    case 7: // submachine gun: compact, straight magazine
        Box(g, 10, 14, 14, 3, 1);
        Poly(g, {{8, 12}, {12, 12}, {12, 24}, {8, 24}});
        Box(g, 22, 11, 40, 10, 2);
        Box(g, 60, 14, 18, 4, 1);
        Box(g, 40, 20, 7, 17, 1);
        Poly(g, {{28, 20}, {34, 20}, {32, 30}, {26, 30}});
        break;
    case 8: // shotgun: long barrel, pump
        LongGun(g, 2, 97, 13);
        Box(g, 60, 18, 22, 5, 2.5);
        break;
    case 9: // knife
        Poly(g, {{40, 16}, {92, 16}, {98, 19}, {92, 23}, {40, 23}});
        Box(g, 34, 11, 6, 17, 1.5);
        Box(g, 8, 14, 26, 11, 4);
        break;
    case 10: { // defibrillator: two paddles and their cable
        Box(g, 8, 8, 26, 24, 5);
        Box(g, 14, 2, 14, 8, 2);
        Box(g, 64, 8, 26, 24, 5);
        Box(g, 70, 2, 14, 8, 2);
        Stroke(g, {34, 24}, {46, 40}, {54, 40}, {64, 24}, 2.5);
        break;
    }
    case 11: { // explosives: a charge with its detonator and wires
        Box(g, 10, 12, 48, 22, 2);
        Box(g, 14, 16, 40, 3, 0.5);
        Box(g, 14, 27, 40, 3, 0.5);
        Box(g, 74, 14, 16, 20, 3);
        Box(g, 79, 8, 6, 7, 1);
        Stroke(g, {58, 20}, {64, 10}, {68, 34}, {74, 24}, 2);
        break;
    }
    case 12: // hand grenade: body, lever and pin ring
        g.addEllipse(QRectF(34, 8, 30, 32));
        Box(g, 42, 3, 14, 7, 2);
        Poly(g, {{54, 4}, {62, 5}, {66, 22}, {62, 24}, {58, 8}});
        g.addEllipse(QRectF(30, 0, 10, 10));
        break;
    // An unknown code returns an empty path, which DrawFitted skips.
    default:
        break;
    }
    // simplified() unites the overlapping subpaths into one outline, so the pen in DrawFitted
    // draws only the silhouette's edge and no seams between parts.
    return g.simplified();
}

QPainterPath VehiclePath(int code) {
    QPainterPath g;
    g.setFillRule(Qt::WindingFill);
    switch (code) {
    case 0: // armor: tracks, hull, turret, gun
        Box(g, 6, 38, 80, 16, 8);
        Poly(g, {{4, 38}, {12, 28}, {82, 28}, {92, 38}});
        Poly(g, {{28, 28}, {34, 16}, {62, 16}, {68, 28}});
        Box(g, 62, 19, 36, 4, 1);
        break;
    case 1: // aviator: a jet in profile
        Poly(g, {{4, 30}, {20, 26}, {80, 26}, {98, 31}, {80, 36}, {20, 36}});
        Poly(g, {{34, 33}, {66, 33}, {48, 54}, {40, 54}});
        Poly(g, {{8, 28}, {16, 28}, {14, 8}, {8, 8}});
        Poly(g, {{62, 26}, {74, 20}, {82, 26}});
        break;
    case 2: // air defense: a vehicle with twin barrels raised
        Box(g, 8, 38, 74, 14, 7);
        Poly(g, {{10, 38}, {16, 28}, {78, 28}, {84, 38}});
        Box(g, 30, 18, 28, 12, 3);
        // Each barrel is a 46 x 3 bar centred on its own x axis. The transform rotates it by -35
        // degrees about that origin, which raises its far end in y-down coordinates, then moves
        // the origin to (50, 20 + dy), so the two barrels run parallel, 6 apart at the pivot.
        for (double dy : {0.0, 6.0}) {
            QPainterPath barrel;
            barrel.addRect(QRectF(0, -1.5, 46, 3));
            QTransform t;
            t.translate(50, 20 + dy);
            t.rotate(-35);
            g.addPath(t.map(barrel));
        }
        break;
    case 3: // helicopter: body, tail boom, rotor, skids
        g.addEllipse(QRectF(16, 20, 44, 24));
        Poly(g, {{56, 28}, {96, 30}, {96, 34}, {56, 38}});
        Box(g, 90, 20, 6, 16, 2);
        Box(g, 4, 12, 92, 3, 1.5);
        Box(g, 36, 12, 4, 10, 1);
        Box(g, 14, 50, 50, 3, 1.5);
        Box(g, 24, 42, 3, 9, 1);
        Box(g, 50, 42, 3, 9, 1);
        break;
    case 4: // transport: an open four-wheeler
        Poly(g, {{6, 40},
                 {10, 28},
                 {40, 28},
                 {46, 20},
                 {54, 20},
                 {56, 28},
                 {94, 30},
                 {96, 42},
                 {6, 44}});
        g.addEllipse(QRectF(14, 36, 18, 18));
        g.addEllipse(QRectF(68, 36, 18, 18));
        break;
    case 5: // artillery
        Box(g, 10, 40, 60, 10, 4);
        Box(g, 40, 30, 56, 5, 2);
        g.addEllipse(QRectF(16, 38, 16, 16));
        break;
    case 6: { // ground defense: a mounted gun on its tripod behind a shield
        Box(g, 30, 18, 40, 8, 2);
        Box(g, 68, 20, 30, 3, 1);
        Box(g, 36, 8, 12, 26, 2);
        // Three legs fan out from (50, 26) down to y 56; each line is stroked 4 wide so it becomes
        // a fillable shape.
        for (double end : {26.0, 50.0, 74.0}) {
            QPainterPath leg;
            leg.moveTo(50, 26);
            leg.lineTo(end, 56);
            QPainterPathStroker stroker;
            stroker.setWidth(4);
            g.addPath(stroker.createStroke(leg));
        }
        break;
    }
    default:
        break;
    }
    return g.simplified();
}

void DrawFitted(QPainter& p, const QPainterPath& path, const QRectF& r, const QColor& fill,
                double angleDegrees) {
    // A path with no area, such as the empty path of an unknown code, returns here before any
    // division by its width or height.
    QRectF bounds = path.boundingRect();
    if (bounds.isEmpty()) {
        return;
    }
    QTransform rotate;
    rotate.rotate(angleDegrees);
    QPainterPath turned = rotate.map(path);
    // The bounds are taken again after rotating about the origin, since turning a 100 x 40 shape
    // changes its box, and fitting uses the turned box.
    bounds = turned.boundingRect();
    // The smaller ratio keeps the whole shape inside r: turned bounds of 100 x 40 into a 64 x 64
    // square give scale 0.64, drawn 64 x 25.6 and centred vertically.
    double scale = std::min(r.width() / bounds.width(), r.height() / bounds.height());
    // Read from the last call up: the bounds centre moves to the origin, the shape is scaled
    // there, then it moves to the centre of r.
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    QPainterPath placed = t.map(turned);
    // The outline widens with the scale but never drops below 0.8: scale 0.64 gives 0.8, scale 2
    // gives 1.8. The pen and brush set here stay on p after return.
    p.setPen(QPen(fill.darker(190), std::max(0.8, scale * 0.9), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(placed);
    // A highlight along the top edge gives the flat shape some body.
    p.save();
    // Clipping to the shape keeps the highlight inside the silhouette; save and restore drop the
    // clip again.
    p.setClipPath(placed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The translucent highlight covers the top 35% of the placed box.
    p.drawRect(
        QRectF(placed.boundingRect().topLeft(),
               QSizeF(placed.boundingRect().width(), placed.boundingRect().height() * 0.35)));
    p.restore();
}

void DrawKitEmblem(QPainter& p, int kit, const QRectF& r) {
    using namespace palette;
    p.save();
    // Sizes are fractions of the shorter side s, so the emblem stays square and centred in a
    // non-square r: in 64 x 48, s is 48 and sq(0.5) is a 24 x 24 square around the centre.
    const double s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    auto sq = [&](double f) { return QRectF(c.x() - s * f / 2, c.y() - s * f / 2, s * f, s * f); };
    switch (kit) {
    case 0: { // anti-tank: a rocket
        QPainterPath rocket;
        rocket.moveTo(0, 0);
        rocket.lineTo(70, 0);
        rocket.quadTo(96, 6, 70, 12);
        rocket.lineTo(0, 12);
        rocket.closeSubpath();
        // The fins are separate triangles overlapping the body's tail; simplified() below merges
        // them with it.
        rocket.addPolygon(QPolygonF({QPointF(0, 0), QPointF(-8, -10), QPointF(10, 0)}));
        rocket.addPolygon(QPolygonF({QPointF(0, 12), QPointF(-8, 22), QPointF(10, 12)}));
        DrawFitted(p, rocket.simplified(), sq(0.82), kOlive.lighter(140), -35);
        break;
    }
    case 1: // assault: the rifle
        DrawFitted(p, WeaponPath(0), sq(0.86), kInk.lighter(160), -30);
        break;
    case 2: { // engineer: a wrench
        QPainterPath wrench;
        wrench.addRoundedRect(QRectF(14, -5, 70, 10), 4, 4);
        QPainterPath head;
        head.addEllipse(QRectF(-8, -16, 32, 32));
        QPainterPath jaw;
        jaw.addRect(QRectF(-10, -6, 16, 12));
        // The head disc spans x -8 to 24 and the jaw rectangle x -10 to 6, so subtracting it cuts
        // an open mouth into the head's left side.
        wrench = wrench.united(head).subtracted(jaw);
        DrawFitted(p, wrench, sq(0.84), kSilverDeep.lighter(120), -40);
        break;
    }
    case 3: { // medic: a red cross on a white disc
        p.setPen(QPen(kRed.darker(150), s * 0.03));
        p.setBrush(Qt::white);
        p.drawEllipse(sq(0.82));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        QRectF bar = sq(0.56);
        // Both bars are 0.2 s thick and 0.56 s long, crossing at the centre.
        p.drawRect(QRectF(bar.left(), c.y() - s * 0.1, bar.width(), s * 0.2));
        p.drawRect(QRectF(c.x() - s * 0.1, bar.top(), s * 0.2, bar.height()));
        break;
    }
    case 4: // spec-ops: the knife
        DrawFitted(p, WeaponPath(9), sq(0.86), kSilver, -45);
        break;
    case 5: { // support: an ammunition box with a belt
        QRectF box = sq(0.62).translated(0, s * 0.08);
        p.setPen(QPen(kOlive.darker(160), s * 0.03));
        p.setBrush(kOlive.lighter(130));
        p.drawRoundedRect(box, s * 0.05, s * 0.05);
        p.setBrush(kGold);
        for (int i = 0; i < 5; ++i) {
            // Cartridge i starts at 0.12 + 0.18 i of the box width; the last starts at 0.84 and
            // ends at 0.84 * 0.62 s + 0.08 s = 0.60 s, inside the 0.62 s box. Each rises 0.2 s
            // above the box top and reaches 0.04 s below it.
            double x = box.left() + box.width() * (0.12 + i * 0.18);
            p.drawRoundedRect(QRectF(x, box.top() - s * 0.2, s * 0.08, s * 0.24), s * 0.04,
                              s * 0.04);
        }
        p.setBrush(kOlive.darker(120));
        // The lid strip is drawn after the cartridges so it covers their lower ends.
        p.drawRect(QRectF(box.left(), box.top(), box.width(), s * 0.08));
        break;
    }
    case 6: { // sniper: a reticle
        QRectF ring = sq(0.78);
        p.setPen(QPen(kInk, s * 0.06));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring);
        p.setPen(QPen(kInk, s * 0.035));
        // Each crosshair arm stops 0.08 s from the centre, leaving a gap around the red dot of
        // radius 0.035 s.
        p.drawLine(QPointF(ring.left(), c.y()), QPointF(c.x() - s * 0.08, c.y()));
        p.drawLine(QPointF(c.x() + s * 0.08, c.y()), QPointF(ring.right(), c.y()));
        p.drawLine(QPointF(c.x(), ring.top()), QPointF(c.x(), c.y() - s * 0.08));
        p.drawLine(QPointF(c.x(), c.y() + s * 0.08), QPointF(c.x(), ring.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(c, s * 0.035, s * 0.035);
        break;
    }
    // Any other kit number draws nothing.
    default:
        break;
    }
    // Restores the state saved on entry, undoing the pens and brushes set here and by DrawFitted.
    p.restore();
}

} // namespace artwork
