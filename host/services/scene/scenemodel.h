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
    // Replaces every model (a project was opened or a new one started).
    void setModels(const QVector<Model> &models);

signals:
    void changed();

private:
    QVector<Model> m_models;
    int m_serial = 0;
};
