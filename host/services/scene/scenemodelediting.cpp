// SPDX-License-Identifier: MIT
// Model editing on the simulated scene: transforms of the selection, the
// cutting plane, supports and the mesh check.
#include "scenemodel.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

namespace {
// Edits the scene's models in place: placing new ones, changing the selection's position,
// rotation, scale and mirroring, cutting, repairing and adding or removing supports. The first
// selected model in list order is the reference: its position and size stand for the whole
// selection, and moves are worked out from it. Editing methods work directly on m_models and then
// emit changed(), while the cutting plane and support editing have signals of their own.
// modelViews() and selectionInfo() turn the same data into variant maps for display.
float component(const QVector3D &v, int axis)
{
    return axis == 0 ? v.x() : (axis == 1 ? v.y() : v.z());
}

bool finite(const QVector3D &v)
{
    return qIsFinite(v.x()) && qIsFinite(v.y()) && qIsFinite(v.z());
}
} // namespace

void SceneModel::prepareNewModel(Model &m) const
{
    // New models are set out in a row across the plate, lying on it.
    const int slot = m_models.size();
    // Four columns and three rows, 40 apart. Slot 5 gives x = -60 + 40 * 1 = -20 and y = -40 + 40
    // * 1 = 0. From slot 12 on the places repeat.
    m.position = QVector3D(float(-60 + 40 * (slot % 4)), float(-40 + 40 * ((slot / 4) % 3)), 0);
    if (m.shape == QLatin1String("sphere") || m.shape == QLatin1String("cylinder")) {
        // The counts are those of a closed triangle mesh, where vertices = faces / 2 + 2: 960 / 2
        // + 2 = 482 here and 128 / 2 + 2 = 66 for the cone. A shape not named in this chain keeps
        // the counts it came with.
        m.faces = 960;
        m.vertices = 482;
    } else if (m.shape == QLatin1String("cone")) {
        m.faces = 128;
        m.vertices = 66;
    } else if (m.shape == QLatin1String("damaged")) {
        // A mesh with a broken region, as an imported file may have.
        m.faces = 1284;
        m.vertices = 640;
        m.errorEdges = 6;
        m.errorNormals = 3;
        m.errorHoles = 2;
    }
}

QVariantList SceneModel::modelViews() const
{
    QVariantList views;
    for (const Model &m : m_models) {
        const QVector3D size = m.scaledSize();
        QVariantList dots;
        for (const QPointF &p : m.supports)
            dots << QVariant::fromValue(p);
        // Sizes go out as absolute values, so a negative sign in scaledSize() cannot give a
        // negative width. Mirroring is reported separately, as flags taken from the sign of
        // m.mirror.
        views << QVariantMap {{QStringLiteral("name"), m.name},
                              {QStringLiteral("shape"), m.shape},
                              {QStringLiteral("x"), m.position.x()},
                              {QStringLiteral("y"), m.position.y()},
                              {QStringLiteral("z"), m.position.z()},
                              {QStringLiteral("width"), qAbs(size.x())},
                              {QStringLiteral("depth"), qAbs(size.y())},
                              {QStringLiteral("height"), qAbs(size.z())},
                              {QStringLiteral("rotation"), m.rotation.z()},
                              {QStringLiteral("mirrorX"), m.mirror.x() < 0},
                              {QStringLiteral("mirrorY"), m.mirror.y() < 0},
                              {QStringLiteral("selected"), m.selected},
                              {QStringLiteral("damaged"), m.damaged()},
                              {QStringLiteral("supports"), dots}};
    }
    return views;
}

// Mixes two scopes: mesh and error counts are summed over the whole selection, while name and size
// come from its first model only. With nothing selected the sums are 0, the name is empty and the
// size is zero.
QVariantMap SceneModel::selectionInfo() const
{
    QVariantMap info;
    int faces = 0, vertices = 0, edges = 0, normals = 0, holes = 0, intersects = 0, damaged = 0;
    for (const Model &m : m_models) {
        if (!m.selected)
            continue;
        faces += m.faces;
        vertices += m.vertices;
        edges += m.errorEdges;
        normals += m.errorNormals;
        holes += m.errorHoles;
        intersects += m.errorIntersects;
        damaged += m.damaged() ? 1 : 0;
    }
    const Model *first = primaryModel();
    const QVector3D size = first ? first->scaledSize() : QVector3D();
    info.insert(QStringLiteral("selected"), selectedCount());
    info.insert(QStringLiteral("name"), first ? first->name : QString());
    info.insert(QStringLiteral("x"), qAbs(size.x()));
    info.insert(QStringLiteral("y"), qAbs(size.y()));
    info.insert(QStringLiteral("z"), qAbs(size.z()));
    info.insert(QStringLiteral("faces"), QString::number(faces));
    info.insert(QStringLiteral("vertices"), QString::number(vertices));
    info.insert(QStringLiteral("errorEdges"), QString::number(edges));
    info.insert(QStringLiteral("errorNormals"), QString::number(normals));
    info.insert(QStringLiteral("errorHoles"), QString::number(holes));
    info.insert(QStringLiteral("errorIntersects"), QString::number(intersects));
    // A number of models, not a flag; the counts above go out as strings, this one as an int.
    info.insert(QStringLiteral("damaged"), damaged);
    return info;
}

int SceneModel::damagedCount() const
{
    return int(std::count_if(m_models.cbegin(), m_models.cend(), [](const Model &m) { return m.damaged(); }));
}

// The lowest selected index, whatever order the models were selected in, or -1 when none is.
int SceneModel::primary() const
{
    for (int i = 0; i < m_models.size(); ++i) {
        if (m_models.at(i).selected)
            return i;
    }
    return -1;
}

// The pointer leads into m_models, so it must not be used after models are added or removed.
const SceneModel::Model *SceneModel::primaryModel() const
{
    const int i = primary();
    return i < 0 ? nullptr : &m_models.at(i);
}

// An index that matches no model, such as -1, clears the selection.
void SceneModel::selectOnly(int index)
{
    for (int i = 0; i < m_models.size(); ++i)
        m_models[i].selected = i == index;
    emit changed();
}

// Moves the selection as a group. With models at (-60, -40, 0) and (-20, -40, 0), a target of (0,
// 0, 0) gives a step of (60, 40, 0), and the second model lands at (40, 0, 0).
void SceneModel::setSelectionPosition(const QVector3D &position)
{
    const Model *first = primaryModel();
    // A NaN let in here would stay: each later step is computed from the stored position and would
    // be NaN too.
    if (!first || !finite(position))
        return;
    // Must be computed before the loop, which changes the position of the first model as well.
    const QVector3D step = position - first->position;
    for (Model &m : m_models) {
        if (m.selected)
            m.position += step;
    }
    emit changed();
}

// Unlike a move this is absolute: each selected model takes the same angles, and differences
// between them are lost.
void SceneModel::setSelectionRotation(const QVector3D &rotation)
{
    if (!finite(rotation))
        return;
    for (Model &m : m_models) {
        if (m.selected)
            m.rotation = rotation;
    }
    emit changed();
}

bool SceneModel::setSelectionScale(const QVector3D &scale)
{
    // Zero must stay out because cutSelection() divides by scale.z(). Negative factors are not
    // needed for mirroring, which has its own field.
    if (!finite(scale) || scale.x() <= 0 || scale.y() <= 0 || scale.z() <= 0) {
        qWarning("scene: scale %g x %g x %g refused", double(scale.x()), double(scale.y()), double(scale.z()));
        return false;
    }
    for (Model &m : m_models) {
        if (m.selected)
            m.scale = scale;
    }
    emit changed();
    return true;
}

void SceneModel::mirrorSelection(int axis)
{
    // The axis indexes both the mirror vector and the "XYZ" literal below, so only 0 to 2 may
    // pass.
    if (axis < 0 || axis > 2)
        return;
    int count = 0;
    for (Model &m : m_models) {
        if (!m.selected)
            continue;
        // Flipping the sign makes a second call on the same axis undo the first.
        m.mirror[axis] = -m.mirror[axis];
        ++count;
    }
    qInfo("scene: %d models mirrored about %c", count, "XYZ"[axis]);
    emit changed();
}

void SceneModel::resetSelectionMirror()
{
    for (Model &m : m_models) {
        if (m.selected)
            m.mirror = QVector3D(1, 1, 1);
    }
    emit changed();
}

// Brings the first selected model to the plate's origin at its present height; the others keep
// their distance from it.
void SceneModel::centerSelection()
{
    const Model *first = primaryModel();
    if (first)
        setSelectionPosition(QVector3D(0, 0, first->position.z()));
}

// Sets the first selected model's z to 0 and shifts the others by the same amount.
void SceneModel::dropSelectionToBed()
{
    const Model *first = primaryModel();
    if (first)
        setSelectionPosition(QVector3D(first->position.x(), first->position.y(), 0));
}

void SceneModel::resetSelectionPosition()
{
    if (primaryModel())
        setSelectionPosition(QVector3D(0, 0, 0));
}

void SceneModel::resetSelectionRotation()
{
    setSelectionRotation(QVector3D());
}

// Splits each selected model the plane passes through. The original becomes the lower part and
// keeps its name, selection and supports; the upper part is a new, unselected model.
int SceneModel::cutSelection(double z)
{
    // Collected apart, since appending to m_models inside the loop could move the elements being
    // iterated.
    QVector<Model> parts;
    int cut = 0;
    for (Model &m : m_models) {
        if (!m.selected)
            continue;
        const double height = m.height * double(m.scale.z());
        const double local = z - double(m.position.z());
        // The plane must lie more than 0.01 inside both ends, so no part is left without height.
        // Written as a negation, the test also skips a NaN z.
        if (!(local > 0.01 && local < height - 0.01))
            continue;
        Model upper = m;
        // Heights are stored unscaled. With height 20, scale 2 and a cut 15 above the base, the
        // parts get 15 / 2 = 7.5 and (40 - 15) / 2 = 12.5, together 20 again.
        m.height = local / double(m.scale.z());
        upper.height = (height - local) / double(m.scale.z());
        // Shifted by the scaled width plus 8, so that unrotated parts stand side by side with a
        // gap.
        upper.position += QVector3D(float(m.size * double(m.scale.x()) + 8), 0, 0);
        upper.selected = false;
        upper.supports.clear();
        upper.name = QStringLiteral("%1_%2").arg(m.shape).arg(++m_serial);
        parts << upper;
        ++cut;
    }
    m_models << parts;
    qInfo("scene: %d models cut at %.2f mm", cut, z);
    emit changed();
    return cut;
}

void SceneModel::setCuttingPlane(const QVector3D &plane, bool shown)
{
    // An unchanged plane sends no signal, so a listener may write back the value it was given
    // without starting a loop.
    if (plane == m_cuttingPlane && shown == m_cuttingPlaneShown)
        return;
    m_cuttingPlane = plane;
    m_cuttingPlaneShown = shown;
    emit cuttingPlaneChanged();
}

int SceneModel::repairSelection()
{
    int repaired = 0;
    for (Model &m : m_models) {
        if (!m.selected || !m.damaged())
            continue;
        // Only the error counters are cleared; face and vertex counts stay as they were.
        m.errorEdges = m.errorNormals = m.errorHoles = m.errorIntersects = 0;
        ++repaired;
    }
    qInfo("scene: %d models repaired", repaired);
    emit changed();
    return repaired;
}

int SceneModel::supportCount() const
{
    int count = 0;
    for (const Model &m : m_models)
        count += m.supports.size();
    return count;
}

int SceneModel::generateSupports(double grid, bool bedOnly)
{
    if (!qIsFinite(grid) || grid <= 0)
        return 0;
    // With nothing selected, every model is considered.
    const bool any = selectedCount() > 0;
    int added = 0;
    for (Model &m : m_models) {
        if (any && !m.selected)
            continue;
        const QVector3D size = m.scaledSize();
        const double w = qAbs(double(size.x())), d = qAbs(double(size.y()));
        // A ring of supports under the overhanging rim, one grid step apart;
        // on the bed only, a model lifted off it gets none.
        if (bedOnly && m.position.z() > 0.01f)
            continue;
        // At least a sixth of the shorter side, which limits the number of points. A 20 x 20 base
        // with grid 2 gets a step of 3.33 and 6 x 6 = 36 points; with grid 5 it gets 4 x 4 = 16.
        const double step = qMax(grid, qMin(w, d) / 6.0);
        for (double x = -w / 2 + step / 2; x < w / 2; x += step) {
            for (double y = -d / 2 + step / 2; y < d / 2; y += step) {
                // Stored in plate coordinates and added to the supports the model already has.
                m.supports << QPointF(double(m.position.x()) + x, double(m.position.y()) + y);
                ++added;
            }
        }
    }
    qInfo("scene: %d supports generated (grid %.2f mm)", added, grid);
    emit changed();
    return added;
}

// Acts on all models, selected or not.
void SceneModel::removeAllSupports()
{
    for (Model &m : m_models)
        m.supports.clear();
    qInfo("scene: supports removed");
    emit changed();
}

void SceneModel::addSupportAt(int index, double x, double y)
{
    if (index < 0 || index >= m_models.size() || !qIsFinite(x) || !qIsFinite(y))
        return;
    m_models[index].supports << QPointF(x, y);
    emit changed();
}

void SceneModel::removeSupportNear(int index, double x, double y)
{
    if (index < 0 || index >= m_models.size())
        return;
    QVector<QPointF> &dots = m_models[index].supports;
    int best = -1;
    // The search radius: a support must be closer than 6 to be removed. The bound shrinks with
    // each hit, so the nearest one wins, and the first of two equally near.
    double bestDistance = 6.0;
    for (int i = 0; i < dots.size(); ++i) {
        const double distance = std::hypot(dots.at(i).x() - x, dots.at(i).y() - y);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best >= 0) {
        dots.remove(best);
        emit changed();
    }
}

void SceneModel::setSupportEditing(bool editing)
{
    if (editing == m_supportEditing)
        return;
    m_supportEditing = editing;
    // Cleared before the signal, so listeners see the editing state and the mode already in
    // agreement.
    if (!editing)
        m_supportMode.clear();
    qInfo("scene: support editing %s", editing ? "on" : "off");
    emit supportEditingChanged();
}

void SceneModel::setSupportMode(const QString &mode)
{
    if (mode == m_supportMode)
        return;
    m_supportMode = mode;
    emit supportEditingChanged();
}
