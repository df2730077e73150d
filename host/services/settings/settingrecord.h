// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The definition of one print setting as read from the setting data file.
struct SettingDefinition
{
    QString key;
    QString type;
    QString label;
    QString description;
    QString unit;
    QString classType;
    int level = 1;
    QString defaultExpression;
    QString minExpression;
    QString maxExpression;
    QString enableExpression;
    QString optionsExpression;
    bool special = false;
    bool global = true;
};

// One print setting as the setting store of the interface sees it.
//
// A record holds three values: the default (an expression or literal from the
// definition), the stored value (the profile's or the user's value; empty when
// the setting follows its default) and the resolved value last written back
// by setValue(). While the record is custom, getValue() reports the stored
// value; otherwise it reports the default expression, so that settings which
// follow their defaults keep following the settings those refer to.
class SettingRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QVariant resolvedValue READ resolvedValue NOTIFY valueChanged)
    Q_PROPERTY(bool custom READ getIsCustomSetting NOTIFY customChanged)
public:
    explicit SettingRecord(const SettingDefinition &definition, QObject *parent = nullptr);

    const SettingDefinition &definition() const { return m_def; }
    QString key() const { return m_def.key; }
    QVariant resolvedValue() const { return m_resolved; }

    Q_INVOKABLE QString getType() const { return m_def.type; }
    Q_INVOKABLE QString getSourceValue() const { return m_def.defaultExpression; }
    Q_INVOKABLE QVariant getShowValue() const { return m_stored; }
    Q_INVOKABLE QVariant getValue() const;
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE bool getIsCustomSetting() const { return m_custom; }
    Q_INVOKABLE void setIsCustomSetting(bool flag);
    Q_INVOKABLE QString getOptions() const { return m_def.optionsExpression; }
    Q_INVOKABLE QString getEnableStatus() const { return m_def.enableExpression; }
    Q_INVOKABLE QString getMin() const { return m_def.minExpression; }
    Q_INVOKABLE QString getMax() const { return m_def.maxExpression; }
    Q_INVOKABLE QString getlabel() const { return m_def.label; }
    Q_INVOKABLE QString getDescription() const { return m_def.description; }
    Q_INVOKABLE QString getUnit() const { return m_def.unit; }
    Q_INVOKABLE QString getclasstypevalue() const { return m_def.classType; }
    Q_INVOKABLE int getParamLevel() const { return m_def.level; }

    // Host side: a profile's value for this setting (an empty value means the
    // profile leaves it at its default).
    void loadStoredValue(const QVariant &value);
    // Host side: back to the default, not custom.
    void reset();

signals:
    void valueChanged();
    void customChanged();

private:
    static bool isEmptyValue(const QVariant &value);

    SettingDefinition m_def;
    QVariant m_stored;
    QVariant m_resolved;
    bool m_custom = false;
};
