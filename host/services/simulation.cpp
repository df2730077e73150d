// SPDX-License-Identifier: MIT
#include "simulation.h"

#include <algorithm>

#include "settingmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QPointF>
#include <QTextStream>
#include <QtMath>

// Simulates a print host without hardware: an editable list of models, a slicer that estimates
// from it, and printers that heat up and print. Completed scene edits emit changed(), on which the
// slicer drops its result. startSlicing() only starts a timer; sliceStep() counts the ticks and
// calls sliceNow() on the last one, which reads the scene and settings and fills m_layers and
// m_report. A non-empty m_layers means there is a result, and sectionAt(), gcode() and saveGCode()
// work from it. The printers share no data with the scene or the slicer and advance by their own
// one-second timer.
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

// Returns 0 for an empty scene. sliceNow() uses this as the height up to which it stacks layers.
double SceneModel::maxHeight() const
{
    double h = 0;
    for (const Model &m : m_models)
        h = qMax(h, m.height);
    return h;
}

// Varies size and height by m_serial so that added models differ. The first cube is 20 wide and 20
// high, the second 25 and 37.5, the third 30 and 30. An unknown shape becomes a cube.
void SceneModel::addModel(const QString &shape)
{
    static const QStringList shapes {QStringLiteral("cube"), QStringLiteral("cylinder"), QStringLiteral("sphere"),
                                     QStringLiteral("cone")};
    Model m;
    m.shape = shapes.contains(shape) ? shape : QStringLiteral("cube");
    m.size = 20.0 + 5.0 * (m_serial % 3);
    m.height = m.shape == QLatin1String("sphere") ? m.size : m.size * (1.0 + 0.5 * (m_serial % 2));
    // The increment must stay after the size and height lines, which use the old value. m_serial
    // only grows, so deleting a model does not free its number.
    m.name = QStringLiteral("%1_%2").arg(m.shape).arg(++m_serial);
    // The new model becomes the only selected one, so the next clone, split or delete acts on it
    // alone.
    for (Model &other : m_models)
        other.selected = false;
    m.selected = true;
    m_models << m;
    qInfo("scene: added %s (%d models)", qPrintable(m.name), int(m_models.size()));
    emit changed();
}

// The remaining models keep their order. changed() is emitted even when nothing was selected.
void SceneModel::deleteSelected()
{
    const int before = m_models.size();
    m_models.erase(std::remove_if(m_models.begin(), m_models.end(), [](const Model &m) { return m.selected; }),
                   m_models.end());
    qInfo("scene: deleted %d models (%d left)", before - int(m_models.size()), int(m_models.size()));
    emit changed();
}

// Selection counts as a change too, so this also makes the slicer drop its result.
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

// Makes count copies of each selected model: two selected and a count of 3 add six. Copies are
// left unselected, so a second call clones the same originals and not the copies.
void SceneModel::clone(int count)
{
    if (count < 1 || count > 50) {
        qWarning("scene: clone count %d refused (1 to 50)", count);
        return;
    }
    // Collected apart because appending to m_models inside the loop could reallocate it and
    // invalidate the iteration.
    QVector<Model> copies;
    for (const Model &m : qAsConst(m_models)) {
        if (!m.selected)
            continue;
        for (int i = 0; i < count; ++i) {
            Model c = m;
            c.selected = false;
            c.name = QStringLiteral("%1_%2").arg(m.shape).arg(++m_serial);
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
    // The group's measures must be gathered before deleteSelected() removes the models they come
    // from.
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
    // This emits changed() itself, so listeners first see the scene without the group and then
    // once more with it.
    deleteSelected();
    m_models << merged;
    emit changed();
}

// Halves the size of each selected model and adds an unselected twin of the same height: a cube of
// size 20 becomes two of size 10. Models under 10 are passed over, so no half is smaller than 5.
void SceneModel::splitSelected()
{
    QVector<Model> parts;
    for (Model &m : m_models) {
        if (!m.selected || m.size < 10)
            continue;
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

SlicerService::SlicerService(SceneModel *scene, SettingMap *settings, QObject *parent)
    : QObject(parent), m_scene(scene), m_settings(settings)
{
    setObjectName(QStringLiteral("slicercontrol"));
    // A slice result is valid only for the scene it was made from. Without a result there is
    // nothing to drop, and the early return avoids needless signals.
    connect(scene, &SceneModel::changed, this, [this] {
        if (m_layers.isEmpty())
            return;
        m_layers.clear();
        m_report.clear();
        m_currentLayer = 0;
        emit resultChanged();
        emit currentLayerChanged();
    });
    connect(&m_sliceTimer, &QTimer::timeout, this, &SlicerService::sliceStep);
}

// Tries the resolved value first and the source value only if that is not a number. Missing,
// non-numeric, zero and negative values give the fallback; sliceNow() relies on this, since a
// layer height of 0 would never end its loop and other values are divisors.
double SlicerService::number(const QString &key, double fallback) const
{
    SettingRecord *r = m_settings->record(key);
    if (!r)
        return fallback;
    bool ok = false;
    double v = r->resolvedValue().toString().toDouble(&ok);
    if (!ok)
        v = r->getSourceValue().toDouble(&ok);
    return ok && v > 0 ? v : fallback;
}

// Clamps instead of refusing: with 100 layers, 250 selects layer 99. Without a result the only
// possible layer is 0.
void SlicerService::setCurrentLayer(int layer)
{
    layer = qBound(0, layer, qMax(0, int(m_layers.size()) - 1));
    if (layer == m_currentLayer)
        return;
    m_currentLayer = layer;
    emit currentLayerChanged();
}

// Emitting sliceRequested() does not set m_busy; that happens when the receiver calls
// startSlicing().
void SlicerService::sliceMainOp(const QString &op)
{
    qInfo("slicer: %s", qPrintable(op));
    if (op != QLatin1String("slice") || m_busy)
        return;
    if (isSignalConnected(QMetaMethod::fromSignal(&SlicerService::sliceRequested)))
        emit sliceRequested();
    else
        startSlicing();
}

namespace {
// Divides both the latency and the progress: the default 800 ms gives 20 ticks of 40 ms.
const int kSliceSteps = 20;
}

bool SlicerService::startSlicing()
{
    if (m_busy)
        return false;
    m_busy = true;
    m_step = 0;
    emit busyChanged();
    emit sliceProgress(0.0);
    m_sliceTimer.start(m_latency / kSliceSteps);
    return true;
}

// Ticks 1 to 19 report 0.05 to 0.95, and tick 20 does the work. The scene is read only then, so
// edits made while the slice runs are included.
void SlicerService::sliceStep()
{
    if (++m_step < kSliceSteps) {
        emit sliceProgress(qreal(m_step) / kSliceSteps);
        return;
    }
    m_sliceTimer.stop();
    emit sliceProgress(1.0);
    // Runs before m_busy drops, so the result or the failure is already known when busyChanged()
    // arrives.
    sliceNow();
    m_busy = false;
    emit busyChanged();
}

// Earlier results survive because sliceNow() has not run yet. Stopping after 7 of the 20 ticks
// logs 35 %.
void SlicerService::cancelSlicing()
{
    if (!m_busy)
        return;
    m_sliceTimer.stop();
    m_busy = false;
    qInfo("slicer: slicing cancelled at %d %%", m_step * 100 / kSliceSteps);
    emit sliceCancelled();
    emit busyChanged();
}

void SlicerService::sliceNow()
{
    // Cleared before the empty-scene check, so a failed slice does not leave an older result
    // showing.
    m_layers.clear();
    m_report.clear();
    m_currentLayer = 0;
    if (m_scene->modelCount() == 0) {
        const QString message = QStringLiteral("Nothing to slice: the build plate is empty");
        qWarning("slicer: %s", qPrintable(message));
        emit resultChanged();
        emit currentLayerChanged();
        emit sliceFailed(message);
        return;
    }
    const double layer = number(QStringLiteral("layer_height"), 0.2);
    const double first = number(QStringLiteral("layer_height_0"), layer);
    const double height = m_scene->maxHeight();
    // The small tolerance absorbs the rounding error of repeated addition, which could otherwise
    // lose the top layer. A height of 20 with 0.2 for both layer heights gives 100 layers.
    for (double z = first; z <= height + 1e-6; z += layer)
        m_layers << z;
    // A first layer higher than the tallest model leaves the loop empty; one layer is added so
    // that the slice still counts as a result.
    if (m_layers.isEmpty())
        m_layers << first;

    const double speed = number(QStringLiteral("speed_print"), 60);
    const double density = number(QStringLiteral("infill_sparse_density"), 20) / 100.0;
    const double lineWidth = number(QStringLiteral("line_width"), 0.4);
    const double diameter = number(QStringLiteral("material_diameter"), 1.75);
    double volume = 0; // mm³ of plastic
    for (const SceneModel::Model &m : m_scene->models()) {
        // Shapes other than the cube count as 0.6 of their bounding box.
        const double full = m.size * m.size * m.height * (m.shape == QLatin1String("cube") ? 1.0 : 0.6);
        // Four side walls, three lines thick. For a 20 mm cube with the fallback settings this is
        // 1920 of 8000 mm³; the other 6080 at 20 % add 1216, 3136 mm³ in all.
        const double shell = 4.0 * m.size * m.height * lineWidth * 3;
        volume += shell + (full - shell) * density;
    }
    // Volume divided by the filament's cross-section. 3136 mm³ at 1.75 mm diameter is about 1304
    // mm, reported as 1.3 m.
    const double filamentLength = volume / (M_PI * diameter * diameter / 4.0); // mm
    const double weight = volume * 1.24 / 1000.0; // g, PLA
    // Extrusion time from volume per second, plus two seconds for each layer, so thinner layers
    // raise both parts.
    const int seconds = int(volume / (lineWidth * layer * speed) * 1.35) + int(m_layers.size()) * 2;
    // Lengths are in metres and weights in grams, rounded to two decimals. The time text is not
    // zero-padded: 3725 s reads "1h2m5s".
    m_report = QVariantMap {{QStringLiteral("printTime"), seconds},
                            {QStringLiteral("printTimeText"),
                             QStringLiteral("%1h%2m%3s").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60)},
                            {QStringLiteral("filamentLength"), qRound(filamentLength / 10.0) / 100.0},
                            {QStringLiteral("filamentWeight"), qRound(weight * 100) / 100.0},
                            {QStringLiteral("filamentCost"), qRound(weight * 0.025 * 100) / 100.0},
                            {QStringLiteral("layerCount"), int(m_layers.size())},
                            {QStringLiteral("modelCount"), m_scene->modelCount()},
                            {QStringLiteral("layerHeight"), layer}};
    qInfo("slicer: %d layers, %d s, %.2f m filament", int(m_layers.size()), seconds, filamentLength / 1000.0);
    emit resultChanged();
    emit currentLayerChanged();
}

// Returns a centre and radius for each model that reaches this layer, and an empty list for a
// layer out of range. Cubes and cylinders keep half their size at every height.
QVector<QPair<QPointF, double>> SlicerService::sectionAt(int layer) const
{
    QVector<QPair<QPointF, double>> sections;
    if (layer < 0 || layer >= m_layers.size())
        return sections;
    const double z = m_layers.at(layer);
    const auto &models = m_scene->models();
    for (int i = 0; i < models.size(); ++i) {
        const SceneModel::Model &m = models.at(i);
        if (z > m.height)
            continue;
        // A cone shrinks evenly to 0 at its top. A sphere uses Pythagoras from its middle: size
        // and height 20 at z 5 give the root of 100 - 25, about 8.66. The qMax() matters after a
        // split, when the height exceeds the size and the difference can turn negative.
        double r = m.size / 2;
        if (m.shape == QLatin1String("cone"))
            r *= 1.0 - z / m.height;
        else if (m.shape == QLatin1String("sphere"))
            r = qSqrt(qMax(0.0, r * r - qPow(z - m.height / 2, 2)));
        // Four models to a row, 35 apart: index 5 lands at (65, 65). The index counts skipped
        // models too, so a model keeps its place from layer to layer.
        const QPointF centre(30 + (i % 4) * 35, 30 + (i / 4) * 35);
        sections << qMakePair(centre, r);
    }
    return sections;
}

// Layers and time come from the last slice, but the temperatures are read from the settings at the
// time of the call. Each layer holds just its Z move.
QString SlicerService::gcode() const
{
    QString text;
    QTextStream out(&text);
    out << ";FLAVOR:Marlin\n;Generated by Plyvo Print (simulated slicer)\n";
    out << ";TIME:" << m_report.value(QStringLiteral("printTime")).toInt() << "\n";
    out << ";LAYER_COUNT:" << m_layers.size() << "\n";
    out << "M104 S" << number(QStringLiteral("material_print_temperature"), 200) << "\nM140 S"
        << number(QStringLiteral("material_bed_temperature"), 60) << "\nG28\n";
    for (int i = 0; i < m_layers.size(); ++i)
        out << ";LAYER:" << i << "\nG1 Z" << QString::number(m_layers.at(i), 'f', 2) << "\n";
    out << "M84\n";
    return text;
}

// The result is checked before the folder is created, so a call without a slice leaves nothing on
// disk.
QString SlicerService::saveGCode(const QString &directory)
{
    if (m_layers.isEmpty()) {
        qWarning("slicer: no slice result to export");
        return QString();
    }
    if (!QDir().mkpath(directory)) {
        qWarning("slicer: cannot create %s", qPrintable(directory));
        return QString();
    }
    const QString path = QDir(directory).filePath(
        QStringLiteral("plyvo_%1.gcode").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(gcode().toUtf8()) < 0) {
        qWarning("slicer: cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return QString();
    }
    qInfo("slicer: G-code written to %s", qPrintable(path));
    return path;
}

PrinterFleet::PrinterFleet(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("printers"));
    const QStringList names {QStringLiteral("Workshop printer 1"), QStringLiteral("Workshop printer 2"),
                             QStringLiteral("Resin corner")};
    const QStringList models {QStringLiteral("Plyvo P1"), QStringLiteral("Plyvo P1 Max"), QStringLiteral("Plyvo R2")};
    // The two lists are matched by index and must stay equally long. The ids run from PV730001 to
    // PV730003.
    for (int i = 0; i < names.size(); ++i) {
        Printer p;
        p.id = QStringLiteral("PV%1").arg(730001 + i);
        p.name = names.at(i);
        p.model = models.at(i);
        m_printers << p;
    }
    // The step of 1.0 s must match the timer's 1000 ms, or simulated time drifts from real time.
    connect(&m_timer, &QTimer::timeout, this, [this] { step(1.0); });
    m_timer.start(1000);
}

// All printers get the same local stream; a port of 0 or less clears their URLs.
void PrinterFleet::setCameraPort(int port)
{
    for (Printer &p : m_printers)
        p.cameraUrl = port > 0 ? QStringLiteral("rtsp://127.0.0.1:%1/ch0_0").arg(port) : QString();
    emit updated();
}

QVariantList PrinterFleet::printers() const
{
    QVariantList list;
    for (const Printer &p : m_printers)
        list << printer(p.id);
    return list;
}

// Builds the map that printers() also uses for its entries, with temperatures rounded to a tenth.
// An unknown id gives an empty map without the warning that find() logs.
QVariantMap PrinterFleet::printer(const QString &id) const
{
    for (const Printer &p : m_printers) {
        if (p.id != id)
            continue;
        return QVariantMap {{QStringLiteral("id"), p.id},
                            {QStringLiteral("name"), p.name},
                            {QStringLiteral("model"), p.model},
                            {QStringLiteral("cameraUrl"), p.cameraUrl},
                            {QStringLiteral("nozzleTemp"), qRound(p.nozzle * 10) / 10.0},
                            {QStringLiteral("nozzleTarget"), p.nozzleTarget},
                            {QStringLiteral("bedTemp"), qRound(p.bed * 10) / 10.0},
                            {QStringLiteral("bedTarget"), p.bedTarget},
                            {QStringLiteral("progress"), qRound(p.progress)},
                            {QStringLiteral("state"), p.state},
                            {QStringLiteral("elapsed"), p.elapsed},
                            {QStringLiteral("fanSpeed"), p.fanSpeed},
                            {QStringLiteral("feedrate"), p.feedrate}};
    }
    return QVariantMap();
}

// The pointer leads into m_printers and is valid only until that vector is resized or detached, so
// use it at once and do not store it.
PrinterFleet::Printer *PrinterFleet::find(const QString &id)
{
    for (Printer &p : m_printers) {
        if (p.id == id)
            return &p;
    }
    qWarning("printers: unknown printer %s", qPrintable(id));
    return nullptr;
}

// Refuses a printer that is printing or paused; any other state may start again. The actual
// temperatures are kept, so a printer still warm from the last job begins sooner.
bool PrinterFleet::startPrint(const QString &id, const QString &fileName)
{
    Printer *p = find(id);
    if (!p || p->state == 1 || p->state == 5) {
        if (p)
            qWarning("printers: %s is busy", qPrintable(id));
        return false;
    }
    p->state = 1;
    p->progress = 0;
    p->elapsed = 0;
    p->nozzleTarget = 205;
    p->bedTarget = 60;
    p->fanSpeed = 100;
    qInfo("printers: %s prints %s", qPrintable(id), qPrintable(fileName));
    emit stateChanged(id, p->state);
    emit updated();
    return true;
}

// A wrong state is refused silently, while an unknown id is logged by find(). Progress and elapsed
// time stay as they were until the next startPrint().
bool PrinterFleet::changeState(const QString &id, std::initializer_list<int> from, int to)
{
    Printer *p = find(id);
    if (!p || std::find(from.begin(), from.end(), p->state) == from.end())
        return false;
    p->state = to;
    if (to == 4) {
        p->nozzleTarget = 0;
        p->bedTarget = 0;
        p->fanSpeed = 0;
    }
    emit stateChanged(id, p->state);
    emit updated();
    return true;
}

// Pausing keeps the targets, so the printer stays hot and can go on without heating up again.
bool PrinterFleet::pausePrint(const QString &id)
{
    return changeState(id, {1}, 5);
}

bool PrinterFleet::resumePrint(const QString &id)
{
    return changeState(id, {5}, 1);
}

bool PrinterFleet::stopPrint(const QString &id)
{
    return changeState(id, {1, 5}, 4);
}

// Both values are checked before either is stored, so a refusal changes nothing. The limits
// themselves are accepted, and 0 turns a heater off.
bool PrinterFleet::setTargets(const QString &id, double nozzle, double bed)
{
    Printer *p = find(id);
    if (!p)
        return false;
    if (nozzle < 0 || nozzle > 300 || bed < 0 || bed > 120) {
        qWarning("printers: targets %g / %g out of range", nozzle, bed);
        return false;
    }
    p->nozzleTarget = nozzle;
    p->bedTarget = bed;
    emit updated();
    return true;
}

void PrinterFleet::step(double dt)
{
    for (Printer &p : m_printers) {
        const double ambient = 25;
        auto approach = [dt, ambient](double current, double target, double rate) {
            const double goal = target > 0 ? target : ambient;
            // Closes a fixed share of the gap for a given dt: the nozzle goes from 25 towards 205
            // at rate 0.25 and reaches about 64.8 after one second. A target of 0 means cooling to
            // ambient, not to zero.
            const double next = current + (goal - current) * (1.0 - qExp(-rate * dt));
            // An exponential approach never quite arrives, so the last 0.05 degrees are snapped to
            // the goal.
            return qAbs(goal - next) < 0.05 ? goal : next;
        };
        p.nozzle = approach(p.nozzle, p.nozzleTarget, 0.25);
        p.bed = approach(p.bed, p.bedTarget, 0.08);
        // Temperatures move in every state, but time and progress only while printing; a paused
        // job therefore holds its progress.
        if (p.state == 1) {
            // Counts from the start of the job, so heating up is included.
            p.elapsed += int(dt);
            // Printing begins once the nozzle is near its target.
            if (p.nozzle > p.nozzleTarget - 5)
                p.progress = qMin(100.0, p.progress + dt * 0.5);
            // At 0.5 % a second the print takes 200 s once the nozzle is hot. Clearing the targets
            // lets the following steps cool the printer down.
            if (p.progress >= 100) {
                p.state = 2;
                p.nozzleTarget = 0;
                p.bedTarget = 0;
                p.fanSpeed = 0;
                emit stateChanged(p.id, p.state);
            }
        }
    }
    // Emitted once after all printers have moved, and even when nothing changed.
    emit updated();
}
