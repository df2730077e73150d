// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QVariantMap>

#include <functional>

class CloudAccount;
class CloudService;
class SceneModel;

// The simulated cloud's model library: 8 categories and a few hundred model
// groups of 1 to 12 files, pages by cursor (categories, recommendations) or
// by number (search), group information, favourites, sharing, import into
// the host's scene, download to a folder and upload of the scene or a file.
// Answers arrive after the cloud's latency; an answer superseded by a newer
// request of its kind is dropped. Failure modes of the cloud ("code",
// "malformed", "expired", "flaky") apply.
class ModelLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int groupCount READ groupCount NOTIFY libraryChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
public:
    struct File
    {
        QString id, name;
        qint64 size = 0;
    };
    struct Group
    {
        QString id, name, description, author, authorAvatar, cover, license, category;
        qint64 createTime = 0;
        bool share = true;
        QList<File> files;
    };

    ModelLibrary(CloudService *cloud, CloudAccount *account, SceneModel *scene, QObject *parent = nullptr);

    int groupCount() const { return m_groups.size(); }
    bool uploading() const { return m_uploadStep >= 0; }
    const Group *group(const QString &id) const;
    static QString baseLink() { return QStringLiteral("https://share.plyvo.invalid/model/"); }
    // A cloud file name as a plain file name of the target folder.
    static QString safeFileName(const QString &name);
    // The answers as the cloud would send them now (for tests).
    QByteArray categoriesDocument() const;
    QByteArray pageDocument(const QString &category, const QString &cursor, int size, QString *page) const;
    QByteArray searchDocument(const QString &key, int page, int size) const;
    QByteArray groupInfoDocument(const QString &id) const;
    QByteArray detailDocument(const QString &id) const;

    Q_INVOKABLE void getCategoryList(int type);
    Q_INVOKABLE void getModelLibraryList(const QString &id, const QString &page, int size);
    Q_INVOKABLE void searchModelList(const QString &key, int page, int size);
    Q_INVOKABLE void getModelGroupInfomation(const QString &id);
    Q_INVOKABLE void getModelGroupDetail(const QString &id, int count);
    Q_INVOKABLE void favoriteModel(const QString &id, bool status);
    Q_INVOKABLE void shareModel(const QString &id);
    Q_INVOKABLE void importModel(const QString &id, int count, int modelType);
    Q_INVOKABLE void importDetailItem(const QString &fileId, const QString &modelName, const QString &modelLink);
    Q_INVOKABLE void sigDownLoadModelToLocall(const QString &modelId, int modelCount, const QString &modelName,
                                              const QString &filePath);
    Q_INVOKABLE void uploadModelToAliyun(const QVariant &categoryId, const QString &groupName, const QString &groupDesc,
                                         bool isShare, bool isOriginal, int modelType, const QString &license,
                                         const QVariant &isCombine);
    Q_INVOKABLE void setUploadFile(const QString &file);
    Q_INVOKABLE QStringList groupIdsOf(const QString &author) const;
    // The category list as the upload dialog reads it.
    Q_INVOKABLE QString categoryListJson() const { return QString::fromUtf8(categoriesDocument()); }
    // "View My Model": the library shows the user's groups.
    Q_INVOKABLE void viewMyModel(const QString &type) { emit myModelsWanted(type); }
    // The signed-in account's favourite groups (the user centre keeps them).
    void setFavourites(const QStringList &ids);
    bool isFavourite(const QString &id) const { return m_favourites.value(id); }
    // A favourite removed elsewhere (the user centre): no answer follows.
    void dropFavourite(const QString &id);

signals:
    void libraryChanged();
    void uploadingChanged();
    void categoriesReady(const QString &text);
    void libraryPageReady(const QString &text, const QString &page, bool recommend);
    void searchPageReady(const QString &text, int page);
    void groupInfoReady(const QString &text, const QString &baseLink);
    void groupDetailReady(const QString &text);
    // An import or download ended; ok false with the reason.
    void transferFinished(const QString &kind, bool ok, const QString &message);
    void uploadProgress(int value);
    void uploadFinished(bool ok, const QString &message);
    // A request was not answered as it should be (failure modes).
    void requestFailed(const QString &kind, const QString &message);
    void linkCopied(const QString &link);
    // An answer went out spoilt or an action was refused (failure modes "code", "malformed").
    void answerRefused(const QString &kind, const QString &message);
    void myModelsWanted(const QString &type);
    // The user marked a group as favourite (or no longer).
    void favouriteChanged(const QString &id, bool favourite);
    // A group was published by the user userId.
    void groupUploaded(const QString &id, const QString &name, int fileCount, const QString &userId);

private:
    // Runs the answer after the latency unless a newer request of the kind came.
    void answer(const QString &kind, bool needsAccount, std::function<void()> work);
    bool failsNow(const QString &kind, QString *message);
    QByteArray envelope(const QJsonValue &result) const;
    QList<const Group *> inCategory(const QString &category) const;
    bool visible(const Group &g) const;
    void build();
    void uploadStep();

    QPointer<CloudService> m_cloud;
    QPointer<CloudAccount> m_account;
    QPointer<SceneModel> m_scene;
    QList<Group> m_groups;
    QHash<QString, int> m_index;
    QList<QPair<QString, QString>> m_categories;
    QHash<QString, bool> m_favourites;
    QHash<QString, int> m_serials;
    int m_requests = 0;
    int m_uploadStep = -1;
    Group m_pendingUpload;
    QString m_pendingUploader;
    QString m_uploadFile;
};

// "cloudImages": covers and avatars of the library, drawn on a worker thread
// after a network-like latency.
class CloudImageProvider : public QQuickAsyncImageProvider
{
public:
    explicit CloudImageProvider(int latencyMs = 250) : m_latency(latencyMs) { }
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
    static QImage draw(const QString &id, const QSize &requestedSize);

private:
    int m_latency;
};
