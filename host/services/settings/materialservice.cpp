// SPDX-License-Identifier: MIT
#include "materialservice.h"

#include "hostservices.h"
#include "hostshell.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Holds the material presets and the edits made to them. setUp() loads them from a JSON resource
// and publishes the service even if that fails, after reporting the problem. Each material has
// working values and a saved copy to which resetMaterial() returns. Reading, editing, resetting
// and deleting act on the material named by m_selected, so a selection must exist for them to have
// an effect.
void setUp(HostServices &services)
{
    auto *materials = new MaterialService(services.receiver(), &services);
    if (!materials->load(QStringLiteral(":/host/data/materials.json")))
        services.addProblem(QStringLiteral("The material presets could not be read"));
    services.addContextObject(QStringLiteral("hostMaterials"), materials);
}
} // namespace

PLYVO_HOST_SERVICE(materials, setUp);

MaterialService::MaterialService(HostReceiver *receiver, QObject *parent) : QObject(parent), m_receiver(receiver)
{ }

// Fails when the file cannot be opened, is not a JSON array or yields no named material. On
// success the first material is selected.
bool MaterialService::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isArray())
        return false;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        Material m;
        m.name = o.value(QLatin1String("name")).toString();
        if (m.name.isEmpty())
            continue;
        // Kinds other than "resin" count as filament, including a missing one. The kind decides
        // which keys are stored, and valueChanged() accepts no others.
        m.filament = o.value(QLatin1String("kind")).toString() != QLatin1String("resin");
        // A missing type falls back to the material's name.
        m.values.insert(QStringLiteral("material_type"), o.value(QLatin1String("type")).toString(m.name));
        m.values.insert(QStringLiteral("material_cost"), QString::number(o.value(QLatin1String("cost")).toDouble()));
        if (m.filament) {
            m.values.insert(QStringLiteral("material_brand"), o.value(QLatin1String("brand")).toString());
            m.values.insert(QStringLiteral("material_diameter"),
                            QString::number(o.value(QLatin1String("diameter")).toDouble(1.75)));
            m.values.insert(QStringLiteral("material_print_temperature"),
                            QString::number(o.value(QLatin1String("printTemperature")).toDouble()));
        } else {
            m.values.insert(QStringLiteral("sensitivity"),
                            QString::number(o.value(QLatin1String("sensitivity")).toDouble()));
        }
        // Taken once all values are in, as the state that resetMaterial() restores.
        m.saved = m.values;
        m_materials << m;
    }
    if (!m_materials.isEmpty())
        m_selected = m_materials.first().name;
    return !m_materials.isEmpty();
}

int MaterialService::indexOf(const QString &name) const
{
    for (int i = 0; i < m_materials.size(); ++i) {
        if (m_materials.at(i).name == name)
            return i;
    }
    return -1;
}

QStringList MaterialService::names(bool filament) const
{
    QStringList list;
    for (const Material &m : m_materials) {
        if (m.filament == filament)
            list << m.name;
    }
    return list;
}

QVariant MaterialService::getValue(const QString &key) const
{
    const int i = indexOf(m_selected);
    // Without a selected material the result is an invalid QVariant, as it is for a key the
    // material lacks.
    return i < 0 ? QVariant() : m_materials.at(i).values.value(key);
}

QString MaterialService::getMoneyType() const
{
    // Without a receiver the currency is RMB, as for any index but 1.
    return m_receiver && m_receiver->currentMoneyIndex() == 1 ? QStringLiteral("$") : QStringLiteral("RMB");
}

void MaterialService::materialChanged(const QString &name)
{
    if (indexOf(name) < 0 || name == m_selected)
        return;
    m_selected = name;
    emit selectedChanged();
}

void MaterialService::valueChanged(const QString &key, const QString &value)
{
    const int i = indexOf(m_selected);
    // Keys the material does not have are ignored, so a sensitivity cannot be added to a filament.
    if (i < 0 || !m_materials.at(i).values.contains(key))
        return;
    if (m_materials.at(i).values.value(key).toString() == value)
        return;
    m_materials[i].values.insert(key, value);
    qInfo("material %s: %s = %s", qPrintable(m_selected), qPrintable(key), qPrintable(value));
}

void MaterialService::resetMaterial()
{
    const int i = indexOf(m_selected);
    if (i >= 0)
        m_materials[i].values = m_materials.at(i).saved;
}

void MaterialService::deleteMaterial()
{
    const int i = indexOf(m_selected);
    if (i < 0)
        return;
    // Read before the removal, after which the index would point to another material or past the
    // end.
    const bool filament = m_materials.at(i).filament;
    qInfo("material %s deleted", qPrintable(m_selected));
    m_materials.remove(i);
    const QStringList left = names(filament);
    // The selection stays within the same kind: deleting the last resin leaves nothing selected
    // even if filaments remain.
    m_selected = left.isEmpty() ? QString() : left.first();
    emit selectedChanged();
    emit materialsChanged();
}

bool MaterialService::addMaterial(const QString &newName, const QString &source)
{
    const int from = indexOf(source);
    if (newName.trimmed().isEmpty() || indexOf(newName) >= 0 || from < 0)
        return false;
    Material copy = m_materials.at(from);
    copy.name = newName;
    // The copy starts from the source's working values, unsaved edits included, and these become
    // its own reset state.
    copy.saved = copy.values;
    m_materials << copy;
    m_selected = newName;
    qInfo("material %s added as a copy of %s", qPrintable(newName), qPrintable(source));
    emit selectedChanged();
    emit materialsChanged();
    return true;
}
