// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <memory>

// The host's controller of one design canvas (the laser or the plotter
// scene), bound to the scene's `control` property. It owns the list of the
// canvas objects, their undo and redo, and the out-of-work-area warnings.
//
// Units: the canvas works in content pixels (y down); the controller keeps
// every object in those pixels and shows it in millimetres at 3 px per mm,
// measured from the work area's bottom-left corner (`origin`), y up. The
// object items belong to the scene: the controller only points at them
// (QPointer) and keeps their data, so that a scene that is destroyed (on a
// work-mode switch) and made again gets every object back (attachScene()).
//
// Calls made by the scene (their order is the scene's): addDragRectObject,
// addRedoRectObject, setSelectObject, setSelectMulObject,
// setClearSelectAllObject, objectChanged, deleteObject, deleteMulObject and
// open. The panels edit through setObjectGeometry() and read `objects`,
// `selectedObjects` and objectInfo(); undo(), redo() and handleKey() serve
// the keyboard.
class CanvasController : public QObject
{
    Q_OBJECT
    // The work area in content pixels (the grid's size) and in millimetres.
    Q_PROPERTY(double width READ width NOTIFY workAreaChanged)
    Q_PROPERTY(double height READ height NOTIFY workAreaChanged)
    Q_PROPERTY(double workWidth READ workWidth NOTIFY workAreaChanged)
    Q_PROPERTY(double workHeight READ workHeight NOTIFY workAreaChanged)
    Q_PROPERTY(QString machine READ machine NOTIFY workAreaChanged)
    // The grid's bottom-left corner in content pixels, set by the scene.
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    // "laser" or "plotter": the prefix of the log lines.
    Q_PROPERTY(QString canvasName READ canvasName CONSTANT)
    Q_PROPERTY(QObject *scene READ scene NOTIFY sceneChanged)
    // The objects that are not deleted, in creation order; each an object of
    // id, kind (the drawing kind number), type ("rect", "ellipse", "image",
    // "path", "text"), name, z, x, y, width, height (mm, x and y of the
    // bottom-left corner of the unrotated box), rotation (degrees, clockwise),
    // selected, outside, item (the canvas object, null while no scene shows).
    Q_PROPERTY(QVariantList objects READ objects NOTIFY objectsChanged)
    Q_PROPERTY(int objectCount READ objectCount NOTIFY objectsChanged)
    Q_PROPERTY(QVariantList selectedObjects READ selectedObjects NOTIFY selectionChanged)
    Q_PROPERTY(QObject *selectedObject READ selectedObject NOTIFY selectionChanged)
    // Whether any object lies (partly) outside the work area: no job then.
    Q_PROPERTY(bool hasOutside READ hasOutside NOTIFY objectsChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    // The sample pictures of the host, for the picture chooser (qrc paths).
    Q_PROPERTY(QStringList samplePictures READ samplePictures CONSTANT)

public:
    enum Kind { None = 0, Rect = 1, Ellipse = 2, Image = 3, Path = 4, Text = 5 };
    Q_ENUM(Kind)

    static constexpr double PixelsPerMm = 3.0;
    // Pictures above this many pixels are refused; the canvas shows a copy
    // of at most MaxPictureSide pixels a side.
    static constexpr qint64 MaxPicturePixels = 100000000;
    static constexpr int MaxPictureSide = 4096;

    CanvasController(const QString &canvasName, double widthMm, double heightMm, QObject *parent = nullptr);
    ~CanvasController() override;

    double width() const { return m_widthMm * PixelsPerMm; }
    double height() const { return m_heightMm * PixelsPerMm; }
    double workWidth() const { return m_widthMm; }
    double workHeight() const { return m_heightMm; }
    QString machine() const { return m_machine; }
    QPointF origin() const { return m_origin; }
    void setOrigin(const QPointF &origin);
    QString canvasName() const { return m_name; }
    QObject *scene() const { return m_scene; }
    QVariantList objects() const;
    int objectCount() const;
    QVariantList selectedObjects() const;
    QObject *selectedObject() const;
    bool hasOutside() const;
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    QStringList samplePictures() const;

    // The work area in millimetres; refuses sizes that are not positive and
    // finite (one log line), keeping the last one.
    Q_INVOKABLE bool setWorkArea(double widthMm, double heightMm, const QString &machine = QString());
    // Takes the work area of a printer of a catalogue (the host's
    // printers.json format: name, width, depth).
    Q_INVOKABLE bool setMachine(const QString &name, const QString &catalogueFile = QString());

    // The scene this controller feeds; it gets the objects kept here.
    Q_INVOKABLE void attachScene(QObject *scene);

    // --- Calls of the scene ---
    Q_INVOKABLE void addDragRectObject(QObject *obj, int sharpType);
    Q_INVOKABLE void addRedoRectObject(QObject *obj, const QVariant &sharpName);
    Q_INVOKABLE void setSelectObject(QObject *obj);
    Q_INVOKABLE void setSelectMulObject(const QVariant &array);
    Q_INVOKABLE void setClearSelectAllObject();
    Q_INVOKABLE void objectChanged(QObject *obj, double oldX, double oldY, double oldWidth, double oldHeight,
                                   double oldRotation, double newX, double newY, double newWidth, double newHeight,
                                   double newRotation);
    Q_INVOKABLE void deleteObject(QObject *obj);
    Q_INVOKABLE void deleteMulObject(const QVariant &array);
    // The "Image" tool: asks for a picture (pictureChooserRequested); the
    // chooser answers with openImage().
    Q_INVOKABLE void open();

    // --- Host and panels ---
    // Puts a picture on the canvas: fitted into half the work area with its
    // aspect, centred. A file that is no picture, is empty or has more than
    // MaxPicturePixels pixels gives a message and no object.
    Q_INVOKABLE bool openImage(const QString &path);
    Q_INVOKABLE bool undo();
    Q_INVOKABLE bool redo();
    // Ctrl+Z, Ctrl+Y (and Ctrl+Shift+Z), Delete; never while a text is being
    // edited. Returns whether the key was used.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // Sets an object's geometry in millimetres (as `objects` shows it), as
    // one undo step. A text keeps the size of its content.
    Q_INVOKABLE bool setObjectGeometry(QObject *obj, double xMm, double yMm, double widthMm, double heightMm,
                                       double rotation);
    // The entry of `objects` for one canvas object (empty when unknown).
    Q_INVOKABLE QVariantMap objectInfo(QObject *obj) const;
    // Marks every object outside the work area (rotated corners count).
    Q_INVOKABLE void updateWarnings();
    // Forgets every object and the history (items are left to the scene).
    Q_INVOKABLE void clear();

signals:
    void workAreaChanged();
    void originChanged();
    void sceneChanged();
    void objectsChanged();
    void selectionChanged();
    void historyChanged();
    void pictureChooserRequested();
    // A message for the user (refused picture ...).
    void message(const QString &text, bool warning);

private:
    struct Geometry
    {
        double x = 0, y = 0, w = 0, h = 0, r = 0, font = 0;
        bool operator==(const Geometry &o) const
        {
            return x == o.x && y == o.y && w == o.w && h == o.h && r == o.r && font == o.font;
        }
        bool operator!=(const Geometry &o) const { return !(*this == o); }
    };
    struct Record
    {
        int id = 0;
        int kind = None;
        QString name;
        double z = 0;
        Geometry g;
        QVariantMap props; // the kind's own properties (text, picture, settings)
        bool deleted = false;
        bool outside = false;
        bool warned = false;
        QPointer<QObject> item;
    };
    struct Step
    {
        enum Type { Add, Delete, Change } type = Add;
        QVector<int> ids;
        Geometry before, after;
    };

    Record *recordOf(QObject *obj);
    const Record *recordOf(QObject *obj) const;
    Record *recordById(int id);
    QVector<int> idsOf(const QVariant &array) const;
    Record &addRecord(QObject *obj, int kind);
    void watchItem(Record &rec);
    void snapshotProps(Record &rec);
    Geometry readGeometry(QObject *item, int kind) const;
    void applyGeometry(Record &rec, const Geometry &g);
    QObject *ensureItem(Record &rec);
    void showItem(Record &rec);
    void hideItem(Record &rec);
    bool replay(bool forward);
    void push(const Step &step);
    void changed();
    bool outsideWorkArea(const Geometry &g) const;
    QVariantMap entry(const Record &rec) const;
    QString describe(const Geometry &g) const;
    QString nameList(const QVector<int> &ids);
    bool textBeingEdited() const;
    Q_SLOT void onItemPropertyChanged();
    void onSceneDestroyed();

    QString m_name;
    double m_widthMm;
    double m_heightMm;
    QString m_machine;
    QPointF m_origin;
    QPointer<QObject> m_scene;
    QVector<Record> m_records;
    QVector<int> m_selected;
    QVector<Step> m_undo;
    QVector<Step> m_redo;
    QHash<int, int> m_serials; // per kind, for the names
    int m_nextId = 1;
    bool m_replaying = false;
    std::unique_ptr<QTemporaryDir> m_copies;
    int m_copySerial = 0;
};
