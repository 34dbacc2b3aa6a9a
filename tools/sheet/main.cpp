// The contact sheet: every picture built into the program, decoded by the program's own
// loader and set in a grid with its name below it, so all the artwork can be judged at once.
//   tallvik_picture_sheet CATALOGUE SHEET.png
#include "pictures/ResourcePictures.h"
#include "pictures/TAnimatedCursor.h"
#include "resources/ResourceCatalogue.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <map>

using namespace tallvik;

namespace {

// The pictures of a catalogue line: one, or every frame of the busy cursor.
std::vector<QImage> Pictures(const QString& family, const std::string& name) {
    // Only every third cursor frame is kept (0, 3, 6, …), so a 12-frame cursor gives 4 pictures,
    // which main lays out in a block three wide.
    if (family == "cursor") {
        std::vector<QImage> frames;
        auto cursor = TAnimatedCursor::FromCatalogue(name);
        for (std::size_t i = 0; i < cursor->FrameCount(); i += 3) {
            frames.push_back(cursor->Frame(i).pixmap().toImage());
        }
        return frames;
    }
    // A family missing from this table, such as "icon", is loaded as PNG.
    static const std::map<QString, PictureKind> kinds = {
        {"overview", pkGif}, {"soldier", pkJpeg}, {"weapon", pkJpeg}, {"vehicle", pkJpeg},
        {"kit", pkJpeg},     {"map", pkJpeg},     {"trend", pkIcon}};
    auto kind = kinds.find(family);
    std::optional<QImage> image =
        LoadResourcePicture(name, kind == kinds.end() ? pkPng : kind->second);
    // A failed load still returns one picture, a null image, which main counts as a failure.
    return {image.value_or(QImage())};
}

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before the QGuiApplication is built, so the sheet can be drawn with
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tallvik_picture_sheet CATALOGUE SHEET.png\n");
        return 2;
    }
    QFile file(argv[1]);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::pair<QString, QString>> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Whitespace is collapsed, lines with fewer than two fields or starting with '#' are
        // skipped, and fields past the second are ignored.
        QStringList fields = in.readLine().simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.size() >= 2 && !fields[0].startsWith('#')) {
            entries.emplace_back(fields[0], fields[1]);
        }
    }
    const int cell = 150, columns = 14, labelHeight = 16;
    // Rows are rounded up: 30 entries in 14 columns give 3 rows.
    int rows = static_cast<int>((entries.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * (cell + labelHeight), QImage::Format_RGB32);
    sheet.fill(QColor(0xF4, 0xF6, 0xF9));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    int failures = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Each cell is 150 wide and 166 high including its label; entry 15 lands in column 1, row
        // 1, at (150, 166).
        QRectF box((i % columns) * cell, (i / columns) * (cell + labelHeight), cell,
                   cell + labelHeight);
        std::vector<QImage> images;
        // A loader exception is reported and leaves images empty, so the entry is counted as
        // failed below.
        try {
            images = Pictures(entries[i].first, entries[i].second.toStdString());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(entries[i].second), e.what());
        }
        if (images.empty() || images[0].isNull()) {
            ++failures;
            // The red square fills only the picture area, leaving the label row free for the name.
            p.fillRect(box.adjusted(4, 4, -4, -labelHeight - 4), Qt::red);
        }
        // Drawing stops at the first null image, so later frames after a bad one are not shown.
        for (std::size_t k = 0; k < images.size() && !images[k].isNull(); ++k) {
            QSizeF size = images[k].size();
            // Pictures are fitted into 142 by 142 with their aspect ratio kept: 300x200 becomes
            // 142x94.7.
            if (size.width() > cell - 8 || size.height() > cell - 8) {
                size.scale(cell - 8, cell - 8, Qt::KeepAspectRatio);
            }
            // Small pictures are shown twice their size, so their detail can be judged.
            if (size.width() <= 32 && size.height() <= 32 && images.size() == 1) {
                size *= 2;
            }
            // Frames spread in rows of three around the centre: k=4 gives across 0 and down 23,
            // and k=0 gives across -46 and down -23.
            double across = images.size() == 1 ? 0 : (k % 3) * 46.0 - 46;
            double down = images.size() == 1 ? 0 : (k / 3) * 46.0 - 23;
            QRectF target(box.left() + (cell - size.width()) / 2 + across,
                          box.top() + (cell - size.height()) / 2 + down, size.width(),
                          size.height());
            p.fillRect(target, QColor(0x9C, 0xB8, 0xE0)); // shows transparency against blue
            p.drawImage(target, images[k]);
        }
        p.setPen(QColor(0x1A, 0x22, 0x30));
        p.drawText(QRectF(box.left(), box.bottom() - labelHeight, cell, labelHeight),
                   Qt::AlignCenter, entries[i].second);
    }
    p.end();
    if (!sheet.save(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    // Any failed picture makes the exit status 1, even though the sheet is written.
    return failures == 0 ? 0 : 1;
}
