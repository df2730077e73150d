// SPDX-License-Identifier: MIT
#include "usercentre.h"

#include "cloudaccount.h"
#include "cloudservice.h"
#include "cloudupload.h"
#include "deviceservice.h"
#include "hostservices.h"
#include "hostshell.h"
#include "modellibrary.h"
#include "scenemodel.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTimer>
#include <QUrl>

namespace {
// Plays the part of the cloud's user area for one signed-in demo account, whose slices, models,
// favourites, purchases and printers are generated in memory and handed out as JSON. Signing in
// fills m_account and raises m_session; requests go through later(), which waits for the cloud's
// latency and drops the answer if the session has changed meanwhile. Each such answer checks for
// an expired session first, then reads or changes m_account and emits a signal. The library, the
// uploads and the cloud sign-in feed in through the follow methods, and an image provider draws
// the pictures the JSON links to.
const QString kExpired = QStringLiteral("Your Plyvo Cloud session has expired: please sign in again.");

// The host part "usercentre" has to match the name under which the image provider is added, and
// kind has to match the prefixes render() looks for: "avatar/" and "slice/" get drawings of their
// own, every other kind is drawn as a model.
QString picture(const char *kind, const QString &id)
{
    return QStringLiteral("image://usercentre/%1/%2").arg(QLatin1String(kind), id);
}

// Without a cloud the delay is 0, yet the answer still runs from the event loop and not inside the
// caller.
int latencyOf(CloudService *cloud)
{
    return cloud ? cloud->latency() : 0;
}

// The success form of a cloud answer. Code 0 marks success, and readers find their data under
// "result"; the failure documents in this service carry another code.
QJsonObject envelope(const QJsonObject &result)
{
    return QJsonObject {{QStringLiteral("code"), 0},
                        {QStringLiteral("msg"), QStringLiteral("success")},
                        {QStringLiteral("result"), result}};
}
} // namespace

// The device helper is a child of this object and exists even when there is no device service. Its
// polling and feed signals are passed on under this service's own signals, so listeners need to
// know only the user centre.
UserCentreService::UserCentreService(CloudService *cloud, SceneModel *scene, HostShell *shell, DeviceService *devices,
                                     QObject *parent)
    : QObject(parent), m_cloud(cloud), m_scene(scene), m_shell(shell), m_devices(new UserCentreDevices(devices, this))
{
    setObjectName(QStringLiteral("hostUserCentre"));
    connect(m_devices, &UserCentreDevices::pollingChanged, this, &UserCentreService::pollingChanged);
    connect(m_devices, &UserCentreDevices::feed, this, &UserCentreService::deviceFeed);
    if (devices) {
        // the printer control dialog prints the files of this account
        devices->setAccountFiles([centre = QPointer<UserCentreService>(this)] {
            // The device service keeps this callback and may call it when the user centre is
            // already gone; the QPointer is then null and a well-formed empty list is returned.
            return centre ? QString::fromUtf8(centre->fileListDocument())
                          : QStringLiteral("{\"code\":0,\"result\":{\"list\":[]}}");
        });
    }
    if (m_cloud) {
        // The mode is handed over once here because the signal reports later changes only; without
        // this line a mode set before construction would not reach the devices.
        m_devices->setFailureMode(m_cloud->failureMode());
        connect(m_cloud, &CloudService::failureModeChanged, this,
                [this] { m_devices->setFailureMode(m_cloud->failureMode()); });
    }
}

QString UserCentreService::avatarUrl() const
{
    return signedIn() ? picture("avatar", m_account.id) : QString();
}

// Names come from demoAccount(), so the choice shown before sign-in agrees with the account that
// signIn() opens. signIn() accepts just the ids listed here.
QVariantList UserCentreService::accounts() const
{
    QVariantList list;
    for (const QString &id : {QStringLiteral("100231"), QStringLiteral("100877")}) {
        const Account a = demoAccount(id);
        list << QVariantMap {{QStringLiteral("id"), a.id}, {QStringLiteral("nickName"), a.nickName}};
    }
    return list;
}

// Builds the whole account from the user id alone, so signing in again starts from the same data
// and drops earlier deletions or additions. Any id is accepted: one without a case of its own gets
// the name "User <id>" and the full set of lists. A nickName that is not empty replaces the
// built-in one.
UserCentreService::Account UserCentreService::demoAccount(const QString &userId, const QString &nickName)
{
    Account a;
    a.id = userId;
    using Device = UserCentreDevices::Device;
    // The cloud's demo users: Ben (u2002) is new like Otto, Lin (u1001) has
    // printers of her own; everybody else owns the workshop's printers.
    if (userId == QLatin1String("100877") || userId == QLatin1String("u2002")) {
        // The new account: nothing uploaded yet, no storage plan, one printer.
        a.nickName = nickName.isEmpty() ? QStringLiteral("Otto Newcomer") : nickName;
        Device d;
        d.name = QStringLiteral("PV740001");
        d.nickName = QStringLiteral("Studio Edu");
        d.model = QStringLiteral("Plyvo Edu E1");
        d.tbId = QStringLiteral("tb-740001");
        a.devices << d;
        // Returning here leaves all item lists empty and the storage numbers at their defaults,
        // which gives the lists an account to show their empty state with.
        return a;
    }
    a.nickName = nickName.isEmpty()
        ? (userId == QLatin1String("100231") ? QStringLiteral("Mara Demo") : QStringLiteral("User %1").arg(userId))
        : nickName;
    a.used = 1610612736; // 1.5 GiB
    // The qint64 factor makes the product 64 bits wide: 5 GiB is 5368709120, which does not fit a
    // 32-bit int.
    a.max = qint64(5) * 1024 * 1024 * 1024;
    const QStringList parts {QStringLiteral("bracket"), QStringLiteral("gear"), QStringLiteral("hinge"),
                             QStringLiteral("clip"),    QStringLiteral("knob"), QStringLiteral("vase")};
    // 23 entries do not divide evenly into pages of 10, so the last page is a short one. Part
    // names repeat after six while the number runs on: i = 6 gives "bracket_7.gcode".
    for (int i = 0; i < 23; ++i)
        a.slices << Item {QStringLiteral("gc-%1-%2").arg(userId).arg(i + 1),
                          QStringLiteral("%1_%2.gcode").arg(parts.at(i % parts.size())).arg(i + 1), 1, 1};
    // State 1 is the one fileListDocument() lets through: nine of these fourteen slices reach the
    // printer dialog, while the cloud slice list shows all of them.
    const int states[14] = {1, 1, 0, 1, 2, 1, 1, 0, 1, 1, 1, 2, 1, 0};
    for (int i = 0; i < 14; ++i)
        a.cloudSlices << Item {QStringLiteral("cs-%1-%2").arg(userId).arg(i + 1),
                               QStringLiteral("Cloud %1 %2").arg(parts.at((i + 2) % parts.size())).arg(i + 1),
                               states[i], 1};
    for (int i = 0; i < 12; ++i)
        a.models << Item {QStringLiteral("um-%1-%2").arg(userId).arg(i + 1),
                          QStringLiteral("My %1 set %2").arg(parts.at(i % parts.size())).arg(i + 1), 1, 1 + i % 3};
    // favourites from the model library (its groups are "mg10000" on; the
    // library gives their names at sign-in)
    for (int i = 0; i < 6; ++i)
        a.favorites << Item {QStringLiteral("mg%1").arg(10003 + 7 * i),
                             QStringLiteral("Library model %1").arg(4 + 7 * i), 1, 1 + (3 + 7 * i) % 4};
    for (int i = 0; i < 5; ++i)
        a.purchases << Item {QStringLiteral("pm-%1-%2").arg(userId).arg(i + 1),
                             QStringLiteral("Premium %1 pack").arg(parts.at((i + 3) % parts.size())), 1, 2 + i};
    // Template for the printers below: each is a copy that changes only what sets it apart, so a
    // field altered here spreads to all copies that do not set it themselves. The blanks around
    // the model name are part of the value.
    Device ready;
    ready.name = QStringLiteral("PV730001");
    ready.nickName = QStringLiteral("Workshop Core");
    ready.model = QStringLiteral("  Plyvo Core 3 ");
    ready.tbId = QStringLiteral("tb-730001");
    Device printing = ready;
    printing.name = QStringLiteral("PV730002");
    printing.nickName = QStringLiteral("Print Farm K1");
    printing.model = QStringLiteral("Plyvo Cube K1");
    printing.tbId = QStringLiteral("tb-730002");
    printing.state = 1;
    printing.progress = 37;
    Device noCard = ready;
    noCard.name = QStringLiteral("PV730003");
    noCard.nickName = QStringLiteral("Desk Mini");
    noCard.model = QStringLiteral("Plyvo Mini S1");
    noCard.tbId = QStringLiteral("tb-730003");
    noCard.card = false;
    Device offline = ready;
    offline.name = QStringLiteral("PV730004");
    offline.nickName = QStringLiteral("Garage Max");
    offline.model = QStringLiteral("Plyvo Max 2");
    offline.tbId = QStringLiteral("tb-730004");
    offline.online = false;
    // These printers copy the ones above, so the tower is printing (state 1, now at 64 percent)
    // and the spare is offline. Item lists were filled before this branch, so u1001 has the same
    // kinds of slices and models as other users.
    if (userId == QLatin1String("u1001")) {
        Device lab = ready;
        lab.name = QStringLiteral("PV750001");
        lab.nickName = QStringLiteral("Lab Twin");
        lab.model = QStringLiteral("Plyvo Twin D2 ");
        lab.tbId = QStringLiteral("tb-750001");
        Device tower = printing;
        tower.name = QStringLiteral("PV750002");
        tower.nickName = QStringLiteral("Tower Line 2");
        tower.model = QStringLiteral("Plyvo Tower T2");
        tower.tbId = QStringLiteral("tb-750002");
        tower.progress = 64;
        Device spare = offline;
        spare.name = QStringLiteral("PV750003");
        spare.nickName = QStringLiteral("Spare Mini");
        spare.model = QStringLiteral("Plyvo Mini S2");
        spare.tbId = QStringLiteral("tb-750003");
        a.devices << lab << tower << spare;
        return a;
    }
    a.devices << ready << printing << noCard << offline;
    return a;
}

// Opens a demo account directly, without the cloud sign-in. An unknown id is refused before
// anything changes, so a session already open goes on.
bool UserCentreService::signIn(const QString &userId)
{
    bool known = false;
    for (const QVariant &v : accounts())
        known = known || v.toMap().value(QStringLiteral("id")).toString() == userId;
    if (!known) {
        emit problem(tr("There is no demo account %1").arg(userId));
        return false;
    }
    setSignedInUser(userId);
    return true;
}

// Ends the running session first, so changing the user passes through a signed-out state and
// listeners get accountChanged twice. An empty userId therefore just signs out. The account, its
// devices and its favourites are in place before accountChanged goes out, so that listeners read
// the new user's data.
void UserCentreService::setSignedInUser(const QString &userId, const QString &nickName)
{
    endSession();
    if (userId.isEmpty())
        return;
    // Raised here as well as in endSession(): each session has a number of its own, even when the
    // same user comes back.
    ++m_session;
    m_account = demoAccount(userId, nickName);
    m_devices->setDevices(userId, m_account.devices);
    if (m_library) {
        QStringList favourites;
        // Taken by reference because the library's name and file count are written back into the
        // account. A group the library does not know keeps its placeholder name, and its id is
        // still passed on as a favourite.
        for (Item &f : m_account.favorites) {
            if (const ModelLibrary::Group *g = m_library->group(f.id)) {
                f.name = g->name;
                f.count = qMax(1, int(g->files.size()));
            }
            favourites << f.id;
        }
        m_library->setFavourites(favourites);
    }
    qInfo("user centre: user %s signed in", qPrintable(userId));
    emit accountChanged();
    // After every sign-in the device list is asked for (getPrinterList(1, 50)).
    getPrinterList(1, 50);
    m_devices->start();
}

// The local session ends before the cloud sign-in does. If that sign-out then reports back through
// followAccount(), endSession() finds no session and returns, so accountChanged is not sent a
// second time.
void UserCentreService::signOut()
{
    endSession();
    if (m_signIn && m_signIn->signedIn())
        m_signIn->signOut();
}

// Common end of a session for sign-out, expiry and change of user. It returns at once when nobody
// is signed in, which lets these paths call it again without harm.
void UserCentreService::endSession()
{
    if (!signedIn())
        return;
    ++m_session; // answers still on their way belong to the old session
    m_devices->stop();
    // Clears the printers of the old user, so that a device list sent later cannot show them.
    m_devices->setDevices(QString(), {});
    // Uploads still running lose their link to this session, so their files are not added to
    // whichever account is open when they end.
    m_uploadSessions.clear();
    if (m_library)
        m_library->setFavourites({});
    // Logged before the account is reset, because the reset clears the id.
    qInfo("user centre: user %s signed out", qPrintable(m_account.id));
    m_account = Account();
    emit accountChanged();
}

// Ties the session to the cloud sign-in. A null account only clears the link, and signOut() and
// expiredNow() then end just the local session.
void UserCentreService::followAccount(CloudAccount *account)
{
    m_signIn = account;
    if (!account)
        return;
    // Comparing the user id keeps an open session when the signal arrives for the user already
    // signed in; restarting it would throw away changes made to the lists and drop pending
    // answers.
    auto follow = [this, account] {
        if (!account->signedIn())
            endSession();
        else if (account->userId() != m_account.id)
            setSignedInUser(account->userId(), account->nickName());
    };
    connect(account, &CloudAccount::signedInChanged, this, follow);
    // A sign-in made before this connection sends no further signal, so it is picked up here. When
    // the account is signed out nothing is called, and a session opened by signIn() stays.
    if (account->signedIn())
        follow();
}

QString UserCentreService::failureMode() const
{
    return m_cloud ? m_cloud->failureMode() : QString();
}

// Every cloud answer passes through here. The session number is taken now and compared when the
// timer fires: after a request in session 3, signing out (4) and in again (5) makes the answer
// stale, even for the same user. dropped is optional and is for callers that have promised a
// closing signal. With this object as context, neither runs once it is destroyed.
void UserCentreService::later(std::function<void()> answer, std::function<void()> dropped)
{
    const int session = m_session;
    QTimer::singleShot(latencyOf(m_cloud), this, [this, session, answer, dropped] {
        if (session == m_session && signedIn())
            answer();
        else if (dropped)
            dropped();
    });
}

// Has to be the first step of an answer, and a true result means stop: the session has been ended
// and m_account is empty by then. Callers that owe a result signal send it themselves before they
// return.
bool UserCentreService::expiredNow()
{
    if (failureMode() != QLatin1String("expired"))
        return false;
    qWarning("user centre: the session of %s has expired", qPrintable(m_account.id));
    // The local session ends before the sign-in is told, so a signedInChanged that follows finds
    // no session left to end. sessionExpired comes last, when listeners already see the signed-out
    // state.
    endSession();
    if (m_signIn)
        m_signIn->expireSession();
    emit sessionExpired(kExpired);
    return true;
}

// Stands in for a broken server: "malformed" gives text that is not JSON, "code" gives valid JSON
// with an error code. Any other mode returns the document unchanged, "expired" included, as
// expiredNow() deals with that one.
QByteArray UserCentreService::spoil(const QByteArray &doc) const
{
    const QString mode = failureMode();
    if (mode == QLatin1String("malformed"))
        return QByteArrayLiteral("<html><body>502 Bad Gateway</body></html>");
    if (mode == QLatin1String("code"))
        return QByteArrayLiteral("{\"code\":1,\"msg\":\"service unavailable\",\"result\":null}");
    return doc;
}

// Maps the list names used in requests to the account's lists. The pointer leads into m_account,
// so it must not be kept across a change of session; an unknown name gives null.
QVector<UserCentreService::Item> *UserCentreService::itemsOf(const QString &kind)
{
    if (kind == QLatin1String("gcode"))
        return &m_account.slices;
    if (kind == QLatin1String("cloudslice"))
        return &m_account.cloudSlices;
    if (kind == QLatin1String("model"))
        return &m_account.models;
    if (kind == QLatin1String("favorited"))
        return &m_account.favorites;
    if (kind == QLatin1String("purchased"))
        return &m_account.purchases;
    return nullptr;
}

// Builds one page of a list without the failure modes, which deliverList() applies. Slice lists
// are paged by number from 1, the others by a cursor that is "c" and an offset. With 12 models and
// size 5 the pages start at an empty cursor, "c5" and "c10", and the last one returns an empty
// nextCursor.
QByteArray UserCentreService::listDocument(const QString &kind, const QVariant &page, int size) const
{
    // itemsOf() is not const because other callers change the lists; here the result is held as
    // const and only read.
    const QVector<Item> *items = const_cast<UserCentreService *>(this)->itemsOf(kind);
    if (!items)
        return QByteArrayLiteral("{\"code\":404,\"msg\":\"unknown list\"}");
    size = qBound(1, size, 50);
    const bool numbered = kind == QLatin1String("gcode") || kind == QLatin1String("cloudslice");
    int start = 0;
    if (numbered) {
        // Page 3 with size 10 starts at 20, so a list of 23 gives its last 3 items. Page 0, a
        // negative page or text that is not a number counts as page 1.
        start = (qMax(1, page.toInt()) - 1) * size;
    } else {
        const QString cursor = page.toString();
        bool ok = true;
        start = cursor.isEmpty() ? 0 : cursor.mid(1).toInt(&ok);
        // All three tests are needed: "c" alone has no number, "c-3" would start below 0, and "20"
        // would otherwise pass as offset 0 once its first character is cut off.
        if (!cursor.isEmpty() && (!ok || !cursor.startsWith(QLatin1Char('c')) || start < 0))
            return QByteArrayLiteral("{\"code\":400,\"msg\":\"invalid cursor\"}");
    }
    // A start beyond the end makes the loop run zero times; the answer is then a valid empty list,
    // not an error.
    const int end = qMin(int(items->size()), start + size);
    QJsonArray list;
    for (int i = start; i < end; ++i) {
        const Item &it = items->at(i);
        if (numbered) {
            QJsonObject e {
                {QStringLiteral("id"), it.id},
                {QStringLiteral("thumbnail"), picture("slice", it.id)},
                {QStringLiteral("downloadLink"), QStringLiteral("https://cloud.plyvo.invalid/gcode/%1").arg(it.id)}};
            if (kind == QLatin1String("cloudslice")) {
                // Cloud slices carry their name in modelInfo and leave "name" empty, so a reader
                // has to look in both places to show slices of both kinds.
                e.insert(QStringLiteral("state"), it.state);
                e.insert(QStringLiteral("modelInfo"), QJsonObject {{QStringLiteral("name"), it.name}});
                e.insert(QStringLiteral("name"), QString());
            } else {
                e.insert(QStringLiteral("name"), it.name);
            }
            list << e;
        } else {
            // Purchases name their id "modelId" where models and favourites use "id"; the value is
            // the one importModel() expects in both cases.
            list << QJsonObject {
                {kind == QLatin1String("purchased") ? QStringLiteral("modelId") : QStringLiteral("id"), it.id},
                {QStringLiteral("groupName"), it.name},
                {QStringLiteral("covers"), QJsonArray {QJsonObject {{QStringLiteral("url"), picture("model", it.id)}}}},
                {QStringLiteral("modelCount"), it.count}};
        }
    }
    // "count" is the length of this page and "total" that of the whole list: 3 and 23 for the last
    // page of the example with size 10.
    QJsonObject result {{QStringLiteral("list"), list},
                        {QStringLiteral("count"), list.size()},
                        {QStringLiteral("total"), items->size()}};
    if (!numbered)
        result.insert(QStringLiteral("nextCursor"), end < items->size() ? QStringLiteral("c%1").arg(end) : QString());
    return QJsonDocument(envelope(result)).toJson(QJsonDocument::Compact);
}

// All printable files in one unpaged list, uploaded slices first. The device service calls it
// directly and not through later(), so it answers at once, and the failure modes are applied here.
// A fresh full account gives 23 + 9 = 32 entries.
QByteArray UserCentreService::fileListDocument() const
{
    QJsonArray list;
    for (const Item &it : m_account.slices)
        list << QJsonObject {
            {QStringLiteral("id"), it.id},
            {QStringLiteral("name"), it.name},
            {QStringLiteral("thumbnail"), picture("slice", it.id)},
            {QStringLiteral("downloadLink"), QStringLiteral("https://cloud.plyvo.invalid/gcode/%1").arg(it.id)}};
    for (const Item &it : m_account.cloudSlices) {
        if (it.state != 1)
            continue;
        list << QJsonObject {
            {QStringLiteral("id"), it.id},
            {QStringLiteral("name"), QString()},
            {QStringLiteral("modelInfo"), QJsonObject {{QStringLiteral("name"), it.name}}},
            {QStringLiteral("thumbnail"), picture("slice", it.id)},
            {QStringLiteral("downloadLink"), QStringLiteral("https://cloud.plyvo.invalid/gcode/%1").arg(it.id)}};
    }
    const QJsonObject result {{QStringLiteral("list"), list}, {QStringLiteral("count"), list.size()}};
    return spoil(QJsonDocument(envelope(result)).toJson(QJsonDocument::Compact));
}

// Shared path of the five list requests. function and page travel unchanged with the answer, so
// the receiver can tell which view and which page it belongs to. Signed out, the request gets no
// answer at all.
void UserCentreService::deliverList(const QString &function, const QString &kind, const QVariant &page, int size)
{
    if (!signedIn())
        return;
    later([this, function, kind, page, size] {
        if (expiredNow())
            return;
        // The page is built when the answer is due, not when it was asked for, so a deletion
        // finished in between is already missing from it.
        const QByteArray doc = spoil(listDocument(kind, page, size));
        QString message;
        if (!CloudService::answerSucceeded(doc, &message)) {
            qWarning("user centre: %s page %s failed: %s", qPrintable(kind), qPrintable(page.toString()),
                     qPrintable(message));
            emit problem(tr("The list could not be loaded: %1").arg(message));
        }
        // A failed document is delivered too, after the problem message, so the receiver learns
        // that its request has ended.
        emit listDelivered(function, QString::fromUtf8(doc), page);
    });
}

void UserCentreService::getGCodeList(int pageIndex, int pageSize)
{
    deliverList(QStringLiteral("setMyGcodeList"), QStringLiteral("gcode"), pageIndex, pageSize);
}

void UserCentreService::getCloudSliceList(int pageIndex, int pageSize)
{
    deliverList(QStringLiteral("setCloudSliceList"), QStringLiteral("cloudslice"), pageIndex, pageSize);
}

void UserCentreService::getModelList(const QString &cursor, int pageSize)
{
    deliverList(QStringLiteral("setMyModelList"), QStringLiteral("model"), cursor, pageSize);
}

void UserCentreService::getFavoritedList(const QString &cursor, int pageSize)
{
    deliverList(QStringLiteral("setFavoritedList"), QStringLiteral("favorited"), cursor, pageSize);
}

// Only the signed-in user's own purchases are given out; another id is refused at once, without
// waiting for the latency.
void UserCentreService::getPurchasedList(const QString &cursor, int pageSize, const QString &userId)
{
    if (userId != m_account.id) {
        emit problem(tr("The purchases of another user cannot be shown"));
        return;
    }
    deliverList(QStringLiteral("setPurchasedList"), QStringLiteral("purchased"), cursor, pageSize);
}

namespace {
// Position of the first item with this id, or -1, also for an empty list. Callers test for -1
// before removing, as removeAt() needs a valid index.
int indexOf(const QVector<UserCentreService::Item> &items, const QString &id)
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).id == id)
            return i;
    return -1;
}
} // namespace

// The view passes one id for both kinds of slices, so both lists are searched. Nothing is removed
// while a failure mode is set, and itemRemoved is sent only after the item is gone, so a reload
// from that signal shows the new state.
void UserCentreService::deleteGCode(const QString &id, int page)
{
    Q_UNUSED(page)
    later([this, id] {
        if (expiredNow())
            return;
        if (!failureMode().isEmpty()) {
            emit problem(tr("The slice could not be deleted: the cloud does not answer"));
            return;
        }
        bool found = false;
        for (QVector<Item> *items : {&m_account.slices, &m_account.cloudSlices}) {
            const int i = indexOf(*items, id);
            if (i >= 0) {
                items->removeAt(i);
                found = true;
            }
        }
        if (!found) {
            emit problem(tr("The slice is no longer in your cloud space"));
            return;
        }
        qInfo("user centre: slice %s deleted", qPrintable(id));
        emit itemRemoved(QStringLiteral("deleteGCodeResult"), id);
    });
}

void UserCentreService::deleteModel(const QString &id, const QString &page)
{
    Q_UNUSED(page)
    later([this, id] {
        if (expiredNow())
            return;
        const int i = indexOf(m_account.models, id);
        if (!failureMode().isEmpty() || i < 0) {
            // A missing item is reported as such even while a failure mode is set, since i is
            // tested first here.
            emit problem(i < 0 ? tr("The model is no longer in your cloud space")
                               : tr("The model could not be deleted: the cloud does not answer"));
            return;
        }
        m_account.models.removeAt(i);
        qInfo("user centre: model group %s deleted", qPrintable(id));
        emit itemRemoved(QStringLiteral("deleteModelResult"), id);
    });
}

// Removes the favourite from the account before the library is told. Should the library report the
// change back, removeFavorite() no longer finds the id and does nothing, so itemRemoved is not
// sent twice.
void UserCentreService::cancelFavoriteModel(const QString &id)
{
    later([this, id] {
        if (expiredNow())
            return;
        const int i = indexOf(m_account.favorites, id);
        if (!failureMode().isEmpty() || i < 0) {
            emit problem(i < 0 ? tr("The model is not among your favourites")
                               : tr("The favourite could not be removed: the cloud does not answer"));
            return;
        }
        m_account.favorites.removeAt(i);
        emit itemRemoved(QStringLiteral("cancelFavoritedResult"), id);
        // an open library detail shows the group's new state
        if (m_library) {
            m_library->dropFavourite(id);
            m_library->getModelGroupInfomation(id);
        }
    });
}

// While this object lives, each call ends in one importFinished: for a missing sign-in, an expired
// session, a failure, success, or a session that ended on the way. The slice is only checked
// against the account; link is not used, and the import shows as a switch to preview mode.
void UserCentreService::importGCode(const QString &id, const QString &name, const QString &link)
{
    Q_UNUSED(link)
    if (!signedIn()) {
        emit importFinished(false, tr("Sign in to import slices"));
        return;
    }
    later(
        [this, id, name] {
            if (expiredNow()) {
                emit importFinished(false, kExpired);
                return;
            }
            const bool known = indexOf(m_account.slices, id) >= 0 || indexOf(m_account.cloudSlices, id) >= 0;
            if (!failureMode().isEmpty() || !known) {
                emit importFinished(false,
                                    known ? tr("The slice %1 could not be downloaded").arg(name)
                                          : tr("The slice %1 is no longer in your cloud space").arg(name));
                return;
            }
            if (m_shell)
                m_shell->setMode(QStringLiteral("preview"));
            qInfo("user centre: slice %s imported", qPrintable(id));
            emit importFinished(true, tr("Slice %1 imported: the preview shows it").arg(name));
        },
        [this] { emit importFinished(false, tr("The import stopped: the session ended")); });
}

// Imports a group from the models, favourites or purchases by adding simple shapes to the scene.
// As with importGCode(), each way out reports through importFinished, so a waiting view is
// released.
void UserCentreService::importModel(const QString &id, int count, int modelType)
{
    Q_UNUSED(modelType)
    if (!signedIn()) {
        emit importFinished(false, tr("Sign in to import models"));
        return;
    }
    later(
        [this, id, count] {
            if (expiredNow()) {
                emit importFinished(false, kExpired);
                return;
            }
            // Points into one of the account's lists and is valid only while that list is
            // unchanged. The search goes on after a hit, so an id in several lists takes its name
            // and count from the last of them.
            const Item *item = nullptr;
            for (const QVector<Item> *items : {&m_account.models, &m_account.favorites, &m_account.purchases}) {
                const int i = indexOf(*items, id);
                if (i >= 0)
                    item = &items->at(i);
            }
            if (!failureMode().isEmpty() || !item) {
                emit importFinished(false,
                                    item ? tr("The model group %1 could not be downloaded").arg(item->name)
                                         : tr("The model group is no longer in your cloud space"));
                return;
            }
            static const char *shapes[] = {"cube", "cylinder", "sphere", "cone"};
            // A count of 0 or less means the whole group. The result is held between 1 and 12: a
            // request for 20 adds 12 models, and a request for 0 on a group of 3 adds 3.
            const int n = qBound(1, count > 0 ? count : item->count, 12);
            // Copied before the scene is changed, so the message below does not depend on item
            // still being valid.
            const QString name = item->name;
            for (int i = 0; i < n && m_scene; ++i)
                m_scene->addModel(QLatin1String(shapes[(qHash(id) + uint(i)) % 4]));
            qInfo("user centre: model group %s imported (%d models)", qPrintable(id), n);
            emit importFinished(true, tr("%1 imported: %2 models added to the plate").arg(name).arg(n));
        },
        [this] { emit importFinished(false, tr("The import stopped: the session ended")); });
}

// The id is not looked up, so groups outside the account's lists can be shared too. Percent
// encoding keeps it a single path segment: "a/b" becomes "a%2Fb".
void UserCentreService::shareModel(const QString &id)
{
    later([this, id] {
        if (expiredNow())
            return;
        if (!failureMode().isEmpty()) {
            emit problem(tr("The link could not be made: the cloud does not answer"));
            return;
        }
        const QString link = QStringLiteral("https://cloud.plyvo.invalid/model/%1")
                                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(id)));
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(link);
        emit linkCopied(id, link);
    });
}

// The page arguments are ignored and the full device list is sent. The document is tested first
// only to raise a message; the list goes out in either case.
void UserCentreService::getPrinterList(int pageIndex, int pageSize)
{
    Q_UNUSED(pageIndex)
    Q_UNUSED(pageSize)
    later([this] {
        if (expiredNow())
            return;
        QString message;
        if (!CloudService::answerSucceeded(m_devices->deviceListDocument(), &message))
            emit problem(tr("The device list could not be loaded: %1").arg(message));
        m_devices->sendDeviceList();
    });
}

// "exit" stops only this service's polling, "loginout" also that of the printers' service, and
// other values do nothing. The session itself stays open.
void UserCentreService::pauseGetDeviceTask(const QString &pause)
{
    if (pause == QLatin1String("loginout") || pause == QLatin1String("exit"))
        m_devices->stop();
    // signed out: the printers' own polling stops too
    if (pause == QLatin1String("loginout") && m_devices->service())
        m_devices->service()->pauseGetDeviceTask(pause);
}

// Puts the new slice in front, so it shows on the first page. An id already listed is skipped,
// which makes a repeated report harmless. No signal is sent: a view sees the entry when it next
// asks for the list.
void UserCentreService::addUploadedSlice(const QString &id, const QString &name)
{
    if (!signedIn() || id.isEmpty() || indexOf(m_account.slices, id) >= 0)
        return;
    m_account.slices.prepend(Item {id, name, 1, 1});
}

void UserCentreService::addUploadedModel(const QString &id, const QString &name, int count)
{
    if (!signedIn() || id.isEmpty() || indexOf(m_account.models, id) >= 0)
        return;
    // A group counts at least one file, as importModel() takes this number when no count is given.
    m_account.models.prepend(Item {id, name, 1, qMax(1, count)});
}

void UserCentreService::addFavorite(const QString &id, const QString &name, int count)
{
    if (!signedIn() || id.isEmpty() || indexOf(m_account.favorites, id) >= 0)
        return;
    m_account.favorites.prepend(Item {id, name, 1, qMax(1, count)});
}

// For a favourite removed in the library. It works at once, without later(), because the library
// has already answered; itemRemoved lets an open favourites list drop the entry.
void UserCentreService::removeFavorite(const QString &id)
{
    const int i = indexOf(m_account.favorites, id);
    if (!signedIn() || i < 0)
        return;
    m_account.favorites.removeAt(i);
    emit itemRemoved(QStringLiteral("cancelFavoritedResult"), id);
}

// Links finished uploads to the account that started them. The session number is stored at the
// start, removed on failure and taken out when the answer comes, so an entry does not outlive its
// upload.
void UserCentreService::followUploads(CloudUploads *uploads)
{
    if (!uploads)
        return;
    connect(uploads, &CloudUploads::started, this, [this](int upload) {
        if (signedIn())
            m_uploadSessions.insert(upload, m_session);
    });
    connect(uploads, &CloudUploads::failed, this, [this](int upload) { m_uploadSessions.remove(upload); });
    connect(uploads, &CloudUploads::answered, this, [this](int upload, const QString &document) {
        // a file goes to the account that uploaded it, not to one signed in since
        if (m_uploadSessions.take(upload) != m_session || !signedIn())
            return;
        const QJsonObject doc = QJsonDocument::fromJson(document.toUtf8()).object();
        // The default of -1 turns a missing code, or a document that is not JSON, into a failure;
        // with 0 as default it would count as a success.
        if (doc.value(QLatin1String("code")).toInt(-1) != 0)
            return;
        // Each step gives an empty value when its part is missing, and at(0) on an empty list is
        // undefined, so an incomplete answer ends as an empty id and adds nothing.
        const QJsonObject file
            = doc.value(QLatin1String("result")).toObject().value(QLatin1String("list")).toArray().at(0).toObject();
        const QString id = file.value(QLatin1String("id")).toString();
        if (!id.isEmpty())
            addUploadedSlice(id, file.value(QLatin1String("name")).toString());
    });
}

// Keeps the account's models and favourites in step with the library. Called before sign-in, it
// also lets setSignedInUser() fill in the library's names.
void UserCentreService::followLibrary(ModelLibrary *library)
{
    m_library = library;
    if (!library)
        return;
    connect(library, &ModelLibrary::groupUploaded, this,
            [this](const QString &id, const QString &name, int files, const QString &userId) {
                // The uploader's id is compared because the user may have changed while the upload
                // ran.
                if (signedIn() && userId == m_account.id)
                    addUploadedModel(id, name, files);
            });
    connect(library, &ModelLibrary::favouriteChanged, this, [this](const QString &id, bool favourite) {
        if (!favourite) {
            removeFavorite(id);
            return;
        }
        const ModelLibrary::Group *g = m_library ? m_library->group(id) : nullptr;
        // The signal carries only the id, so name and file count come from the library; a group it
        // no longer has is not added.
        if (g)
            addFavorite(id, g->name, int(g->files.size()));
    });
    // Covers a library that arrives after sign-in: the favourites could not be handed over then.
    // Only ids are passed here, so the placeholder names in the account stay.
    if (signedIn()) {
        QStringList favourites;
        for (const Item &f : qAsConst(m_account.favorites))
            favourites << f.id;
        library->setFavourites(favourites);
    }
}

// Pictures ---------------------------------------------------------------------

UserCentreImageProvider::UserCentreImageProvider() : QQuickImageProvider(QQuickImageProvider::Image)
{ }

// Draws a picture from the id alone, so the same id and size give the same image and nothing has
// to be stored.
QImage UserCentreImageProvider::render(const QString &id, const QSize &wanted)
{
    const bool avatar = id.startsWith(QLatin1String("avatar/"));
    QSize size = wanted.isValid() && wanted.width() > 0 && wanted.height() > 0
        ? wanted
        : (avatar ? QSize(70, 70) : QSize(239, 164));
    // Width and height are limited separately, which bounds the memory used but can change the
    // proportions: 2048 x 512 becomes 1024 x 512.
    size = size.boundedTo(QSize(1024, 1024));
    // The digest serves only to spread ids over colours and layer counts.
    const QByteArray hash = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5);
    // The cast makes the byte 0 to 255 where char is signed. Scaled by 360 / 256, 128 gives hue
    // 180 and 255 gives 358, so the hue stays within the valid 0 to 359.
    const QColor base = QColor::fromHsv(quint8(hash.at(0)) * 360 / 256, 110, 200);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(avatar ? base : base.lighter(150));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString key = id.section(QLatin1Char('/'), 1);
    if (avatar) {
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(size.height() / 3);
        p.setFont(f);
        // Shows the last two characters of the user id: "avatar/100231" gives "31".
        p.drawText(image.rect(), Qt::AlignCenter, key.right(2));
        return image;
    }
    // a part on a build plate: a box for models, layered lines for slices
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(base.darker(130));
    p.drawRect(QRectF(w * 0.15, h * 0.78, w * 0.7, h * 0.06));
    p.setBrush(base);
    // The part ends at 0.22 + 0.56 = 0.78 of the height, just where the plate begins; change these
    // numbers together or the part will float or sink.
    const QRectF part(w * 0.32, h * 0.22, w * 0.36, h * 0.56);
    if (id.startsWith(QLatin1String("slice/"))) {
        // Gives 8 to 15 layers. They are stacked from the bottom up, odd ones moved 2 pixels to
        // the right and each drawn 1 pixel short, so that the single layers can be told apart.
        const int layers = 8 + quint8(hash.at(1)) % 8;
        for (int i = 0; i < layers; ++i)
            p.drawRect(QRectF(part.x() + (i % 2) * 2, part.bottom() - (i + 1) * part.height() / layers,
                              part.width() - 2, part.height() / layers - 1));
    } else {
        p.drawRoundedRect(part, 6, 6);
        p.setBrush(base.darker(115));
        p.drawEllipse(part.center(), part.width() / 4, part.width() / 4);
    }
    return image;
}

QImage UserCentreImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QImage image = render(id, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

namespace {
// Creates the service with services as its parent and links it to the others. A context object
// that does not exist arrives as null, and the follow methods then return without connecting.
void setUpUserCentre(HostServices &services)
{
    // The printers' service, the library and the uploads are set up before
    // (in name order).
    auto *centre
        = new UserCentreService(services.cloud(), services.scene(), services.shell(),
                                services.contextObject<DeviceService>(QStringLiteral("hostDevices")), &services);
    services.addContextObject(QStringLiteral("hostUserCentre"), centre);
    // Has to come before followAccount(), which may sign a user in at once: only with the library
    // known do that user's favourites get their real names.
    centre->followLibrary(services.contextObject<ModelLibrary>(QStringLiteral("hostLibrary")));
    centre->followUploads(services.contextObject<CloudUploads>(QStringLiteral("hostUploads")));
    // The cloud sign-in (set up before, in name order) gives the signed-in user.
    centre->followAccount(services.contextObject<CloudAccount>(QStringLiteral("hostCloudAccount")));
    // The name is the host part of the links made by picture(); renaming one without the other
    // leaves avatars and covers blank.
    services.addImageProvider(QStringLiteral("usercentre"), [] { return new UserCentreImageProvider; });
}
} // namespace

PLYVO_HOST_SERVICE(userCentre, setUpUserCentre);
