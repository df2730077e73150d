// SPDX-License-Identifier: MIT
#include "cloudaccount.h"

#include "cloudservice.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// The last four digits of a number, for log lines and notices.
QString maskedNumber(const QString &number)
{
    // Numbers of four characters or fewer are hidden entirely, since their last four would be the
    // whole number; 5550100 becomes …0100.
    return number.size() <= 4 ? QStringLiteral("****") : QStringLiteral("…") + number.right(4);
}

// Gives two hex digits a byte, so 32 bytes make 64 characters. The buffer may start uninitialised
// because the loop overwrites each byte from the system generator.
QString randomHex(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    for (char &c : data)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(data.toHex());
}

QString tokenDigest(const QString &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}
} // namespace

CloudAccount::CloudAccount(CloudService *cloud, QObject *parent) : QObject(parent), m_cloud(cloud)
{
    setObjectName(QStringLiteral("cloudAccount"));
    // Empty when the variable is not set; tokenFile() then falls back to the application's
    // configuration directory.
    m_stateDir = qEnvironmentVariable("PLYVO_CLOUD_STATE_DIR");
    m_qrPoll.setInterval(1000);
    connect(&m_qrPoll, &QTimer::timeout, this, [this] {
        // A scan is acted on at the next tick, up to a second after scanQrCode(), and comes before
        // the expiry check, so a code scanned just in time is not replaced. The flag is cleared
        // first, so one scan gives at most one sign-in.
        if (m_qrScanned) {
            m_qrScanned = false;
            const Account *owner = nullptr;
            // The simulated phone belongs to the first account of the current region. Without one
            // the scan is dropped and the code stays on show.
            for (const Account &a : qAsConst(m_accounts)) {
                if (a.region == m_serverType) {
                    owner = &a;
                    break;
                }
            }
            if (owner)
                signIn(*owner, true, "QR code");
            return;
        }
        // An expired code gives way to a fresh one while the dialog shows it.
        if (m_qrIssued.isValid() && m_qrIssued.secsTo(QDateTime::currentDateTimeUtc()) >= m_qrSeconds) {
            qInfo("cloud: the sign-in QR code expired; a new one is shown");
            qrcodeImgUpdate();
        }
    });
}

// Returns true only if at least one usable account was read. A file that can't be opened or parsed
// leaves the earlier accounts in place; a successful parse replaces them, which invalidates
// pointers from findAccount() and accountById().
bool CloudAccount::load(const QString &file, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The cloud accounts could not be read from %1").arg(file);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("The cloud accounts are not valid JSON: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonObject urls = root.value(QLatin1String("webUrl")).toObject();
    for (auto it = urls.begin(); it != urls.end(); ++it)
        m_webUrls.insert(it.key().toInt(), it.value().toString());
    m_accounts.clear();
    const QJsonArray accounts = root.value(QLatin1String("accounts")).toArray();
    for (const QJsonValue &v : accounts) {
        const QJsonObject o = v.toObject();
        Account a;
        a.id = o.value(QLatin1String("id")).toString();
        a.nickName = o.value(QLatin1String("nickName")).toString();
        // Stored in lower case because findAccount() lowers only the name it is given.
        a.email = o.value(QLatin1String("email")).toString().toLower();
        a.areaCode = o.value(QLatin1String("areaCode")).toString();
        a.phone = o.value(QLatin1String("phone")).toString();
        a.avatar = o.value(QLatin1String("avatar")).toString();
        a.salt = o.value(QLatin1String("salt")).toString();
        a.hash = o.value(QLatin1String("hash")).toString();
        a.region = o.value(QLatin1String("region")).toInt(1);
        a.iterations = o.value(QLatin1String("iterations")).toInt(10000);
        // An entry without id, salt or hash is skipped. Since no loaded account has an empty id,
        // an empty m_user matches none and means signed out.
        if (a.id.isEmpty() || a.salt.isEmpty() || a.hash.isEmpty())
            continue;
        m_accounts << a;
    }
    qInfo("cloud: %d demo accounts", int(m_accounts.size()));
    return !m_accounts.isEmpty();
}

void CloudAccount::setStateDir(const QString &dir)
{
    m_stateDir = dir;
}

QString CloudAccount::tokenFile() const
{
    const QString dir
        = m_stateDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : m_stateDir;
    return QDir(dir).filePath(QStringLiteral("cloud-session.json"));
}

// Sits next to the token file, so both move together when the state directory changes.
QString CloudAccount::sessionStore() const
{
    // The simulated cloud's own record of the sessions it issued (digests only).
    return QFileInfo(tokenFile()).dir().filePath(QStringLiteral("cloud-server-sessions.json"));
}

QString CloudAccount::nickName() const
{
    const Account *a = accountById(m_user);
    return a ? a->nickName : QString();
}

QString CloudAccount::avatar() const
{
    const Account *a = accountById(m_user);
    return a ? a->avatar : QString();
}

QString CloudAccount::webUrl() const
{
    return m_webUrls.value(m_serverType);
}

QString CloudAccount::phoneOwner() const
{
    for (const Account &a : m_accounts) {
        if (a.region == m_serverType && !a.phone.isEmpty())
            return QStringLiteral("+%1 %2 (%3)").arg(a.areaCode, a.phone, a.nickName);
    }
    return QString();
}

// Codes keep only their time of issue and the limits are read at each check, so new values also
// apply to codes already given out.
void CloudAccount::setLifetimes(int codeSeconds, int codeSpacingSeconds, int qrSeconds)
{
    m_codeSeconds = codeSeconds;
    m_codeSpacing = codeSpacingSeconds;
    m_qrSeconds = qrSeconds;
}

// The result is 64 lower-case hex digits, and the stored hash is compared with it as text. The
// salt goes in as the UTF-8 bytes of its string, not decoded, so account files must be made the
// same way.
QString CloudAccount::hashPassword(const QString &password, const QString &salt, int iterations)
{
    return QString::fromLatin1(
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), iterations, 32)
            .toHex());
}

void CloudAccount::setServerType(int type)
{
    // Anything but 0 counts as 1, so 7 selects International and is no change if that is already
    // set.
    type = type == 0 ? 0 : 1;
    if (type == m_serverType)
        return;
    m_serverType = type;
    qInfo("cloud: region %s", type == 0 ? "China" : "International");
    emit serverTypeChanged();
}

// Searches the current region only. A phone sign-in needs both number and area code to match
// exactly; an e-mail sign-in ignores the area code and letter case. The pointer refers into
// m_accounts and must not be kept across load().
const CloudAccount::Account *CloudAccount::findAccount(const QString &name, const QString &areaCode, bool byPhone) const
{
    for (const Account &a : m_accounts) {
        if (a.region != m_serverType)
            continue;
        if (byPhone ? (a.phone == name && a.areaCode == areaCode) : a.email == name.toLower())
            return &a;
    }
    return nullptr;
}

const CloudAccount::Account *CloudAccount::accountById(const QString &id) const
{
    for (const Account &a : m_accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

// Delays the work like a network reply: m_latency if it is not negative, else the cloud's latency,
// else 300 ms. Even a latency of 0 goes through the event loop, so callers return before any
// result signal. With this object as context, pending work is dropped when it is destroyed.
void CloudAccount::answer(std::function<void()> work)
{
    const int latency = m_latency >= 0 ? m_latency : (m_cloud ? m_cloud->latency() : 300);
    QTimer::singleShot(latency, this, std::move(work));
}

void CloudAccount::loginByAccont(const QString &account, const QString &password, const QString &logintype,
                                 bool autoLogin, const QString &phoneAreaCode)
{
    const bool byPhone = logintype == QLatin1String("1");
    qInfo("cloud: password sign-in by %s", byPhone ? "phone" : "e-mail");
    const QString name = account.trimmed();
    // Copies: the answer comes later; the password is dropped with the lambda.
    answer([this, name, password, byPhone, autoLogin, phoneAreaCode] {
        // Looked up when the answer is due, so a region switched in the meantime decides which
        // accounts are searched.
        const Account *a = findAccount(name, phoneAreaCode, byPhone);
        // An unknown account and a wrong password give the same message, so the reply does not
        // tell which accounts exist.
        if (!a || hashPassword(password, a->salt, a->iterations) != a->hash) {
            qInfo("cloud: password sign-in refused");
            emit loginFailed(tr("The account or the password is wrong"));
            return;
        }
        signIn(*a, autoLogin, "password");
    });
}

void CloudAccount::getVerificationCode(const QString &phoneNum)
{
    const QString number = phoneNum;
    answer([this, number] {
        const Account *owner = nullptr;
        for (const Account &a : qAsConst(m_accounts)) {
            // The caller passes area code and number joined without a plus sign: 1 and 5550100 are
            // asked for as 15550100. This is also the key in m_codes.
            if (a.region == m_serverType && !a.phone.isEmpty() && a.areaCode + a.phone == number)
                owner = &a;
        }
        if (!owner) {
            qInfo("cloud: no code for the unregistered number %s", qPrintable(maskedNumber(number)));
            emit codeRefused(tr("This phone number is not registered"));
            return;
        }
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto it = m_codes.constFind(number);
        if (it != m_codes.constEnd() && it->sentAt.secsTo(now) < m_codeSpacing) {
            // At least 1 here, as the condition is strict: with a spacing of 60 s and 20 s gone,
            // the user is told to wait 40 s.
            const int wait = m_codeSpacing - int(it->sentAt.secsTo(now));
            qInfo("cloud: code for %s asked again too soon", qPrintable(maskedNumber(number)));
            emit codeRefused(tr("Please wait %1 s before asking for another code").arg(wait));
            return;
        }
        CodeState state;
        // Drawn from 0 to 999999 and padded with zeros to six digits, so 42 becomes 000042.
        state.code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
        state.sentAt = now;
        // Replaces an earlier entry for the number, so only the newest code works.
        m_codes.insert(number, state);
        qInfo("cloud: verification code sent to %s", qPrintable(maskedNumber(number)));
        // Whole minutes, rounded down but never below one: 300 s reads as 5, both 90 s and 30 s as
        // 1.
        phoneMessage(tr("Plyvo Cloud: your verification code is %1. It is valid for %2 minutes.")
                         .arg(state.code)
                         .arg(qMax(1, m_codeSeconds / 60)));
    });
}

void CloudAccount::quickloginByAccont(const QString &phoneNumber, const QString &phoneAreaCode,
                                      const QString &verifyCode, bool autoLogin)
{
    qInfo("cloud: code sign-in");
    answer([this, phoneNumber, phoneAreaCode, verifyCode, autoLogin] {
        // Must be joined exactly as in getVerificationCode(), or the code is not found.
        const QString number = phoneAreaCode + phoneNumber;
        auto it = m_codes.find(number);
        const Account *a = findAccount(phoneNumber, phoneAreaCode, true);
        if (it == m_codes.end() || !a) {
            emit loginFailed(tr("Please ask for a verification code first"));
            return;
        }
        // Checked before the code is compared, so an expired code is reported as such and does not
        // count as a wrong try.
        if (it->sentAt.secsTo(QDateTime::currentDateTimeUtc()) >= m_codeSeconds) {
            m_codes.erase(it);
            qInfo("cloud: code sign-in with an expired code");
            emit loginFailed(tr("The verification code has expired, please ask for a new one"));
            return;
        }
        if (it->code != verifyCode) {
            // The count is raised in the map entry itself, so it lasts between calls. The first
            // wrong code leaves 4 tries; the fifth leaves 0 and erases the entry, after which even
            // the right code is refused.
            const int left = 5 - ++it->tries;
            qInfo("cloud: wrong verification code (%d tries left)", qMax(0, left));
            if (left <= 0) {
                m_codes.erase(it);
                emit loginFailed(tr("Too many wrong codes, please ask for a new one"));
            } else {
                emit loginFailed(tr("The verification code is wrong (%1 tries left)").arg(left));
            }
            return;
        }
        // A code works once: it is gone before the sign-in signals go out.
        m_codes.erase(it);
        signIn(*a, autoLogin, "verification code");
    });
}

// Serves both the dialog's first request and the renewal of an expired code. Each call restarts
// the validity period and forgets a pending scan.
void CloudAccount::qrcodeImgUpdate()
{
    if (m_cloud)
        m_cloud->refreshQrLogin();
    ++m_qrSerial;
    m_qrIssued = QDateTime::currentDateTimeUtc();
    m_qrScanned = false;
    // Read before start(), which would make it true; a renewal then announces the new picture but
    // no change of the active state.
    const bool wasActive = m_qrPoll.isActive();
    m_qrPoll.start();
    qInfo("cloud: new sign-in QR code (valid %d s)", m_qrSeconds);
    emit qrImageChanged();
    if (!wasActive)
        emit qrActiveChanged();
}

void CloudAccount::dlgClose()
{
    if (!m_qrPoll.isActive())
        return;
    m_qrPoll.stop();
    m_qrIssued = QDateTime();
    m_qrScanned = false;
    qInfo("cloud: QR sign-in stopped");
    emit qrActiveChanged();
}

// Only marks the code as scanned; the poll timer does the sign-in. True therefore means that the
// scan was accepted, not that the user is signed in. The expiry is tested here as well because an
// expired code can stay on show until the next tick.
bool CloudAccount::scanQrCode()
{
    if (!m_qrPoll.isActive() || !m_qrIssued.isValid()) {
        phoneMessage(tr("No sign-in QR code to scan"));
        return false;
    }
    if (m_qrIssued.secsTo(QDateTime::currentDateTimeUtc()) >= m_qrSeconds) {
        phoneMessage(tr("This QR code has expired"));
        return false;
    }
    m_qrScanned = true;
    phoneMessage(tr("QR code scanned: signing in on the computer"));
    return true;
}

void CloudAccount::signIn(const Account &account, bool keepToken, const char *how)
{
    // Ends the QR poll whichever way the user signed in, so that a later tick can't sign in again.
    dlgClose();
    m_user = account.id;
    // Without a wish to stay signed in, an earlier token is removed too; otherwise the next start
    // could restore the previous user.
    if (keepToken)
        writeToken(account);
    else
        removeToken();
    qInfo("cloud: signed in by %s", how);
    emit signedInChanged();
    emit loginSucceeded(account.id, account.nickName, account.avatar);
}

// Keeps the token itself in the user's file and only its digest, mapped to the account id, in the
// session store. restoreSession() needs both to agree.
void CloudAccount::writeToken(const Account &account)
{
    const QString token = randomHex(32);
    QDir().mkpath(QFileInfo(tokenFile()).absolutePath());
    // QSaveFile replaces the target only on a successful commit, so a failed write leaves the old
    // file whole. The permissions are narrowed before any data is written.
    const auto write = [](const QString &path, const QByteArray &data) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(data);
        return f.commit();
    };
    const QJsonObject session {{QStringLiteral("userId"), account.id}, {QStringLiteral("token"), token}};
    QJsonObject store;
    QFile existing(sessionStore());
    if (existing.open(QIODevice::ReadOnly))
        store = QJsonDocument::fromJson(existing.readAll()).object();
    // Closed before the store is replaced, since some platforms refuse to replace an open file.
    existing.close();
    store.insert(tokenDigest(token), account.id);
    // The store is written only if the token file was. A failure just costs the automatic sign-in
    // at the next start; the current one stays valid.
    if (!write(tokenFile(), QJsonDocument(session).toJson(QJsonDocument::Compact))
        || !write(sessionStore(), QJsonDocument(store).toJson(QJsonDocument::Compact))) {
        qWarning("cloud: the sign-in could not be kept for the next start");
        return;
    }
    QFile::setPermissions(tokenFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void CloudAccount::removeToken()
{
    QFile f(tokenFile());
    if (!f.exists())
        return;
    QString token;
    // Read before the file is deleted: the digest that names the session in the store can be
    // computed only from the token.
    if (f.open(QIODevice::ReadOnly))
        token = QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("token")).toString();
    f.close();
    if (!QFile::remove(tokenFile()))
        qWarning("cloud: the kept sign-in could not be removed");
    QFile storeFile(sessionStore());
    if (!token.isEmpty() && storeFile.open(QIODevice::ReadOnly)) {
        QJsonObject store = QJsonDocument::fromJson(storeFile.readAll()).object();
        storeFile.close();
        store.remove(tokenDigest(token));
        QSaveFile out(sessionStore());
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(store).toJson(QJsonDocument::Compact));
            out.commit();
        }
    }
}

// Needs load() first: with no accounts the id is unknown, and the kept token is deleted as
// invalid. A missing or unreadable store has the same effect, because the digest then maps to an
// empty string, which no account has as its id.
bool CloudAccount::restoreSession()
{
    QFile f(tokenFile());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject session = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    const QString token = session.value(QLatin1String("token")).toString();
    const QString id = session.value(QLatin1String("userId")).toString();
    QFile storeFile(sessionStore());
    QJsonObject store;
    if (storeFile.open(QIODevice::ReadOnly))
        store = QJsonDocument::fromJson(storeFile.readAll()).object();
    const Account *a = accountById(id);
    if (token.isEmpty() || !a || store.value(tokenDigest(token)).toString() != id) {
        qInfo("cloud: the kept sign-in is no longer valid");
        removeToken();
        return false;
    }
    m_user = a->id;
    qInfo("cloud: signed in with the kept session");
    emit signedInChanged();
    emit loginSucceeded(a->id, a->nickName, a->avatar);
    return true;
}

void CloudAccount::signOut()
{
    // Done even when nobody is signed in, so a token left from an earlier run goes too;
    // signedInChanged is sent only if there was a user.
    removeToken();
    if (m_user.isEmpty())
        return;
    m_user.clear();
    qInfo("cloud: signed out");
    emit signedInChanged();
}

void CloudAccount::expireSession()
{
    if (m_user.isEmpty())
        return;
    qInfo("cloud: the session expired");
    // Signs out first, so receivers of sessionExpired already find the account signed out and its
    // token removed.
    signOut();
    emit sessionExpired(tr("Your sign-in has expired, please log in again"));
}

void CloudAccount::phoneMessage(const QString &text)
{
    QVariantMap m {{QStringLiteral("time"), QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"))},
                   {QStringLiteral("text"), text}};
    // Newest first; beyond 20 messages the oldest drop off the end.
    m_phoneMessages.prepend(m);
    while (m_phoneMessages.size() > 20)
        m_phoneMessages.removeLast();
    emit phoneMessagesChanged();
}

void CloudAccount::clearPhoneMessages()
{
    m_phoneMessages.clear();
    emit phoneMessagesChanged();
}
