// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class SceneModel;
class SettingMap;

// The simulated slicer: slices the scene with the current settings into a
// report and a layer list, and writes G-code.
class SlicerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap sliceReport READ sliceReport NOTIFY resultChanged)
    Q_PROPERTY(int layerCount READ layerCount NOTIFY resultChanged)
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
public:
    SlicerService(SceneModel *scene, SettingMap *settings, QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    bool hasResult() const { return !m_layers.isEmpty(); }
    QVariantMap sliceReport() const { return m_report; }
    int layerCount() const { return m_layers.size(); }
    int currentLayer() const { return m_currentLayer; }
    void setCurrentLayer(int layer);
    // Layer heights (z of each layer's top), in mm.
    QVector<double> layers() const { return m_layers; }
    // Cross-section radii of every model at a layer, for the layer picture.
    QVector<QPair<QPointF, double>> sectionAt(int layer) const;

    // "slice" asks for a slice: the job runner (connected to
    // sliceRequested()) schedules it, or, without one, it starts at once;
    // other operations are logged.
    Q_INVOKABLE void sliceMainOp(const QString &op);
    // Starts slicing in steps (sliceProgress() from 0 to 1, then the result);
    // false while a slice runs.
    bool startSlicing();
    // Stops a running slice; the previous result, if any, stays.
    Q_INVOKABLE void cancelSlicing();
    Q_INVOKABLE QString gcode() const;
    // Writes the G-code; returns the file path, or an empty text on failure.
    Q_INVOKABLE QString saveGCode(const QString &directory);
    // Slices at once (no latency); for tests and head-less use.
    void sliceNow();
    void setLatency(int ms) { m_latency = ms; }

signals:
    void busyChanged();
    void resultChanged();
    void currentLayerChanged();
    void sliceFailed(const QString &message);
    // sliceMainOp("usbOnlinePrint"): print the last slice over USB.
    void usbPrintRequested();
    void sliceRequested();
    void sliceProgress(qreal ratio);
    void sliceCancelled();

private:
    double number(const QString &key, double fallback) const;
    void sliceStep();

    SceneModel *m_scene;
    SettingMap *m_settings;
    bool m_busy = false;
    int m_latency = 800;
    int m_step = 0;
    QTimer m_sliceTimer;
    QVariantMap m_report;
    QVector<double> m_layers;
    int m_currentLayer = 0;
};
