// Soldier pictures: the army's colours and emblem behind a figure dressed for the kit and
// holding the weapon class, labelled with the three names.
#include "Families.h"
#include "Glyphs.h"
#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artwork {

namespace {

using namespace palette;

// Each value picks one shape in DrawEmblem, where Star and GoldStar are drawn the same; Figure
// also tests for Dagger to choose the beret colour.
enum class Emblem {
    Star,
    Crescent,
    GoldStar,
    Trident,
    Dagger,
    Parachute,
    Eagle,
    Bolt,
    Swords,
    StarRing
};
enum class Headgear { Helmet, Beret, Keffiyeh };

// One army's look: uniform colours the limbs and torso, and in darker shades the gear and helmet;
// back colours the background gradient; band colours the diagonal stripe and the emblem watermark;
// skin colours the face, neck and hands.
struct ArmyStyle {
    QColor uniform, back, band;
    Emblem emblem;
    Headgear head;
    QColor skin;
};

// Armies 0 to 8 have their own styles; any other number, negative ones included, falls to the
// default.
ArmyStyle StyleOf(int army) {
    switch (army) {
    case 0:
        return {QColor(0x5E, 0x6B, 0x45), QColor(0x3A, 0x55, 0x7C),
                QColor(0xB0, 0x32, 0x2E), Emblem::Star,
                Headgear::Helmet,         QColor(0xE0, 0xB8, 0x98)};
    case 1:
        return {QColor(0xC9, 0xB0, 0x80), QColor(0x3E, 0x6B, 0x48), QColor(0x1E, 0x1E, 0x1E),
                Emblem::Crescent,         Headgear::Helmet,         QColor(0xC8, 0x96, 0x6E)};
    case 2:
        return {QColor(0x5A, 0x6A, 0x58), QColor(0xA8, 0x2A, 0x22), QColor(0xE8, 0xB7, 0x30),
                Emblem::GoldStar,         Headgear::Helmet,         QColor(0xE2, 0xBE, 0x96)};
    case 3:
        return {QColor(0x2C, 0x33, 0x3D), QColor(0x1F, 0x3A, 0x68), QColor(0xE8, 0xB7, 0x30),
                Emblem::Trident,          Headgear::Helmet,         QColor(0xD8, 0xA8, 0x84)};
    case 4:
        return {QColor(0x45, 0x47, 0x4A), QColor(0x6E, 0x5E, 0x46), QColor(0x7F, 0xA8, 0xD6),
                Emblem::Dagger,           Headgear::Beret,          QColor(0xE6, 0xC0, 0xA4)};
    case 5:
        return {QColor(0x58, 0x62, 0x55), QColor(0x45, 0x6E, 0x9E), QColor(0xF2, 0xF2, 0xF2),
                Emblem::Parachute,        Headgear::Beret,          QColor(0xE6, 0xC2, 0xA6)};
    case 6:
        return {QColor(0xA8, 0x8A, 0x5E), QColor(0x2F, 0x4F, 0x3A),
                QColor(0xC8, 0xA2, 0x48), Emblem::Eagle,
                Headgear::Helmet,         QColor(0xBE, 0x8E, 0x66)};
    case 7:
        return {QColor(0x7A, 0x62, 0x44), QColor(0x6A, 0x2E, 0x26),
                QColor(0xD8, 0xC9, 0xA3), Emblem::Bolt,
                Headgear::Keffiyeh,       QColor(0xC4, 0x92, 0x6C)};
    case 8:
        return {QColor(0x8E, 0x80, 0x62), QColor(0x3A, 0x36, 0x30), QColor(0xB8, 0xA0, 0x70),
                Emblem::Swords,           Headgear::Keffiyeh,       QColor(0xB8, 0x88, 0x60)};
    default:
        return {QColor(0x56, 0x66, 0x78), QColor(0x1E, 0x3E, 0x8C), QColor(0xE8, 0xC6, 0x30),
                Emblem::StarRing,         Headgear::Helmet,         QColor(0xE4, 0xC0, 0xA2)};
    }
}

// Draws the emblem as a filled shape scaled by r about c, roughly within a circle of radius r;
// save and restore keep its pen and brush changes from reaching the caller.
void DrawEmblem(QPainter& p, Emblem emblem, QPointF c, double r, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (emblem) {
    case Emblem::Star:
    case Emblem::GoldStar:
        p.drawPath(Star(c, r));
        break;
    case Emblem::Crescent: {
        QPainterPath outer;
        outer.addEllipse(c, r, r);
        QPainterPath inner;
        // The inner disc, shifted 0.35 r right and 0.1 r up with radius 0.82 r, bites out a
        // crescent that opens to the right, and the small star sits in that opening.
        inner.addEllipse(c + QPointF(r * 0.35, -r * 0.1), r * 0.82, r * 0.82);
        p.drawPath(outer.subtracted(inner));
        p.drawPath(Star(c + QPointF(r * 0.45, -r * 0.05), r * 0.3));
        break;
    }
    case Emblem::Trident: {
        QPainterPath t;
        t.addRect(QRectF(c.x() - r * 0.08, c.y() - r * 0.6, r * 0.16, r * 1.6));
        t.addRect(QRectF(c.x() - r * 0.6, c.y() - r * 0.2, r * 1.2, r * 0.14));
        // Each of the three prongs, at x offsets of -0.6 r, 0 and 0.6 r, is a triangle whose tip
        // reaches r above c, plus a short stem.
        for (double dx : {-0.6, 0.0, 0.6}) {
            t.addPolygon(QPolygonF({c + QPointF(r * (dx - 0.16), -r * 0.6), c + QPointF(r * dx, -r),
                                    c + QPointF(r * (dx + 0.16), -r * 0.6)}));
            t.addRect(QRectF(c.x() + r * (dx - 0.07), c.y() - r * 0.62, r * 0.14, r * 0.5));
        }
        // A QPainterPath fills with the odd-even rule by default, so overlapping rectangles and
        // triangles would cancel into holes; simplified merges them into one outline first.
        p.drawPath(t.simplified());
        break;
    }
    case Emblem::Dagger: {
        QPainterPath d;
        d.addPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r * 0.12, -r * 0.1),
                                c + QPointF(r * 0.1, r * 0.5), c + QPointF(-r * 0.1, r * 0.5),
                                c + QPointF(-r * 0.12, -r * 0.1)}));
        d.addRect(QRectF(c.x() - r * 0.3, c.y() + r * 0.45, r * 0.6, r * 0.1));
        // The two wings are one curve mirrored by the sign of side, each sweeping about r out from
        // the blade.
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(c + QPointF(side * r * 0.1, r * 0.1));
            wing.cubicTo(c + QPointF(side * r * 0.6, -r * 0.4), c + QPointF(side * r, -r * 0.3),
                         c + QPointF(side * r * 1.05, -r * 0.05));
            wing.cubicTo(c + QPointF(side * r * 0.7, r * 0.05),
                         c + QPointF(side * r * 0.4, r * 0.2),
                         c + QPointF(side * r * 0.1, r * 0.25));
            d.addPath(wing);
        }
        p.drawPath(d.simplified());
        break;
    }
    case Emblem::Parachute: {
        QPainterPath canopy;
        canopy.moveTo(c + QPointF(-r, 0));
        // The arc starts on the left of the circle and sweeps 180 degrees clockwise over the top
        // to the right; closing it along the diameter leaves a dome above c.
        canopy.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
        canopy.closeSubpath();
        p.drawPath(canopy);
        // The pen is set only after the canopy, so the dome has no outline, while the four shroud
        // lines that meet 0.9 r below c get a width of 0.06 r.
        p.setPen(QPen(colour, r * 0.06));
        for (double dx : {-1.0, -0.35, 0.35, 1.0}) {
            p.drawLine(c + QPointF(r * dx, 0), c + QPointF(0, r * 0.9));
        }
        p.drawPath(Star(c + QPointF(0, r * 0.9), r * 0.2));
        break;
    }
    case Emblem::Eagle: {
        QPainterPath e;
        e.addPolygon(QPolygonF({c + QPointF(-r, -r * 0.5), c + QPointF(0, r * 0.2),
                                c + QPointF(r, -r * 0.5), c + QPointF(r * 0.8, r * 0.05),
                                c + QPointF(0, r * 0.8), c + QPointF(-r * 0.8, r * 0.05)}));
        e.addEllipse(c + QPointF(0, -r * 0.45), r * 0.22, r * 0.22);
        p.drawPath(e.simplified());
        break;
    }
    case Emblem::Bolt:
        p.drawPolygon(
            QPolygonF({c + QPointF(r * 0.2, -r), c + QPointF(-r * 0.5, r * 0.1),
                       c + QPointF(-r * 0.02, r * 0.1), c + QPointF(-r * 0.25, r),
                       c + QPointF(r * 0.5, -r * 0.15), c + QPointF(r * 0.02, -r * 0.15)}));
        break;
    case Emblem::Swords:
        for (int side : {-1, 1}) {
            QTransform t;
            t.translate(c.x(), c.y());
            // Each blade is built about the origin, rotated 35 degrees one way or the other and
            // then moved to c, so the two blades cross at c.
            t.rotate(side * 35);
            QPainterPath s;
            s.addPolygon(QPolygonF({QPointF(-r * 0.07, -r), QPointF(r * 0.07, -r),
                                    QPointF(r * 0.07, r * 0.6), QPointF(0, r * 0.75),
                                    QPointF(-r * 0.07, r * 0.6)}));
            s.addRect(QRectF(-r * 0.3, -r * 0.72, r * 0.6, r * 0.1));
            p.drawPath(t.map(s.simplified()));
        }
        break;
    case Emblem::StarRing:
        // Twelve stars of radius 0.17 r sit at 30 degree steps on a circle of radius 0.8 r.
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            p.drawPath(Star(c + QPointF(r * 0.8 * std::cos(a), r * 0.8 * std::sin(a)), r * 0.17));
        }
        break;
    }
    p.restore();
}

// A limb or strap: a thick rounded stroke along the given points.
void Limb(QPainter& p, std::initializer_list<QPointF> points, double width, const QColor& colour) {
    // The first point starts the path and each later one extends it; an empty list leaves an empty
    // path that draws nothing.
    QPainterPath path;
    bool first = true;
    for (QPointF pt : points) {
        if (first) {
            path.moveTo(pt);
            first = false;
        } else {
            path.lineTo(pt);
        }
    }
    p.setBrush(Qt::NoBrush);
    // A stroke 2 px wider in a darker shade goes down first and the true colour over it, leaving a
    // 1 px dark edge along each side.
    p.setPen(QPen(colour.darker(160), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Background(QPainter& p, const ArmyStyle& style) {
    // The gradient runs from the top left corner to the bottom right of the 190 x 280 picture,
    // from a lighter to a darker form of the army's back colour.
    QLinearGradient g(0, 0, 190, 280);
    g.setColorAt(0, style.back.lighter(135));
    g.setColorAt(1, style.back.darker(120));
    p.fillRect(QRect(0, 0, 190, 280), g);
    // A diagonal band in the army's second colour.
    QPainterPath band;
    band.addPolygon(
        QPolygonF({QPointF(0, 170), QPointF(190, 60), QPointF(190, 100), QPointF(0, 210)}));
    QColor bandColour = style.band;
    bandColour.setAlpha(70);
    p.fillPath(band, bandColour);
    // Light falls on the figure from above.
    QRadialGradient light(QPointF(95, 110), 120);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, 190, 280), light);
}

// Paints back to front, so each later part covers the earlier ones: the carried launcher, legs and
// boots, torso, vest, belt, kit extras, head and headgear, goggles, arms, the weapon, and last the
// hands, so they sit over the grip.
void Figure(QPainter& p, const ArmyStyle& style, int kit, int weapon) {
    const QColor uniform = style.uniform;
    const QColor gear = uniform.darker(150);
    // Carried behind: the launcher of an anti-tank soldier who holds another weapon.
    if (kit == 0 && weapon != 6) {
        // Drawn before the body, so the torso covers most of it.
        DrawFitted(p, WeaponPath(6), QRectF(40, 40, 120, 70), kOlive.lighter(115), -28);
    }
    // Legs and boots.
    Limb(p, {{84, 150}, {80, 204}}, 19, uniform);
    Limb(p, {{106, 150}, {110, 204}}, 19, uniform);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x24, 0x1E));
    p.drawRoundedRect(QRectF(66, 200, 26, 12), 4, 4);
    p.drawRoundedRect(QRectF(99, 200, 26, 12), 4, 4);
    // Torso.
    QPainterPath torso;
    torso.moveTo(60, 88);
    torso.quadTo(95, 78, 130, 88);
    torso.lineTo(122, 156);
    torso.lineTo(68, 156);
    torso.closeSubpath();
    p.setPen(QPen(uniform.darker(170), 1.5));
    p.setBrush(uniform);
    p.drawPath(torso);
    // Vest with pouches; the assault kit wears plates.
    QRectF vest(70, 96, 50, 52);
    // The assault kit's vest is a lighter shade of the gear colour, and a still lighter plate goes
    // over it a few lines on.
    p.setBrush(kit == 1 ? gear.lighter(115) : gear);
    p.drawRoundedRect(vest, 6, 6);
    p.setBrush(gear.darker(120));
    // Three 13 px pouches at x 73, 89 and 105 line the lower edge of the 50 px vest.
    for (int i = 0; i < 3; ++i) {
        p.drawRoundedRect(QRectF(73 + i * 16, 132, 13, 13), 2, 2);
    }
    if (kit == 1) {
        p.setBrush(gear.lighter(135));
        p.drawRoundedRect(QRectF(78, 100, 34, 26), 4, 4);
    }
    // Belt.
    p.setBrush(QColor(0x30, 0x2A, 0x22));
    p.drawRect(QRectF(68, 148, 54, 7));
    // Support: an ammunition belt across the chest.
    if (kit == 5) {
        p.setPen(QPen(QColor(0x55, 0x48, 0x2C), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(64, 92), QPointF(120, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        // Seven rounds, each stepped 8 px right and 8.2 px down, follow the strap from (64, 92)
        // toward (120, 150).
        for (int i = 0; i < 7; ++i) {
            p.drawEllipse(QPointF(68 + i * 8, 96 + i * 8.2), 2.2, 2.2);
        }
    }
    // Engineer: a tool bag and a wrench on the belt; medic: a bag with the cross.
    if (kit == 2) {
        p.setPen(QPen(QColor(0x30, 0x2A, 0x22), 1));
        p.setBrush(QColor(0x6A, 0x55, 0x38));
        // The tool bag hangs on the right of the belt, and DrawKitEmblem puts kit 2's emblem on
        // the left.
        p.drawRoundedRect(QRectF(118, 140, 20, 18), 3, 3);
        DrawKitEmblem(p, 2, QRectF(52, 138, 22, 22));
    }
    if (kit == 3) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(116, 138, 24, 20), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        // The bag spans x 116 to 140 and y 138 to 158, centred on (128, 148); both bars, 5 x 14
        // and 14 x 5, share that centre to form the cross.
        p.drawRect(QRectF(125.5, 141, 5, 14));
        p.drawRect(QRectF(121, 145.5, 14, 5));
    }
    // Head.
    p.setPen(QPen(style.skin.darker(150), 1.2));
    p.setBrush(style.skin);
    p.drawEllipse(QPointF(95, 66), 14, 16);
    p.setBrush(style.skin.darker(115));
    p.drawRect(QRectF(89, 78, 12, 9));
    // Spec-ops: a dark mask over the lower face.
    if (kit == 4) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x22, 0x26));
        // Angles are in sixteenths of a degree: the chord runs from 200 to 340 degrees, the lower
        // part of the face ellipse.
        p.drawChord(QRectF(81, 50, 28, 32), 200 * 16, 140 * 16);
    }
    // Headgear: a boonie hat with camouflage strands for the sniper, else the army's own.
    if (kit == 6) {
        p.setPen(QPen(gear.darker(130), 1));
        p.setBrush(gear.lighter(120));
        p.drawEllipse(QRectF(71, 52, 48, 11));
        p.drawChord(QRectF(80, 40, 30, 26), 0, 180 * 16);
        // Camouflage strands hang from the brim and the shoulders.
        Seeded strands("ghillie");
        for (int i = 0; i < 22; ++i) {
            // The first 10 strands hang from the brim at x 74 to 115.4, 4.6 px apart; the other 12
            // lie along the shoulders at x 58 to 128.4, 6.4 px apart. Their colours alternate.
            bool brim = i < 10;
            double x = brim ? 74 + i * 4.6 : 58 + (i - 10) * 6.4;
            double y = brim ? 60 + strands.Range(0, 2) : 88 + strands.Range(-2, 2);
            p.setPen(QPen(i % 2 ? kMoss : kOlive.lighter(120), 2, Qt::SolidLine, Qt::RoundCap));
            // Each strand drops 5 to 9 px with up to 2 px of sideways drift.
            p.drawLine(QPointF(x, y), QPointF(x + strands.Range(-2, 2), y + strands.Range(5, 9)));
        }
    } else if (style.head == Headgear::Beret) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
        // The SAS wear a sand beret, the Spetsnaz a maroon one.
        QColor beret =
            style.emblem == Emblem::Dagger ? QColor(0xC2, 0xAE, 0x84) : QColor(0x7A, 0x1F, 0x2B);
        p.setBrush(beret);
        p.drawEllipse(QRectF(78, 44, 36, 16));
        p.drawEllipse(QRectF(96, 49, 6, 6));
    } else if (style.head == Headgear::Keffiyeh) {
        // A checked head cloth over the crown and the sides of the face, its ends on the shoulders.
        QColor cloth(0xEC, 0xE4, 0xD4);
        p.setPen(QPen(QColor(0x40, 0x38, 0x30), 1));
        p.setBrush(cloth);
        // The outline goes over the crown and down to one shoulder, back up around the face
        // opening, and down to the other shoulder, so the face stays uncovered.
        QPainterPath wrap;
        wrap.moveTo(78, 74);
        wrap.quadTo(76, 46, 95, 45);
        wrap.quadTo(114, 46, 112, 74);
        wrap.lineTo(118, 92);
        wrap.lineTo(106, 90);
        wrap.quadTo(109, 66, 106, 60);
        wrap.quadTo(95, 55, 84, 60);
        wrap.quadTo(81, 66, 84, 90);
        wrap.lineTo(72, 92);
        wrap.closeSubpath();
        p.drawPath(wrap);
        // The checks are clipped to the cloth, and the painter state is restored afterwards so the
        // clip does not cut the goggles, arms and weapon drawn later.
        p.save();
        p.setClipPath(wrap);
        p.setPen(QPen(QColor(0x8A, 0x24, 0x24, 150), 1));
        for (int i = 0; i < 12; ++i) {
            p.drawLine(QPointF(70 + i * 4, 44), QPointF(70 + i * 4, 94));
            p.drawLine(QPointF(70, 46 + i * 4), QPointF(120, 46 + i * 4));
        }
        p.restore();
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5));
        p.setBrush(Qt::NoBrush);
        // A thick dark arc from 20 to 160 degrees lies across the crown as a cord.
        p.drawArc(QRectF(80, 47, 30, 12), 20 * 16, 140 * 16);
    } else {
        p.setPen(QPen(uniform.darker(190), 1.2));
        p.setBrush(uniform.darker(120));
        // The helmet is the upper half of a 34 px circle with a flat rim across its base, in the
        // uniform's darker shades.
        p.drawChord(QRectF(78, 44, 34, 34), 0, 180 * 16);
        p.drawRoundedRect(QRectF(76, 58, 38, 4), 2, 2);
    }
    // Spec-ops: night-vision goggles on the head.
    if (kit == 4) {
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
        p.setBrush(QColor(0x38, 0x3C, 0x40));
        p.drawRoundedRect(QRectF(85, 48, 20, 8), 2, 2);
        p.setBrush(QColor(0x6A, 0xD0, 0x70));
        p.drawEllipse(QPointF(90, 52), 2.5, 2.5);
        p.drawEllipse(QPointF(100, 52), 2.5, 2.5);
    }
    // Arms reach for the weapon; the medic's arm carries the band.
    Limb(p, {{64, 94}, {58, 122}, {82, 128}}, 13, uniform);
    Limb(p, {{126, 94}, {134, 120}, {114, 126}}, 13, uniform);
    if (kit == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A white band on the left upper arm, with a red cross centred in it.
        p.drawRect(QRectF(55, 102, 13, 9));
        p.setBrush(kRed);
        p.drawRect(QRectF(60, 103, 3, 7));
        p.drawRect(QRectF(58, 105.5, 7, 2.5));
    }
    // The weapon: long arms across the chest, small ones in the right hand.
    bool small = weapon == 5 || weapon == 9 || weapon == 10 || weapon == 11 || weapon == 12;
    QColor metal(0x2B, 0x2D, 0x30);
    if (weapon == 10) {
        metal = QColor(0xE8, 0xD8, 0x40);
    } else if (weapon == 11) {
        metal = QColor(0xC8, 0xBC, 0x90);
    } else if (weapon == 12) {
        metal = QColor(0x4A, 0x56, 0x30);
    }
    if (small) {
        DrawFitted(p, WeaponPath(weapon), QRectF(96, 108, 56, 30), metal, -10);
    } else {
        DrawFitted(p, WeaponPath(weapon), QRectF(36, 100, 136, 40), metal, -14);
    }
    // Hands.
    p.setPen(QPen(style.skin.darker(150), 1));
    p.setBrush(style.skin);
    p.drawEllipse(QPointF(84, 127), 5.5, 5.5);
    p.drawEllipse(QPointF(114, 125), 5.5, 5.5);
}

// Translucent dark strips along the top 26 px and the bottom 58 px carry the army name, the kit in
// gold and the weapon, which may wrap onto two lines within its 34 px.
void Labels(QPainter& p, const QString& army, const QString& kit, const QString& weapon) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 24, 38, 200));
    p.drawRect(QRectF(0, 0, 190, 26));
    p.drawRect(QRectF(0, 222, 190, 58));
    // The player's flag (32 x 24) lies over the banner's left corner: the army's name keeps
    // clear of it.
    FittedText(p, QRectF(38, 2, 148, 22), army, 15, Qt::white, Qt::AlignCenter, false,
               Qt::transparent);
    FittedText(p, QRectF(6, 224, 178, 20), kit, 15, kGold, Qt::AlignCenter, false, Qt::transparent);
    FittedText(p, QRectF(6, 244, 178, 34), weapon, 12, kSkyLight, Qt::AlignCenter, true,
               Qt::transparent);
}

} // namespace

// The black canvas is fully covered by the background. The watermark emblem sits at the upper
// right in the band colour at alpha 95 and is drawn before the figure, which may cover it. army,
// kit and weapon also index the Names arrays.
QImage SoldierPicture(int army, int kit, int weapon, const Names& names) {
    QImage image = Canvas(190, 280, Qt::black);
    QPainter p(&image);
    Prepare(p);
    ArmyStyle style = StyleOf(army);
    Background(p, style);
    QColor watermark = style.band;
    watermark.setAlpha(95);
    DrawEmblem(p, style.emblem, QPointF(146, 62), 30, watermark);
    Figure(p, style, kit, weapon);
    Labels(p, names.army[army], names.kit[kit], names.weapon[weapon]);
    return image;
}

} // namespace artwork
