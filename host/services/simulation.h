// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class SettingMap;

// The simulated scene: the models on the build plate.
class SceneModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int modelCount READ modelCount NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QStringList modelNames READ modelNames NOTIFY changed)
    Q_PROPERTY(double maxHeight READ maxHeight NOTIFY changed)
public:
    struct Model
    {
        QString name;
        QString shape; // cube, cylinder, sphere, cone
        double size = 20.0;
        double height = 20.0;
        bool selected = false;
    };

    explicit SceneModel(QObject *parent = nullptr);

    int modelCount() const { return m_models.size(); }
    int selectedCount() const;
    QStringList modelNames() const;
    double maxHeight() const;
    const QVector<Model> &models() const { return m_models; }

    Q_INVOKABLE void addModel(const QString &shape);
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void clone(int count);
    Q_INVOKABLE void mergeSelected();
    Q_INVOKABLE void splitSelected();

signals:
    void changed();

private:
    QVector<Model> m_models;
    int m_serial = 0;
};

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

// The simulated printers on the network: temperatures that approach their
// targets and prints that progress.
class PrinterFleet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList printers READ printers NOTIFY updated)
public:
    struct Printer
    {
        QString id;
        QString name;
        QString model;
        QString cameraUrl;
        double nozzle = 25, nozzleTarget = 0;
        double bed = 25, bedTarget = 0;
        double progress = 0; // 0..100
        int state = 0; // 0 initial, 1 printing, 2 completed, 3 failed, 4 stopped, 5 paused
        int elapsed = 0; // s
        int fanSpeed = 0; // %
        int feedrate = 100; // %
    };

    explicit PrinterFleet(QObject *parent = nullptr);

    QVariantList printers() const;
    const QVector<Printer> &list() const { return m_printers; }
    Q_INVOKABLE QVariantMap printer(const QString &id) const;
    Q_INVOKABLE bool startPrint(const QString &id, const QString &fileName);
    Q_INVOKABLE bool pausePrint(const QString &id);
    Q_INVOKABLE bool resumePrint(const QString &id);
    Q_INVOKABLE bool stopPrint(const QString &id);
    Q_INVOKABLE bool setTargets(const QString &id, double nozzle, double bed);
    // One simulation step of dt seconds (the timer calls it every second).
    void step(double dt);
    void setCameraPort(int port);

signals:
    void updated();
    void stateChanged(const QString &id, int state);

private:
    Printer *find(const QString &id);
    // Moves a printer from one of the states in from to state to (4, stopped,
    // also drops its targets); false when it is in none of them.
    bool changeState(const QString &id, std::initializer_list<int> from, int to);

    QVector<Printer> m_printers;
    QTimer m_timer;
};
