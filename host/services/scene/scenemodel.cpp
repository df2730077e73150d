// SPDX-License-Identifier: MIT
#include "scenemodel.h"

#include <algorithm>

#include "settingmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QPointF>
#include <QTextStream>
#include <QtMath>

// Keeps the list of models on the plate and edits it for the panels: adding, copying, merging,
// splitting, selecting and deleting. The vector's order is the row order that the row-based
// methods use, so a deletion shifts the rows after it and a caller must not keep old row numbers.
// Selection is a flag inside each model, not a separate list. New names take their number from one
// shared counter that clearing does not reset. Edits announce themselves through changed(), on
// which the count, name and height properties are refreshed.
SceneModel::SceneModel(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("scene"));
}

int SceneModel::selectedCount() const
{
    return int(std::count_if(m_models.cbegin(), m_models.cend(), [](const Model &m) { return m.selected; }));
}

QStringList SceneModel::modelNames() const
{
    QStringList names;
    for (const Model &m : m_models)
        names << m.name;
    return names;
}

// Starts from 0, so an empty plate reports 0.
double SceneModel::maxHeight() const
{
    double h = 0;
    for (const Model &m : m_models)
        h = qMax(h, m.height);
    return h;
}

void SceneModel::addModel(const QString &shape)
{
    // The nested call passes "cube", so the recursion stops after one level.
    if (shape == QLatin1String("oversized")) {
        addOversizedModel();
        return;
    }
    static const QStringList shapes {QStringLiteral("cube"), QStringLiteral("cylinder"), QStringLiteral("sphere"),
                                     QStringLiteral("cone"), QStringLiteral("damaged")};
    Model m;
    // An unknown shape becomes a cube.
    m.shape = shapes.contains(shape) ? shape : QStringLiteral("cube");
    // Size and height use the serial before the name raises it. With serial 1 a cube is 25 wide
    // and 25 * 1.5 = 37.5 high, and is then named cube_2.
    m.size = 20.0 + 5.0 * (m_serial % 3);
    m.height = m.shape == QLatin1String("sphere") ? m.size : m.size * (1.0 + 0.5 * (m_serial % 2));
    m.name = QStringLiteral("%1_%2").arg(m.shape).arg(++m_serial);
    prepareNewModel(m);
    for (Model &other : m_models)
        other.selected = false;
    m.selected = true;
    m_models << m;
    qInfo("scene: added %s (%d models)", qPrintable(m.name), int(m_models.size()));
    emit changed();
}

void SceneModel::deleteSelected()
{
    const int before = m_models.size();
    // remove_if moves the models to keep to the front in their old order; erase then cuts off the
    // tail.
    m_models.erase(std::remove_if(m_models.begin(), m_models.end(), [](const Model &m) { return m.selected; }),
                   m_models.end());
    qInfo("scene: deleted %d models (%d left)", before - int(m_models.size()), int(m_models.size()));
    emit changed();
}

void SceneModel::selectAll()
{
    for (Model &m : m_models)
        m.selected = true;
    emit changed();
}

void SceneModel::clear()
{
    m_models.clear();
    qInfo("scene: cleared");
    emit changed();
}

void SceneModel::clone(int count)
{
    if (count < 1 || count > 50) {
        qWarning("scene: clone count %d refused (1 to 50)", count);
        return;
    }
    // Copies are collected apart, because appending to m_models inside the loop could invalidate
    // its iterators.
    QVector<Model> copies;
    for (const Model &m : qAsConst(m_models)) {
        if (!m.selected)
            continue;
        for (int i = 0; i < count; ++i) {
            Model c = m;
            c.selected = false;
            c.name = QStringLiteral("%1_%2").arg(m.shape).arg(++m_serial);
            // Spaces the copies along x from the original: a model of size 20 gets copies at +25,
            // +50, +75.
            c.position += QVector3D(float((m.size + 5) * (i + 1)), 0, 0);
            copies << c;
        }
    }
    m_models << copies;
    qInfo("scene: %d clones (%d models)", int(copies.size()), int(m_models.size()));
    emit changed();
}

void SceneModel::mergeSelected()
{
    if (selectedCount() < 2) {
        qInfo("scene: merging needs two selected models");
        return;
    }
    Model merged;
    merged.shape = QStringLiteral("cube");
    merged.name = QStringLiteral("group_%1").arg(++m_serial);
    merged.selected = true;
    for (const Model &m : qAsConst(m_models)) {
        if (m.selected) {
            merged.size = qMax(merged.size, m.size);
            merged.height = qMax(merged.height, m.height);
        }
    }
    // Must follow the loop, which still reads the selected models. It emits changed() itself, so
    // listeners briefly see the plate without the group.
    deleteSelected();
    m_models << merged;
    emit changed();
}

void SceneModel::splitSelected()
{
    QVector<Model> parts;
    for (Model &m : m_models) {
        if (!m.selected || m.size < 10)
            continue;
        // Halved before the copy is taken, so both parts get the new size: 30 becomes 15 and 15.
        // The height stays, and the original remains selected while the new part is not.
        m.size /= 2;
        Model other = m;
        other.selected = false;
        other.name = QStringLiteral("%1_%2").arg(m.shape).arg(++m_serial);
        parts << other;
    }
    m_models << parts;
    qInfo("scene: split into %d more parts", int(parts.size()));
    emit changed();
}

void SceneModel::removeRows(const QVariantList &rows)
{
    // Rows are only marked here and removed together later, so their order and duplicates do not
    // matter and every index refers to the unchanged list.
    QVector<bool> drop(m_models.size(), false);
    for (const QVariant &r : rows) {
        bool ok = false;
        const int row = r.toInt(&ok);
        // A value that is not a number converts to 0; without the ok check it would hit the first
        // model.
        if (ok && row >= 0 && row < m_models.size())
            drop[row] = true;
    }
    QVector<Model> kept;
    for (int i = 0; i < m_models.size(); ++i) {
        if (!drop.at(i))
            kept << m_models.at(i);
    }
    const int removed = m_models.size() - kept.size();
    m_models = kept;
    qInfo("scene: deleted %d models (%d left)", removed, int(m_models.size()));
    emit changed();
}

// Replaces the selection and emits changed() even if it ends up the same, unlike
// setSelectedRows().
void SceneModel::selectRows(const QVariantList &rows)
{
    for (Model &m : m_models)
        m.selected = false;
    for (const QVariant &r : rows) {
        bool ok = false;
        const int row = r.toInt(&ok);
        if (ok && row >= 0 && row < m_models.size())
            m_models[row].selected = true;
    }
    emit changed();
}

void SceneModel::addOversizedModel()
{
    // A cube as any other, then made larger than every build plate.
    addModel(QStringLiteral("cube"));
    // addModel() appends, so the new cube is the last one. Its changed() went out with the
    // ordinary size, hence the second one below.
    Model &m = m_models.last();
    m.size = 500.0;
    m.height = 500.0;
    // Reuses the number the cube was just given, so cube_4 becomes oversized_4.
    m.name = QStringLiteral("oversized_%1").arg(m_serial);
    qInfo("scene: %s is %g mm wide", qPrintable(m.name), m.size);
    emit changed();
}

QList<int> SceneModel::selectedRows() const
{
    QList<int> rows;
    for (int i = 0; i < m_models.size(); ++i) {
        if (m_models.at(i).selected)
            rows << i;
    }
    return rows;
}

void SceneModel::setSelectedRows(const QList<int> &rows)
{
    bool changedAny = false;
    for (int i = 0; i < m_models.size(); ++i) {
        const bool wanted = rows.contains(i);
        if (m_models.at(i).selected != wanted) {
            m_models[i].selected = wanted;
            changedAny = true;
        }
    }
    if (changedAny)
        emit changed();
}

void SceneModel::deleteRows(const QList<int> &rows)
{
    const int before = m_models.size();
    // Runs from the end so that a removal shifts only rows already checked. Going forward,
    // removing row 1 would move row 2 into its place and skip it.
    for (int i = m_models.size() - 1; i >= 0; --i) {
        if (rows.contains(i))
            m_models.removeAt(i);
    }
    if (m_models.size() == before)
        return;
    qInfo("scene: deleted %d models (%d left)", before - int(m_models.size()), int(m_models.size()));
    emit changed();
}
