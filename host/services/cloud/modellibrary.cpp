// SPDX-License-Identifier: MIT
#include "modellibrary.h"

#include "cloudaccount.h"
#include "cloudservice.h"
#include "hostservices.h"
#include "scenemodel.h"
#include "weblinks.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRunnable>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace {
// Generates a fixed catalogue of model groups in memory and answers requests about it with JSON
// documents, after a delay and with failures that can be switched on. Listing, favourite, import
// and download requests pass through answer(), which waits, applies the failure mode and then runs
// the work; the result leaves by signal. An upload runs on its own chain of timer steps and joins
// the same group list at the end. Lookups by id use stored list positions, so groups may only be
// appended. Pictures are drawn separately on pool threads, from their id alone.
const QStringList licenses {QStringLiteral("CC BY"),       QStringLiteral("CC BY-SA"), QStringLiteral("CC BY-NC"),
                            QStringLiteral("CC BY-NC-SA"), QStringLiteral("CC BY-ND"), QStringLiteral("CC BY-NC-ND"),
                            QStringLiteral("CC0"),         QStringLiteral("CC BY 5.0")};
const QStringList subjects {
    QStringLiteral("Articulated dragon"), QStringLiteral("Cable clip"),     QStringLiteral("Planetary gear"),
    QStringLiteral("Desk organiser"),     QStringLiteral("Phone stand"),    QStringLiteral("Lithophane lamp"),
    QStringLiteral("Chess set"),          QStringLiteral("Plant pot"),      QStringLiteral("Headphone hook"),
    QStringLiteral("Calibration cube"),   QStringLiteral("Spool holder"),   QStringLiteral("Mini benchy"),
    QStringLiteral("Dice tower"),         QStringLiteral("Hex key holder"), QStringLiteral("Vase mode spiral"),
    QStringLiteral("Drawer handle"),      QStringLiteral("Robot arm"),      QStringLiteral("Fidget spinner"),
    QStringLiteral("Wall bracket"),       QStringLiteral("Whistle")};
const QStringList authors {QStringLiteral("ada_makes"),  QStringLiteral("brickwright"), QStringLiteral("c.lindqvist"),
                           QStringLiteral("dora3d"),     QStringLiteral("EliPrints"),   QStringLiteral("fab_lab_42"),
                           QStringLiteral("Gustav"),     QStringLiteral("hobbyforge"),  QStringLiteral("Ines M."),
                           QStringLiteral("jun_takeda"), QStringLiteral("kite&crane"),  QStringLiteral("layerlord")};
// File sizes from bytes to gigabytes.
const QList<qint64> sizes {512, 1025, 48213, 1048577, 3500000, 120000000, 2400000000LL, 734003, 20480};
// Also the border between generated groups and uploads: list positions from 320 on are uploads,
// which inCategory() relies on.
const int groupTotal = 320;
const qint64 firstTime = 1735689600000LL; // 2025-01-01, milliseconds

// The short form used in lists; files and license are left to the detail and info documents. A
// group without a cover gets an empty "covers" array, not an entry with an empty url. The time
// goes out as a double, which holds millisecond times of this size exactly.
QJsonObject groupEntry(const ModelLibrary::Group &g)
{
    QJsonArray covers;
    if (!g.cover.isEmpty())
        covers << QJsonObject {{QStringLiteral("url"), g.cover}};
    return QJsonObject {
        {QStringLiteral("id"), g.id},
        {QStringLiteral("groupName"), g.name},
        {QStringLiteral("covers"), covers},
        {QStringLiteral("userInfo"),
         QJsonObject {{QStringLiteral("nickName"), g.author}, {QStringLiteral("avatar"), g.authorAvatar}}},
        {QStringLiteral("modelCount"), g.files.size()},
        {QStringLiteral("createTime"), double(g.createTime)}};
}
} // namespace

// Any of the three pointers may be null: the methods test them before use and fall back, for
// instance to a latency of 300 ms. The catalogue is built here, so lookups work as soon as the
// object exists.
ModelLibrary::ModelLibrary(CloudService *cloud, CloudAccount *account, SceneModel *scene, QObject *parent)
    : QObject(parent), m_cloud(cloud), m_account(account), m_scene(scene)
{
    setObjectName(QStringLiteral("modelLibrary"));
    build();
}

// Everything follows from the loop index, with no random numbers, so each run yields the same ids,
// names and sizes. It appends to the lists without clearing them and must therefore run once only.
void ModelLibrary::build()
{
    const QStringList names {QStringLiteral("Toys & Games"), QStringLiteral("Tools"),     QStringLiteral("Household"),
                             QStringLiteral("Art"),          QStringLiteral("Education"), QStringLiteral("Fashion"),
                             QStringLiteral("Gadgets"),      QStringLiteral("Hobby")};
    for (int i = 0; i < names.size(); ++i)
        m_categories << qMakePair(QString::number(101 + i), names.at(i));
    for (int i = 0; i < groupTotal; ++i) {
        Group g;
        g.id = QStringLiteral("mg%1").arg(10000 + i);
        // With 20 subjects, group 45 becomes subject 5 with number 45 / 20 + 1 = 3, "Lithophane
        // lamp 3". The number keeps the names distinct when the subjects come round again.
        g.name = QStringLiteral("%1 %2").arg(subjects.at(i % subjects.size())).arg(i / subjects.size() + 1);
        // 5 and 12 share no factor, so all twelve authors turn up (0, 5, 10, 3 and so on) before
        // one repeats.
        g.author = authors.at((i * 5) % authors.size());
        g.authorAvatar = QStringLiteral("image://cloudImages/avatar/%1").arg(g.author);
        // Now and then a group without a cover.
        g.cover = i % 37 == 36 ? QString() : QStringLiteral("image://cloudImages/cover/%1").arg(g.id);
        g.license = licenses.at(i % licenses.size());
        g.category = m_categories.at(i % m_categories.size()).first;
        // Groups lie seven hours apart and rise with the index, so walking the list backwards
        // gives newest first without sorting. The cast to qint64 must come before the
        // multiplication: in int it would overflow from i = 86 on.
        g.createTime = firstTime + qint64(i) * 7 * 3600 * 1000;
        // Gives 1 to 12 files, never none: i = 0 gives 1, i = 1 gives 8, i = 5 gives 1 + 35 % 12 =
        // 12.
        const int files = 1 + (i * 7) % 12;
        for (int k = 0; k < files; ++k) {
            File f;
            // The part before "-" must stay the group id: importDetailItem() and the single-file
            // download cut it off again to find the group.
            f.id = QStringLiteral("%1-f%2").arg(g.id).arg(k + 1);
            f.name = QStringLiteral("%1_part%2.stl")
                         .arg(QString(g.name).replace(QLatin1Char(' '), QLatin1Char('_')))
                         .arg(k + 1);
            f.size = sizes.at((i + k) % sizes.size());
            g.files << f;
        }
        // The size before the append is the position the group is about to take, so these two
        // lines must keep their order.
        m_index.insert(g.id, m_groups.size());
        m_groups << g;
    }
}

// Returns null for an unknown id. The pointer leads into m_groups and should not be kept once the
// list may change; the delayed work therefore captures the id and looks the group up when it runs.
const ModelLibrary::Group *ModelLibrary::group(const QString &id) const
{
    const auto it = m_index.constFind(id);
    return it == m_index.constEnd() ? nullptr : &m_groups.at(*it);
}

// Reduces a name to its last path part, without colons, outer blanks or leading dots. For example
// "..\a\.part:1.stl" becomes "../a/.part:1.stl", then ".part:1.stl", ".part1.stl" and at last
// "part1.stl". Backslashes are turned first so that one split handles both separators.
QString ModelLibrary::safeFileName(const QString &name)
{
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    base.remove(QLatin1Char(':'));
    base = base.trimmed();
    // A loop, since one pass would leave ".." as "."; a name made of dots alone ends up empty and
    // takes the default below.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("model.stl");
    return base;
}

// Code 0 marks success. The error documents carry another code and do not pass through here.
QByteArray ModelLibrary::envelope(const QJsonValue &result) const
{
    return QJsonDocument(QJsonObject {{QStringLiteral("code"), 0},
                                      {QStringLiteral("msg"), QStringLiteral("success")},
                                      {QStringLiteral("result"), result}})
        .toJson(QJsonDocument::Compact);
}

bool ModelLibrary::visible(const Group &g) const
{
    // Groups not shared are seen by their author only.
    return g.share || (m_account && m_account->signedIn() && g.author == m_account->nickName());
}

// Walks the whole list on each call, so uploads and sign-in changes show at once. The pointers
// returned lead into m_groups and are meant for immediate use.
QList<const ModelLibrary::Group *> ModelLibrary::inCategory(const QString &category) const
{
    QList<const Group *> list;
    for (int i = m_groups.size() - 1; i >= 0; --i) {
        // Newest first: uploads come at the top.
        const Group &g = m_groups.at(i);
        if (!visible(g))
            continue;
        // "recommendmodellist" is no stored category but a selection by list position: 0, 5, 10 up
        // to 315, and then each upload.
        if (category == QLatin1String("recommendmodellist") ? (i % 5 == 0 || i >= groupTotal) : g.category == category)
            list << &g;
    }
    return list;
}

QByteArray ModelLibrary::categoriesDocument() const
{
    QJsonArray list;
    for (const auto &c : m_categories)
        list << QJsonObject {{QStringLiteral("id"), c.first}, {QStringLiteral("name"), c.second}};
    return envelope(QJsonObject {{QStringLiteral("list"), list}});
}

// Cuts one page out of the category and tells the caller through page which position it stands
// for. With 40 visible groups and size 20, an empty cursor gives offset 0 and next cursor "c20";
// "c20" gives the other 20 and an empty next cursor, which marks the end.
QByteArray ModelLibrary::pageDocument(const QString &category, const QString &cursor, int size, QString *page) const
{
    size = qBound(1, size, 50);
    const QList<const Group *> groups = inCategory(category);
    const bool recommend = category == QLatin1String("recommendmodellist");
    // Category cursors are "c<offset>"; recommendation cursors are offsets.
    int offset = 0;
    // Here "1" means the first page, not offset 1. Text that is no number converts to 0 and so
    // starts at the beginning as well.
    if (recommend)
        offset = cursor.isEmpty() || cursor == QLatin1String("1") ? 0 : qMax(0, cursor.toInt());
    else if (cursor.startsWith(QLatin1Char('c')))
        offset = qMax(0, cursor.mid(1).toInt());
    QJsonArray list;
    for (int i = offset; i < qMin(groups.size(), offset + size); ++i) {
        // Recommendations wrap each group in a "model" object, and positions 4, 13, 22 and so on
        // hold null instead of a group. A reader has to skip those entries, so a page may show
        // fewer groups than its size.
        if (recommend)
            list << QJsonObject {
                {QStringLiteral("model"), i % 9 == 4 ? QJsonValue() : QJsonValue(groupEntry(*groups.at(i)))}};
        else
            list << groupEntry(*groups.at(i));
    }
    const int next = offset + size;
    QString nextCursor;
    if (next < groups.size())
        nextCursor = recommend ? QString::number(next) : QStringLiteral("c%1").arg(next);
    if (page)
        *page = recommend ? QString::number(offset) : (cursor.isEmpty() ? QStringLiteral("c0") : cursor);
    return envelope(QJsonObject {{QStringLiteral("list"), list}, {QStringLiteral("nextCursor"), nextCursor}});
}

// An empty or blank key matches each visible group, since every string contains the empty one.
// Page 3 at size 20 covers matches 40 to 59; a page past the end has an empty list. "count" is the
// number of all matches, not of those on the page.
QByteArray ModelLibrary::searchDocument(const QString &key, int page, int size) const
{
    size = qBound(1, size, 50);
    page = qMax(1, page);
    QList<const Group *> found;
    const QString k = key.trimmed();
    for (int i = m_groups.size() - 1; i >= 0; --i) {
        const Group &g = m_groups.at(i);
        if (visible(g) && (g.name.contains(k, Qt::CaseInsensitive) || g.author.contains(k, Qt::CaseInsensitive)))
            found << &g;
    }
    QJsonArray list;
    for (int i = (page - 1) * size; i < qMin(found.size(), page * size); ++i)
        list << groupEntry(*found.at(i));
    return envelope(QJsonObject {{QStringLiteral("list"), list}, {QStringLiteral("count"), found.size()}});
}

QByteArray ModelLibrary::groupInfoDocument(const QString &id) const
{
    const Group *g = group(id);
    if (!g)
        return QByteArrayLiteral("{\"code\":404,\"msg\":\"no such model group\"}");
    // A group never marked has no entry in m_favourites, and value() then yields false.
    return envelope(QJsonObject {{QStringLiteral("groupItem"),
                                  QJsonObject {{QStringLiteral("id"), g->id},
                                               {QStringLiteral("license"), g->license},
                                               {QStringLiteral("isCollection"), m_favourites.value(g->id)}}}});
}

QByteArray ModelLibrary::detailDocument(const QString &id) const
{
    const Group *g = group(id);
    if (!g)
        return QByteArrayLiteral("{\"code\":404,\"msg\":\"no such model group\"}");
    QJsonArray list;
    for (int k = 0; k < g->files.size(); ++k) {
        const File &f = g->files.at(k);
        // Sizes go out as double because the largest, 2400000000, does not fit a 32-bit int.
        list << QJsonObject {{QStringLiteral("id"), f.id},
                             {QStringLiteral("coverUrl"), QStringLiteral("image://cloudImages/file/%1").arg(f.id)},
                             {QStringLiteral("fileName"), f.name},
                             {QStringLiteral("fileSize"), double(f.size)}};
    }
    return envelope(QJsonObject {{QStringLiteral("list"), list}});
}

// In mode "flaky" one request in three is lost, counted over all kinds together. Asking moves the
// counter, so it must be called just once per request; in other modes the counter stands still.
bool ModelLibrary::failsNow(const QString &kind, QString *message)
{
    const QString mode = m_cloud ? m_cloud->failureMode() : QString();
    if (mode == QLatin1String("flaky") && ++m_requests % 3 == 0) {
        *message = tr("The cloud did not answer (%1); please try again").arg(kind);
        return true;
    }
    return false;
}

// Runs work after the cloud's latency, unless a later request of the same kind has come in by
// then. Two searches numbered 4 and 5 inside one delay: the first finds 5 stored and ends without
// a signal. Requests that must not replace each other therefore need different kinds; both import
// methods share "import".
void ModelLibrary::answer(const QString &kind, bool needsAccount, std::function<void()> work)
{
    const int serial = ++m_serials[kind];
    const int latency = m_cloud ? m_cloud->latency() : 300;
    // With this as context object, Qt drops the call if the library is destroyed first, so the
    // captured pointer is not used afterwards.
    QTimer::singleShot(latency, this, [this, kind, serial, needsAccount, work] {
        if (m_serials.value(kind) != serial) {
            qInfo("cloud: a superseded %s answer is dropped", qPrintable(kind));
            return;
        }
        // The mode is read when the answer falls due, so a change during the delay already counts
        // for requests under way.
        const QString mode = m_cloud ? m_cloud->failureMode() : QString();
        if (needsAccount && mode == QLatin1String("expired") && m_account && m_account->signedIn()) {
            m_account->expireSession();
            emit requestFailed(kind, tr("Your sign-in has expired, please log in again"));
            return;
        }
        QString message;
        // Comes after the check for superseded requests, so dropped ones do not use up a turn of
        // the flaky counter.
        if (failsNow(kind, &message)) {
            qWarning("cloud: %s request lost", qPrintable(kind));
            emit requestFailed(kind, message);
            return;
        }
        // "code" and "malformed": documents go out spoilt (the interface
        // refuses them), actions fail.
        const bool spoilt = mode == QLatin1String("code") || mode == QLatin1String("malformed");
        // Imports, downloads and favourites change the scene, the disk or the marks, so they must
        // stop before work() runs. Listings go on, since their work only builds a document, which
        // shaped() then spoils.
        if (spoilt && (kind == QLatin1String("import") || kind == QLatin1String("download"))) {
            emit transferFinished(kind, false, tr("The cloud refused the request; nothing was changed"));
            return;
        }
        if (spoilt && kind == QLatin1String("favourite")) {
            emit answerRefused(kind, tr("The cloud refused the request; nothing was changed"));
            return;
        }
        // The spoilt document goes out first and the refusal signal follows it, within the same
        // call.
        work();
        if (spoilt) {
            qWarning("cloud: the %s answer is not usable", qPrintable(kind));
            emit answerRefused(kind, tr("The cloud's answer could not be used; please try again later"));
        }
    });
}

// Answers of the failure modes "code" and "malformed" come through the
// dialog's own refusal of bad documents.
static QByteArray shaped(CloudService *cloud, const QByteArray &doc)
{
    // The two modes test different checks in the receiver: "malformed" does not parse as JSON at
    // all, while "code" parses well and is told apart only by its non-zero code and null result.
    const QString mode = cloud ? cloud->failureMode() : QString();
    if (mode == QLatin1String("malformed"))
        return QByteArrayLiteral("<html><body>502 Bad Gateway</body></html>");
    if (mode == QLatin1String("code"))
        return QByteArrayLiteral("{\"code\":1,\"msg\":\"service unavailable\",\"result\":null}");
    return doc;
}

void ModelLibrary::getCategoryList(int type)
{
    Q_UNUSED(type)
    answer(QStringLiteral("categories"), false,
           [this] { emit categoriesReady(QString::fromUtf8(shaped(m_cloud, categoriesDocument()))); });
}

void ModelLibrary::getModelLibraryList(const QString &id, const QString &page, int size)
{
    answer(QStringLiteral("page"), false, [this, id, page, size] {
        QString position;
        // pageDocument() sets position even if shaped() then replaces the page, so the receiver
        // still learns which page was meant.
        const QByteArray doc = shaped(m_cloud, pageDocument(id, page, size, &position));
        emit libraryPageReady(QString::fromUtf8(doc), position, id == QLatin1String("recommendmodellist"));
    });
}

void ModelLibrary::searchModelList(const QString &key, int page, int size)
{
    qInfo("cloud: library search, page %d", page);
    answer(QStringLiteral("search"), false, [this, key, page, size] {
        emit searchPageReady(QString::fromUtf8(shaped(m_cloud, searchDocument(key, page, size))), page);
    });
}

void ModelLibrary::getModelGroupInfomation(const QString &id)
{
    // Marked as needing the account, as the document carries the favourite mark: in mode "expired"
    // this request ends the session, while page, search and detail requests go through.
    answer(QStringLiteral("groupInfo"), true,
           [this, id] { emit groupInfoReady(QString::fromUtf8(shaped(m_cloud, groupInfoDocument(id))), baseLink()); });
}

void ModelLibrary::getModelGroupDetail(const QString &id, int count)
{
    Q_UNUSED(count)
    answer(QStringLiteral("groupDetail"), false,
           [this, id] { emit groupDetailReady(QString::fromUtf8(shaped(m_cloud, detailDocument(id)))); });
}

void ModelLibrary::favoriteModel(const QString &id, bool status)
{
    // status: whether the group was a favourite when the button was pressed.
    answer(QStringLiteral("favourite"), true, [this, id, status] {
        if (!group(id))
            return;
        // The caller's status may be out of date. If the group is already a favourite and status
        // says false, the wanted value equals the stored one: the info document is sent again, but
        // favouriteChanged is not.
        const bool changed = m_favourites.value(id) != !status;
        m_favourites.insert(id, !status);
        qInfo("cloud: favourite %s", status ? "removed" : "added");
        // Needs no shaped(): answer() has already turned favourites away in both spoilt modes.
        emit groupInfoReady(QString::fromUtf8(groupInfoDocument(id)), baseLink());
        if (changed)
            emit favouriteChanged(id, !status);
    });
}

// Works at once, without answer(), so neither latency nor failure modes touch it.
void ModelLibrary::shareModel(const QString &id)
{
    if (!group(id))
        return;
    const QString link = baseLink() + id;
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link);
    emit linkCopied(link);
}

void ModelLibrary::importModel(const QString &id, int count, int modelType)
{
    Q_UNUSED(modelType)
    answer(QStringLiteral("import"), true, [this, id, count] {
        const Group *g = group(id);
        if (!g) {
            emit transferFinished(QStringLiteral("import"), false, tr("The model group is no longer available"));
            return;
        }
        static const QStringList shapes {QStringLiteral("cube"), QStringLiteral("cylinder"), QStringLiteral("sphere"),
                                         QStringLiteral("cone")};
        // A count of 0 or less means all files, and larger counts are cut to what exists: for 8
        // files, 3 gives 3, 0 gives 8 and 50 gives 8. Each group has at least one file, so the
        // upper bound never falls below the lower.
        const int n = qBound(1, count > 0 ? count : int(g->files.size()), int(g->files.size()));
        for (int k = 0; k < n; ++k) {
            // The scene receives basic shapes in turn, not the files' own geometry; a fifth file
            // starts again with the cube.
            if (m_scene)
                m_scene->addModel(shapes.at(k % shapes.size()));
        }
        emit transferFinished(QStringLiteral("import"), true,
                              tr("%n model(s) of \"%1\" imported", nullptr, n).arg(g->name));
    });
}

void ModelLibrary::importDetailItem(const QString &fileId, const QString &modelName, const QString &modelLink)
{
    Q_UNUSED(modelLink)
    answer(QStringLiteral("import"), true, [this, fileId, modelName] {
        // "mg10007-f3" yields "mg10007", the id under which the group is indexed.
        const Group *g = group(fileId.section(QLatin1Char('-'), 0, 0));
        if (!g) {
            emit transferFinished(QStringLiteral("import"), false, tr("The model file is no longer available"));
            return;
        }
        if (m_scene)
            m_scene->addModel(QStringLiteral("cube"));
        emit transferFinished(QStringLiteral("import"), true, tr("\"%1\" imported").arg(modelName));
    });
}

// modelCount chooses how modelId is read. Above 0 it is a group id and all files of the group are
// saved; otherwise it is a file id such as "mg10007-f3" and only that file is. The count itself
// does not limit the number of files.
void ModelLibrary::sigDownLoadModelToLocall(const QString &modelId, int modelCount, const QString &modelName,
                                            const QString &filePath)
{
    answer(QStringLiteral("download"), true, [this, modelId, modelCount, modelName, filePath] {
        QList<File> files;
        const Group *g = group(modelCount > 0 ? modelId : modelId.section(QLatin1Char('-'), 0, 0));
        if (g) {
            for (const File &f : g->files) {
                if (modelCount > 0 || f.id == modelId)
                    files << f;
            }
        }
        // Catches both an unknown group and a file id that its group does not hold.
        if (files.isEmpty()) {
            emit transferFinished(QStringLiteral("download"), false, tr("The model is no longer available"));
            return;
        }
        QDir dir(filePath);
        if (filePath.isEmpty() || !dir.exists()) {
            emit transferFinished(QStringLiteral("download"), false, tr("The folder %1 does not exist").arg(filePath));
            return;
        }
        int written = 0;
        for (const File &f : qAsConst(files)) {
            // A whole group keeps the files' own names, because one modelName for several files
            // would make each overwrite the last. A single file takes modelName if there is one.
            const QString name = safeFileName(modelCount > 0 || modelName.isEmpty() ? f.name : modelName);
            QSaveFile out(dir.filePath(name));
            // A small stand-in mesh: the simulated cloud sends no real payload.
            const QByteArray body = "solid " + name.toUtf8() + "\nendsolid " + name.toUtf8() + "\n";
            // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
            // failed write leaves an existing file as it was. The first failure ends the download;
            // files committed before it stay on disk.
            if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
                emit transferFinished(QStringLiteral("download"), false,
                                      tr("%1 could not be written: %2").arg(name, out.errorString()));
                return;
            }
            ++written;
        }
        qInfo("cloud: %d model file(s) downloaded", written);
        emit transferFinished(QStringLiteral("download"), true,
                              tr("%n file(s) saved in %1", nullptr, written).arg(QDir::toNativeSeparators(filePath)));
    });
}

// Only remembered here. It has to be set before the upload starts, and is read only when isCombine
// arrives as the number 3.
void ModelLibrary::setUploadFile(const QString &file)
{
    m_uploadFile = file;
}

// Prepares the group aside in m_pendingUpload; nothing shows in the library until the last step. A
// call during a running upload is ignored without a signal, since there is room for one pending
// group only.
void ModelLibrary::uploadModelToAliyun(const QVariant &categoryId, const QString &groupName, const QString &groupDesc,
                                       bool isShare, bool isOriginal, int modelType, const QString &license,
                                       const QVariant &isCombine)
{
    Q_UNUSED(modelType)
    if (uploading())
        return;
    Group g;
    // Continues the generated numbering, so the first upload becomes mg10320. The id stays free
    // because groups are only appended and one upload runs at a time.
    g.id = QStringLiteral("mg%1").arg(10000 + m_groups.size());
    g.name = groupName;
    g.description = groupDesc;
    g.author = m_account ? m_account->nickName() : QString();
    g.authorAvatar = QStringLiteral("image://cloudImages/avatar/%1").arg(g.author);
    g.cover = QStringLiteral("image://cloudImages/cover/%1").arg(g.id);
    g.license = isOriginal ? license : QString();
    // Has to read like a category id, "101" to "108", because inCategory() compares the text.
    g.category = categoryId.toString();
    g.share = isShare;
    g.createTime = QDateTime::currentMSecsSinceEpoch();
    // isCombine carries either a bool or a number. With four models in the scene, false gives four
    // files, true gives one combined file, and the number 3 gives one file named after
    // m_uploadFile.
    const bool local = isCombine.toInt() == 3 && isCombine.type() != QVariant::Bool;
    const int files = local ? 1 : (isCombine.toBool() ? 1 : qMax(1, m_scene ? m_scene->modelCount() : 1));
    for (int k = 0; k < files; ++k) {
        File f;
        f.id = QStringLiteral("%1-f%2").arg(g.id).arg(k + 1);
        f.name = local && !m_uploadFile.isEmpty() ? safeFileName(QFileInfo(m_uploadFile).fileName())
                                                  : QStringLiteral("%1_%2.stl").arg(safeFileName(groupName)).arg(k + 1);
        f.size = 48213 + k * 1024;
        g.files << f;
    }
    m_pendingUpload = g;
    // Taken at the start, so groupUploaded names the user who began the upload even if the account
    // changes meanwhile.
    m_pendingUploader = m_account ? m_account->userId() : QString();
    m_uploadStep = 0;
    qInfo("cloud: upload of %d file(s) started", files);
    emit uploadingChanged();
    emit uploadProgress(0);
    // Ten steps of half the latency each, but at least 50 ms: a latency of 300 ms makes an upload
    // last about 1.5 seconds.
    QTimer::singleShot(m_cloud ? qMax(50, m_cloud->latency() / 2) : 150, this, &ModelLibrary::uploadStep);
}

// One tick of the upload: it either fails, or advances by 10 % and schedules the next tick, or
// publishes the group. A negative m_uploadStep means that no upload runs.
void ModelLibrary::uploadStep()
{
    if (m_uploadStep < 0)
        return;
    const QString mode = m_cloud ? m_cloud->failureMode() : QString();
    const bool signedIn = m_account && m_account->signedIn();
    // Tested before the step advances, so "expired" breaks off after 40 % was reported and "flaky"
    // after 60 %, while "code" and "malformed" fail on the first tick. Signing out stops the
    // upload at any step.
    if (!signedIn || (mode == QLatin1String("expired") && m_uploadStep >= 4)
        || (mode == QLatin1String("flaky") && m_uploadStep >= 6) || mode == QLatin1String("code")
        || mode == QLatin1String("malformed")) {
        // Reset before the signals, so that listeners find the upload already over.
        m_uploadStep = -1;
        emit uploadingChanged();
        if (signedIn && mode == QLatin1String("expired"))
            m_account->expireSession();
        qWarning("cloud: the upload failed");
        emit uploadFinished(false,
                            signedIn ? tr("The upload was interrupted; nothing was published")
                                     : tr("Your sign-in has expired, please log in again"));
        return;
    }
    m_uploadStep += 1;
    emit uploadProgress(qMin(100, m_uploadStep * 10));
    if (m_uploadStep < 10) {
        QTimer::singleShot(m_cloud ? qMax(50, m_cloud->latency() / 2) : 150, this, &ModelLibrary::uploadStep);
        return;
    }
    m_uploadStep = -1;
    // Index and list are both updated before libraryChanged, so a listener that asks for pages or
    // looks up the new id finds the group.
    m_index.insert(m_pendingUpload.id, m_groups.size());
    m_groups << m_pendingUpload;
    qInfo("cloud: upload finished");
    emit uploadingChanged();
    emit libraryChanged();
    // A copy, so that both signals below speak of this upload even if a handler of the first one
    // starts another.
    const Group done = m_pendingUpload;
    // the uploader's own pages hear of it before the upload dialog does
    emit groupUploaded(done.id, done.name, int(done.files.size()), m_pendingUploader);
    emit uploadFinished(true, tr("\"%1\" is published").arg(done.name));
}

// Replaces the whole set and sends no favouriteChanged, so the caller has to refresh what it
// shows. Ids are not checked against the catalogue.
void ModelLibrary::setFavourites(const QStringList &ids)
{
    m_favourites.clear();
    for (const QString &id : ids)
        m_favourites.insert(id, true);
}

void ModelLibrary::dropFavourite(const QString &id)
{
    m_favourites.remove(id);
}

// Returns list order, oldest first, unlike the pages. The name must match exactly, and groups that
// are not shared are included.
QStringList ModelLibrary::groupIdsOf(const QString &author) const
{
    QStringList ids;
    for (const Group &g : m_groups) {
        if (g.author == author)
            ids << g.id;
    }
    return ids;
}

// ---- pictures ---------------------------------------------------------------

namespace {
// One object is both the pool's job and the answer Qt Quick waits for. The image is written before
// finished() and read by textureFactory() after it; this order stands in place of a lock.
class PictureResponse : public QQuickImageResponse, public QRunnable
{
public:
    PictureResponse(const QString &id, const QSize &size, int latency) : m_id(id), m_size(size), m_latency(latency)
    {
        // Otherwise the pool would delete the object after run(), while Qt Quick still needs it to
        // fetch the texture.
        setAutoDelete(false);
    }
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    void run() override
    {
        // The wait blocks a pool thread, not the interface, but it holds that thread for the whole
        // latency.
        QThread::msleep(m_latency);
        m_image = CloudImageProvider::draw(m_id, m_size);
        // Must stay the last statement: once finished() is out, the receiver may dispose of the
        // object.
        emit finished();
    }

private:
    QString m_id;
    QSize m_size;
    int m_latency;
    QImage m_image;
};
} // namespace

QQuickImageResponse *CloudImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new PictureResponse(id, requestedSize, m_latency);
    QThreadPool::globalInstance()->start(response);
    return response;
}

// Runs on pool threads, so it works on local data only. The same id and size give the same picture
// each time.
QImage CloudImageProvider::draw(const QString &id, const QSize &requestedSize)
{
    const bool avatar = id.startsWith(QLatin1String("avatar/"));
    // Avatars are shown small: without a wanted size they come at 64 px.
    QSize size = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize
                                                                     : (avatar ? QSize(64, 64) : QSize(225, 225));
    // Each side is capped on its own, so 3000 x 500 becomes 1024 x 500 and the proportions may
    // change.
    size = size.boundedTo(QSize(1024, 1024));
    // MD5 serves only to scatter ids evenly; unlike a seeded hash it gives the same value in each
    // run, so colours stay put.
    const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5);
    // Three bytes make a number below 2^24, so the casts to int stay positive. Bytes 1, 2, 3 give
    // 66051: hue 171, saturation 90 + 51 = 141, and shape 66051 / 7 % 3 = 0, the ellipse.
    const uint h = (uchar(digest.at(0)) << 16) | (uchar(digest.at(1)) << 8) | uchar(digest.at(2));
    const QColor base = QColor::fromHsv(int(h % 360), 90 + int(h % 80), 200);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(avatar ? base : QColor(QStringLiteral("#E9E9E9")));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (avatar) {
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(qMax(8, size.height() / 2));
        p.setFont(f);
        // 7 is the length of "avatar/", so "avatar/ada_makes" shows "A". Without a name nothing is
        // drawn on the coloured ground.
        p.drawText(image.rect(), Qt::AlignCenter, id.mid(7, 1).toUpper());
        return image;
    }
    // A lit, rounded block on a plate: a stand-in render of the model.
    const QRectF plate(size.width() * 0.1, size.height() * 0.72, size.width() * 0.8, size.height() * 0.12);
    p.setBrush(QColor(QStringLiteral("#C9CBD3")));
    p.drawRoundedRect(plate, 6, 6);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(140));
    p.setBrush(g);
    const int kind = int(h / 7 % 3);
    // Ends at 74 % of the height while the plate begins at 72 %, so the body, drawn later,
    // overlaps the plate slightly and appears to stand on it.
    const QRectF body(size.width() * 0.25, size.height() * 0.22, size.width() * 0.5, size.height() * 0.52);
    if (kind == 0)
        p.drawEllipse(body);
    else if (kind == 1)
        p.drawRoundedRect(body, 12, 12);
    else
        p.drawPolygon(QPolygonF({QPointF(body.center().x(), body.top()), body.bottomRight(), body.bottomLeft()}));
    return image;
}

// ---- registration -------------------------------------------------------------

namespace {
// The account has to come first because the library takes its pointer. The objects get services as
// parent, which ties their lifetime to it.
void setUpCloudAccount(HostServices &services)
{
    auto *account = new CloudAccount(services.cloud(), &services);
    QString error;
    // A failed load is reported as a problem but does not stop the setup: the account and library
    // are registered all the same.
    if (!account->load(QStringLiteral(":/host/data/cloud.json"), &error))
        services.addProblem(error);
    auto *library = new ModelLibrary(services.cloud(), account, services.scene(), &services);
    services.addContextObject(QStringLiteral("hostCloudAccount"), account);
    services.addContextObject(QStringLiteral("hostLibrary"), library);
    services.addImageProvider(QStringLiteral("cloudImages"), [] { return new CloudImageProvider(250); });
    services.addContextObject(QStringLiteral("hostWebLinks"), new WebLinks(&services));
}
} // namespace

PLYVO_HOST_SERVICE(cloudAccount, setUpCloudAccount);
