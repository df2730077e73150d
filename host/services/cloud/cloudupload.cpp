// SPDX-License-Identifier: MIT
#include "cloudupload.h"

#include "hostservices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {
// Simulates uploads to the cloud without moving any data. Each upload is an entry in a pending
// table with its own repeating timer, and every tick advances it by one of a fixed number of steps
// and reports the percentage. The last tick removes the entry and sends an answer document that
// depends on the failure mode at that moment. Only a successful upload joins the stored files,
// which can be listed as a document of the same form.
const int kSteps = 20;

// Shared by the upload answer and the file list, so a file looks the same in both. The download
// address is derived from the id and is not stored.
QJsonObject fileEntry(const QVariantMap &file)
{
    const QString id = file.value(QStringLiteral("id")).toString();
    return QJsonObject {{QStringLiteral("id"), id},
                        {QStringLiteral("name"), file.value(QStringLiteral("name")).toString()},
                        {QStringLiteral("size"), file.value(QStringLiteral("size")).toInt()},
                        {QStringLiteral("downloadLink"), QStringLiteral("https://cloud.plyvo.invalid/gcode/") + id},
                        {QStringLiteral("modelInfo"),
                         QJsonObject {{QStringLiteral("name"), file.value(QStringLiteral("name")).toString()}}}};
}
} // namespace

CloudUploads::CloudUploads(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("hostUploads"));
    m_failureMode = qEnvironmentVariable("PLYVO_UPLOAD_FAILURE");
}

void CloudUploads::setFailureMode(const QString &mode)
{
    if (mode == m_failureMode)
        return;
    m_failureMode = mode;
    emit failureModeChanged();
}

void CloudUploads::setDuration(int ms)
{
    // The minimum of one millisecond per step keeps the timer interval from dividing down to 0.
    // Uploads already running keep their interval.
    ms = qMax(kSteps, ms);
    if (ms == m_duration)
        return;
    m_duration = ms;
    emit durationChanged();
}

int CloudUploads::upload(const QString &name, int size)
{
    // A blank name is refused with 0 and no signal, so callers must check the returned number.
    if (name.trimmed().isEmpty()) {
        qWarning("cloud upload: a file needs a name");
        return 0;
    }
    const int id = m_next++;
    Pending p;
    p.name = name;
    p.size = size;
    p.timer = new QTimer(this);
    p.timer->setInterval(m_duration / kSteps);
    connect(p.timer, &QTimer::timeout, this, [this, id] { step(id); });
    p.timer->start();
    // Inserting after the timer has started is fine, since it can fire only once control is back
    // in the event loop.
    m_pending.insert(id, p);
    qInfo("cloud upload %d started (%d bytes)", id, size);
    // Listeners hear the number before the caller receives it as the return value.
    emit started(id, name);
    return id;
}

void CloudUploads::cancel(int upload)
{
    const auto it = m_pending.find(upload);
    if (it == m_pending.end())
        return;
    // Deferred deletion lets a progress() listener cancel the upload while this same timer is
    // still delivering its tick. No signal reports the cancellation.
    it->timer->deleteLater();
    m_pending.erase(it);
    qInfo("cloud upload %d dropped", upload);
}

void CloudUploads::step(int upload)
{
    const auto it = m_pending.find(upload);
    // A tick that arrives for an upload already cancelled or finished ends here.
    if (it == m_pending.end())
        return;
    const int step = ++it->step;
    // With 20 steps each tick adds 5 %, so step 12 is the first to reach 60.
    const int percent = step * 100 / kSteps;
    if (m_failureMode == QLatin1String("cut") && percent >= 60) {
        // The entry leaves the table before any signal goes out, so a listener that calls cancel()
        // or starts another upload cannot disturb this code.
        const Pending p = m_pending.take(upload);
        p.timer->deleteLater();
        qWarning("cloud upload %d: the link was cut at 60 %%", upload);
        emit progress(upload, 60);
        emit failed(upload, tr("The connection to Plyvo Cloud was cut at 60 %"));
        return;
    }
    if (step < kSteps) {
        emit progress(upload, percent);
        return;
    }
    // Taken out before the signals as well: a cancel() made in response to the 100 % report finds
    // nothing, and the answer still follows.
    const Pending p = m_pending.take(upload);
    p.timer->deleteLater();
    emit progress(upload, 100);
    if (m_failureMode == QLatin1String("malformed")) {
        emit answered(upload, QStringLiteral("<html><body>502 Bad Gateway</body></html>"));
        return;
    }
    if (m_failureMode == QLatin1String("code")) {
        const QJsonObject doc {{QStringLiteral("code"), 4003},
                               {QStringLiteral("msg"), QStringLiteral("storage quota exceeded")},
                               {QStringLiteral("result"), QJsonValue()}};
        emit answered(upload, QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)));
        return;
    }
    // The id is "gc-" plus the first 12 hex digits of a random UUID, whose Id128 form has no
    // dashes or braces.
    const QVariantMap file {
        {QStringLiteral("id"), QStringLiteral("gc-") + QUuid::createUuid().toString(QUuid::Id128).left(12)},
        {QStringLiteral("name"), p.name},
        {QStringLiteral("size"), p.size}};
    // Newest first, and before the answer is sent, so a listener that asks for the file list
    // already finds this file.
    m_files.prepend(file);
    qInfo("cloud upload %d stored as %s", upload, qPrintable(file.value(QStringLiteral("id")).toString()));
    const QJsonObject doc {
        {QStringLiteral("code"), 0},
        {QStringLiteral("msg"), QStringLiteral("success")},
        {QStringLiteral("result"),
         QJsonObject {{QStringLiteral("list"), QJsonArray {fileEntry(file)}}, {QStringLiteral("count"), 1}}}};
    emit answered(upload, QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)));
}

// Does not consult the failure mode; with nothing stored it gives an empty list and count 0.
QString CloudUploads::fileListDocument() const
{
    QJsonArray list;
    for (const QVariant &f : m_files)
        list << fileEntry(f.toMap());
    const QJsonObject doc {{QStringLiteral("code"), 0},
                           {QStringLiteral("msg"), QStringLiteral("success")},
                           {QStringLiteral("result"),
                            QJsonObject {{QStringLiteral("list"), list}, {QStringLiteral("count"), list.size()}}}};
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

namespace {
void setUpUploads(HostServices &services)
{
    // The services object is the parent and so deletes the uploads object along with itself.
    services.addContextObject(QStringLiteral("hostUploads"), new CloudUploads(&services));
}
} // namespace

PLYVO_HOST_SERVICE(uploads, setUpUploads);
