// SPDX-License-Identifier: MIT
#include "sliceresult.h"

#include "scenemodel.h"

#include <algorithm>
#include <cstdio>

#include <QtMath>

namespace {

// Produces simulated slices and answers questions about them. fromScene() and benchmark() fill
// each layer with moves, the former through outline() and fill(); finishLayer() then writes the
// layer's G-code and two tables, one with the byte offset of each line and one with the line of
// each move. The query methods read only these results, so finishLayer() must run once per layer,
// after its last move is in. Steps count from 1, while lines count from 0 within their layer.
const char *typeName(quint8 type)
{
    switch (type) {
    case SliceResult::OuterWall:
        return "WALL-OUTER";
    case SliceResult::InnerWall:
        return "WALL-INNER";
    case SliceResult::Skin:
        return "SKIN";
    case SliceResult::Support:
        return "SUPPORT";
    case SliceResult::SkirtBrim:
        return "SKIRT";
    case SliceResult::Infill:
        return "FILL";
    case SliceResult::SupportInfill:
        return "SUPPORT-INFILL";
    case SliceResult::SupportInterface:
        return "SUPPORT-INTERFACE";
    case SliceResult::PrimeTower:
        return "PRIME-TOWER";
    case SliceResult::Travel:
        return "TRAVEL";
    case SliceResult::FlowTravel:
        return "FLOW-TRAVEL";
    case SliceResult::AdvanceTravel:
        return "ADVANCE-TRAVEL";
    }
    return "UNKNOWN";
}

// Decides in finishLayer() between G0 and G1, and whether a move extrudes and may start a new type
// section.
bool isTravel(quint8 type)
{
    return type == SliceResult::Travel || type == SliceResult::FlowTravel || type == SliceResult::AdvanceTravel;
}

// Appends a fixed-point number with three decimals (no locale, no exponent).
void appendFixed(QByteArray &out, double v)
{
    char buf[32];
    // Rounding first to whole thousandths lets a carry reach the integer part: 1.9996 becomes 2000
    // and prints as 2.000.
    const long long milli = qRound64(v * 1000.0);
    const long long whole = milli / 1000;
    const int frac = int(qAbs(milli % 1000));
    // Between -1 and 0 the integer part is 0 and loses the sign, so it is added by hand: -0.25
    // gives "-0.250". A value that rounds to 0 gets no sign.
    const int n = std::snprintf(buf, sizeof buf, "%s%lld.%03d", milli < 0 && whole == 0 ? "-" : "", whole, frac);
    out.append(buf, n);
}

// Moves around a circle or square outline.
void outline(QVector<SliceResult::Move> &moves, QPointF centre, double r, bool square, int segments, quint8 type,
             quint8 speed, quint8 nozzle)
{
    // Runs to segments inclusive, so the last point closes the outline. The first is a travel move
    // that only goes to the start.
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * M_PI * i / segments;
        double x = std::cos(a), y = std::sin(a);
        if (square) {
            // Dividing by the larger coordinate pushes the circle point out to the square: at 45
            // degrees (0.707, 0.707) becomes (1, 1). Corners are met exactly when segments is a
            // multiple of 8.
            const double m = qMax(qAbs(x), qAbs(y));
            x /= m;
            y /= m;
        }
        SliceResult::Move mv;
        mv.x = float(centre.x() + r * x);
        mv.y = float(centre.y() + r * y);
        mv.type = i == 0 ? quint8(SliceResult::Travel) : type;
        mv.speed = i == 0 ? 150 : speed;
        mv.nozzle = nozzle;
        moves << mv;
    }
}

// Zig-zag lines filling a circle or square.
void fill(QVector<SliceResult::Move> &moves, QPointF centre, double r, bool square, double spacing, bool alongX,
          quint8 type, quint8 speed, quint8 nozzle)
{
    bool forward = true;
    // The first line lies half a spacing inside the edge. A radius of zero or less gives no lines,
    // so callers may pass what is left after the walls.
    for (double t = -r + spacing / 2; t < r; t += spacing) {
        // Half the chord at distance t from the centre: r = 5 and t = 3 give 4.
        const double half = square ? r : std::sqrt(qMax(0.0, r * r - t * t));
        if (half < 0.05)
            continue;
        // Every second line is drawn in the opposite direction, so each one starts on the side
        // where the last ended.
        const double a = forward ? -half : half;
        const double b = -a;
        SliceResult::Move start, end;
        start.type = quint8(SliceResult::Travel);
        start.speed = 150;
        start.nozzle = end.nozzle = nozzle;
        end.type = type;
        end.speed = speed;
        if (alongX) {
            start.x = float(centre.x() + a);
            start.y = end.y = float(centre.y() + t);
            end.x = float(centre.x() + b);
        } else {
            start.y = float(centre.y() + a);
            start.x = end.x = float(centre.x() + t);
            end.y = float(centre.y() + b);
        }
        moves << start << end;
        forward = !forward;
    }
}

} // namespace

void SliceResult::finishLayer(Layer &layer, int index)
{
    QByteArray &t = layer.text;
    // Only an estimate to save reallocations; longer text still fits.
    t.reserve(layer.moves.size() * 34 + 64);
    layer.lineStart.reserve(layer.moves.size() + layer.moves.size() / 8 + 4);
    layer.lineOfMove.resize(layer.moves.size());
    // Must be called before each line is written, as gcodeLines() splits the text at these offsets
    // alone.
    auto startLine = [&]() { layer.lineStart << t.size(); };
    startLine();
    t += ";LAYER:" + QByteArray::number(index) + '\n';
    startLine();
    t += "G0 Z";
    appendFixed(t, layer.z);
    t += '\n';
    // No type or nozzle is -1, so each layer selects its tool and names its first type itself,
    // without relying on the layer before.
    int type = -1;
    int nozzle = -1;
    double e = 0;
    for (int i = 0; i < layer.moves.size(); ++i) {
        const Move &m = layer.moves.at(i);
        if (m.nozzle != nozzle) {
            nozzle = m.nozzle;
            startLine();
            // Nozzles count from 1 in the moves and from 0 in the G-code, so nozzle 1 is T0.
            t += 'T' + QByteArray::number(nozzle - 1) + '\n';
        }
        // Travel moves neither write nor reset the type, so a run of one type broken by travels
        // gets a single comment.
        if (!isTravel(m.type) && m.type != type) {
            startLine();
            t += ";TYPE:";
            t += typeName(m.type);
            t += '\n';
        }
        if (!isTravel(m.type))
            type = m.type;
        layer.lineOfMove[i] = layer.lineStart.size();
        startLine();
        t += isTravel(m.type) ? "G0 F" : "G1 F";
        // Converts a speed per second to the per-minute feed rate of G-code: 25 becomes F1500.
        t += QByteArray::number(int(m.speed) * 60);
        t += " X";
        appendFixed(t, m.x);
        t += " Y";
        appendFixed(t, m.y);
        if (!isTravel(m.type)) {
            // A fixed amount for each extruding move, whatever its length.
            e += 0.033;
            t += " E";
            appendFixed(t, e);
        }
        t += '\n';
    }
}

SliceResult SliceResult::fromScene(const SceneModel &scene, const QVector<double> &heights, int extruders,
                                   const QSizeF &plate)
{
    SliceResult r;
    r.m_plate = plate;
    r.m_extruders = qBound(1, extruders, 6);
    const auto &models = scene.models();
    // The result then has no layers, but its plate and extruder count are set.
    if (models.isEmpty() || heights.isEmpty())
        return r;
    // Models are laid out on a square grid of their own, not at their scene positions. Five models
    // give ceil(2.24) = 3 per row, and a 220 plate gives cells of 220 / 4 = 55.
    const int perRow = qMax(1, int(std::ceil(std::sqrt(double(models.size())))));
    const double cell = qMin(plate.width(), plate.height()) / (perRow + 1);
    r.m_layers.resize(heights.size());
    for (int li = 0; li < heights.size(); ++li) {
        Layer &layer = r.m_layers[li];
        layer.z = float(heights.at(li));
        const double z = heights.at(li);
        // The three lowest and three highest layers are filled densely; with six heights or fewer
        // that is all of them.
        const bool solid = li < 3 || li >= heights.size() - 3;
        for (int mi = 0; mi < models.size(); ++mi) {
            const SceneModel::Model &m = models.at(mi);
            if (z > m.height + 1e-6)
                continue;
            const QPointF c(cell * (mi % perRow + 1), cell * (mi / perRow + 1));
            // Limited to 2 less than half a cell, which keeps the outer walls of neighbours at
            // least 4 apart.
            double radius = qMin(m.size / 2, cell / 2 - 2);
            // A cone narrows linearly: at z = 5 of 20 the factor is 0.75. A sphere uses the circle
            // at that height: radius 10, height 20 and z = 4 give sqrt(100 - 36) = 8.
            if (m.shape == QLatin1String("cone"))
                radius *= 1.0 - z / m.height;
            else if (m.shape == QLatin1String("sphere"))
                radius = std::sqrt(qMax(0.0, radius * radius - std::pow(z - m.height / 2, 2)));
            if (radius < 0.3)
                continue;
            const bool square = m.shape == QLatin1String("cube");
            // With more than one extruder, models alternate between nozzles 1 and 2; higher ones
            // are not used.
            const quint8 nozzle = r.m_extruders > 1 ? quint8(mi % 2 + 1) : 1;
            if (li == 0)
                outline(layer.moves, c, radius + 4, square, square ? 16 : 48, SkirtBrim, 20, nozzle);
            outline(layer.moves, c, radius, square, square ? 16 : 48, OuterWall, 25, nozzle);
            outline(layer.moves, c, radius - 0.45, square, square ? 16 : 48, InnerWall, 45, nozzle);
            // The first model's sparse infill goes to nozzle 2, so even a single model uses both
            // nozzles.
            const quint8 infillNozzle = r.m_extruders > 1 && mi == 0 ? 2 : nozzle;
            // The fill starts 0.9 inside the outline, two wall steps of 0.45, and turns by 90
            // degrees from layer to layer.
            if (solid)
                fill(layer.moves, c, radius - 0.9, square, 0.45, li % 2 == 0, Skin, 30, nozzle);
            else
                fill(layer.moves, c, radius - 0.9, square, 4.0, li % 2 == 0, Infill, 80, infillNozzle);
        }
        finishLayer(layer, li);
    }
    return r;
}

// Builds synthetic layers of a chosen size, without a scene; the layer at bigLayer gets bigMoves
// moves instead of the usual number.
SliceResult SliceResult::benchmark(int layers, int movesPerLayer, int bigLayer, int bigMoves)
{
    SliceResult r;
    r.m_plate = QSizeF(220, 220);
    r.m_extruders = 2;
    r.m_layers.resize(qMax(0, layers));
    static const quint8 types[] = {OuterWall, InnerWall, Skin, Infill, Support, SupportInfill, Travel};
    for (int li = 0; li < r.m_layers.size(); ++li) {
        Layer &layer = r.m_layers[li];
        layer.z = float(0.2 * (li + 1));
        const int count = li == bigLayer ? bigMoves : movesPerLayer;
        layer.moves.resize(count);
        for (int i = 0; i < count; ++i) {
            Move &m = layer.moves[i];
            // A spiral of seven turns whose radius grows from 20 towards 100 around (110, 110), so
            // it stays within the 220 plate.
            const double a = 2 * M_PI * i / qMax(1, count) * 7;
            const double rad = 20 + 80.0 * i / qMax(1, count);
            m.x = float(110 + rad * std::cos(a));
            m.y = float(110 + rad * std::sin(a));
            m.type = types[(i / 64) % 7];
            // Ranges from 10 to 150, which fits the quint8.
            m.speed = quint8(10 + (i * 7 + li) % 141);
            m.nozzle = quint8(1 + (i / 500) % 2);
        }
        finishLayer(layer, li);
    }
    return r;
}

int SliceResult::moveCount(int layer) const
{
    const Layer *l = this->layer(layer);
    return l ? l->moves.size() : 0;
}

int SliceResult::moveTotal() const
{
    int n = 0;
    for (const Layer &l : m_layers)
        n += l.moves.size();
    return n;
}

// Returns null for an index out of range, which the other queries rely on as their range check.
// The pointer is valid only while the result lives and its layers are unchanged.
const SliceResult::Layer *SliceResult::layer(int index) const
{
    return index >= 0 && index < m_layers.size() ? &m_layers.at(index) : nullptr;
}

QStringList SliceResult::gcodeLines(int layer) const
{
    QStringList lines;
    const Layer *l = this->layer(layer);
    if (!l)
        return lines;
    const int n = l->lineStart.size();
    lines.reserve(n);
    const char *data = l->text.constData();
    for (int i = 0; i < n; ++i) {
        const int start = l->lineStart.at(i);
        // A line ends one byte before the next one starts, or before the end of the text for the
        // last line. This needs every line, the last included, to end in a newline.
        const int end = (i + 1 < n ? l->lineStart.at(i + 1) : l->text.size()) - 1; // without '\n'
        lines << QString::fromLatin1(data + start, end - start);
    }
    return lines;
}

int SliceResult::lineCount(int layer) const
{
    const Layer *l = this->layer(layer);
    return l ? l->lineStart.size() : 0;
}

int SliceResult::lineOfStep(int layer, int step) const
{
    const Layer *l = this->layer(layer);
    // Step 0 has no line either, so it gives -1 like a step past the end.
    if (!l || step < 1 || step > l->moves.size())
        return -1;
    return l->lineOfMove.at(step - 1);
}

int SliceResult::stepOfLine(int layer, int line) const
{
    const Layer *l = this->layer(layer);
    if (!l || line < 0 || line >= l->lineStart.size())
        return -1;
    // lineOfMove is ascending: the move whose line this is, if any.
    const auto it = std::lower_bound(l->lineOfMove.cbegin(), l->lineOfMove.cend(), line);
    if (it == l->lineOfMove.cend() || *it != line)
        return -1;
    return int(it - l->lineOfMove.cbegin()) + 1;
}

QByteArray SliceResult::gcode() const
{
    QByteArray out = ";FLAVOR:Marlin\n;Generated by Plyvo Print (simulated slicer)\n;LAYER_COUNT:"
        + QByteArray::number(m_layers.size()) + "\nG28\n";
    // The header lines come before the first layer, so line numbers of the whole output differ
    // from the per-layer ones used by the other methods.
    for (const Layer &l : m_layers)
        out += l.text;
    out += "M84\n";
    return out;
}
