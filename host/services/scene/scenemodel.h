// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector3D>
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
    // ---- model editing (transform, supports, mesh check) ----
    Q_PROPERTY(QVariantList modelViews READ modelViews NOTIFY changed)
    Q_PROPERTY(QVariantMap selectionInfo READ selectionInfo NOTIFY changed)
    Q_PROPERTY(int damagedCount READ damagedCount NOTIFY changed)
    Q_PROPERTY(bool supportEditing READ supportEditing WRITE setSupportEditing NOTIFY supportEditingChanged)
    Q_PROPERTY(QString supportMode READ supportMode NOTIFY supportEditingChanged)
    Q_PROPERTY(QVector3D cuttingPlane READ cuttingPlane NOTIFY cuttingPlaneChanged)
    Q_PROPERTY(bool cuttingPlaneShown READ cuttingPlaneShown NOTIFY cuttingPlaneChanged)
public:
    struct Model
    {
        QString name;
        QString shape; // cube, cylinder, sphere, cone
        double size = 20.0;
        double height = 20.0;
        bool selected = false;
        // ---- model editing ----
        QVector3D position; // centre on the plate (x, y) and lift (z), mm
        QVector3D rotation; // degrees
        QVector3D scale {1, 1, 1};
        QVector3D mirror {1, 1, 1}; // -1 on a mirrored axis
        QVector<QPointF> supports; // plate positions, mm
        int faces = 12;
        int vertices = 8;
        int errorEdges = 0;
        int errorNormals = 0;
        int errorHoles = 0;
        int errorIntersects = 0;
        QVector3D unscaledSize() const { return QVector3D(float(size), float(size), float(height)); }
        QVector3D scaledSize() const { return unscaledSize() * scale; }
        bool damaged() const { return errorEdges + errorNormals + errorHoles + errorIntersects > 0; }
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

    // ---- model editing (transform, supports, mesh check) ----
    QVariantList modelViews() const;
    QVariantMap selectionInfo() const;
    int damagedCount() const;
    // The first selected model, or -1.
    int primary() const;
    const Model *primaryModel() const;
    Q_INVOKABLE void selectOnly(int index);
    // Moves every selected model by the step that brings the first one to position.
    void setSelectionPosition(const QVector3D &position);
    void setSelectionRotation(const QVector3D &rotation);
    // False (nothing changed) for a factor that is not a positive finite number.
    bool setSelectionScale(const QVector3D &scale);
    void mirrorSelection(int axis);
    void resetSelectionMirror();
    void centerSelection();
    void dropSelectionToBed();
    void resetSelectionPosition();
    void resetSelectionRotation();
    // Cuts the selected models with a horizontal plane at height z (mm);
    // returns the number of models cut.
    int cutSelection(double z);
    void setCuttingPlane(const QVector3D &plane, bool shown);
    QVector3D cuttingPlane() const { return m_cuttingPlane; }
    bool cuttingPlaneShown() const { return m_cuttingPlaneShown; }
    int repairSelection();
    int supportCount() const;
    int generateSupports(double grid, bool bedOnly);
    void removeAllSupports();
    Q_INVOKABLE void addSupportAt(int index, double x, double y);
    Q_INVOKABLE void removeSupportNear(int index, double x, double y);
    bool supportEditing() const { return m_supportEditing; }
    void setSupportEditing(bool editing);
    QString supportMode() const { return m_supportMode; }
    void setSupportMode(const QString &mode);

    // For the right-hand panel: rows of models() to remove or to select
    // (the others are deselected); a cube larger than any build plate.
    Q_INVOKABLE void removeRows(const QVariantList &rows);
    Q_INVOKABLE void selectRows(const QVariantList &rows);
    Q_INVOKABLE void addOversizedModel();

    // Selection and deletion by row (the model list's rows are the models
    // in scene order). Rows out of range are ignored; nothing changes, and
    // nothing is announced, when the selection is already that one.
    Q_INVOKABLE QList<int> selectedRows() const;
    Q_INVOKABLE void setSelectedRows(const QList<int> &rows);
    Q_INVOKABLE void deleteRows(const QList<int> &rows);

signals:
    void changed();
    void supportEditingChanged();
    void cuttingPlaneChanged();

private:
    QVector<Model> m_models;
    int m_serial = 0;
    // ---- model editing ----
    void prepareNewModel(Model &m) const;
    QVector3D m_cuttingPlane;
    bool m_cuttingPlaneShown = false;
    bool m_supportEditing = false;
    QString m_supportMode;
};
