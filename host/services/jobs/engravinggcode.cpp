// SPDX-License-Identifier: MIT
#include "engravinggcode.h"

#include <QFile>
#include <QFont>
#include <QPainterPath>
#include <QSaveFile>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// Turns the objects of a laser or plotter design into G-code lines and saves them to a file.
// generate() filters and orders the objects, and outlines() makes polylines of each: boxPaths()
// draws the shape in its own box, then placement() turns and moves it into the work area.
// generate() then walks those polylines once per pass, travelling to the start, lowering the tool,
// drawing and raising it again. Nothing is kept between calls; the lines, or the reason for a
// refusal, travel in the EngravingGcode.
QString mm(double v)
{
    const double r = std::round(v * 1000.0) / 1000.0;
    return QString::number(r == 0 ? 0.0 : r, 'f', 3);
}

bool isFiniteMm(double v)
{
    return std::isfinite(v);
}

// Box coordinates (bottom-left origin, y up, mm) to the work area.
QTransform placement(const EngravingObject &o)
{
    // The box is turned about its centre, so the rotation comes first and the move to the centre
    // second; QTransform applies the left factor first. At rotation 90 a point 10 mm right of the
    // centre lands 10 mm below it.
    const double cx = o.x + o.width / 2, cy = o.y + o.height / 2;
    const double r = o.rotation * M_PI / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    // Clockwise rotation with y up: (dx, dy) -> (dx c + dy s, -dx s + dy c).
    return QTransform(c, -s, s, c, 0, 0) * QTransform::fromTranslate(cx, cy);
}

// Shifts a box point so that the box centre becomes (0, 0), the form placement() expects.
QPointF place(const EngravingObject &o, const QTransform &t, const QPointF &p)
{
    return t.map(QPointF(p.x() - o.width / 2, p.y() - o.height / 2));
}

// An object with nothing to draw, such as an empty text or a null bitmap, gives no paths, and
// generate() then leaves it out.
QVector<QPolygonF> boxPaths(const EngravingObject &o)
{
    QVector<QPolygonF> paths;
    switch (o.kind) {
    case EngravingObject::Rect:
        paths << QPolygonF(QVector<QPointF> {{0, 0}, {o.width, 0}, {o.width, o.height}, {0, o.height}, {0, 0}});
        break;
    case EngravingObject::Ellipse: {
        QPolygonF p;
        const int n = 96;
        for (int i = 0; i <= n; ++i) {
            // The remainder makes the last of the 97 points use angle 0 again, so the outline
            // closes exactly on its first point.
            const double a = 2 * M_PI * (i % n) / n;
            p << QPointF(o.width / 2 * (1 + std::cos(a)), o.height / 2 * (1 + std::sin(a)));
        }
        paths << p;
        break;
    }
    case EngravingObject::Text: {
        if (o.text.isEmpty())
            break;
        QFont font(o.fontFamily);
        font.setPointSizeF(o.fontPointSize > 0 ? o.fontPointSize : 30);
        QPainterPath path;
        path.addText(0, 0, font, o.text);
        const QRectF b = path.boundingRect();
        // The scale factors below divide by these sizes, and a text without visible outlines has
        // none.
        if (b.width() <= 0 || b.height() <= 0)
            break;
        // Glyph outlines (y down) fitted into the box (y up).
        const double sx = o.width / b.width(), sy = o.height / b.height();
        for (const QPolygonF &poly : path.toSubpathPolygons()) {
            QPolygonF p;
            // Taking off the bounds' corner removes the font's own offset. The top of the glyphs
            // lands at o.height and their bottom at 0.
            for (const QPointF &q : poly)
                p << QPointF((q.x() - b.left()) * sx, o.height - (q.y() - b.top()) * sy);
            paths << p;
        }
        break;
    }
    case EngravingObject::Image: {
        if (o.bitmap.isNull() || o.density <= 0)
            break;
        const QImage grey = o.bitmap.convertToFormat(QImage::Format_Grayscale8);
        const double step = 1.0 / o.density;
        // A picture smaller than one step still gets one row and one column. 10 mm at density 9
        // gives 90 rows.
        const int rows = std::max(1, int(std::floor(o.height * o.density)));
        const int cols = std::max(1, int(std::floor(o.width * o.density)));
        for (int r = 0; r < rows; ++r) {
            const double yTop = o.height - (r + 0.5) * step; // top line first
            // Samples the picture at the middle of the scan line. With a height of 10 mm, density
            // 1 and 100 pixel rows, r = 2 is worked at y 7.5 and reads pixel row 25.
            const int py = std::clamp(int((o.height - yTop) / o.height * grey.height()), 0, grey.height() - 1);
            const uchar *line = grey.constScanLine(py);
            QVector<QPolygonF> runs;
            int start = -1;
            // The loop runs one column past the end; that column counts as light and so closes a
            // run that reaches the right edge. At density 10, dark columns 3 to 5 become one
            // stroke from 0.3 to 0.6 mm.
            for (int c = 0; c <= cols; ++c) {
                bool dark = false;
                if (c < cols) {
                    const int px = std::clamp(int((c + 0.5) * step / o.width * grey.width()), 0, grey.width() - 1);
                    dark = line[px] < 128;
                }
                if (dark && start < 0)
                    start = c;
                if (!dark && start >= 0) {
                    runs << QPolygonF(QVector<QPointF> {{start * step, yTop}, {c * step, yTop}});
                    start = -1;
                }
            }
            // Back and forth: every other line right to left.
            if (r % 2) {
                // Both the order of the runs and the ends of each run must be swapped, or the head
                // would jump back within the line.
                std::reverse(runs.begin(), runs.end());
                for (QPolygonF &p : runs)
                    std::reverse(p.begin(), p.end());
            }
            paths << runs;
        }
        break;
    }
    case EngravingObject::Path:
        paths = o.paths;
        break;
    }
    return paths;
}
} // namespace

QVector<QPolygonF> EngravingGcodeWriter::outlines(const EngravingObject &o)
{
    QVector<QPolygonF> out;
    // Finiteness is tested separately because NaN would pass the size comparisons.
    if (!(isFiniteMm(o.x) && isFiniteMm(o.y) && isFiniteMm(o.width) && isFiniteMm(o.height) && isFiniteMm(o.rotation))
        || o.width <= 0 || o.height <= 0)
        return out;
    const QTransform t = placement(o);
    for (const QPolygonF &p : boxPaths(o)) {
        QPolygonF placed;
        for (const QPointF &q : p) {
            const QPointF w = place(o, t, q);
            if (isFiniteMm(w.x()) && isFiniteMm(w.y()))
                placed << w;
        }
        // A single point gives no stroke, and generate() relies on first() being there.
        if (placed.size() >= 2)
            out << placed;
    }
    return out;
}

EngravingGcode EngravingGcodeWriter::generate(const QVector<EngravingObject> &objects, const EngravingParameters &p)
{
    EngravingGcode g;
    if (p.workSpeed <= 0 || p.speedRate <= 0) {
        g.error = QStringLiteral("The work speed is 0: nothing can be worked");
        return g;
    }
    if (p.jogSpeed <= 0) {
        g.error = QStringLiteral("The travel speed is 0: the head cannot move");
        return g;
    }
    QVector<const EngravingObject *> order;
    for (const EngravingObject &o : objects)
        if (!o.hidden)
            order << &o;
    // The sort is stable so that objects with equal z keep their order in the list.
    std::stable_sort(order.begin(), order.end(),
                     [](const EngravingObject *a, const EngravingObject *b) { return a->z < b->z; });
    QVector<QVector<QPolygonF>> work;
    for (const EngravingObject *o : order) {
        QVector<QPolygonF> paths = outlines(*o);
        if (!paths.isEmpty()) {
            work << paths;
            ++g.objects;
        }
    }
    if (work.isEmpty()) {
        g.error = QStringLiteral("There is nothing to work: add a shape, a text or a picture");
        return g;
    }

    // A work speed of 1000 at 50 % gives 500; a product that rounds to 0 is raised to 1.
    const int speed = std::max(1, int(std::lround(p.workSpeed * p.speedRate / 100.0)));
    const int power = std::clamp(p.powerRate, 0, 100) * 10;
    const int passes = std::max(1, p.totalNum);
    QStringList &l = g.lines;
    l << QStringLiteral("; Plyvo %1 job, %2 objects")
             .arg(p.plotter ? QStringLiteral("plotter") : QStringLiteral("laser"))
             .arg(g.objects);
    l << QStringLiteral("G21 ; millimetres") << QStringLiteral("G90 ; absolute");
    // One loop serves both machines: the plotter moves Z, the laser is switched off with M5 and on
    // with M3 and its power, S800 for 80 %.
    const QString up = p.plotter ? QStringLiteral("G0 Z%1").arg(mm(p.travelHeight)) : QStringLiteral("M5");
    const QString down = p.plotter ? QStringLiteral("G1 Z%1 F%2").arg(mm(-p.workDepth)).arg(speed)
                                   : QStringLiteral("M3 S%1").arg(power);
    // The tool is up before the first travel move, so the way to the first shape leaves no mark.
    l << up;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (int pass = 0; pass < passes; ++pass) {
        if (passes > 1)
            l << QStringLiteral("; pass %1").arg(pass + 1);
        for (const QVector<QPolygonF> &paths : work) {
            for (const QPolygonF &poly : paths) {
                l << QStringLiteral("G0 X%1 Y%2 F%3").arg(mm(poly.first().x()), mm(poly.first().y())).arg(p.jogSpeed);
                l << down;
                for (int i = 1; i < poly.size(); ++i) {
                    l << QStringLiteral("G1 X%1 Y%2 F%3").arg(mm(poly[i].x()), mm(poly[i].y())).arg(speed);
                }
                l << up;
                for (const QPointF &q : poly) {
                    // The first point seeds all four limits; otherwise the starting zeros would
                    // pull the work area's origin into the extent.
                    x0 = first ? q.x() : std::min(x0, q.x());
                    y0 = first ? q.y() : std::min(y0, q.y());
                    x1 = first ? q.x() : std::max(x1, q.x());
                    y1 = first ? q.y() : std::max(y1, q.y());
                    first = false;
                }
            }
        }
    }
    g.extent = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    // The last polyline has already ended with the tool up, so the return to the origin draws
    // nothing.
    l << QStringLiteral("G0 X0 Y0 F%1").arg(p.jogSpeed) << QStringLiteral("M5") << QStringLiteral("M2");
    g.ok = true;
    return g;
}

bool EngravingGcodeWriter::write(const EngravingGcode &gcode, const QString &fileName, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an existing job file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(gcode.lines.join(QLatin1Char('\n')).toUtf8());
    file.write("\n");
    // The results of the writes above are not tested one by one because commit() also fails after
    // an earlier write error.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
