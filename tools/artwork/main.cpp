// Draws every picture of the catalogue into a folder:
//   tallvik_artwork draw CATALOGUE LOOK_UP_VALUES FLAG_DIR OUT_DIR VERSION
#include "Encoders.h"
#include "Families.h"
#include "Style.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

using namespace artwork;

namespace {

// One catalogue line: family chooses the drawing routine in Draw, name is also the output file
// name and for some families carries codes, and argument is an optional third field.
struct Entry {
    QString family, name, argument;
};

std::vector<Entry> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    std::vector<Entry> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // simplified collapses runs of whitespace, so fields split on single spaces; a missing
        // third field becomes an empty argument, and fields past the third are ignored.
        QStringList fields = in.readLine().simplified().split(' ', Qt::SkipEmptyParts);
        // Lines with fewer than two fields, or whose first field starts with #, are skipped.
        if (fields.size() >= 2 && !fields[0].startsWith('#')) {
            entries.push_back({fields[0], fields[1], fields.value(2)});
        }
    }
    return entries;
}

Names ReadNames(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    Names names;
    QString section;
    // Lines are read as Latin-1 in sections such as [Kit]; a line like 3=Medic under [Kit] sets
    // kit[3], and a later duplicate key overwrites it.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith('[')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        int eq = line.indexOf('=');
        bool number = false;
        int key = line.left(eq).toInt(&number);
        // The eq check matters: with no '=', left(-1) returns the whole line, so a bare number
        // would otherwise pass as a key.
        if (eq < 0 || !number || key < 0) {
            continue;
        }
        QString value = line.mid(eq + 1);
        // Keys at or above 10, 7, 14 and 7 for Army, Kit, Weapon and Vehicle are dropped, as are
        // lines in any other section.
        if (section == "Army" && key < 10)
            names.army[key] = value;
        if (section == "Kit" && key < 7)
            names.kit[key] = value;
        if (section == "Weapon" && key < 14)
            names.weapon[key] = value;
        if (section == "Vehicle" && key < 7)
            names.vehicle[key] = value;
    }
    return names;
}

int CodeAfter(const QString& name) {
    // Reads the number after the last underscore, so x_12 gives 12. With no underscore the whole
    // name is parsed, and text that is not a number gives 0.
    return name.mid(name.lastIndexOf('_') + 1).toInt();
}

QByteArray Draw(const Entry& e, const Names& names, const QString& flagDir,
                const QString& version) {
    const QString& f = e.family;
    if (f == "flag") {
        QImage source;
        // A flag argument of - draws the flag in code. An empty argument loads the lower-cased
        // name as a PNG from flagDir, and any other value is used as the file stem. Every flag is
        // then squeezed to 32 x 24.
        if (e.argument == "-") {
            source = FlagDrawn(e.name);
        } else {
            QString file =
                flagDir + "/" + (e.argument.isEmpty() ? e.name.toLower() : e.argument) + ".png";
            if (!source.load(file)) {
                throw std::runtime_error("cannot read " + file.toStdString());
            }
        }
        return EncodeWithQt(source.scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                            "png");
    }
    if (f == "rank")
        return EncodeWithQt(RankInsignia(e.argument.toInt()), "png");
    if (f == "soldier") {
        // The first three underscore-separated parts of the name are the army, kit and weapon
        // numbers.
        QStringList codes = e.name.split('_');
        return EncodeWithQt(
            SoldierPicture(codes[0].toInt(), codes[1].toInt(), codes[2].toInt(), names), "jpeg",
            80);
    }
    if (f == "weapon")
        return EncodeWithQt(WeaponTile(CodeAfter(e.name)), "jpeg", 88);
    if (f == "vehicle")
        return EncodeWithQt(VehicleTile(CodeAfter(e.name)), "jpeg", 88);
    if (f == "kit")
        return EncodeWithQt(KitTile(CodeAfter(e.name)), "jpeg", 88);
    if (f == "map")
        return EncodeWithQt(MapTile(CodeAfter(e.name), names), "jpeg", 88);
    if (f == "overview")
        return EncodeGif(MapOverview(e.name));
    if (f == "trend")
        return EncodeWithQt(TrendMark(e.name.startsWith("POS")), "ico");
    if (f == "cursor")
        return EncodeAnimatedCursor(CursorFrames(), 5, 16, 16);
    if (f == "toolbar")
        return EncodeWithQt(ToolbarPicture(e.argument), "png");
    if (f == "dot")
        return EncodeWithQt(Dot(e.name.endsWith("ONLINE") && !e.name.endsWith("OFFLINE")), "png");
    if (f == "badge")
        return EncodeWithQt(
            AwardBadge(e.argument.section(':', 0, 0), e.argument.section(':', 1, 1).toInt()),
            "png");
    if (f == "medal")
        return EncodeWithQt(AwardMedal(e.argument), "png");
    if (f == "ribbon")
        return EncodeWithQt(AwardRibbon(e.argument), "png");
    if (f == "splash")
        return EncodeWithQt(Splash(version, e.argument == "en"), "png");
    if (f == "download")
        return EncodeWithQt(DownloadHelp(), "png");
    if (f == "error")
        return EncodeWithQt(ErrorPicture(), "png");
    if (f == "button")
        return EncodeWithQt(ButtonPicture(e.argument), "png");
    if (f == "icon")
        return EncodeWithQt(WindowIcon(), "png");
    // Any family not matched above stops the whole run.
    throw std::runtime_error("unknown family " + f.toStdString());
}

// args holds the catalogue, the names file, the flag folder, the output folder and the version, in
// that order. The output folder is created first; the first failure throws and leaves the files
// already written in place.
int DrawAll(const QStringList& args) {
    std::vector<Entry> entries = ReadCatalogue(args[0]);
    Names names = ReadNames(args[1]);
    QDir out(args[3]);
    out.mkpath(".");
    for (const Entry& e : entries) {
        QByteArray bytes = Draw(e, names, args[2], args[4]);
        QFile file(out.filePath(e.name));
        // A short write counts as a failure, just as a failed open does.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so the program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    try {
        // Each mode needs its exact argument count; anything else falls through to the usage text
        // and exit code 2, while a thrown error exits with 1.
        if (args.value(0) == "draw" && args.size() == 6) {
            return DrawAll(args.mid(1));
        }
        // The program's icon for the desktop, in the hicolor theme's sizes.
        if (args.value(0) == "icons" && args.size() == 2) {
            // Each size gets its own folder under OUT_DIR/hicolor; the first icon that fails to
            // save stops the loop with exit code 1.
            for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
                QString folder = QString("%1/hicolor/%2x%2/apps").arg(args[1]).arg(size);
                QDir().mkpath(folder);
                if (!WindowIcon(size).save(folder + "/tallvik.png", "PNG")) {
                    std::fprintf(stderr, "tallvik_artwork: cannot write %s\n", qPrintable(folder));
                    return 1;
                }
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallvik_artwork: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: tallvik_artwork draw CATALOGUE LOOK_UP_VALUES FLAG_DIR OUT_DIR VERSION\n"
                 "       tallvik_artwork icons OUT_DIR\n");
    return 2;
}
