// Rank insignia: the ladder from private to general. Enlisted ranks wear gold chevrons with
// rockers and a centre device; officers wear bars, oak leaves, an eagle or stars.
#include "Families.h"
#include "Style.h"

#include <vector>

namespace artwork {

namespace {

using namespace palette;

// Stacks count gold chevrons 7.5 apart, starting at top. Each is a band 5 thick with its point at
// (28, y) and its arms reaching x 8 and 48 between y + 10 and y + 15. Neighbouring bands therefore
// leave a 2.5 gap at the point.
void Chevrons(QPainter& p, int count, double top) {
    for (int i = 0; i < count; ++i) {
        double y = top + i * 7.5;
        QPainterPath chevron;
        chevron.moveTo(8, y + 10);
        chevron.lineTo(28, y);
        chevron.lineTo(48, y + 10);
        chevron.lineTo(48, y + 15);
        chevron.lineTo(28, y + 5);
        chevron.lineTo(8, y + 15);
        chevron.closeSubpath();
        p.setPen(QPen(kNavy, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kGold);
        p.drawPath(chevron);
    }
}

// Each rocker is a 3.6-thick band sagging between x 8 and 48. The quad control, 9 below the ends,
// pulls its middle down. Rockers stack every 5.2.
void Rockers(QPainter& p, int count, double top) {
    for (int i = 0; i < count; ++i) {
        double y = top + i * 5.2;
        QPainterPath rocker;
        rocker.moveTo(8, y);
        rocker.quadTo(28, y + 9, 48, y);
        rocker.lineTo(48, y + 3.6);
        rocker.quadTo(28, y + 12.6, 8, y + 3.6);
        rocker.closeSubpath();
        p.setPen(QPen(kNavy, 1.0));
        p.setBrush(kGold);
        p.drawPath(rocker);
    }
}

enum class Device { None, Rifles, Diamond, Bomb, Star, Wreath };

void CentreDevice(QPainter& p, Device device, QPointF c) {
    // The pen is reset to a thin navy line on every call, but only the filling cases set the
    // brush. Device::None draws nothing.
    p.setPen(QPen(kNavy, 1.0));
    switch (device) {
    case Device::None:
        break;
    case Device::Rifles:
        p.setPen(QPen(kNavy, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-5, -4), c + QPointF(5, 4));
        p.drawLine(c + QPointF(5, -4), c + QPointF(-5, 4));
        break;
    case Device::Diamond:
        p.setBrush(kNavy);
        p.drawPolygon(QPolygonF({c + QPointF(0, -5.5), c + QPointF(4.5, 0), c + QPointF(0, 5.5),
                                 c + QPointF(-4.5, 0)}));
        break;
    case Device::Bomb:
        p.setBrush(kNavy);
        p.drawEllipse(c + QPointF(0, 1.5), 3.6, 3.6);
        p.drawPolygon(QPolygonF({c + QPointF(-2.5, -1), c + QPointF(0, -7), c + QPointF(2.5, -1)}));
        break;
    case Device::Star:
        p.setBrush(kNavy);
        p.drawPath(Star(c, 5.5));
        break;
    case Device::Wreath:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kNavy, 1.4));
        // The wreath is the lower arc from 200 to 340 degrees, given in sixteenths as drawArc
        // needs, with two small stars above it on either side of c.
        p.drawArc(QRectF(c.x() - 7, c.y() - 6, 14, 13), 200 * 16, 140 * 16);
        p.setBrush(kNavy);
        p.setPen(Qt::NoPen);
        p.drawPath(Star(c + QPointF(-3.2, -0.5), 3.2));
        p.drawPath(Star(c + QPointF(3.2, -0.5), 3.2));
        break;
    }
}

// The height adds 7.5 per chevron, 8 for the last chevron's arms and the gap, and, when there are
// rockers, 5.2 per rocker plus 6. Three chevrons and four rockers give 22.5 + 8 + 20.8 + 6 = 57.3.
void Enlisted(QPainter& p, int chevrons, int rockers, Device device) {
    // Stripes and rockers share the badge's height; the device sits between them. A tall
    // badge is scaled down about the centre so it keeps a margin.
    double height = chevrons * 7.5 + 8 + (rockers > 0 ? rockers * 5.2 + 6 : 0);
    // A badge taller than 50 is shrunk about the centre (28,28). A height of 57.3 gives a scale of
    // about 0.87. Three rockers give 52.1 and a scale of about 0.96, while one rocker gives 41.7
    // and no scaling.
    if (height > 50) {
        double scale = 50 / height;
        p.translate(28, 28);
        p.scale(scale, scale);
        p.translate(-28, -28);
    }
    // Centring uses the unscaled height, so a tall badge's top can be negative, −0.65 for 57.3,
    // before the scale pulls it back inside the margin.
    double top = (56 - height) / 2;
    Chevrons(p, chevrons, top);
    double below = top + chevrons * 7.5 + 8;
    if (rockers > 0) {
        // Rockers begin 2 below the chevron block.
        Rockers(p, rockers, below + 2);
    }
    if (device != Device::None) {
        // Without rockers the device sits 12 below the last chevron's step, under the stripes'
        // open ends. With one chevron, top is 20.25 and the device centre is 39.75.
        double centreY = rockers > 0 ? below + 1 : top + chevrons * 7.5 + 12;
        if (rockers > 0) {
            // Between the stripes' open ends and the first rocker.
            centreY = top + chevrons * 7.5 + 8 + rockers * 2.4;
        }
        // With three chevrons and three rockers, top is 1.95 and the device centre works out to
        // 1.95 + 22.5 + 8 + 7.2 = 39.65.
        CentreDevice(p, device, QPointF(28, centreY));
    }
}

void Bars(QPainter& p, int count, const QColor& metal) {
    // Bars are 10 wide with 5 between them. Two bars total 25, so left is 15.5 and the bars sit at
    // x 15.5 and 30.5, each 36 tall from y 10.
    double total = count * 10 + (count - 1) * 5;
    double top = (56 - 36) / 2.0;
    double left = (56 - total) / 2;
    for (int i = 0; i < count; ++i) {
        QRectF bar(left + i * 15, top, 10, 36);
        // The left-to-right gradient, lighter edge, plain metal in the middle and darker edge,
        // gives each bar a rounded sheen.
        QLinearGradient g(bar.topLeft(), bar.topRight());
        g.setColorAt(0, metal.lighter(120));
        g.setColorAt(0.5, metal);
        g.setColorAt(1, metal.darker(130));
        p.setPen(QPen(kNavy, 1.2));
        p.setBrush(g);
        p.drawRoundedRect(bar, 2, 2);
    }
}

void OakLeaf(QPainter& p, const QColor& metal) {
    // A leaf of three rounded lobes a side about its midrib, on a short stem.
    QPainterPath leaf;
    leaf.setFillRule(Qt::WindingFill);
    // The blade is a tall ellipse spanning x 20 to 36 and y 8 to 48. Three pairs of lobes centred
    // at y 16, 26 and 36 stand out at x 19 and 37, and a round cap at (28,9) forms the top.
    leaf.addEllipse(QRectF(20, 8, 16, 40));
    const double lobes[][3] = {{14, 0, 7.5}, {24, 0, 8.5}, {34, 0, 7.5}};
    for (const auto& lobe : lobes) {
        double y = lobe[0];
        leaf.addEllipse(QPointF(19, y + 2), lobe[2], lobe[2] * 0.8);
        leaf.addEllipse(QPointF(37, y + 2), lobe[2], lobe[2] * 0.8);
    }
    leaf.addEllipse(QPointF(28, 9), 5.5, 5);
    // simplified() unites all the overlapping ellipses into one outline, so the stroke follows
    // only the leaf's outer edge.
    leaf = leaf.simplified();
    p.setPen(QPen(kNavy, 1.3));
    p.setBrush(metal);
    p.drawPath(leaf);
    p.setPen(QPen(metal.darker(160), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The midrib runs on past the blade to y 52 as the stem. Each vein leaves it at y + 4 and
    // angles up and out toward a lobe.
    p.drawLine(QPointF(28, 8), QPointF(28, 52));
    for (double y : {17.0, 27.0, 37.0}) {
        p.drawLine(QPointF(28, y + 4), QPointF(20, y));
        p.drawLine(QPointF(28, y + 4), QPointF(36, y));
    }
}

// Every point is mirrored about x = 28: a right-hand point (x, y) has its partner at (56 − x, y),
// so a change to one side needs the matching change on the other. The head is a navy disc at
// (28,12), above the neck.
void Eagle(QPainter& p) {
    QPainterPath eagle;
    eagle.moveTo(28, 14);
    eagle.lineTo(30, 18);
    eagle.cubicTo(40, 12, 48, 10, 52, 12);
    eagle.lineTo(44, 20);
    eagle.lineTo(49, 21);
    eagle.lineTo(40, 27);
    eagle.lineTo(33, 28);
    eagle.lineTo(34, 40);
    eagle.lineTo(28, 46);
    eagle.lineTo(22, 40);
    eagle.lineTo(23, 28);
    eagle.lineTo(16, 27);
    eagle.lineTo(7, 21);
    eagle.lineTo(12, 20);
    eagle.lineTo(4, 12);
    eagle.cubicTo(8, 10, 16, 12, 26, 18);
    eagle.closeSubpath();
    p.setPen(QPen(kNavy, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kSilver);
    p.drawPath(eagle);
    p.setBrush(kNavy);
    p.drawEllipse(QPointF(28, 12), 3, 3);
}

void Stars(QPainter& p, int count) {
    // One or two in a row; three as a triangle and four as a square, so each stays readable.
    std::vector<QPointF> centres;
    // The star radius shrinks as the count grows: 16 for one, 12.5 for two, and 11 for three or
    // four.
    double radius = 16;
    switch (count) {
    case 1:
        centres = {{28, 29}};
        break;
    case 2:
        radius = 12.5;
        centres = {{15, 29}, {41, 29}};
        break;
    case 3:
        radius = 11;
        centres = {{28, 15}, {15, 39}, {41, 39}};
        break;
    default:
        radius = 11;
        centres = {{15, 15}, {41, 15}, {15, 40}, {41, 40}};
        break;
    }
    for (QPointF c : centres) {
        p.setPen(QPen(kNavy, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kSilver);
        p.drawPath(Star(c, radius));
    }
}

} // namespace

// Ranks 0 to 17 each have their own case. Any other rank goes to stars with a count of clamp(rank
// − 17, 1, 4): 18 gives one star, 21 and above give four, and any negative rank also gives one.
QImage RankInsignia(int rank) {
    QImage image = Canvas(56, 56);
    QPainter p(&image);
    Prepare(p);
    switch (rank) {
    case 0: // private: no insignia of his own, a plain ring
        p.setPen(QPen(kOlive, 3));
        // The ring is filled with the moss colour at alpha 90, so only a faint disc shows inside
        // the olive rim.
        p.setBrush(QColor(kMoss.red(), kMoss.green(), kMoss.blue(), 90));
        p.drawEllipse(QRectF(14, 14, 28, 28));
        break;
    case 1:
        Enlisted(p, 1, 0, Device::None);
        break;
    case 2:
        Enlisted(p, 1, 0, Device::Rifles);
        break;
    case 3:
        Enlisted(p, 2, 0, Device::Rifles);
        break;
    case 4:
        Enlisted(p, 3, 0, Device::Rifles);
        break;
    case 5:
        Enlisted(p, 3, 1, Device::Rifles);
        break;
    case 6:
        Enlisted(p, 3, 2, Device::Rifles);
        break;
    case 7:
        Enlisted(p, 3, 3, Device::Rifles);
        break;
    case 8:
        Enlisted(p, 3, 3, Device::Diamond);
        break;
    case 9:
        Enlisted(p, 3, 4, Device::Bomb);
        break;
    case 10:
        Enlisted(p, 3, 4, Device::Star);
        break;
    case 11:
        Enlisted(p, 3, 4, Device::Wreath);
        break;
    case 12:
        Bars(p, 1, kGold);
        break;
    case 13:
        Bars(p, 1, kSilver);
        break;
    case 14:
        Bars(p, 2, kSilver);
        break;
    case 15:
        OakLeaf(p, kGold);
        break;
    case 16:
        OakLeaf(p, kSilver);
        break;
    case 17:
        Eagle(p);
        break;
    default:
        Stars(p, std::clamp(rank - 17, 1, 4));
        break;
    }
    return image;
}

} // namespace artwork
