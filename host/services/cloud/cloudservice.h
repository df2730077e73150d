// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariantMap>

// The simulated cloud: answers requests with the JSON documents the
// interface reads, after a network-like latency. A failure mode makes it
// answer with an error code, an unsuccessful status or text that is not JSON.
class CloudService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int latency READ latency WRITE setLatency NOTIFY latencyChanged)
    Q_PROPERTY(QString failureMode READ failureMode WRITE setFailureMode NOTIFY failureModeChanged)
    Q_PROPERTY(QString qrLoginUrl READ qrLoginUrl NOTIFY qrLoginUrlChanged)
public:
    explicit CloudService(QObject *parent = nullptr);

    int latency() const { return m_latency; }
    void setLatency(int ms);
    // "" (answers succeed), "code" (code 1 / Success false), "malformed" (not JSON).
    QString failureMode() const { return m_failureMode; }
    void setFailureMode(const QString &mode);

    QString qrLoginUrl() const { return m_qrUrl; }
    // A new sign-in code, as after the login dialog asks for a fresh QR code.
    Q_INVOKABLE void refreshQrLogin();

    // Request kinds: "deviceList", "deviceStatus", "deviceRealTime",
    // "printingList", "gcodeList", "modelList", "categoryList",
    // "modelLibraryPage", "modelSearch", "modelRecommend" (the model pop-up's
    // groups, {model: group} entries). The answer arrives in answered();
    // returns a request number.
    Q_INVOKABLE int request(const QString &kind, const QVariantMap &args = QVariantMap());

    // The document for a request kind as the cloud would answer now.
    QByteArray document(const QString &kind, const QVariantMap &args) const;

    // Checks an answer's envelope: JSON object, code 0 or Success true.
    // Returns false with a message for anything else.
    static bool answerSucceeded(const QByteArray &text, QString *message);

signals:
    void answered(int id, const QString &kind, const QString &text);
    void answerFailed(int id, const QString &kind, const QString &message);
    void latencyChanged();
    void failureModeChanged();
    void qrLoginUrlChanged();

private:
    int m_latency = 300;
    QString m_failureMode;
    QString m_qrUrl;
    int m_nextId = 1;
    int m_qrSerial = 0;
};
