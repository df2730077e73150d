// SPDX-License-Identifier: MIT
#include "slicerservice.h"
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

// Turns the models of the scene into a list of layer heights and a report of estimates, then
// writes both out as G-code. A slice runs from sliceMainOp() to startSlicing(), whose timer calls
// sliceStep() until the last tick runs sliceNow(). That method fills m_layers and m_report, which
// sectionAt(), gcode() and saveGCode() read. A change of the scene drops a finished result, so the
// layers shown do not outlive the models they came from.
SlicerService::SlicerService(SceneModel *scene, SettingMap *settings, QObject *parent)
    : QObject(parent), m_scene(scene), m_settings(settings)
{
    setObjectName(QStringLiteral("slicercontrol"));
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

// Tries the resolved value first and the source value when that is not a number. Zero and negative
// numbers give the fallback too, which keeps the layer step in sliceNow() and its divisors above
// zero.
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

void SlicerService::setCurrentLayer(int layer)
{
    // The inner qMax keeps the upper bound at 0 when there are no layers, so the result is then
    // layer 0.
    layer = qBound(0, layer, qMax(0, int(m_layers.size()) - 1));
    if (layer == m_currentLayer)
        return;
    m_currentLayer = layer;
    emit currentLayerChanged();
}

void SlicerService::sliceMainOp(const QString &op)
{
    qInfo("slicer: %s", qPrintable(op));
    if (op == QLatin1String("usbOnlinePrint")) {
        emit usbPrintRequested();
        return;
    }
    if (op != QLatin1String("slice") || m_busy)
        return;
    // A connected receiver takes over the start: nothing is sliced until it calls back. Without
    // one, the slice starts here.
    if (isSignalConnected(QMetaMethod::fromSignal(&SlicerService::sliceRequested)))
        emit sliceRequested();
    else
        startSlicing();
}

namespace {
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
    // The default latency of 800 ms gives 20 ticks of 40 ms. A latency below 20 divides to 0, and
    // the timer then fires as fast as the event loop allows.
    m_sliceTimer.start(m_latency / kSliceSteps);
    return true;
}

void SlicerService::sliceStep()
{
    // Ticks 1 to 19 report 0.05 to 0.95; tick 20 falls through and slices.
    if (++m_step < kSliceSteps) {
        emit sliceProgress(qreal(m_step) / kSliceSteps);
        return;
    }
    m_sliceTimer.stop();
    emit sliceProgress(1.0);
    // m_busy is still set here, so a handler of the result signals that asks for another slice is
    // turned away.
    sliceNow();
    m_busy = false;
    emit busyChanged();
}

void SlicerService::cancelSlicing()
{
    if (!m_busy)
        return;
    // sliceNow() runs on the last tick, so stopping the timer before it leaves the earlier layers
    // and report untouched.
    m_sliceTimer.stop();
    m_busy = false;
    qInfo("slicer: slicing cancelled at %d %%", m_step * 100 / kSliceSteps);
    emit sliceCancelled();
    emit busyChanged();
}

void SlicerService::sliceNow()
{
    m_layers.clear();
    m_report.clear();
    m_currentLayer = 0;
    if (m_scene->modelCount() == 0) {
        const QString message = QStringLiteral("Nothing to slice: the build plate is empty");
        qWarning("slicer: %s", qPrintable(message));
        // The cleared result is announced before the failure, so a handler of sliceFailed()
        // already finds no layers.
        emit resultChanged();
        emit currentLayerChanged();
        emit sliceFailed(message);
        return;
    }
    const double layer = number(QStringLiteral("layer_height"), 0.2);
    const double first = number(QStringLiteral("layer_height_0"), layer);
    const double height = m_scene->maxHeight();
    // The tolerance absorbs rounding: 0.2 + 0.2 + 0.2 comes out slightly above 0.6, and a model
    // 0.6 mm high would lose its top layer without it.
    for (double z = first; z <= height + 1e-6; z += layer)
        m_layers << z;
    // A model lower than the first layer still gets one layer, so hasResult() is true after a
    // slice of a plate with models.
    if (m_layers.isEmpty())
        m_layers << first;

    const double speed = number(QStringLiteral("speed_print"), 60);
    const double density = number(QStringLiteral("infill_sparse_density"), 20) / 100.0;
    const double lineWidth = number(QStringLiteral("line_width"), 0.4);
    const double diameter = number(QStringLiteral("material_diameter"), 1.75);
    double volume = 0; // mm³ of plastic
    for (const SceneModel::Model &m : m_scene->models()) {
        // The solid volume is the full box for a cube and 60 % of it for other shapes. The shell
        // is four sides, three lines thick, and the density applies to the rest. A 20 mm cube at
        // the fallback values has 8000 mm³, a shell of 1920 and 6080 * 0.2 = 1216 of infill,
        // together 3136 mm³.
        const double full = m.size * m.size * m.height * (m.shape == QLatin1String("cube") ? 1.0 : 0.6);
        const double shell = 4.0 * m.size * m.height * lineWidth * 3;
        volume += shell + (full - shell) * density;
    }
    const double filamentLength = volume / (M_PI * diameter * diameter / 4.0); // mm
    const double weight = volume * 1.24 / 1000.0; // g, PLA
    // Volume over flow, with 35 % added, plus 2 s per layer. For 3136 mm³ at 0.4 * 0.2 * 60 = 4.8
    // mm³/s and 100 layers that is about 882 + 200 s.
    const int seconds = int(volume / (lineWidth * layer * speed) * 1.35) + int(m_layers.size()) * 2;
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
        // A cone narrows evenly to its tip: size 20 and height 20 give 7.5 at z = 5. A sphere
        // gives 8 at z = 4, the root of 100 - 36; qMax avoids the root of a negative number.
        double r = m.size / 2;
        if (m.shape == QLatin1String("cone"))
            r *= 1.0 - z / m.height;
        else if (m.shape == QLatin1String("sphere"))
            r = qSqrt(qMax(0.0, r * r - qPow(z - m.height / 2, 2)));
        // Places come from the index in the model list, four to a row and 35 apart, so model 5
        // lies at (65, 65). Models skipped above still count, which keeps the others in place from
        // layer to layer.
        const QPointF centre(30 + (i % 4) * 35, 30 + (i / 4) * 35);
        sections << qMakePair(centre, r);
    }
    return sections;
}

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

QString SlicerService::saveGCode(const QString &directory)
{
    // gcode() would return a header and footer even without layers, so the empty case is stopped
    // here.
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
