// SPDX-License-Identifier: MIT
#include "usercentredevices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

UserCentreDevices::UserCentreDevices(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &UserCentreDevices::pollOnce);
}

void UserCentreDevices::setDevices(const QVector<Device> &devices)
{
    m_devices = devices;
}

void UserCentreDevices::start()
{
    if (m_timer.isActive())
        return;
    m_timer.start();
    emit pollingChanged();
}

void UserCentreDevices::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    qInfo("user centre: device polling stopped");
    emit pollingChanged();
}

QByteArray UserCentreDevices::finish(const QJsonObject &doc) const
{
    if (m_failureMode == QLatin1String("malformed"))
        return QByteArrayLiteral("<html><body>502 Bad Gateway</body></html>");
    QJsonObject d = doc;
    if (m_failureMode == QLatin1String("code")) {
        if (d.contains(QLatin1String("Success")))
            d.insert(QStringLiteral("Success"), false);
        else
            d.insert(QStringLiteral("code"), 1);
    }
    return QJsonDocument(d).toJson(QJsonDocument::Compact);
}

QByteArray UserCentreDevices::deviceListDocument() const
{
    QJsonArray list;
    for (int i = 0; i < m_devices.size(); ++i) {
        const Device &d = m_devices.at(i);
        list << QJsonObject {{QStringLiteral("deviceName"), d.name},
                             {QStringLiteral("nickName"), d.nickName},
                             {QStringLiteral("iotId"), QStringLiteral("iot-%1").arg(d.name)},
                             {QStringLiteral("productKey"), QStringLiteral("pk-plyvo")},
                             {QStringLiteral("syDid"), QStringLiteral("SIM-%1").arg(d.name)},
                             {QStringLiteral("syLicense"), QStringLiteral("LIC-%1").arg(d.name)},
                             {QStringLiteral("tbId"), d.tbId}};
    }
    return finish(QJsonObject {{QStringLiteral("code"), 0},
                               {QStringLiteral("msg"), QStringLiteral("success")},
                               {QStringLiteral("result"),
                                QJsonObject {{QStringLiteral("list"), list}, {QStringLiteral("count"), list.size()}}}});
}

QByteArray UserCentreDevices::pictureMapDocument() const
{
    QJsonArray list;
    for (const Device &d : m_devices) {
        const QString model = d.model.trimmed();
        list << QJsonObject {
            {QStringLiteral("name"), model},
            {QStringLiteral("thumbnail"), QStringLiteral("qrc:/UI/photo/machineImage_%1.png").arg(model)}};
    }
    return finish(QJsonObject {{QStringLiteral("code"), 0},
                               {QStringLiteral("result"), QJsonObject {{QStringLiteral("list"), list}}}});
}

QByteArray UserCentreDevices::statusDocument(const Device &d) const
{
    return finish(QJsonObject {
        {QStringLiteral("Success"), true},
        {QStringLiteral("Data"),
         QJsonObject {{QStringLiteral("Status"), d.online ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE")}}}});
}

QByteArray UserCentreDevices::propertiesDocument(const Device &d) const
{
    auto entry = [](const char *key, const QJsonValue &value) {
        return QJsonObject {{QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("value"), value}};
    };
    const QJsonArray result {entry("active", d.online),       entry("connect", d.connected ? 1 : 0),
                             entry("tfCard", d.card ? 1 : 0), entry("model", d.model),
                             entry("state", d.state),         entry("video", QStringLiteral("0"))};
    return finish(QJsonObject {{QStringLiteral("code"), 0}, {QStringLiteral("result"), result}});
}

QByteArray UserCentreDevices::realTimeDocument(const Device &d) const
{
    auto first = [](const QJsonValue &v) { return QJsonArray {QJsonObject {{QStringLiteral("value"), v}}}; };
    return finish(QJsonObject {{QStringLiteral("code"), 0},
                               {QStringLiteral("result"),
                                QJsonObject {{QStringLiteral("nozzleTemp"), first(d.state == 1 ? 205 : 26)},
                                             {QStringLiteral("bedTemp"), first(d.state == 1 ? 60 : 25)},
                                             {QStringLiteral("printProgress"), first(qRound(d.progress))},
                                             {QStringLiteral("curFeedratePct"), first(100)},
                                             {QStringLiteral("printJobTime"), first(qRound(d.progress * 36))}}}});
}

void UserCentreDevices::sendDeviceList()
{
    emit feed(QStringLiteral("setSerDeviceData"), QString::fromUtf8(deviceListDocument()), QString());
    emit feed(QStringLiteral("setPrinterImageMap"), QString::fromUtf8(pictureMapDocument()), QString());
}

void UserCentreDevices::pollOnce()
{
    for (Device &d : m_devices) {
        if (d.online && d.state == 1) {
            d.progress += 1;
            if (d.progress >= 100) {
                d.progress = 0; // the farm starts the next copy at once
            }
        }
        if (d.online)
            emit feed(QStringLiteral("updateDeviceInformation_NewIOT_RealTime"), QString::fromUtf8(realTimeDocument(d)),
                      d.name);
        emit feed(QStringLiteral("updateDeviceStatus"), QString::fromUtf8(statusDocument(d)), d.name);
        if (d.online)
            emit feed(QStringLiteral("updateDeviceInformation_NewIOT"), QString::fromUtf8(propertiesDocument(d)),
                      d.name);
    }
}
