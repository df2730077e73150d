// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickImageProvider>
#include <QVariant>
#include <QVector>

#include "usercentredevices.h"

class CloudAccount;
class CloudService;
class CloudUploads;
class DeviceService;
class HostShell;
class ModelLibrary;
class SceneModel;

// The user centre's side of the simulated cloud ("hostUserCentre"): per
// account the slices, cloud slices, uploaded, favourite and purchased
// models, the storage figures and the printers, answered as the documents
// the user centre reads, after the cloud's latency and in its failure mode
// (hostCloud.failureMode: "code", "malformed", or "expired", which ends the
// session).
//
// Where the signed-in account comes from: setSignedInUser() (and signOut())
// only. Until the cloud sign-in exists, the demo accounts of `accounts` are
// chosen with signIn(); a sign-in service calls setSignedInUser() with its
// user instead. Where the device feeds come from: devices() (see
// UserCentreDevices), over the device service's printers. G-code uploads
// (followUploads()), published model groups and library favourites
// (followLibrary()) join the signed-in account's pages.
class UserCentreService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY accountChanged)
    Q_PROPERTY(QString nickName READ nickName NOTIFY accountChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY accountChanged)
    Q_PROPERTY(double usedSpace READ usedSpace NOTIFY accountChanged)
    Q_PROPERTY(double maxSpace READ maxSpace NOTIFY accountChanged)
    Q_PROPERTY(QVariantList accounts READ accounts CONSTANT)
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
public:
    struct Item
    {
        QString id;
        QString name;
        int state = 1; // cloud slices: 1 done, 0 slicing, 2 failed
        int count = 1; // models in a group
    };
    struct Account
    {
        QString id;
        QString nickName;
        qint64 used = 0;
        qint64 max = 0;
        QVector<Item> slices, cloudSlices, models, favorites, purchases;
        QVector<UserCentreDevices::Device> devices;
    };

    // devices: the printers' service (hostDevices) the device page reads.
    UserCentreService(CloudService *cloud, SceneModel *scene, HostShell *shell, DeviceService *devices,
                      QObject *parent = nullptr);

    bool signedIn() const { return !m_account.id.isEmpty(); }
    QString userId() const { return m_account.id; }
    QString nickName() const { return m_account.nickName; }
    QString avatarUrl() const;
    double usedSpace() const { return double(m_account.used); }
    double maxSpace() const { return double(m_account.max); }
    QVariantList accounts() const;
    bool polling() const { return m_devices->polling(); }
    UserCentreDevices *devices() const { return m_devices; }
    const Account &account() const { return m_account; }

    // The account stand-in: signs in one of the demo accounts by id.
    Q_INVOKABLE bool signIn(const QString &userId);
    // The seam for a sign-in service: this user is signed in from now on
    // (the demo data of an unknown id is made from the id).
    void setSignedInUser(const QString &userId, const QString &nickName = QString());
    // Ends the session: nothing of the account stays, the polling stops
    // (and the followed sign-in signs out, which deletes its stored token).
    Q_INVOKABLE void signOut();
    // Follows a sign-in service: its user is the signed-in account from now on.
    void followAccount(CloudAccount *account);
    // G-code files uploaded during a session join that account's slices.
    void followUploads(CloudUploads *uploads);
    // The model library: groups the user publishes join "My Model", its
    // favourites are the account's (both ways); a favourite cancelled here
    // is answered there with the group's new information.
    void followLibrary(ModelLibrary *library);

    // Requests of the user centre, named like the title bar's relays.
    Q_INVOKABLE void getGCodeList(int pageIndex, int pageSize);
    Q_INVOKABLE void getCloudSliceList(int pageIndex, int pageSize);
    Q_INVOKABLE void getModelList(const QString &cursor, int pageSize);
    Q_INVOKABLE void getFavoritedList(const QString &cursor, int pageSize);
    Q_INVOKABLE void getPurchasedList(const QString &cursor, int pageSize, const QString &userId);
    Q_INVOKABLE void deleteGCode(const QString &id, int page);
    Q_INVOKABLE void deleteModel(const QString &id, const QString &page);
    Q_INVOKABLE void cancelFavoriteModel(const QString &id);
    Q_INVOKABLE void importGCode(const QString &id, const QString &name, const QString &link);
    Q_INVOKABLE void importModel(const QString &id, int count, int modelType);
    Q_INVOKABLE void shareModel(const QString &id);
    Q_INVOKABLE void getPrinterList(int pageIndex, int pageSize);
    // "loginout" and "exit" stop the device polling ("loginout" the printers' own too).
    Q_INVOKABLE void pauseGetDeviceTask(const QString &pause);

    // Seams for the uploads and the model library: a G-code file or a model
    // group just uploaded, and a library group marked as favourite, join the
    // account.
    Q_INVOKABLE void addUploadedSlice(const QString &id, const QString &name);
    Q_INVOKABLE void addUploadedModel(const QString &id, const QString &name, int count);
    Q_INVOKABLE void addFavorite(const QString &id, const QString &name, int count);
    // A favourite removed in the library: the favourites page loses its card.
    void removeFavorite(const QString &id);

    // The documents as the cloud would answer them now ("gcode",
    // "cloudslice": page numbers; "model", "favorited", "purchased": cursors).
    QByteArray listDocument(const QString &kind, const QVariant &page, int size) const;
    // The account's G-code files as the printer control dialog lists them:
    // the slices and the finished cloud slices.
    QByteArray fileListDocument() const;
    static Account demoAccount(const QString &userId, const QString &nickName = QString());

signals:
    void accountChanged();
    void pollingChanged();
    // Call function(json, page) of the user centre.
    void listDelivered(const QString &function, const QString &json, const QVariant &page);
    // Call function(json, deviceName) (or function(json) for the lists).
    void deviceFeed(const QString &function, const QString &json, const QString &deviceName);
    // Call function(id): "deleteGCodeResult", "deleteModelResult", "cancelFavoritedResult".
    void itemRemoved(const QString &function, const QString &id);
    // An import ended (the user centre's busy state ends either way).
    void importFinished(bool ok, const QString &message);
    void linkCopied(const QString &id, const QString &link);
    // Something the user should read: a refusal or a failed request.
    void problem(const QString &message);
    void sessionExpired(const QString &message);

private:
    // Runs answer after the cloud's latency, or dropped instead when the
    // session ended meanwhile.
    void later(std::function<void()> answer, std::function<void()> dropped = nullptr);
    // Clears the session without telling the sign-in.
    void endSession();
    QString failureMode() const;
    bool expiredNow();
    QByteArray spoil(const QByteArray &doc) const;
    void deliverList(const QString &function, const QString &kind, const QVariant &page, int size);
    QVector<Item> *itemsOf(const QString &kind);

    QPointer<CloudService> m_cloud;
    QPointer<CloudAccount> m_signIn;
    QPointer<SceneModel> m_scene;
    QPointer<HostShell> m_shell;
    QPointer<ModelLibrary> m_library;
    QHash<int, int> m_uploadSessions; // upload number -> session it started in
    UserCentreDevices *m_devices;
    Account m_account;
    int m_session = 0;
};

// "usercentre": the generated pictures of the user centre's cards and avatars
// ("slice/<id>", "model/<id>", "avatar/<id>").
class UserCentreImageProvider : public QQuickImageProvider
{
public:
    UserCentreImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
    static QImage render(const QString &id, const QSize &size);
};
