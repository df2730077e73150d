// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVector3D>

// Exposes moving, rotating, scaling, mirroring, cloning, splitting and support editing to QML,
// together with the tool bar entries for such tools. The editing classes share a base that holds
// the scene, the shell, a lock flag and a log of writes. Each derived class supplies
// sceneChanged(), and the ones whose panels need silence forward their block method to
// setLocked(). HostTool ties a name, an icon and a QML source to one control object, and
// ToolListModel offers a group of these tools as rows with named roles.
class HostShell;
class SceneModel;
class SlicerService;

// The host objects behind the model editing pop-ups. Each acts on the
// scene's selection and records every write it receives as
// {member, value, locked}; while its panel holds the lock it stays silent
// (no change signals).
class EditObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
public:
    EditObject(SceneModel *scene, HostShell *shell, QObject *parent = nullptr);

    // No field of this class holds the answer, so bindings refresh only when messageChanged is
    // emitted.
    bool message() const;
    bool locked() const { return m_locked; }
    // Returns the list by value: a caller's list keeps its entries after clearWrites().
    Q_INVOKABLE QVariantList writes() const { return m_writes; }
    Q_INVOKABLE void clearWrites() { m_writes.clear(); }

signals:
    void messageChanged();
    void lockedChanged();

protected:
    void setLocked(bool locked);
    void record(const QString &member, const QVariant &value);
    // Emits the change signal unless the panel holds the lock.
    virtual void sceneChanged() = 0;
    // Plain pointers that this class does not delete, so the scene and the shell must outlive the
    // object.
    SceneModel *m_scene;
    HostShell *m_shell;
    // A flag and not a counter: nested blocks cannot be told apart, so a panel should pair each
    // block with one release.
    bool m_locked = false;
    QVariantList m_writes;
};

class HostMove : public EditObject
{
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY positionChanged)
public:
    using EditObject::EditObject;
    QVector3D position() const;
    void setPosition(const QVector3D &position);
    Q_INVOKABLE void blockSignalMoveChanged(bool block) { setLocked(block); }
    Q_INVOKABLE void center();
    Q_INVOKABLE void bottom();
    Q_INVOKABLE void reset();
signals:
    void positionChanged();

protected:
    void sceneChanged() override;
};

class HostRotate : public EditObject
{
    Q_OBJECT
    Q_PROPERTY(QVector3D rotate READ rotate WRITE setRotate NOTIFY rotateChanged)
public:
    using EditObject::EditObject;
    QVector3D rotate() const;
    void setRotate(const QVector3D &rotate);
    // Locks this rotate object, although the name speaks of scale. HostScale has a method of the
    // same name that works on its own flag.
    Q_INVOKABLE void blockSignalScaleChanged(bool block) { setLocked(block); }
    Q_INVOKABLE void startRotate();
    Q_INVOKABLE void reset();
signals:
    void rotateChanged();

protected:
    void sceneChanged() override;
};

class HostScale : public EditObject
{
    Q_OBJECT
    Q_PROPERTY(QVector3D scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(QVector3D size READ size WRITE setSize NOTIFY scaleChanged)
    Q_PROPERTY(QVector3D orgSize READ orgSize NOTIFY scaleChanged)
    Q_PROPERTY(bool uniformCheck READ uniformCheck WRITE setUniformCheck NOTIFY uniformCheckChanged)
public:
    using EditObject::EditObject;
    QVector3D scale() const;
    void setScale(const QVector3D &scale);
    // Shares scaleChanged with scale and orgSize, so one signal makes QML read all three again and
    // a write through either setter can refresh the other value.
    QVector3D size() const;
    void setSize(const QVector3D &size);
    QVector3D orgSize() const;
    bool uniformCheck() const { return m_uniform; }
    void setUniformCheck(bool uniform);
    Q_INVOKABLE void blockSignalScaleChanged(bool block) { setLocked(block); }
signals:
    void scaleChanged();
    void uniformCheckChanged();

protected:
    void sceneChanged() override;

private:
    bool m_uniform = true;
};

class HostMirror : public EditObject
{
    Q_OBJECT
public:
    using EditObject::EditObject;
    Q_INVOKABLE void mirrorX();
    Q_INVOKABLE void mirrorY();
    Q_INVOKABLE void mirrorZ();
    Q_INVOKABLE void reset();

protected:
    // The base declares this pure virtual, so an override is needed to create the object. It is
    // empty because this class adds no property that follows the scene.
    void sceneChanged() override { }
};

class HostClone : public EditObject
{
    Q_OBJECT
public:
    using EditObject::EditObject;
    Q_INVOKABLE bool isSelect() const;
    // Taking a QVariant lets QML pass a number or the text of an input field; the conversion is
    // left to the method.
    Q_INVOKABLE void clone(const QVariant &count);
    Q_INVOKABLE void open();

protected:
    void sceneChanged() override { }
};

class HostSplit : public EditObject
{
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY onPositionChanged)
    Q_PROPERTY(QVector3D dir READ dir WRITE setDir NOTIFY onRotateAngleChanged)
    Q_PROPERTY(QVector3D defauletPos READ defauletPos NOTIFY onPositionChanged)
    Q_PROPERTY(QVector3D defauletDir READ defauletDir CONSTANT)
public:
    using EditObject::EditObject;
    QVector3D position() const { return m_position; }
    void setPosition(const QVector3D &position);
    QVector3D dir() const { return m_dir; }
    void setDir(const QVector3D &dir);
    QVector3D defauletPos() const;
    // A default QVector3D is (0, 0, 0). It does not change, which is why the property is CONSTANT
    // and has no signal.
    QVector3D defauletDir() const { return QVector3D(); }
    Q_INVOKABLE void blockSignalSplitChanged(bool block) { setLocked(block); }
    Q_INVOKABLE void undo();
    Q_INVOKABLE void split();
    // The split tool was chosen (the plane is shown) or left.
    void setActive(bool active);
signals:
    // These are signals despite the "on" prefix. They are the NOTIFY signals of position,
    // defauletPos and dir, so a new name must also go into the Q_PROPERTY lines.
    void onPositionChanged();
    void onRotateAngleChanged();

protected:
    void sceneChanged() override;

private:
    void showPlane();
    // The plane is kept here and not read from the scene, so position() and dir() answer with the
    // last stored values.
    QVector3D m_position;
    QVector3D m_dir;
    bool m_active = false;
};

class HostSupport : public EditObject
{
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
public:
    // Declared in full and not inherited like the others, because this class needs the slicer as
    // well.
    HostSupport(SceneModel *scene, HostShell *shell, SlicerService *slicer, QObject *parent = nullptr);
    bool editing() const;
    Q_INVOKABLE void changeSize(const QVariant &size);
    Q_INVOKABLE void changeAngle(const QVariant &angle);
    Q_INVOKABLE bool hasSupport() const;
    Q_INVOKABLE void autoAddSupport(const QVariant &grid, const QVariant &angle, const QVariant &bedOnly);
    Q_INVOKABLE void addMode();
    Q_INVOKABLE void deleteMode();
    Q_INVOKABLE void removeAll();
    Q_INVOKABLE void onSliceClicked(bool start);
    Q_INVOKABLE void startEditing();
signals:
    void editingChanged();

protected:
    void sceneChanged() override { }

private:
    SlicerService *m_slicer;
};

// A tool of the left tool bar.
class HostTool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    Q_PROPERTY(QString enabledIcon READ enabledIcon NOTIFY iconsChanged)
    Q_PROPERTY(QObject *control READ control CONSTANT)
public:
    HostTool(const QString &name, const QString &icon, const QString &source, QObject *control, bool enabled,
             SceneModel *scene, HostShell *shell, QObject *parent = nullptr);
    // The name in the interface language (the log keeps the English one).
    QString name() const;
    bool enabled() const { return m_enabled; }
    QString enabledIcon() const { return icon(QString()); }
    QString icon(const QString &suffix) const;
    QString source() const { return m_source; }
    QObject *control() const { return m_control; }
    Q_INVOKABLE void execute();
    Q_INVOKABLE bool checkSelect() const;
signals:
    void iconsChanged();
    // After a language switch.
    void nameChanged();
    void executed();

private:
    QString m_name;
    QString m_icon;
    QString m_source;
    // Becomes null by itself when the control is destroyed, so control() can return null but not a
    // dangling pointer.
    QPointer<QObject> m_control;
    bool m_enabled;
    SceneModel *m_scene;
    HostShell *m_shell;
};

// One group of the tool bar: name, source, item, enabledIcon, pressedIcon,
// disabledIcon.
class ToolListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount CONSTANT)
public:
    // Custom roles start above Qt::UserRole (256) to stay clear of Qt's own roles: NameRole is 257
    // and DisabledIconRole 262.
    enum Role { NameRole = Qt::UserRole + 1, SourceRole, ItemRole, EnabledIconRole, PressedIconRole, DisabledIconRole };
    ToolListModel(const QList<HostTool *> &tools, HostShell *shell, QObject *parent = nullptr);
    // Also the reader of the count property. That property is CONSTANT, so the number of tools
    // must not change after construction.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // QML may take ownership of a parentless object returned by an invokable, so the tools need a
    // parent.
    Q_INVOKABLE QObject *tool(const QString &name) const;
    // After a language switch: the names in the new language.
    void retranslate();

private:
    QList<HostTool *> m_tools;
};
