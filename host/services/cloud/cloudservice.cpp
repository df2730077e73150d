// SPDX-License-Identifier: MIT
#include "cloudservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUuid>

namespace {
// Builds the JSON answers of a simulated cloud and delivers them after a delay. A request takes a
// number, has its whole answer text built at once from the request kind, the arguments and the
// current failure mode, and hands that text to a timer. When the timer fires, the text is checked
// as a caller would check it, a failure is signalled if the check finds one, and the raw text is
// sent out. The small builders at the top give the answers their common shape, while a separate
// counter and token make up the QR sign-in address.
QJsonObject envelope(const QJsonObject &result, bool ok)
{
    // A failed answer drops the result it was given and carries null instead, so callers can build
    // their data first and pass the outcome in `ok`.
    return QJsonObject {{QStringLiteral("code"), ok ? 0 : 1},
                        {QStringLiteral("msg"), ok ? QStringLiteral("success") : QStringLiteral("service unavailable")},
                        {QStringLiteral("result"), ok ? QJsonValue(result) : QJsonValue()}};
}

// Wraps one page of entries. `count` is the size of this list, not a total over all pages. A null
// cursor, the default, leaves `nextCursor` out altogether, while an empty but non-null string
// would still be written.
QJsonObject listResult(const QJsonArray &list, const QString &nextCursor = QString())
{
    QJsonObject r {{QStringLiteral("list"), list}, {QStringLiteral("count"), list.size()}};
    if (!nextCursor.isNull())
        r.insert(QStringLiteral("nextCursor"), nextCursor);
    return r;
}

// Everything in a group is derived from its index, so the same index gives the same group on every
// request and pages stay consistent. Index 9, for example, gives id grp1009, name "Sample model
// 10", maker2 (9 % 7) and a modelCount of 2 (1 + 9 % 4).
QJsonObject modelGroup(int i)
{
    return QJsonObject {{QStringLiteral("id"), QStringLiteral("grp%1").arg(1000 + i)},
                        {QStringLiteral("groupName"), QStringLiteral("Sample model %1").arg(i + 1)},
                        {QStringLiteral("covers"), QJsonArray {QJsonObject {{QStringLiteral("url"), QString()}}}},
                        {QStringLiteral("userInfo"),
                         QJsonObject {{QStringLiteral("nickName"), QStringLiteral("maker%1").arg(i % 7)},
                                      {QStringLiteral("avatar"), QString()}}},
                        {QStringLiteral("modelCount"), 1 + i % 4},
                        {QStringLiteral("createTime"), 1700000000 + i * 86400},
                        {QStringLiteral("license"), QStringLiteral("CC BY")},
                        {QStringLiteral("isCollection"), false}};
}
} // namespace

CloudService::CloudService(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("cloudService"));
    // Written straight to the member, so no change signal is sent. An unset variable leaves the
    // mode empty, and answers succeed.
    m_failureMode = qEnvironmentVariable("PLYVO_CLOUD_FAILURE");
    // Gives the QR address a value from the start, before anyone asks for a fresh one.
    refreshQrLogin();
}

void CloudService::setLatency(int ms)
{
    // Clamping comes before the comparison, so a negative value set while the latency is already 0
    // counts as no change and sends no signal. Requests already waiting keep the delay they
    // started with.
    ms = qMax(0, ms);
    if (ms == m_latency)
        return;
    m_latency = ms;
    emit latencyChanged();
}

void CloudService::setFailureMode(const QString &mode)
{
    if (mode == m_failureMode)
        return;
    m_failureMode = mode;
    emit failureModeChanged();
}

void CloudService::refreshQrLogin()
{
    // The serial goes into the address as `n` next to a fresh random token, so each refresh yields
    // a different address and the signal needs no comparison first.
    ++m_qrSerial;
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_qrUrl = QStringLiteral("https://cloud.plyvo.invalid/qrlogin?token=%1&n=%2").arg(token).arg(m_qrSerial);
    emit qrLoginUrlChanged();
}

QByteArray CloudService::document(const QString &kind, const QVariantMap &args) const
{
    // Comes before the kind is looked at, so in this mode even an unknown kind gets the HTML text.
    if (m_failureMode == QLatin1String("malformed"))
        return QByteArrayLiteral("<html><body>502 Bad Gateway</body></html>");
    // Only "code" turns answers into failures here; an unrecognised mode behaves like the empty
    // one.
    const bool ok = m_failureMode != QLatin1String("code");
    QJsonObject doc;
    // A missing, non-numeric, zero or negative page becomes 1, which keeps the index arithmetic
    // below from going negative.
    const int page = qMax(1, args.value(QStringLiteral("page"), 1).toInt());
    if (kind == QLatin1String("deviceList") || kind == QLatin1String("printingList")) {
        QJsonArray list;
        for (int i = 0; i < 3; ++i) {
            list << QJsonObject {{QStringLiteral("deviceName"), QStringLiteral("PV%1").arg(730001 + i)},
                                 {QStringLiteral("nickName"), QStringLiteral("Workshop printer %1").arg(i + 1)},
                                 {QStringLiteral("iotId"), QStringLiteral("iot-%1").arg(i + 1)},
                                 {QStringLiteral("productKey"), QStringLiteral("pk-plyvo")},
                                 {QStringLiteral("tbId"), QStringLiteral("tb%1").arg(i + 1)},
                                 {QStringLiteral("syDid"), QStringLiteral("SIM-%1").arg(i + 1)},
                                 {QStringLiteral("syLicense"), QStringLiteral("LIC-%1").arg(i + 1)}};
        }
        doc = envelope(listResult(list), ok);
    } else if (kind == QLatin1String("deviceStatus")) {
        // This kind has its own envelope, `Success` and `Data` instead of `code` and `result`,
        // which is why answerSucceeded() knows two forms.
        doc = QJsonObject {
            {QStringLiteral("Success"), ok},
            {QStringLiteral("Data"),
             ok ? QJsonValue(QJsonObject {{QStringLiteral("Status"), QStringLiteral("ONLINE")}}) : QJsonValue()}};
    } else if (kind == QLatin1String("deviceRealTime")) {
        // Each reading is a one-element array holding its value as a string, so 205 becomes
        // [{"value":"205"}]. Callers can supply the readings through the arguments; the defaults
        // apply only to those left out.
        auto first = [](double v) { return QJsonArray {QJsonObject {{QStringLiteral("value"), QString::number(v)}}}; };
        doc = envelope(
            QJsonObject {{QStringLiteral("nozzleTemp"), first(args.value(QStringLiteral("nozzle"), 205).toDouble())},
                         {QStringLiteral("bedTemp"), first(args.value(QStringLiteral("bed"), 60).toDouble())},
                         {QStringLiteral("printProgress"), first(args.value(QStringLiteral("progress"), 0).toDouble())},
                         {QStringLiteral("curFeedratePct"), first(100)},
                         {QStringLiteral("printJobTime"), first(args.value(QStringLiteral("elapsed"), 0).toDouble())}},
            ok);
    } else if (kind == QLatin1String("gcodeList")) {
        QJsonArray list;
        for (int i = 0; i < 10; ++i) {
            list << QJsonObject {
                {QStringLiteral("id"), QStringLiteral("gc%1").arg((page - 1) * 10 + i)},
                {QStringLiteral("name"), QStringLiteral("part_%1.gcode").arg((page - 1) * 10 + i)},
                {QStringLiteral("thumbnail"), QString()},
                {QStringLiteral("downloadLink"), QStringLiteral("https://cloud.plyvo.invalid/gcode/%1").arg(i)},
                {QStringLiteral("modelInfo"),
                 QJsonObject {{QStringLiteral("name"), QStringLiteral("part %1").arg(i)}}}};
        }
        doc = envelope(listResult(list), ok);
    } else if (kind == QLatin1String("categoryList")) {
        QJsonArray list;
        const QStringList names {QStringLiteral("Tools"), QStringLiteral("Toys"), QStringLiteral("Household"),
                                 QStringLiteral("Art"), QStringLiteral("Parts")};
        for (int i = 0; i < names.size(); ++i)
            list << QJsonObject {{QStringLiteral("id"), QString::number(10 + i)},
                                 {QStringLiteral("name"), names.at(i)}};
        doc = envelope(listResult(list), ok);
    } else if (kind == QLatin1String("modelLibraryPage") || kind == QLatin1String("modelSearch")
               || kind == QLatin1String("modelList")) {
        // A size left out means 16. Anything given is held between 1 and 50, so a non-numeric
        // size, which converts to 0, yields one entry.
        const int size = qBound(1, args.value(QStringLiteral("size"), 16).toInt(), 50);
        QJsonArray list;
        // Pages follow on without overlap as long as the size stays the same: page 2 with size 16
        // covers indices 16 to 31.
        for (int i = 0; i < size; ++i)
            list << modelGroup((page - 1) * size + i);
        // The cursor is simply the next page number as text. It is present on every page, so the
        // list never signals an end.
        doc = envelope(listResult(list, QString::number(page + 1)), ok);
    } else if (kind == QLatin1String("modelRecommend")) {
        // The recommended groups of the model pop-up: each entry carries its
        // group as `model`, with a cover the host draws.
        const int size = qBound(1, args.value(QStringLiteral("size"), 8).toInt(), 50);
        QJsonArray list;
        for (int i = 0; i < size; ++i) {
            // Starts from the plain group and replaces its `covers`, whose address is empty, with
            // one that has an image address. The page argument plays no part, so the entries start
            // at index 0 each time.
            QJsonObject group = modelGroup(i);
            group.insert(
                QStringLiteral("covers"),
                QJsonArray {QJsonObject {{QStringLiteral("url"), QStringLiteral("image://modelcovers/%1").arg(i)}}});
            list << QJsonObject {{QStringLiteral("model"), group}};
        }
        doc = envelope(listResult(list), ok);
    } else {
        // Built without the envelope helper, so an unknown kind reports 404 whether or not the
        // "code" mode is on.
        doc = QJsonObject {{QStringLiteral("code"), 404},
                           {QStringLiteral("msg"), QStringLiteral("unknown request ") + kind}};
    }
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

int CloudService::request(const QString &kind, const QVariantMap &args)
{
    const int id = m_nextId++;
    // The answer is fixed now, not when the timer fires: changing the failure mode while a request
    // waits does not alter its answer.
    const QByteArray text = document(kind, args);
    // The timer runs from the event loop, so the caller has the returned number before any signal
    // for it, even with a latency of 0. Passing `this` as context drops waiting answers when the
    // service is destroyed.
    QTimer::singleShot(m_latency, this, [this, id, kind, text] {
        QString message;
        if (!answerSucceeded(text, &message)) {
            qWarning("cloud request %d (%s) failed: %s", id, qPrintable(kind), qPrintable(message));
            emit answerFailed(id, kind, message);
        }
        // Sent after a failure too, so for a bad answer listeners get answerFailed() first and
        // then the raw text under the same number.
        emit answered(id, kind, QString::fromUtf8(text));
    });
    return id;
}

// `message` is written only on failure and without a null check, so callers must pass a valid
// pointer.
bool CloudService::answerSucceeded(const QByteArray &text, QString *message)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // An array parses without error yet is no envelope, hence the second test and its own wording
    // in the message.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        *message
            = QStringLiteral("the cloud's answer is not a JSON document (%1)")
                  .arg(error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object"));
        return false;
    }
    const QJsonObject o = doc.object();
    // When `Success` is present it alone decides, and any `code` beside it is ignored.
    if (o.contains(QLatin1String("Success"))) {
        if (o.value(QLatin1String("Success")).toBool())
            return true;
        *message = QStringLiteral("the cloud reports no success");
        return false;
    }
    // The type test matters because a missing or textual code also converts to 0 and would
    // otherwise pass as success. Such answers are refused, a missing code being reported as
    // "(none)".
    const QJsonValue code = o.value(QLatin1String("code"));
    if (code.isDouble() && code.toInt() == 0)
        return true;
    *message = QStringLiteral("the cloud answers with code %1: %2")
                   .arg(code.isUndefined() ? QStringLiteral("(none)") : QString::number(code.toInt()),
                        o.value(QLatin1String("msg")).toString());
    return false;
}
