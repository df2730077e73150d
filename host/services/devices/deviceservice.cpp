// SPDX-License-Identifier: MIT
#include "deviceservice.h"

#include "cameraserver.h"
#include "camerastream.h"
#include "cloudservice.h"
#include "hostservices.h"
#include "printerfleet.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickImageProvider>
#include <QtMath>

namespace {
// Simulates the printers behind the printer control dialog and the user centre. The fleet holds
// the state of the prints, while m_devices adds identity, bed size, head position and camera; the
// documents are built from both at the moment they are sent. Requests come in as slots, look their
// printer up by name, and either act on the fleet or end in refuse(); answers leave as signals,
// many of them after the cloud's latency through later(). Two timers report unasked: pollAll() for
// the whole list and tick() for the shown printer. setAccount() swaps the list between the
// workshop's printers and an account's.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QJsonObject envelope(const QJsonValue &result)
{
    return QJsonObject {{QStringLiteral("code"), 0},
                        {QStringLiteral("msg"), QStringLiteral("success")},
                        {QStringLiteral("result"), result}};
}

// Rounds to two decimals without padding: 110.126 becomes "110.13" and 7.5 stays "7.5".
QString num(double v)
{
    return QString::number(qRound(v * 100) / 100.0);
}

// The preview picture of a running print: a part silhouette, named by the
// print id, so each print has its own.
class PrintPreviewProvider : public QQuickImageProvider
{
public:
    PrintPreviewProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }
    QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
    {
        // Without a usable requested size the picture is 390 x 300, because an empty image could
        // not be painted on.
        const QSize s = requested.isValid() && !requested.isEmpty() ? requested : QSize(390, 300);
        QImage image(s, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(QStringLiteral("#2b2b2b")));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The colour follows from the id alone, so asking again for the same print gives the same
        // picture; the remainder keeps the hue within 0 to 359.
        const uint seed = qHash(id);
        const QColor body = QColor::fromHsv(int(seed % 360), 150, 230);
        const qreal w = s.width(), h = s.height();
        p.setPen(Qt::NoPen);
        p.setBrush(body.darker(160));
        p.drawRect(QRectF(w * 0.2, h * 0.82, w * 0.6, h * 0.05));
        p.setBrush(body);
        QPolygonF vase;
        vase << QPointF(w * 0.38, h * 0.82) << QPointF(w * 0.30, h * 0.55) << QPointF(w * 0.40, h * 0.30)
             << QPointF(w * 0.36, h * 0.15) << QPointF(w * 0.64, h * 0.15) << QPointF(w * 0.60, h * 0.30)
             << QPointF(w * 0.70, h * 0.55) << QPointF(w * 0.62, h * 0.82);
        p.drawPolygon(vase);
        p.setPen(QPen(body.lighter(130), 1));
        for (qreal y = h * 0.18; y < h * 0.82; y += 6)
            p.drawLine(QPointF(w * 0.3, y), QPointF(w * 0.7, y));
        if (size)
            *size = s;
        return image;
    }
};
} // namespace

DeviceService::DeviceService(PrinterFleet *fleet, CloudService *cloud, QObject *parent)
    : QObject(parent), m_fleet(fleet), m_cloud(cloud)
{
    setObjectName(QStringLiteral("hostDevices"));
    QFile catalogue(QStringLiteral(":/host/data/printers.json"));
    // The catalogue is read before setPrinterCount(), which picks models and bed sizes from it. If
    // it cannot be opened, the printers keep the fleet's model and a volume of 220 x 220 x 250.
    if (catalogue.open(QIODevice::ReadOnly)) {
        const QJsonArray models = QJsonDocument::fromJson(catalogue.readAll()).array();
        for (const QJsonValue &v : models) {
            const QJsonObject m = v.toObject();
            const QString name = m.value(QLatin1String("name")).toString();
            if (name.isEmpty())
                continue;
            m_modelNames << name;
            m_volumes.insert(name,
                             {m.value(QLatin1String("width")).toDouble(220),
                              m.value(QLatin1String("depth")).toDouble(220),
                              m.value(QLatin1String("height")).toDouble(250)});
        }
    }
    setPrinterCount(int(fleet->list().size()));

    m_pollTimer.setInterval(30000);
    connect(&m_pollTimer, &QTimer::timeout, this, &DeviceService::pollAll);
    m_pollTimer.start();
    m_secondTimer.setInterval(1000);
    connect(&m_secondTimer, &QTimer::timeout, this, &DeviceService::tick);
    m_secondTimer.start();
    // Lists of the printers change with their state, not with every
    // temperature step.
    connect(m_fleet, &PrinterFleet::updated, this, [this] {
        const QVariantList now = devices();
        // The snapshot holds state and progress but no temperatures, so a printer that merely
        // heats up compares equal and nothing is emitted.
        if (now != m_lastDevices) {
            m_lastDevices = now;
            emit devicesChanged();
        }
    });
    connect(m_cloud, &CloudService::answered, this, [this](int id, const QString &, const QString &text) {
        // The cloud's answers to other requests arrive through the same signal; only the latest
        // G-code list request is passed on.
        if (id == m_gcodeRequest)
            emit gcodeListReady(text);
    });
}

DeviceService::~DeviceService() = default;

void DeviceService::setPrinterCount(int n)
{
    // FDM models in a fixed order, the second a reverse-Z one.
    QStringList fdm;
    for (const QString &m : qAsConst(m_modelNames)) {
        if (!m.contains(QLatin1String("Resin")) && !m.contains(QLatin1String("Beam")))
            fdm << m;
    }
    const QStringList first {QStringLiteral("Plyvo Core 3"), QStringLiteral("Plyvo Cube K1"),
                             QStringLiteral("Plyvo Max 4")};
    // Printers are added until there are n; a smaller number than the present one removes none.
    while (m_fleet->list().size() < n)
        m_fleet->addPrinter(QStringLiteral("Printer %1").arg(m_fleet->list().size() + 1), QString());
    // Starting behind the existing devices makes a second call append only, so the printers
    // already listed keep their print and head position.
    for (int i = m_devices.size(); i < m_fleet->list().size() && i < qMax(n, 3); ++i) {
        const PrinterFleet::Printer &p = m_fleet->list().at(i);
        Device d;
        d.name = p.id;
        d.nickName = p.name;
        // The first three take the fixed models if the catalogue has them. Later ones step through
        // the FDM models by seven: with ten models, index 3 takes 21 % 10 = 1 and index 4 takes 28
        // % 10 = 8.
        d.model = i < first.size() && m_modelNames.contains(first.at(i)) ? first.at(i)
            : fdm.isEmpty()                                              ? p.model
                                                                         : fdm.at((i * 7) % fdm.size());
        const QVector<double> v = m_volumes.value(d.model, {220, 220, 250});
        d.width = v.value(0);
        d.depth = v.value(1);
        d.height = v.value(2);
        d.iotId = QStringLiteral("iot-%1").arg(i + 1);
        d.productKey = QStringLiteral("pk-plyvo");
        d.tbId = QStringLiteral("tb%1").arg(i + 1);
        d.syDid = QStringLiteral("SIM-%1").arg(i + 1);
        // initP2PPipelie() compares this text and syDid with what the dialog sends back from the
        // device list, so both must stay the same as long as the device is listed.
        d.syLicense = QStringLiteral("LIC-%1-%2").arg(i + 1).arg(qHash(p.id) % 100000);
        // Each third printer, at index 2, 5 and so on, has no camera, and the second one streams
        // 4:4:4, so that the dialog meets all of these cases.
        d.camera = i % 3 != 2;
        d.pixFmt = i == 1 ? 1 : 0;
        d.x = d.width / 2;
        d.y = d.depth / 2;
        m_devices << d;
    }
    emit devicesChanged();
}

void DeviceService::setAccount(const QString &userId, const QVector<AccountPrinter> &printers)
{
    // Only a list in use while nobody is signed in belongs to the workshop. When one account
    // follows another directly, the workshop's list saved earlier must not be overwritten by the
    // first account's.
    if (m_account.isEmpty())
        m_workshop = m_devices;
    m_account = userId;
    // A printer's print and head stay what they are whoever lists it.
    for (const Device &d : qAsConst(m_devices))
        m_seen.insert(d.name, d);
    // Takes over what m_seen remembers under the same name. The position is limited to the volume
    // of the device being filled, as the printer may be listed with a smaller model this time; a
    // name not seen before keeps its defaults.
    auto carry = [this](Device &d) {
        const auto it = m_seen.constFind(d.name);
        if (it == m_seen.constEnd())
            return;
        d.printId = it->printId;
        d.gcodeId = it->gcodeId;
        d.allLayers = it->allLayers;
        d.x = qBound(0.0, it->x, d.width);
        d.y = qBound(0.0, it->y, d.depth);
        d.z = qBound(0.0, it->z, d.height);
    };
    if (userId.isEmpty()) {
        m_devices = m_workshop;
        for (Device &d : m_devices)
            carry(d);
    } else {
        m_devices.clear();
        for (const AccountPrinter &a : printers) {
            // The list was cleared above, so find() sees only the printers added in this loop: of
            // two entries with the same name the first one counts, and an entry without a name is
            // skipped.
            if (a.name.isEmpty() || find(a.name))
                continue;
            // The fleet has to know the printer before its state is read and a print is started
            // below.
            m_fleet->addPrinter(a.name, a.nickName, a.model.trimmed());
            Device d;
            d.name = a.name;
            d.nickName = a.nickName;
            d.model = a.model;
            d.tbId = a.tbId;
            d.online = a.online;
            d.card = a.card;
            d.connected = a.connected;
            // The catalogue is searched with the trimmed model, while the device keeps the text as
            // the account gave it.
            const QVector<double> v = m_volumes.value(a.model.trimmed(), {220, 220, 250});
            d.width = v.value(0);
            d.depth = v.value(1);
            d.height = v.value(2);
            d.x = d.width / 2;
            d.y = d.depth / 2;
            d.iotId = QStringLiteral("iot-%1").arg(a.name);
            d.productKey = QStringLiteral("pk-plyvo");
            d.syDid = QStringLiteral("SIM-%1").arg(a.name);
            d.syLicense = QStringLiteral("LIC-%1-%2").arg(a.name).arg(qHash(a.name) % 100000);
            // The size is taken before this printer is appended, so the third one sees 2 and gets
            // no camera.
            d.camera = m_devices.size() % 3 != 2;
            // Must follow the volume and the centred position, because it limits to the former and
            // replaces the latter, and must precede the print below, whose new ids replace the
            // remembered ones.
            carry(d);
            // A print still running from an earlier session, in state 1 or 5, goes on with its
            // remembered ids instead of being started again.
            const int state = fleetState(a.name).value(QStringLiteral("state")).toInt();
            // the account's print farm is busy when its owner signs in
            if (d.online && a.state == 1 && state != 1 && state != 5
                && m_fleet->startPrint(a.name, QStringLiteral("%1.gcode").arg(a.nickName))) {
                m_fleet->setProgress(a.name, a.progress);
                d.printId = QStringLiteral("pr-%1").arg(a.name);
                d.gcodeId = QStringLiteral("gc-%1").arg(a.name);
                d.allLayers = 200;
            }
            m_devices << d;
        }
    }
    // The shown printer has to be in the current list, otherwise tick() would have nothing to
    // report for it.
    if (!m_shown.isEmpty() && !find(m_shown))
        setShownDevice(QString());
    // a new session polls again after a "loginout"
    if (!userId.isEmpty() && !m_pollTimer.isActive())
        m_pollTimer.start();
    qInfo("devices: %d printer(s) of %s", int(m_devices.size()),
          userId.isEmpty() ? "the workshop" : qPrintable(QStringLiteral("user ") + userId));
    // Remembering the new list here keeps the next fleet update from announcing the same list a
    // second time.
    m_lastDevices = devices();
    emit devicesChanged();
    // every list of the printers hears of the new account's at once
    requestDeviceList();
}

// The pointer leads into m_devices and is good only until that list changes. Work put off with
// later() therefore keeps the name and searches again.
DeviceService::Device *DeviceService::find(const QString &name)
{
    for (Device &d : m_devices) {
        if (d.name == name)
            return &d;
    }
    return nullptr;
}

const DeviceService::Device *DeviceService::find(const QString &name) const
{
    return const_cast<DeviceService *>(this)->find(name);
}

QVariantMap DeviceService::fleetState(const QString &name) const
{
    return m_fleet->printer(name);
}

int DeviceService::stateOf(const Device &d) const
{
    // A code set by reportCode() hides the fleet's state until its time is over; after that the
    // fleet's state shows again without any clean-up.
    if (d.reportedCode >= 0 && QDateTime::currentMSecsSinceEpoch() < d.reportedCodeUntil)
        return d.reportedCode;
    return fleetState(d.name).value(QStringLiteral("state")).toInt();
}

QVariantList DeviceService::devices() const
{
    QVariantList list;
    for (const Device &d : m_devices) {
        // The state comes straight from the fleet, so a code from reportCode() appears in the
        // property documents but not in this list.
        const QVariantMap s = fleetState(d.name);
        list << QVariantMap {{QStringLiteral("deviceName"), d.name},
                             {QStringLiteral("nickName"), d.nickName},
                             {QStringLiteral("model"), d.model},
                             {QStringLiteral("tbId"), d.tbId},
                             {QStringLiteral("online"), d.online},
                             {QStringLiteral("card"), d.card},
                             {QStringLiteral("connected"), d.connected},
                             {QStringLiteral("camera"), d.camera},
                             {QStringLiteral("state"), s.value(QStringLiteral("state"))},
                             {QStringLiteral("progress"), s.value(QStringLiteral("progress"))}};
    }
    return list;
}

void DeviceService::setShownDevice(const QString &name)
{
    if (name == m_shown)
        return;
    m_shown = name;
    emit shownDeviceChanged();
}

QString DeviceService::deviceListDocument() const
{
    QJsonArray list;
    for (const Device &d : m_devices) {
        list << QJsonObject {{QStringLiteral("deviceName"), d.name},    {QStringLiteral("nickName"), d.nickName},
                             {QStringLiteral("iotId"), d.iotId},        {QStringLiteral("productKey"), d.productKey},
                             {QStringLiteral("tbId"), d.tbId},          {QStringLiteral("syDid"), d.syDid},
                             {QStringLiteral("syLicense"), d.syLicense}};
    }
    return compact(envelope(QJsonObject {{QStringLiteral("list"), list}, {QStringLiteral("count"), list.size()}}));
}

QString DeviceService::printerModelDocument() const
{
    QJsonArray list;
    for (int i = 0; i < m_modelNames.size(); ++i)
        list << QJsonObject {{QStringLiteral("name"), m_modelNames.at(i)},
                             {QStringLiteral("id"), QStringLiteral("pm%1").arg(101 + i)}};
    return compact(envelope(QJsonObject {{QStringLiteral("list"), list}}));
}

QString DeviceService::statusDocument(const QString &name) const
{
    const Device *d = find(name);
    // An unknown name still gets a complete document, with Success false and the status OFFLINE.
    return compact(
        QJsonObject {{QStringLiteral("Success"), d != nullptr},
                     {QStringLiteral("Data"),
                      QJsonObject {{QStringLiteral("Status"),
                                    d && d->online ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE")}}}});
}

QString DeviceService::positionText(const QString &name) const
{
    const Device *d = find(name);
    if (!d)
        return QString();
    // A head in the middle of a 220 x 220 bed reads "X:110 Y:110 Z:0".
    return QStringLiteral("X:%1 Y:%2 Z:%3").arg(num(d->x), num(d->y), num(d->z));
}

namespace {
struct Property
{
    QString name;
    QJsonValue value;
};
} // namespace

// Both property forms are made from this list, so a key added here appears in propertiesDocument()
// and propertyListDocument() alike. The keys ending in 2 carry the target temperatures, those
// without it the current ones.
static QVector<Property> propertiesOf(const DeviceService::Device &d, const QVariantMap &s, int state,
                                      const QString &position)
{
    // The layer is derived from the progress: 37 percent of 200 layers is layer 74. Without a
    // known number of layers it is 0.
    const int layer = d.allLayers > 0 ? qRound(s.value(QStringLiteral("progress")).toDouble() / 100 * d.allLayers) : 0;
    return {
        {QStringLiteral("active"), d.online},
        {QStringLiteral("connect"), d.connected ? 1 : 0},
        {QStringLiteral("tfCard"), d.card ? 1 : 0},
        {QStringLiteral("model"), d.model},
        {QStringLiteral("video"), d.camera ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("nozzleTemp"), s.value(QStringLiteral("nozzleTemp")).toDouble()},
        {QStringLiteral("bedTemp"), s.value(QStringLiteral("bedTemp")).toDouble()},
        {QStringLiteral("nozzleTemp2"), s.value(QStringLiteral("nozzleTarget")).toDouble()},
        {QStringLiteral("bedTemp2"), s.value(QStringLiteral("bedTarget")).toDouble()},
        // the printers report their state as text
        {QStringLiteral("state"), QString::number(state)},
        {QStringLiteral("curFeedratePct"), s.value(QStringLiteral("feedrate")).toInt()},
        {QStringLiteral("layer"), layer},
        {QStringLiteral("printProgress"), s.value(QStringLiteral("progress")).toInt()},
        {QStringLiteral("printId"), d.printId},
        {QStringLiteral("curPosition"), position},
        {QStringLiteral("fan"), s.value(QStringLiteral("fanSpeed")).toInt() > 0 ? 1 : 0},
    };
}

QString DeviceService::propertiesDocument(const QString &name) const
{
    const Device *d = find(name);
    if (!d)
        return compact(
            QJsonObject {{QStringLiteral("code"), 404}, {QStringLiteral("msg"), QStringLiteral("unknown device")}});
    QJsonArray list;
    for (const Property &p : propertiesOf(*d, fleetState(name), stateOf(*d), positionText(name)))
        list << QJsonObject {{QStringLiteral("key"), p.name}, {QStringLiteral("value"), p.value}};
    return compact(envelope(list));
}

QString DeviceService::propertyListDocument(const QString &name) const
{
    const Device *d = find(name);
    if (!d)
        return compact(QJsonObject {{QStringLiteral("Success"), false}});
    const QVariantMap s = fleetState(name);
    QJsonArray list;
    for (const Property &p : propertiesOf(*d, s, stateOf(*d), positionText(name))) {
        // This form leaves out the online flag; sigUpdateDeviceData() sends the status document
        // ahead of it and skips the list for an offline printer.
        if (p.name == QLatin1String("active"))
            continue;
        // this form carries the flags as text
        const bool flag = p.name == QLatin1String("connect") || p.name == QLatin1String("tfCard");
        list << QJsonObject {{QStringLiteral("Identifier"), p.name},
                             {QStringLiteral("Value"), flag ? QJsonValue(QString::number(p.value.toInt())) : p.value}};
    }
    // The print time is not among the shared properties and is added for this form alone.
    list << QJsonObject {{QStringLiteral("Identifier"), QStringLiteral("printJobTime")},
                         {QStringLiteral("Value"), s.value(QStringLiteral("elapsed")).toInt()}};
    return compact(QJsonObject {
        {QStringLiteral("Success"), true},
        {QStringLiteral("Data"),
         QJsonObject {{QStringLiteral("List"), QJsonObject {{QStringLiteral("PropertyStatusInfo"), list}}}}}});
}

QString DeviceService::realTimeDocument(const QString &name) const
{
    const QVariantMap s = fleetState(name);
    // In this form each value is text inside a list of one entry, so a progress of 60 becomes
    // [{"value":"60"}].
    auto first = [](const QVariant &v) { return QJsonArray {QJsonObject {{QStringLiteral("value"), v.toString()}}}; };
    return compact(envelope(QJsonObject {{QStringLiteral("nozzleTemp"), first(s.value(QStringLiteral("nozzleTemp")))},
                                         {QStringLiteral("bedTemp"), first(s.value(QStringLiteral("bedTemp")))},
                                         {QStringLiteral("printProgress"), first(s.value(QStringLiteral("progress")))},
                                         {QStringLiteral("curFeedratePct"), first(s.value(QStringLiteral("feedrate")))},
                                         {QStringLiteral("printJobTime"), first(s.value(QStringLiteral("elapsed")))}}));
}

QString DeviceService::positionDocument(const QString &name) const
{
    return compact(envelope(QJsonObject {{QStringLiteral("curPosition"), positionText(name)}}));
}

void DeviceService::later(const std::function<void()> &f)
{
    // With this object as the timer's context the call is dropped if the service is destroyed
    // first. The account or the list can change during the wait, so f should look things up when
    // it runs and hold no pointer to a device.
    QTimer::singleShot(m_cloud->latency(), this, f);
}

void DeviceService::requestDeviceList()
{
    later([this] {
        // The list goes out before the reports, so a receiver knows the printers by the time their
        // states arrive. It is built now, not when it was requested, and so shows the account
        // signed in at this moment.
        emit deviceListReady((deviceListDocument()));
        // the account's printers report at once, not only at the next poll
        pollAll();
    });
}

void DeviceService::requestPrinterModels()
{
    later([this] { emit printerModelsReady((printerModelDocument())); });
}

void DeviceService::requestGcodeList()
{
    if (!m_account.isEmpty() && m_accountFiles) {
        // a newer request supersedes the one on its way
        const int request = ++m_accountFileRequest;
        // A cloud answer still on its way no longer matches and is dropped, so it cannot replace
        // the account's files.
        m_gcodeRequest = 0;
        later([this, request] {
            // The session may have ended or a newer request been made during the wait; either way
            // this answer is out of date.
            if (request == m_accountFileRequest && !m_account.isEmpty() && m_accountFiles)
                emit gcodeListReady(m_accountFiles());
        });
        return;
    }
    // Makes an account answer still waiting in later() stale before the cloud is asked.
    ++m_accountFileRequest;
    m_gcodeRequest = m_cloud->request(QStringLiteral("gcodeList"), {{QStringLiteral("page"), 1}});
}

void DeviceService::pollAll()
{
    for (const Device &d : qAsConst(m_devices)) {
        emit statusReport((statusDocument(d.name)), d.name);
        if (d.online)
            emit propertiesReport((propertiesDocument(d.name)), d.name);
    }
}

void DeviceService::tick()
{
    // The heads of printing printers move over the bed; the layer rises.
    for (Device &d : m_devices) {
        const QVariantMap s = fleetState(d.name);
        // Only state 1 moves the head; in any other state it stays where the print or the last
        // command left it.
        if (s.value(QStringLiteral("state")).toInt() == 1) {
            const double t = QDateTime::currentMSecsSinceEpoch() / 1000.0;
            // The head swings a quarter of the bed to either side of its centre: on a width of 220
            // between 55 and 165. Different divisors for X and Y keep the two movements out of
            // step.
            d.x = qBound(0.0, d.width / 2 + d.width / 4 * qSin(t / 3), d.width);
            d.y = qBound(0.0, d.depth / 2 + d.depth / 4 * qCos(t / 5), d.depth);
            // Counts 0.2 per layer: half of 200 layers is layer 100 and puts the head at 20.
            d.z = d.allLayers > 0 ? qRound(s.value(QStringLiteral("progress")).toDouble() / 100 * d.allLayers) * 0.2
                                  : 0;
        }
    }
    // Only the shown printer reports each second, and only while online; the others wait for
    // pollAll(). With no printer shown find() gives null.
    const Device *d = find(m_shown);
    if (!d || !d->online)
        return;
    emit propertiesReport((propertiesDocument(d->name)), d->name);
    emit realTimeReport((realTimeDocument(d->name)), d->name);
}

// The one way to turn a command down: it writes the log and tells the interface. Most callers cast
// the result to void, which lets a slot refuse and leave in a single statement.
bool DeviceService::refuse(const QString &name, const QString &message)
{
    qWarning("devices: %s refused: %s", qPrintable(name), qPrintable(message));
    emit commandRefused(name, message);
    return false;
}

void DeviceService::initP2PPipelie(const QString &apilicense, const QString &strDid, const QString &strinit,
                                   int portNum, const QString &productName)
{
    Q_UNUSED(strinit)
    const Device *d = find(productName);
    // The licence is a credential: compared, never logged.
    if (!d || !d->camera || d->syDid != strDid || d->syLicense != apilicense) {
        qWarning("devices: camera link of %s refused: unknown camera or licence", qPrintable(productName));
        return;
    }
    if (!m_camerasEnabled) {
        qInfo("devices: camera link of %s not opened: cameras are off", qPrintable(productName));
        return;
    }
    // Checked before the cast to quint16 below, which would otherwise wrap the number: 65537 would
    // turn into port 1.
    if (portNum <= 0 || portNum > 65535) {
        qWarning("devices: camera link of %s refused: port %d", qPrintable(productName), portNum);
        return;
    }
    // Asking again for the port already in use keeps the running stream and its clients. For
    // another port the old stream is given up and a new one opened.
    if (CameraStream *old = m_cameras.value(productName)) {
        if (old->serverPort() == portNum)
            return;
        old->deleteLater();
    }
    auto *stream = new CameraStream(d->pixFmt, this);
    if (!stream->open(quint16(portNum))) {
        delete stream;
        return;
    }
    m_cameras.insert(productName, stream);
    qInfo("devices: camera of %s streams on port %d", qPrintable(productName), portNum);
}

CameraStream *DeviceService::camera(const QString &name) const
{
    return m_cameras.value(name);
}

int DeviceService::cameraPort(const QString &name) const
{
    const CameraStream *stream = m_cameras.value(name);
    // 0 stands for a printer without an open stream.
    return stream ? stream->serverPort() : 0;
}

void DeviceService::sigStartPrintGcode(const QString &url, const QString &productName, const QString &iotId,
                                       const QString &productKey, const QString &gcodeId, const QString &printerName,
                                       const QString &printerId, const QString &tbid)
{
    Q_UNUSED(iotId)
    Q_UNUSED(productKey)
    Q_UNUSED(printerId)
    Q_UNUSED(tbid)
    Device *d = find(productName);
    if (!d)
        return void(refuse(productName, tr("The printer is not in this account")));
    if (!d->online)
        return void(refuse(productName, tr("The printer is offline")));
    if (url.isEmpty() || gcodeId.isEmpty())
        return void(refuse(productName, tr("No file was chosen")));
    const int state = fleetState(d->name).value(QStringLiteral("state")).toInt();
    // States 1 and 5 both count as busy, here as in setAccount() and for the head movements.
    if (state == 1 || state == 5)
        return void(refuse(productName, tr("The printer is busy")));
    // A file made for another model is noted in the log but does not stop the print.
    if (!printerName.isEmpty() && printerName != d->model)
        qInfo("devices: %s (%s) prints a file for %s", qPrintable(d->name), qPrintable(d->model),
              qPrintable(printerName));
    // The fleet has to accept the print before the ids below change, so a refused start leaves the
    // previous print's id and file in place.
    if (!m_fleet->startPrint(d->name, gcodeId))
        return void(refuse(productName, tr("The printer did not start")));
    static int serial = 0;
    // The counter is shared by all printers, so each start gets a number of its own, beginning
    // with pr5001. sigUpdatePreviewImage() and sigGetPrintingGcodeInfo() find the print by this
    // id.
    d->printId = QStringLiteral("pr%1").arg(++serial + 5000);
    d->gcodeId = gcodeId;
    d->allLayers = 200;
}

void DeviceService::sigControlPrintGcode(const QString &productName, const QString &iotId, const QString &productKey,
                                         const QString &control, const QString &tbid)
{
    Q_UNUSED(iotId)
    Q_UNUSED(productKey)
    Q_UNUSED(tbid)
    Device *d = find(productName);
    if (!d)
        return void(refuse(productName, tr("The printer is not in this account")));
    if (!d->online)
        return void(refuse(productName, tr("The printer is offline")));
    bool ok = false;
    if (control == QLatin1String("pause"))
        ok = m_fleet->pausePrint(d->name);
    else if (control == QLatin1String("continue"))
        ok = m_fleet->resumePrint(d->name);
    else if (control == QLatin1String("stop"))
        ok = m_fleet->stopPrint(d->name);
    else
        return void(refuse(productName, tr("Unknown command")));
    // A known command can still fail in the fleet, for instance when it does not suit the
    // printer's state; the interface hears of it in the same way as of the refusals above.
    if (!ok)
        refuse(productName, tr("The printer cannot %1 now").arg(control));
    else
        qInfo("devices: %s: %s", qPrintable(productName), qPrintable(control));
}

void DeviceService::sigControlPrintTempSpeed(const QString &productName, const QString &iotId,
                                             const QString &productKey, const QString &targetInfo, int targetValue,
                                             const QString &tbid)
{
    Q_UNUSED(iotId)
    Q_UNUSED(productKey)
    Q_UNUSED(tbid)
    Device *d = find(productName);
    if (!d)
        return void(refuse(productName, tr("The printer is not in this account")));
    if (!d->online)
        return void(refuse(productName, tr("The printer is offline")));
    // This asks for a report and sets nothing, so targetValue is not looked at and the answer goes
    // out without the latency.
    if (targetInfo == QLatin1String("ReqPrinterPara")) {
        emit propertiesReport((propertiesDocument(d->name)), d->name);
        return;
    }
    const QVariantMap s = fleetState(d->name);
    const int state = s.value(QStringLiteral("state")).toInt();
    const bool busy = state == 1 || state == 5;
    // Both limits are allowed values. A value outside is refused with a message and not cut to the
    // limit, so the printer keeps its former setting.
    auto inRange = [&](int lo, int hi, const QString &what) {
        if (targetValue >= lo && targetValue <= hi)
            return true;
        refuse(productName, tr("%1 %2 is outside %3 to %4").arg(what).arg(targetValue).arg(lo).arg(hi));
        return false;
    };
    if (targetInfo == QLatin1String("nozzletargettemp")) {
        // setTargets() takes both temperatures at once, so the bed's present target is handed back
        // unchanged; the bed command below does the same for the nozzle.
        if (inRange(0, 260, tr("Nozzle temperature")))
            m_fleet->setTargets(d->name, targetValue, s.value(QStringLiteral("bedTarget")).toDouble());
    } else if (targetInfo == QLatin1String("hotbedtargettemp")) {
        if (inRange(0, 110, tr("Bed temperature")))
            m_fleet->setTargets(d->name, s.value(QStringLiteral("nozzleTarget")).toDouble(), targetValue);
    } else if (targetInfo == QLatin1String("printspeedtarget")) {
        if (inRange(10, 150, tr("Print speed")))
            m_fleet->setFeedrate(d->name, targetValue);
    } else if (targetInfo == QLatin1String("fanswitch")) {
        if (inRange(0, 1, tr("Fan switch")))
            m_fleet->setFan(d->name, targetValue == 1);
    } else if (targetInfo.startsWith(QLatin1String("gcodeCmd"))) {
        // Head movements are refused during a print, when tick() sets the position itself.
        // Temperatures, speed and fan can still be changed.
        if (busy)
            return void(refuse(productName, tr("The printer is printing")));
        if (targetInfo == QLatin1String("gcodeCmdG0X")) {
            // Positions arrive in hundredths: a width of 220 allows 0 to 22000, and 11050 moves
            // the head to 110.5.
            if (inRange(0, qRound(d->width * 100), tr("X")))
                d->x = targetValue / 100.0;
        } else if (targetInfo == QLatin1String("gcodeCmdG0Y")) {
            if (inRange(0, qRound(d->depth * 100), tr("Y")))
                d->y = targetValue / 100.0;
        } else if (targetInfo == QLatin1String("gcodeCmdG0Z")) {
            if (inRange(0, qRound(d->height * 100), tr("Z")))
                d->z = targetValue / 100.0;
        } else if (targetInfo == QLatin1String("gcodeCmdG28XY")) {
            // Homing takes effect at once and sends no report of its own; the next property report
            // carries the new position.
            d->x = 0;
            d->y = 0;
        } else if (targetInfo == QLatin1String("gcodeCmdG28Z")) {
            d->z = 0;
        } else {
            refuse(productName, tr("Unknown command %1").arg(targetInfo));
        }
    } else {
        refuse(productName, tr("Unknown command %1").arg(targetInfo));
    }
}

void DeviceService::sigUpdateDeviceData(const QString &productName, const QString &iotId, const QString &productKey,
                                        const QString &tbid)
{
    Q_UNUSED(iotId)
    Q_UNUSED(productKey)
    Q_UNUSED(tbid)
    const Device *d = find(productName);
    if (!d)
        return;
    const QString name = d->name;
    later([this, name] {
        // The printer may have left the list or gone offline during the wait. The status is sent
        // all the same, with Success false for a missing printer, while properties and position
        // need one that is online.
        const Device *d = find(name);
        emit statusReport((statusDocument(name)), name);
        if (!d || !d->online)
            return;
        emit propertyListReport((propertyListDocument(name)), name);
        emit positionReport((positionDocument(name)), name);
    });
}

void DeviceService::sigUpdatePreviewImage(const QString &printID, const QString &deviceID)
{
    const Device *d = find(deviceID);
    // The id has to be that of the printer's present print, so a late request for an earlier print
    // gets no answer.
    if (!d || printID.isEmpty() || d->printId != printID)
        return;
    const QString name = d->name;
    later([this, name, printID] {
        const Device *d = find(name);
        // The number of layers is read after the wait, from the printer as it is then.
        if (d)
            emit previewImageReady(QStringLiteral("image://printPreview/") + printID, d->allLayers, name);
    });
}

void DeviceService::sigGetPrintingGcodeInfo(const QString &printID)
{
    for (const Device &d : qAsConst(m_devices)) {
        // The request names no printer, so the whole list is searched. An idle printer has an
        // empty print id, which is why an empty request must not match.
        if (!printID.isEmpty() && d.printId == printID) {
            // Copied, because the list this reference points into may be replaced before the
            // answer is sent.
            const QString id = d.gcodeId;
            later([this, id] { emit printingGcodeReady(id); });
            return;
        }
    }
}

void DeviceService::sigInitCameraLicense(const QString &productName, const QString &iotId, const QString &productKey,
                                         const QString &did, const QString &license)
{
    Q_UNUSED(iotId)
    Q_UNUSED(productKey)
    Q_UNUSED(license)
    qInfo("devices: camera set-up of %s (%s)", qPrintable(productName), qPrintable(did));
}

void DeviceService::pauseGetDeviceTask(const QString &time)
{
    // "exit" (the dialog's streams stopped) and "loginout" (signed out) end
    // the polling until a period is asked for again.
    if (time == QLatin1String("exit") || time == QLatin1String("loginout")) {
        m_pollTimer.stop();
        setShownDevice(QString());
        qInfo("devices: polling stopped (%s)", qPrintable(time));
        return;
    }
    QString t = time.trimmed();
    // Both "5000" and "5000ms" are accepted.
    if (t.endsWith(QLatin1String("ms")))
        t.chop(2);
    bool ok = false;
    const int ms = t.toInt(&ok);
    // Text that is not a number, or a period under one second, leaves the present period and the
    // timer as they are.
    if (!ok || ms < 1000) {
        qWarning("devices: poll period \"%s\" ignored", qPrintable(time));
        return;
    }
    const bool changed = ms != m_pollTimer.interval();
    // A repeated request for the running period does not restart the timer, which would push the
    // next poll back each time. After "exit" the same period starts it again, without
    // pollPeriodChanged().
    if (changed || !m_pollTimer.isActive())
        m_pollTimer.start(ms);
    if (changed)
        emit pollPeriodChanged();
}

bool DeviceService::setPowered(const QString &name, bool on)
{
    Device *d = find(name);
    // False means that nothing changed: the printer is unknown or already in the wanted state.
    if (!d || d->online == on)
        return false;
    // Set before the reports below, because their documents read this flag.
    d->online = on;
    if (!on) {
        // the print is lost with the power
        m_fleet->failPrint(name);
        m_fleet->setTargets(name, 0, 0);
        // Taken out of the table before it is deleted, so camera() and cameraPort() stop finding
        // it at once. Switching on again opens no stream; the dialog has to ask through
        // initP2PPipelie().
        if (CameraStream *c = m_cameras.take(name))
            c->deleteLater();
    }
    qInfo("devices: %s powered %s", qPrintable(name), on ? "on" : "off");
    emit statusReport((statusDocument(name)), name);
    if (on)
        emit propertiesReport((propertiesDocument(name)), name);
    emit devicesChanged();
    return true;
}

bool DeviceService::failPrint(const QString &name)
{
    return m_fleet->failPrint(name);
}

bool DeviceService::reportCode(const QString &name, int code)
{
    Device *d = find(name);
    if (!d)
        return false;
    d->reportedCode = code;
    // The code holds for ten seconds. It is reported at once, and later property documents within
    // that time repeat it.
    d->reportedCodeUntil = QDateTime::currentMSecsSinceEpoch() + 10000;
    emit propertiesReport((propertiesDocument(name)), name);
    return true;
}

namespace {
// An argument wins over the environment variable, and the first match counts, as "--printers 12"
// or "--printers=12". Text that is not a number gives 0, which setUpDevices() takes as no wish.
int printerCountArgument()
{
    const QStringList args = QCoreApplication::arguments();
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--printers") && i + 1 < args.size())
            return args.at(i + 1).toInt();
        if (args.at(i).startsWith(QLatin1String("--printers=")))
            return args.at(i).mid(11).toInt();
    }
    return qEnvironmentVariableIntValue("PLYVO_PRINTERS");
}

void setUpDevices(HostServices &services)
{
    // The printers' cameras open on the ports the dialog allocates.
    if (auto *shared = services.findChild<CameraServer *>()) {
        // Port 0 withdraws the shared camera from the printers once its server is closed; each
        // printer's own stream takes its place.
        shared->close();
        services.printers()->setCameraPort(0);
    }
    auto *devices = new DeviceService(services.printers(), services.cloud(), &services);
    const int n = printerCountArgument();
    // The number is capped at 500. Without one the service keeps the printers the fleet already
    // had when it was constructed.
    if (n > 0)
        devices->setPrinterCount(qMin(n, 500));
    services.addContextObject(QStringLiteral("hostDevices"), devices);
    services.addImageProvider(QStringLiteral("printPreview"), [] { return new PrintPreviewProvider; });
}
} // namespace

PLYVO_HOST_SERVICE(devices, setUpDevices);
