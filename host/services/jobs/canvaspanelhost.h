// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QSet>
#include <QVariantList>

class CanvasController;
class EngravingPictures;
class HostJobs;

// The canvas objects as the panels' list: one row per object (role `name`),
// in the controller's order. Rows are inserted or removed as objects come
// and go; a change of geometry touches no row.
class CanvasObjectList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit CanvasObjectList(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Takes the controller's objects (entries with id and name).
    void update(const QVariantList &objects);
    int idAt(int row) const { return row >= 0 && row < m_ids.size() ? m_ids[row] : 0; }
    int rowOf(int id) const { return m_ids.indexOf(id); }

signals:
    void countChanged();

private:
    QVector<int> m_ids;
    QStringList m_names;
};

// The laser or plotter panel's `control`: the panel's calls on top of the
// canvas controller of the same canvas (which the scene has as its
// `control`). Selection by list row, picture processing, fonts, the working
// parameters (`settingsModel`) and the job.
//
// Calls the panel makes for a walk of the list (selectObject per row) never
// come back as canvasSelected(): only the canvas's own selection changes do.
class CanvasPanelHost : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(double width READ width NOTIFY workAreaChanged)
    Q_PROPERTY(double height READ height NOTIFY workAreaChanged)
    Q_PROPERTY(QObject *itemModel READ itemModel CONSTANT)
    Q_PROPERTY(QObject *settingsModel READ settingsModel CONSTANT)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
    Q_PROPERTY(QString lastGcodeFile READ lastGcodeFile NOTIFY gcodeWritten)
public:
    CanvasPanelHost(CanvasController *canvas, EngravingPictures *pictures, HostJobs *jobs, bool plotter,
                    QObject *parent = nullptr);

    QPointF origin() const;
    void setOrigin(const QPointF &origin);
    double width() const;
    double height() const;
    QObject *itemModel() const { return m_list; }
    QObject *settingsModel() const { return m_settings; }
    bool processing() const;
    QString lastGcodeFile() const { return m_lastFile; }
    // Where the jobs are written (the slicer's export folder by default).
    void setOutputDirectory(const QString &dir) { m_outputDir = dir; }

    Q_INVOKABLE QObject *selectObject(int index);
    Q_INVOKABLE void selectMulObject(const QVariant &indices);
    Q_INVOKABLE void clearSelectAllObject();
    Q_INVOKABLE void objectChanged(QObject *obj, double oldX, double oldY, double oldWidth, double oldHeight,
                                   double oldRotation, double newX, double newY, double newWidth, double newHeight,
                                   double newRotation);
    Q_INVOKABLE QStringList getFontFamilys() const;
    // Deletes the canvas selection (the panel's "Delete Object").
    Q_INVOKABLE void deleteSelected();

    Q_INVOKABLE void blackImage(QObject *obj);
    Q_INVOKABLE void grayImage(QObject *obj);
    Q_INVOKABLE void DitheringImage(QObject *obj);
    Q_INVOKABLE void vectorImage(QObject *obj);
    Q_INVOKABLE void imageThresholdChanged(QObject *obj, const QVariant &value);
    Q_INVOKABLE void imageOriginalShowChanged(QObject *obj, const QVariant &value);
    Q_INVOKABLE void imageReverseChanged(QObject *obj, const QVariant &value);
    Q_INVOKABLE void imageContrastChanged(QObject *obj, const QVariant &value);
    Q_INVOKABLE void imageBrightnessChanged(QObject *obj, const QVariant &value);
    Q_INVOKABLE void imageWhiteValueChanged(QObject *obj, const QVariant &value);
    Q_INVOKABLE void imageFlipModelValueChanged(QObject *obj, const QVariant &value);

    // Refused, with a message, while a picture is processing, with no
    // object, or with a work speed of 0; else a job of hostJobs.
    Q_INVOKABLE bool genLaserGcode();

signals:
    void originChanged();
    void workAreaChanged();
    void processingChanged();
    // The canvas selected one object (its row) or several (their rows).
    void canvasSelected(int row);
    void canvasSelectedMany(const QVariantList &rows);
    // A picture came onto the canvas (its row).
    void pictureAdded(int row);
    void message(const QString &text, bool warning);
    void gcodeWritten(const QString &file);

private:
    QObject *itemAt(int row) const;
    QString keyOf(QObject *obj) const;
    void process(QObject *obj, const QString &mode = QString());
    void onObjectsChanged();
    void onSelectionChanged();
    void setSelectedLook(const QList<QObject *> &items);

    QPointer<CanvasController> m_canvas;
    QPointer<EngravingPictures> m_pictures;
    QPointer<HostJobs> m_jobs;
    bool m_plotter;
    CanvasObjectList *m_list;
    QQmlPropertyMap *m_settings;
    QHash<QString, QString> m_sources; // key -> the picture as it came
    QHash<QString, QString> m_modes; // key -> processing mode
    QHash<QString, QPointer<QObject>> m_items; // key -> canvas object
    QList<QPointer<QObject>> m_looked; // objects this host marked selected
    QSet<int> m_knownPictures;
    QString m_outputDir;
    QString m_lastFile;
    int m_selecting = 0;
    QPointer<QObject> m_pendingSelection;
    bool m_pendingClear = false;
    bool m_selectionQueued = false;
};
