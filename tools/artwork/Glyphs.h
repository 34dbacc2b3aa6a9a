#pragma once

// Silhouettes used by several families: the weapon classes, the vehicle classes and the kits.
// Each is drawn in a unit box of its own and scaled into whatever rectangle asks for it.

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace artwork {

// Weapon class 0..12 (side view, muzzle to the right), in a 100 x 40 box.
QPainterPath WeaponPath(int code);
// Vehicle class 0..6 (side view), in a 100 x 60 box.
QPainterPath VehiclePath(int code);

// Draws a path scaled uniformly and centred into r, filled, with a thin darker outline.
void DrawFitted(QPainter& p, const QPainterPath& path, const QRectF& r, const QColor& fill,
                double angleDegrees = 0);
// The kit's emblem 0..6 drawn into r.
void DrawKitEmblem(QPainter& p, int kit, const QRectF& r);

} // namespace artwork
