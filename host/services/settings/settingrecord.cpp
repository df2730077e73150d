// SPDX-License-Identifier: MIT
#include "settingrecord.h"

#include <QLoggingCategory>

SettingRecord::SettingRecord(const SettingDefinition &definition, QObject *parent)
    : QObject(parent), m_def(definition), m_stored(QString()), m_resolved(definition.defaultExpression)
{
    setObjectName(definition.key);
}

bool SettingRecord::isEmptyValue(const QVariant &value)
{
    return !value.isValid() || value.isNull() || (value.userType() == QMetaType::QString && value.toString().isEmpty());
}

QVariant SettingRecord::getValue() const
{
    if (m_custom && !isEmptyValue(m_stored))
        return m_stored;
    return m_def.defaultExpression;
}

void SettingRecord::setValue(const QString &key, const QVariant &value)
{
    if (key != m_def.key) {
        qWarning("setting %s: value for another key (%s) ignored", qPrintable(m_def.key), qPrintable(key));
        return;
    }
    // A value that is not custom equals the default: the record keeps
    // following the default expression instead of storing a copy of it.
    const QVariant stored = m_custom ? value : QVariant(QString());
    const bool changed = stored != m_stored || value != m_resolved;
    m_stored = stored;
    m_resolved = value;
    if (changed)
        emit valueChanged();
}

void SettingRecord::setIsCustomSetting(bool flag)
{
    if (flag == m_custom)
        return;
    m_custom = flag;
    emit customChanged();
}

void SettingRecord::loadStoredValue(const QVariant &value)
{
    m_stored = isEmptyValue(value) ? QVariant(QString()) : value;
    m_resolved = isEmptyValue(value) ? QVariant(m_def.defaultExpression) : value;
    // The store settles the flag against the evaluated default when it next
    // initialises the setting; until then a stored value counts as custom.
    setIsCustomSetting(!isEmptyValue(value));
    emit valueChanged();
}

void SettingRecord::reset()
{
    loadStoredValue(QVariant());
}
