#pragma once

// One drawing function per family of pictures; main.cpp picks the function from the table.

#include <QImage>
#include <QString>

#include <vector>

namespace artwork {

// Names from the reference tables, for the labels on the pictures.
struct Names {
    QString army[10];
    QString kit[7];
    QString weapon[14];
    QString vehicle[7];
};

QImage RankInsignia(int rank);                                            // 56 x 56, transparent
QImage SoldierPicture(int army, int kit, int weapon, const Names& names); // 190 x 280
QImage WeaponTile(int code);                                              // 64 x 64
QImage VehicleTile(int code);
QImage KitTile(int code);
QImage MapTile(int code, const Names& names);
QImage MapOverview(const QString& name);             // 280 x 280
QImage TrendMark(bool up);                           // 16 x 17
QImage ToolbarPicture(const QString& what);          // 24 x 24
QImage Dot(bool online);                             // 12 x 12
QImage Splash(const QString& version, bool english); // 241 x 119, transparent
QImage AwardBadge(const QString& code, int level);   // 40 x 40: bronze, silver, gold
QImage AwardMedal(const QString& code);              // 32 x 48: under its ribbon
QImage AwardRibbon(const QString& code);             // 48 x 14
QImage DownloadHelp();                               // 200 x 293
QImage ErrorPicture();                               // 48 x 48
QImage ButtonPicture(const QString& what);           // 16 x 16
QImage WindowIcon(int size = 64);                    // size x size, drawn at that size
std::vector<QImage> CursorFrames();                  // 18 of 32 x 32
QImage FlagDrawn(const QString& code);               // 32 x 24, retired states

} // namespace artwork
