// SPDX-License-Identifier: MIT
#include "usercentredevices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

// Turns the device service's state into the feeds of the user centre. setDevices() names the
// account and hands its printers to the service; from then on serving() decides whether documents
// come from the service or stay empty, so a service that is gone or lists another account yields
// nothing. start() lets the timer run pollOnce() every two seconds, while sendDeviceList() sends
// the list and the pictures on demand. Each document passes through finish(), which applies the
// failure mode, before it leaves through feed().
UserCentreDevices::UserCentreDevices(DeviceService *service, QObject *parent) : QObject(parent), m_service(service)
{
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &UserCentreDevices::pollOnce);
}

void UserCentreDevices::setDevices(const QString &userId, const QVector<Device> &devices)
{
    m_userId = userId;
    m_devices = userId.isEmpty() ? QVector<Device>() : devices;
    // setAccount() rebuilds the service's printers and sends its list again, so it runs on a
    // change of account only; a repeat for the same user leaves the service's list as it is.
    if (m_service && m_service->account() != m_userId)
        m_service->setAccount(m_userId, m_devices);
}

bool UserCentreDevices::serving() const
{
    // only the signed-in account's printers, never the workshop's
    return m_service && !m_userId.isEmpty() && m_service->account() == m_userId;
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

QByteArray UserCentreDevices::finish(const QString &text) const
{
    // This replaces the whole document by text that is not JSON, whereas "code" keeps the content
    // and only turns the outcome into a failure. Other modes change nothing.
    if (m_failureMode == QLatin1String("malformed"))
        return QByteArrayLiteral("<html><body>502 Bad Gateway</body></html>");
    if (m_failureMode != QLatin1String("code"))
        return text.toUtf8();
    QJsonObject d = QJsonDocument::fromJson(text.toUtf8()).object();
    // The status document reports its outcome as "Success", the others as "code", so the failure
    // has to be written into the field the receiver reads.
    if (d.contains(QLatin1String("Success")))
        d.insert(QStringLiteral("Success"), false);
    else
        d.insert(QStringLiteral("code"), 1);
    return QJsonDocument(d).toJson(QJsonDocument::Compact);
}

QByteArray UserCentreDevices::deviceListDocument() const
{
    if (!serving())
        return finish(QStringLiteral("{\"code\":0,\"msg\":\"success\",\"result\":{\"list\":[],\"count\":0}}"));
    return finish(m_service->deviceListDocument());
}

QByteArray UserCentreDevices::pictureMapDocument() const
{
    QJsonArray list;
    QSet<QString> seen;
    if (serving()) {
        for (const DeviceService::Device &d : m_service->list()) {
            const QString model = d.model.trimmed();
            // One picture per model: two printers of the same model give one entry, and a blank
            // model gives none.
            if (model.isEmpty() || seen.contains(model))
                continue;
            seen.insert(model);
            list << QJsonObject {
                {QStringLiteral("name"), model},
                {QStringLiteral("thumbnail"), QStringLiteral("qrc:/UI/photo/machineImage_%1.png").arg(model)}};
        }
    }
    const QJsonObject doc {{QStringLiteral("code"), 0},
                           {QStringLiteral("result"), QJsonObject {{QStringLiteral("list"), list}}}};
    return finish(QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)));
}

void UserCentreDevices::sendDeviceList()
{
    emit feed(QStringLiteral("setSerDeviceData"), QString::fromUtf8(deviceListDocument()), QString());
    emit feed(QStringLiteral("setPrinterImageMap"), QString::fromUtf8(pictureMapDocument()), QString());
}

void UserCentreDevices::pollOnce()
{
    if (!serving())
        return;
    // a copy: a feed's receiver may change the service's list
    const QVector<DeviceService::Device> devices = m_service->list();
    for (const DeviceService::Device &d : devices) {
        if (d.online)
            emit feed(QStringLiteral("updateDeviceInformation_NewIOT_RealTime"),
                      QString::fromUtf8(finish(m_service->realTimeDocument(d.name))), d.name);
        emit feed(QStringLiteral("updateDeviceStatus"), QString::fromUtf8(finish(m_service->statusDocument(d.name))),
                  d.name);
        if (d.online)
            emit feed(QStringLiteral("updateDeviceInformation_NewIOT"),
                      QString::fromUtf8(finish(m_service->propertiesDocument(d.name))), d.name);
    }
}
