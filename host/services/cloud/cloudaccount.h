// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class CloudService;

// Sign-in to the simulated cloud: demo accounts per region with salted
// password hashes (host/data/cloud.json), one-time codes delivered to a
// simulated phone, QR sign-in scanned from that phone, and a session token
// kept for "Auto login" (never the password) in a file only the user can
// read. Answers arrive after the cloud's latency. No password, code, token
// or QR address is ever logged.
class CloudAccount : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY signedInChanged)
    Q_PROPERTY(QString nickName READ nickName NOTIFY signedInChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY signedInChanged)
    Q_PROPERTY(int serverType READ serverType NOTIFY serverTypeChanged)
    Q_PROPERTY(QString webUrl READ webUrl NOTIFY serverTypeChanged)
    Q_PROPERTY(QString qrImageSerial READ qrImageSerial NOTIFY qrImageChanged)
    Q_PROPERTY(bool qrActive READ qrActive NOTIFY qrActiveChanged)
    Q_PROPERTY(QVariantList phoneMessages READ phoneMessages NOTIFY phoneMessagesChanged)
    Q_PROPERTY(QString phoneOwner READ phoneOwner NOTIFY serverTypeChanged)
public:
    struct Account
    {
        QString id, nickName, email, areaCode, phone, avatar, salt, hash;
        int region = 1;
        int iterations = 10000;
    };

    explicit CloudAccount(CloudService *cloud, QObject *parent = nullptr);

    bool load(const QString &file, QString *error = nullptr);
    // Where the session token is kept ($PLYVO_CLOUD_STATE_DIR, else the
    // application's configuration folder).
    void setStateDir(const QString &dir);
    QString tokenFile() const;

    bool signedIn() const { return !m_user.isEmpty(); }
    QString userId() const { return m_user; }
    QString nickName() const;
    QString avatar() const;
    int serverType() const { return m_serverType; }
    QString webUrl() const;
    QString qrImageSerial() const { return QString::number(m_qrSerial); }
    bool qrActive() const { return m_qrPoll.isActive(); }
    QVariantList phoneMessages() const { return m_phoneMessages; }
    QString phoneOwner() const;

    // Milliseconds until answers arrive (the cloud's latency by default).
    void setLatency(int ms) { m_latency = qMax(0, ms); }
    // Code and QR lifetimes in seconds (tests shorten them).
    void setLifetimes(int codeSeconds, int codeSpacingSeconds, int qrSeconds);
    static QString hashPassword(const QString &password, const QString &salt, int iterations);

    Q_INVOKABLE void setServerType(int type);
    Q_INVOKABLE void loginByAccont(const QString &account, const QString &password, const QString &logintype,
                                   bool autoLogin, const QString &phoneAreaCode);
    Q_INVOKABLE void quickloginByAccont(const QString &phoneNumber, const QString &phoneAreaCode,
                                        const QString &verifyCode, bool autoLogin);
    Q_INVOKABLE void getVerificationCode(const QString &phoneNum);
    Q_INVOKABLE void qrcodeImgUpdate();
    Q_INVOKABLE void dlgClose();
    // The simulated phone scans the QR code shown: signs in its owner.
    Q_INVOKABLE bool scanQrCode();
    // Signs in with the kept token, if there is a valid one.
    Q_INVOKABLE bool restoreSession();
    Q_INVOKABLE void signOut();
    // The session ended on the cloud's side ("token expired").
    Q_INVOKABLE void expireSession();
    Q_INVOKABLE void clearPhoneMessages();
    // A feature needs a signed-in user: the sign-in entry asks the user and
    // reports the follow-up with loginSucceeded.
    Q_INVOKABLE void requestLogin(const QString &followUp) { emit loginWanted(followUp); }

signals:
    void signedInChanged();
    void serverTypeChanged();
    void qrImageChanged();
    void qrActiveChanged();
    void phoneMessagesChanged();
    void loginSucceeded(const QString &userId, const QString &nickName, const QString &avatar);
    void loginFailed(const QString &message);
    void codeRefused(const QString &message);
    void sessionExpired(const QString &message);
    void loginWanted(const QString &followUp);

private:
    struct CodeState
    {
        QString code;
        QDateTime sentAt;
        int tries = 0;
    };
    const Account *findAccount(const QString &name, const QString &areaCode, bool byPhone) const;
    const Account *accountById(const QString &id) const;
    void answer(std::function<void()> work);
    void signIn(const Account &account, bool keepToken, const char *how);
    void writeToken(const Account &account);
    void removeToken();
    void phoneMessage(const QString &text);
    QString sessionStore() const;

    QPointer<CloudService> m_cloud;
    QList<Account> m_accounts;
    QHash<int, QString> m_webUrls;
    QString m_user;
    QString m_stateDir;
    int m_serverType = 0;
    int m_latency = -1;
    int m_codeSeconds = 300;
    int m_codeSpacing = 60;
    int m_qrSeconds = 120;
    int m_qrSerial = 0;
    QDateTime m_qrIssued;
    bool m_qrScanned = false;
    QTimer m_qrPoll;
    QHash<QString, CodeState> m_codes;
    QVariantList m_phoneMessages;
};
