// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// One object of a laser or plotter design, as the G-code writer takes it.
// Geometry in millimetres from the work area's origin (its bottom-left
// corner), y up: (x, y) is the bottom-left corner of the unrotated box;
// rotation is in degrees, clockwise, about the box's centre.
struct EngravingObject
{
    enum Kind { Rect = 1, Ellipse = 2, Image = 3, Path = 4, Text = 5 };
    int kind = Rect;
    double x = 0, y = 0, width = 0, height = 0;
    double rotation = 0;
    bool hidden = false;
    double z = 0; // stacking value: lower ones are worked first
    QString name;
    // Text: drawn as the outlines of its glyphs, fitted into the box.
    QString text;
    QString fontFamily;
    double fontPointSize = 30;
    // Picture: the processed picture (dark pixels are worked), scanned in
    // lines `density` per millimetre.
    QImage bitmap;
    double density = 9;
    // Path: polylines in the box's own millimetres (bottom-left origin, y up).
    QVector<QPolygonF> paths;
};

// The working parameters of the job.
struct EngravingParameters
{
    bool plotter = false;
    int powerRate = 100; // %, the laser's power (S0..S1000)
    int speedRate = 100; // %, scales the work speed
    int jogSpeed = 3000; // mm/min, travel
    int workSpeed = 1000; // mm/min
    int totalNum = 1; // passes
    double workDepth = 0; // plotter: mm below the surface while drawing
    double travelHeight = 5; // plotter: mm above the surface while travelling
};

struct EngravingGcode
{
    bool ok = false;
    QString error; // why nothing was written
    QStringList lines;
    QRectF extent; // mm, of every worked point
    int objects = 0; // objects worked (hidden ones skipped)
};

namespace EngravingGcodeWriter {
// The polylines of one object in work-area millimetres (rotation applied).
QVector<QPolygonF> outlines(const EngravingObject &object);
// The job: objects bottom first, hidden ones skipped. Refused (ok false,
// error set) with no object to work, a work or travel speed of 0, or
// geometry that is not finite.
EngravingGcode generate(const QVector<EngravingObject> &objects, const EngravingParameters &parameters);
// Writes the lines to a file; false with *error on failure.
bool write(const EngravingGcode &gcode, const QString &fileName, QString *error);
} // namespace EngravingGcodeWriter
