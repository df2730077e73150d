// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

class SceneModel;

// The simulated slicer's tool paths: per layer, the moves of the nozzle
// (each with the structure type of the legend, its speed and its nozzle)
// and the layer's G-code, one line per move plus comment lines that belong
// to no move.
class SliceResult
{
public:
    // Structure keys of the preview legend.
    enum Type : quint8 {
        OuterWall = 1,
        InnerWall = 2,
        Skin = 3,
        Support = 4,
        SkirtBrim = 5,
        Infill = 6,
        SupportInfill = 7,
        SupportInterface = 10,
        PrimeTower = 11,
        Travel = 13,
        FlowTravel = 15,
        AdvanceTravel = 16
    };

    struct Move
    {
        float x = 0; // mm, end point on the plate
        float y = 0;
        quint8 type = Travel;
        quint8 nozzle = 1; // 1-based
        quint8 speed = 60; // mm/s, 10 to 150
        quint8 reserved = 0;
    };

    struct Layer
    {
        float z = 0;
        QVector<Move> moves;
        QByteArray text; // the layer's G-code, lines ended by '\n'
        QVector<int> lineStart; // offset of each line in text
        QVector<int> lineOfMove; // line index of each move
    };

    // The scene's models sliced at the given layer heights; extruders
    // above one put every second model (and the infill of the first) on
    // nozzle 2. Plate size in mm.
    static SliceResult fromScene(const SceneModel &scene, const QVector<double> &heights, int extruders,
                                 const QSizeF &plate = QSizeF(220, 220));
    // A large print for measurements: layers x movesPerLayer moves, and one
    // layer (bigLayer) with bigMoves moves.
    static SliceResult benchmark(int layers = 500, int movesPerLayer = 4000, int bigLayer = 250, int bigMoves = 120000);

    bool isEmpty() const { return m_layers.isEmpty(); }
    int layerCount() const { return m_layers.size(); }
    int moveCount(int layer) const;
    int moveTotal() const;
    const Layer *layer(int index) const;
    QSizeF plate() const { return m_plate; }
    int extruders() const { return m_extruders; }

    // The layer's G-code lines (empty for a layer that does not exist).
    QStringList gcodeLines(int layer) const;
    int lineCount(int layer) const;
    // The line of a step (step k ends with move k - 1); -1 for step 0 or a
    // step out of range.
    int lineOfStep(int layer, int step) const;
    // The step of a line; -1 for a comment line or a line out of range.
    int stepOfLine(int layer, int line) const;
    // The whole print as G-code text.
    QByteArray gcode() const;

private:
    static void finishLayer(Layer &layer, int index);

    QVector<Layer> m_layers;
    QSizeF m_plate;
    int m_extruders = 1;
};
