// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// The printers of the signed-in account as the user centre sees them: the
// device list (form 1), the picture map, and every 2 s each device's status
// (form 4), properties (form 6) and real-time values (form 7).
//
// This is the one place the user centre's device feeds come from. Each feed
// leaves through feed(function, json, deviceName), where function names the
// user centre function that takes it; a device service that talks to the
// printers can take this class's place by emitting the same signal.
class UserCentreDevices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
public:
    struct Device
    {
        QString name; // device name, the key of every cache
        QString nickName;
        QString model; // as the printer reports it (may carry blanks)
        QString tbId;
        bool online = true;
        bool card = true;
        bool connected = true;
        int state = 0; // print state code
        double progress = 0;
    };

    explicit UserCentreDevices(QObject *parent = nullptr);

    bool polling() const { return m_timer.isActive(); }
    // The devices of a newly signed-in account (empty: nobody signed in).
    void setDevices(const QVector<Device> &devices);
    const QVector<Device> &devices() const { return m_devices; }
    void setPollInterval(int ms) { m_timer.setInterval(ms); }
    // "code" and "malformed" spoil every document, like the cloud's failure modes.
    void setFailureMode(const QString &mode) { m_failureMode = mode; }

    // Sends the device list and the picture map now.
    void sendDeviceList();
    // One poll round: forms 7, 4 and 6 for every device (the offline one
    // reports its status only); printing devices advance.
    void pollOnce();
    void start();
    void stop();

    QByteArray deviceListDocument() const;
    QByteArray pictureMapDocument() const;
    QByteArray statusDocument(const Device &d) const;
    QByteArray propertiesDocument(const Device &d) const;
    QByteArray realTimeDocument(const Device &d) const;

signals:
    void feed(const QString &function, const QString &json, const QString &deviceName);
    void pollingChanged();

private:
    QByteArray finish(const QJsonObject &doc) const;

    QVector<Device> m_devices;
    QTimer m_timer;
    QString m_failureMode;
};
