// Map overviews and the small map pictures: terrain, water, roads and buildings drawn from a
// seed per map, so each map has a plausible overview of its own that never changes.
#include "Families.h"
#include "Style.h"

#include <QHash>
#include <QLinearGradient>

#include <vector>

namespace artwork {

namespace {

using namespace palette;

enum class Biome { Desert, Temperate, Snow, Night };

// Biome picks the ground and water colours, water sets the height level, and towns sets how many
// settlements the roads bend through and the buildings gather round.
struct MapLook {
    Biome biome;
    double water; // height below which the ground is water
    int towns;
};

MapLook LookOf(const QString& key) {
    // Looks are keyed by the exact upper-case key. Any other key, including a bare number, gets
    // temperate ground, a water level of 0.25 and three towns.
    static const QHash<QString, MapLook> looks = {
        {"KUBRA_DAM", {Biome::Desert, 0.34, 2}},
        {"MASHTUUR_CITY", {Biome::Desert, 0.0, 6}},
        {"OPERATION_CLEAN_SWEEP", {Biome::Desert, 0.42, 2}},
        {"ZATAR_WETLANDS", {Biome::Temperate, 0.45, 2}},
        {"STRIKE_AT_KARKAND", {Biome::Desert, 0.0, 7}},
        {"SHARQI_PENINSULA", {Biome::Desert, 0.40, 3}},
        {"GULF_OF_OMAN", {Biome::Desert, 0.44, 3}},
        {"DAQING_OILFIELDS", {Biome::Temperate, 0.12, 3}},
        {"DALIAN_PLANT", {Biome::Temperate, 0.40, 3}},
        {"DRAGON_VALLEY", {Biome::Temperate, 0.30, 3}},
        {"FUSHE_PASS", {Biome::Temperate, 0.18, 3}},
        {"SONGHUA_STALEMATE", {Biome::Temperate, 0.32, 3}},
        {"DEVILS_PERCH", {Biome::Desert, 0.10, 3}},
        {"THE_IRON_GATOR", {Biome::Night, 0.55, 2}},
        {"NIGHT_FLIGHT", {Biome::Night, 0.08, 3}},
        {"WARLORD", {Biome::Desert, 0.0, 6}},
        {"LEVIATHAN", {Biome::Desert, 0.30, 3}},
        {"MASS_DESTRUCTION", {Biome::Night, 0.10, 4}},
        {"SURGE", {Biome::Night, 0.05, 5}},
        {"GHOST_TOWN", {Biome::Night, 0.12, 5}},
        {"WAKE_ISLAND_2007", {Biome::Temperate, 0.52, 2}},
        {"OPERATION_SMOKE_SCREEN", {Biome::Desert, 0.0, 3}},
        {"TARABA_QUARRY", {Biome::Desert, 0.22, 2}},
        {"GREAT_WALL", {Biome::Temperate, 0.10, 2}},
        {"MIDNIGHT_SUN", {Biome::Snow, 0.25, 2}},
        {"OPERATION_ROAD_RAGE", {Biome::Snow, 0.05, 3}},
        {"OPERATION_HARVEST", {Biome::Temperate, 0.15, 3}},
        {"ROAD_TO_JALALABAD", {Biome::Desert, 0.06, 3}},
        {"HIGHWAY_TAMPA", {Biome::Desert, 0.20, 4}},
        {"BF2C_AIRSHOW", {Biome::Temperate, 0.10, 2}},
    };
    return looks.value(key, {Biome::Temperate, 0.25, 3});
}

// Smooth value noise: a coarse grid of random heights, blended with smoothstep weights.
class Terrain {
public:
    // The grid has cells + 1 heights a side, so every cell has all four corners. Each height takes
    // one draw from random in row order, so building a Terrain uses (cells + 1)² draws.
    Terrain(Seeded& random, int cells) : cells_(cells), grid_((cells + 1) * (cells + 1)) {
        for (double& h : grid_) {
            h = random.Next();
        }
    }
    double At(double x, double y) const { // x, y in [0, 1]
        // ix and iy are capped at cells − 1, so an x or y of 1 uses the last cell with a weight of
        // 1 instead of reading past the grid. For example, with 4 cells and x at 0.6, gx is 2.4,
        // ix is 2 and fx is Smooth(0.4) = 0.352.
        double gx = x * cells_, gy = y * cells_;
        int ix = std::min(static_cast<int>(gx), cells_ - 1),
            iy = std::min(static_cast<int>(gy), cells_ - 1);
        double fx = Smooth(gx - ix), fy = Smooth(gy - iy);
        auto h = [&](int i, int j) { return grid_[j * (cells_ + 1) + i]; };
        double top = h(ix, iy) * (1 - fx) + h(ix + 1, iy) * fx;
        double bottom = h(ix, iy + 1) * (1 - fx) + h(ix + 1, iy + 1) * fx;
        // This is a blend of the four corner heights with weights that sum to 1, so the result
        // never leaves the range of those four values.
        return top * (1 - fy) + bottom * fy;
    }

private:
    // Smooth maps 0 to 0 and 1 to 1 and has zero slope at both ends, so neighbouring cells meet
    // without a crease.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    int cells_;
    std::vector<double> grid_;
};

// Each biome starts from a base colour at height 0 and darkens every channel as h rises. Temperate
// also serves as the fallback.
QColor Ground(Biome biome, double h) {
    switch (biome) {
    case Biome::Desert:
        return QColor::fromRgbF(0.80 - h * 0.18, 0.70 - h * 0.18, 0.50 - h * 0.16);
    case Biome::Snow:
        return QColor::fromRgbF(0.90 - h * 0.12, 0.93 - h * 0.10, 0.96 - h * 0.06);
    case Biome::Night:
        return QColor::fromRgbF(0.42 - h * 0.14, 0.45 - h * 0.14, 0.40 - h * 0.12);
    case Biome::Temperate:
    default:
        return QColor::fromRgbF(0.44 - h * 0.16, 0.58 - h * 0.18, 0.32 - h * 0.12);
    }
}

// The key is split on underscores, and each word keeps its first letter while the rest is
// lowercased: "GULF_OF_OMAN" becomes "Gulf Of Oman".
QString Title(const QString& key) {
    QString title;
    for (const QString& word : key.split('_', Qt::SkipEmptyParts)) {
        if (!title.isEmpty()) {
            title += ' ';
        }
        title += word.left(1) + word.mid(1).toLower();
    }
    // These case-sensitive replacements turn "Gulf Of Oman" into "Gulf of Oman", "Strike At
    // Karkand" into "Strike at Karkand" and "Bf2c Airshow" into "BF2C Airshow". They match
    // anywhere in the title, not only whole words.
    return title.replace("Bf2c", "BF2C").replace("Of", "of").replace("At ", "at ");
}

// The terrain of a map drawn into a square of the given size, without its label.
QImage TerrainPicture(const QString& key, int size) {
    // All draws below come from this one generator in a fixed order: broad grid, fine grid, relief
    // patches, road count, towns, then roads and buildings. Adding, removing or reordering a draw
    // changes the picture of every map.
    Seeded random(key);
    MapLook look = LookOf(key);
    Terrain broad(random, 4), fine(random, 11);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1.
            double u = (x + 0.5) / size, v = (y + 0.5) / size;
            // The height is 72% coarse relief and 28% fine detail.
            double h = broad.At(u, v) * 0.72 + fine.At(u, v) * 0.28;
            QColor colour;
            if (h < look.water) {
                // depth runs from 0 at the waterline to 1 where h reaches 0. The floor of 0.01
                // keeps the division finite when a map's water level is 0.
                double depth = (look.water - h) / std::max(look.water, 0.01);
                colour =
                    QColor::fromRgbF(0.26 - depth * 0.1, 0.48 - depth * 0.12, 0.70 - depth * 0.08);
                if (look.biome == Biome::Night) {
                    colour = colour.darker(135);
                }
            } else if (h < look.water + 0.025) {
                colour = Ground(look.biome, 0.0).lighter(112); // shore
            } else {
                colour = Ground(look.biome, h);
            }
            line[x] = colour.rgb();
        }
    }
    QPainter p(&image);
    Prepare(p);
    // The overlay is laid out in a 280-unit square and scaled by s: 1 for the overview and 0.2 for
    // the 56-pixel tile. The same draws therefore put features in the same relative places at
    // either size.
    double s = size / 280.0;
    // Contour-like relief: darker patches on the highest ground.
    p.setPen(Qt::NoPen);
    // Five translucent dark ellipses at random spots deepen where they overlap.
    for (int i = 0; i < 5; ++i) {
        QPointF c(random.Range(20, 260) * s, random.Range(20, 260) * s);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawEllipse(c, random.Range(18, 40) * s, random.Range(12, 30) * s);
    }
    // Roads from edge to edge.
    int roads = random.Int(2, 4);
    std::vector<QPointF> towns;
    for (int i = 0; i < look.towns; ++i) {
        // Town centres are stored already scaled by s.
        towns.emplace_back(random.Range(40, 240) * s, random.Range(40, 240) * s);
    }
    for (int i = 0; i < roads; ++i) {
        QPainterPath road;
        bool vertical = random.Next() < 0.5;
        QPointF from =
            vertical ? QPointF(random.Range(30, 250), 0) : QPointF(0, random.Range(30, 250));
        QPointF to =
            vertical ? QPointF(random.Range(30, 250), 280) : QPointF(280, random.Range(30, 250));
        // Road i bends through town i mod the town count, or through the centre when there are no
        // towns. The town is divided by s to bring it back into the 280-unit space the road is
        // built in, and the whole path is scaled by s when drawn.
        QPointF via = towns.empty() ? QPointF(140, 140) : towns[i % towns.size()] / s;
        road.moveTo(from * s);
        road.cubicTo(((from + via) / 2 + QPointF(random.Range(-30, 30), random.Range(-30, 30))) * s,
                     via * s, ((via + to) / 2) * s);
        road.lineTo(to * s);
        p.setBrush(Qt::NoBrush);
        // Each road is stroked twice, wide and dark, then narrow and light on top, so it shows a
        // dark verge either side.
        p.setPen(QPen(QColor(0x5A, 0x50, 0x42), 5.5 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(road);
        p.setPen(QPen(QColor(0xC8, 0xBE, 0xA8), 3.2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(road);
    }
    // Buildings around each town.
    for (QPointF town : towns) {
        int blocks = random.Int(6, 14);
        for (int b = 0; b < blocks; ++b) {
            // Blocks are scattered within 26 units of the town centre each way, with sides of 5 to
            // 12 units before scaling.
            QPointF c = town + QPointF(random.Range(-26, 26), random.Range(-26, 26)) * s;
            QRectF block(c, QSizeF(random.Range(5, 12) * s, random.Range(5, 12) * s));
            p.setPen(QPen(QColor(0x40, 0x3A, 0x34), 0.8 * s));
            p.setBrush(look.biome == Biome::Snow ? QColor(0x8A, 0x6E, 0x5A)
                                                 : QColor(0xB4, 0xA8, 0x98));
            p.drawRect(block);
        }
    }
    // A faint map grid and a north arrow.
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    // Six lines each way divide the picture into a seven-by-seven grid.
    for (int i = 1; i < 7; ++i) {
        p.drawLine(QPointF(i * size / 7.0, 0), QPointF(i * size / 7.0, size));
        p.drawLine(QPointF(0, i * size / 7.0), QPointF(size, i * size / 7.0));
    }
    // Only pictures at least 120 wide get the north arrow, so the 280 overview has one and the 56
    // map tile does not.
    if (size >= 120) {
        QPointF n(size - 22 * s, 30 * s);
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({n + QPointF(0, -14 * s), n + QPointF(7 * s, 8 * s),
                                 n + QPointF(0, 3 * s), n + QPointF(-7 * s, 8 * s)}));
        p.setFont(SansFont(static_cast<int>(11 * s)));
        p.setPen(Qt::white);
        p.drawText(QRectF(n.x() - 10 * s, n.y() + 8 * s, 20 * s, 14 * s), Qt::AlignCenter, "N");
    }
    return image;
}

} // namespace

// The terrain is drawn at 280. A translucent dark band over the bottom 36 rows then holds the
// fitted title, and a navy frame is inset by 1.
QImage MapOverview(const QString& name) {
    QImage image = TerrainPicture(name, 280);
    QPainter p(&image);
    Prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 24, 38, 185));
    p.drawRect(QRectF(0, 244, 280, 36));
    FittedText(p, QRectF(8, 246, 264, 32), Title(name), 18, Qt::white, Qt::AlignCenter, false,
               Qt::transparent);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 278, 278));
    return image;
}

QImage MapTile(int code, const Names& names) {
    static const QHash<int, QString> keys = {
        {0, "KUBRA_DAM"},
        {1, "MASHTUUR_CITY"},
        {2, "OPERATION_CLEAN_SWEEP"},
        {3, "ZATAR_WETLANDS"},
        {4, "STRIKE_AT_KARKAND"},
        {5, "SHARQI_PENINSULA"},
        {6, "GULF_OF_OMAN"},
        {10, "OPERATION_SMOKE_SCREEN"},
        {11, "TARABA_QUARRY"},
        {12, "ROAD_TO_JALALABAD"},
        {100, "DAQING_OILFIELDS"},
        {101, "DALIAN_PLANT"},
        {102, "DRAGON_VALLEY"},
        {103, "FUSHE_PASS"},
        {105, "SONGHUA_STALEMATE"},
        {110, "GREAT_WALL"},
        {120, "HIGHWAY_TAMPA"},
        {200, "MIDNIGHT_SUN"},
        {201, "OPERATION_ROAD_RAGE"},
        {202, "OPERATION_HARVEST"},
        {300, "DEVILS_PERCH"},
        {301, "THE_IRON_GATOR"},
        {302, "NIGHT_FLIGHT"},
        {303, "WARLORD"},
        {304, "LEVIATHAN"},
        {305, "MASS_DESTRUCTION"},
        {306, "SURGE"},
        {307, "GHOST_TOWN"},
        {601, "WAKE_ISLAND_2007"},
    };
    (void)names;
    QImage image = Canvas(64, 64, palette::kSkyDeep);
    QPainter p(&image);
    Prepare(p);
    Tile(p, QRectF(0, 0, 64, 64), palette::kSkyLight, palette::kSkyDeep);
    // A code missing from the table becomes its decimal text. LookOf has no entry for that text,
    // so the map gets the default look, with its terrain drawn from that text.
    QImage terrain = TerrainPicture(keys.value(code, QString::number(code)), 56);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(4, 4, 56, 56), 4, 4);
    // The clip keeps the square terrain inside the rounded corners. Clipping is switched off
    // before the frame so the border's stroke is not cut.
    p.setClipPath(clip);
    p.drawImage(QPointF(4, 4), terrain);
    p.setClipping(false);
    p.setPen(QPen(palette::kNavy, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, 55, 55), 4, 4);
    return image;
}

} // namespace artwork
