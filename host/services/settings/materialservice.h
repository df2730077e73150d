// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class HostReceiver;

// Context object "hostMaterials": the material presets (filaments and
// resins) as the materials dialog's controller. Costs are kept in ¥/m; the
// money type follows the preferences' currency (index 1 is "$").
class MaterialService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
public:
    MaterialService(HostReceiver *receiver, QObject *parent = nullptr);

    bool load(const QString &fileName);
    QString selected() const { return m_selected; }

    // The names of one kind: filament (true) or resin (false).
    Q_INVOKABLE QStringList names(bool filament) const;
    Q_INVOKABLE QVariant getValue(const QString &key) const;
    Q_INVOKABLE QString getMoneyType() const;
    Q_INVOKABLE void materialChanged(const QString &name);
    Q_INVOKABLE void valueChanged(const QString &key, const QString &value);
    Q_INVOKABLE void resetMaterial();
    Q_INVOKABLE void deleteMaterial();
    Q_INVOKABLE bool addMaterial(const QString &newName, const QString &source);

signals:
    void selectedChanged();
    void materialsChanged();

private:
    struct Material
    {
        QString name;
        bool filament = true;
        QVariantMap values; // setting keys of the dialog
        QVariantMap saved; // the values to reset to
    };
    int indexOf(const QString &name) const;

    HostReceiver *m_receiver;
    QVector<Material> m_materials;
    QString m_selected;
};
