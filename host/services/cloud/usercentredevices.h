// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include "deviceservice.h"

// The printers of the signed-in account as the user centre sees them: the
// device list (form 1), the picture map, and every 2 s each device's status
// (form 4), properties (form 6) and real-time values (form 7).
//
// The printers and their state are the device service's (hostDevices, the
// printer control dialog's): setDevices() registers the account's printers
// there, and every document sent here is the service's, so the user centre
// and the printer control dialog never disagree. Each feed leaves through
// feed(function, json, deviceName), where function names the user centre
// function that takes it.
class UserCentreDevices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
public:
    using Device = DeviceService::AccountPrinter;

    explicit UserCentreDevices(DeviceService *service, QObject *parent = nullptr);

    bool polling() const { return m_timer.isActive(); }
    // The printers of a newly signed-in account (an empty userId: nobody is
    // signed in, the service goes back to the workshop's printers).
    void setDevices(const QString &userId, const QVector<Device> &devices);
    // The account's printers as they were registered.
    const QVector<Device> &devices() const { return m_devices; }
    DeviceService *service() const { return m_service; }
    void setPollInterval(int ms) { m_timer.setInterval(ms); }
    // "code" and "malformed" spoil every document, like the cloud's failure modes.
    void setFailureMode(const QString &mode) { m_failureMode = mode; }

    // Sends the device list and the picture map now.
    void sendDeviceList();
    // One poll round: forms 7, 4 and 6 for every device (an offline one
    // reports its status only).
    void pollOnce();
    void start();
    void stop();

    QByteArray deviceListDocument() const;
    QByteArray pictureMapDocument() const;

signals:
    void feed(const QString &function, const QString &json, const QString &deviceName);
    void pollingChanged();

private:
    QByteArray finish(const QString &doc) const;
    bool serving() const;

    QPointer<DeviceService> m_service;
    QString m_userId;
    QVector<Device> m_devices;
    QTimer m_timer;
    QString m_failureMode;
};
