// SPDX-License-Identifier: MIT
#include "networkprinters.h"

#include "devicetable.h"
#include "hostservices.h"
#include "hostshell.h"
#include "printerfleet.h"
#include "slicerservice.h"
#include "transferpayload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Plays both ends of a file transfer over loopback TCP: printers that receive, and a host that
// finds them and sends. A search opens a listening port per device and announces it to the device
// table. sendData() turns the checked rows into numbered jobs and queues them to TransferWorker,
// which packs the file once and gives each job a TransferLink on its own thread. Progress and
// results return as queued signals to NetworkPrinters, which looks up the row by MAC address and
// updates its status. The receivers share their fault settings and received list under one mutex.
const char kCutMac[] = "00-E0-4C-5A-00-07";
// 262144 bytes: the largest piece written or read at once, and the distance between
// acknowledgements. The sender's silence timer restarts on acknowledgements, so the timeout has to
// cover the time one such piece takes.
const qint64 kChunk = 256 * 1024;
} // namespace

// ---- the printers' side ----------------------------------------------------

// The simulated printers. Each printer's receiver runs on a thread of its own
// and listens on a loopback port of its own; it reads a header line ({"name",
// "size", "zip"}) and the file, acknowledges what it has ("ACK n") and
// confirms the whole ("DONE size crc32"). A file name is kept as data only.
class SimulatedNetwork : public QObject
{
    Q_OBJECT
public:
    struct Endpoint
    {
        // "cut", "silent" and "checksum" change what take() does; other text, the empty default
        // included, leaves the receiver working normally.
        QString fault;
    };

    ~SimulatedNetwork() override
    {
        // The receivers use the mutex and the received list, so their threads must have ended
        // before these members are destroyed.
        for (QThread *t : qAsConst(m_threads)) {
            t->quit();
            t->wait();
            delete t;
        }
    }

    // Each printer is a machine of its own: its receiver runs on a thread
    // of its own. Returns the loopback port it listens on (0 on failure).
    quint16 addEndpoint(const QString &mac)
    {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("printer ") + mac);
        // A bare object that lives on the new thread: it gives the call below a place to run and
        // owns the server. It is moved before the thread starts and deleted when the thread
        // finishes.
        auto *host = new QObject;
        host->moveToThread(thread);
        connect(thread, &QThread::finished, host, &QObject::deleteLater);
        thread->start();
        m_threads << thread;
        quint16 port = 0;
        // The server has to be created on the thread whose event loop serves it. The blocking call
        // waits for the result, which also keeps the reference to the local port valid. It would
        // deadlock if called from that same thread.
        QMetaObject::invokeMethod(
            host,
            [this, host, mac, &port] {
                auto *server = new QTcpServer(host);
                // Port 0 lets the system pick a free port; serverPort() reads the choice
                // afterwards.
                if (!server->listen(QHostAddress::LocalHost, 0)) {
                    qWarning("network: no loopback port for %s: %s", qPrintable(mac),
                             qPrintable(server->errorString()));
                    return;
                }
                connect(server, &QTcpServer::newConnection, server, [this, server, mac] {
                    // One newConnection signal may stand for several waiting connections, so the
                    // queue is drained.
                    while (QTcpSocket *s = server->nextPendingConnection())
                        serve(s, mac);
                });
                port = server->serverPort();
            },
            Qt::BlockingQueuedConnection);
        return port;
    }

    void setFault(const QString &mac, const QString &fault)
    {
        // Called from the host's side while receivers read on their own threads. The entry is
        // created if missing, so a fault can be set before its printer has an endpoint.
        QMutexLocker lock(&m_mutex);
        m_endpoints[mac].fault = fault;
    }
    QString fault(const QString &mac) const
    {
        QMutexLocker lock(&m_mutex);
        // A printer without an entry yields an empty fault.
        return m_endpoints.value(mac).fault;
    }
    QVariantList received() const
    {
        QMutexLocker lock(&m_mutex);
        // The list is copied while the lock is held, so the caller's copy does not change when
        // another file arrives.
        return m_received;
    }

private:
    void serve(QTcpSocket *socket, const QString &mac)
    {
        struct State
        {
            bool haveHeader = false;
            QByteArray header;
            QString name;
            bool zip = false;
            qint64 size = -1;
            qint64 got = 0;
            qint64 lastAck = 0;
            quint32 crc = 0;
        };
        // Shared with the readyRead handler, so the state lives as long as the connection's
        // handler does.
        auto state = std::make_shared<State>();
        // Read once per connection: a fault set during a transfer applies from the next connection
        // on.
        const QString fault = this->fault(mac);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, state, fault, mac] {
            while (socket->isOpen() && socket->bytesAvailable() > 0) {
                if (!state->haveHeader) {
                    // One read may take in the end of the header and the start of the file; the
                    // part behind the newline is handed to take() below.
                    state->header += socket->read(qMin<qint64>(socket->bytesAvailable(), 4096));
                    const int nl = state->header.indexOf('\n');
                    if (nl < 0) {
                        // A header may arrive in pieces and is collected until its newline. Past
                        // 8192 bytes without one the connection is dropped, which bounds the
                        // memory a sender can claim.
                        if (state->header.size() > 8192)
                            socket->abort();
                        return;
                    }
                    const QJsonObject h = QJsonDocument::fromJson(state->header.left(nl)).object();
                    state->name = h.value(QLatin1String("name")).toString();
                    state->zip = h.value(QLatin1String("zip")).toBool();
                    // JSON numbers are doubles, exact for whole numbers up to 2^53. A missing or
                    // non-numeric size becomes -1 and ends the connection below.
                    state->size = qint64(h.value(QLatin1String("size")).toDouble(-1));
                    state->haveHeader = true;
                    const QByteArray rest = state->header.mid(nl + 1);
                    state->header.clear();
                    if (state->size < 0) {
                        socket->abort();
                        return;
                    }
                    if (!take(socket, *state, rest, fault, mac))
                        return;
                    continue;
                }
                // A false result means that take() has aborted the socket, so the loop must not go
                // on reading.
                if (!take(socket, *state, socket->read(kChunk), fault, mac))
                    return;
            }
        });
    }

    // A template because State is local to serve() and cannot be named here.
    template<typename State>
    bool take(QTcpSocket *socket, State &state, const QByteArray &bytes, const QString &fault, const QString &mac)
    {
        if (bytes.isEmpty())
            return true;
        state.got += bytes.size();
        // The checksum is carried on from piece to piece, so the file itself is never stored.
        state.crc = TransferPayload::crc32(state.crc, bytes.constData(), bytes.size());
        // Tested before the acknowledgement: of a 1000-byte file, the piece that brings the count
        // to 500 or more is counted but not acknowledged.
        if (fault == QLatin1String("cut") && state.got * 2 >= state.size) {
            // What was acknowledged still goes out; then the link drops.
            socket->flush();
            socket->abort();
            return false;
        }
        // Keeps taking bytes without a reply, so the sender's silence timer is what ends the
        // transfer.
        if (fault == QLatin1String("silent"))
            return true;
        // For 600000 bytes arriving as 262144, 262144 and 75712, the acknowledgements are 262144,
        // 524288 and 600000; the last goes out although less than a full piece has come since the
        // one before.
        if (state.got - state.lastAck >= kChunk || state.got >= state.size) {
            state.lastAck = state.got;
            socket->write("ACK " + QByteArray::number(state.got) + '\n');
        }
        if (state.got >= state.size) {
            QByteArray sum = QByteArray::number(state.crc, 16);
            // Changes the first hex digit, so the text is certain to differ from the right
            // checksum.
            if (fault == QLatin1String("checksum"))
                sum[0] = sum.at(0) == '0' ? '1' : '0';
            socket->write("DONE " + QByteArray::number(state.got) + ' ' + sum + '\n');
            socket->flush();
            // Receivers on several threads append to this list, and received() reads it from the
            // host's side.
            QMutexLocker lock(&m_mutex);
            m_received << QVariantMap {{QStringLiteral("mac"), mac},
                                       {QStringLiteral("name"), state.name},
                                       {QStringLiteral("size"), state.got},
                                       {QStringLiteral("zip"), state.zip}};
        }
        return true;
    }

    mutable QMutex m_mutex;
    QList<QThread *> m_threads;
    QHash<QString, Endpoint> m_endpoints;
    QVariantList m_received;
};

// ---- the host's side ---------------------------------------------------------

// One transfer to one printer, on a thread of its own: writes the file,
// reads the printer's acknowledgements and its final confirmation.
class TransferLink : public QObject
{
    Q_OBJECT
public:
    // The checksum is worked out while the bytes go out.
    void start(int job, quint16 port, const TransferPayload &payload, int silenceMs)
    {
        // Shares the payload's buffer instead of copying it. The pump handler holds this array
        // too, which keeps the bytes alive for the whole transfer.
        const QByteArray data = payload.data;
        const qint64 total = data.size();
        // Created here and not in a constructor, because start() runs on the link's own thread and
        // the socket must belong to it. The timer is its child and goes with it.
        auto *socket = new QTcpSocket(this);
        auto *silence = new QTimer(socket);
        silence->setSingleShot(true);
        silence->setInterval(silenceMs);
        struct State
        {
            qint64 sent = 0;
            qint64 acked = 0;
            quint32 crc = 0;
            QByteArray lines;
            bool over = false;
        };
        auto state = std::make_shared<State>();
        auto finish = [this, job, socket, state, total](bool ok, const QString &why) {
            // An end can be reported by several signals, such as an error followed by a
            // disconnect. The first one counts, so done() is emitted once per job.
            if (state->over)
                return;
            state->over = true;
            emit done(job, ok, state->acked, total, why);
            // Cut off before abort(), whose own signals would come back to this object. The
            // deletion is deferred because finish may be running inside one of the socket's
            // signals.
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        };
        auto pump = [socket, state, data] {
            // Keep a few chunks in flight; the rest follows as they drain.
            while (state->sent < data.size() && socket->bytesToWrite() < 4 * kChunk) {
                const qint64 n = qMin<qint64>(kChunk, data.size() - state->sent);
                socket->write(data.constData() + state->sent, n);
                // Covers the bytes handed to the socket so far; it is the file's checksum once
                // sent equals the total.
                state->crc = TransferPayload::crc32(state->crc, data.constData() + state->sent, n);
                state->sent += n;
            }
        };
        connect(silence, &QTimer::timeout, this, [finish] { finish(false, QStringLiteral("silent")); });
        connect(socket, &QTcpSocket::connected, this, [socket, silence, pump, payload, total] {
            const QJsonObject header {{QStringLiteral("name"), payload.name},
                                      {QStringLiteral("size"), double(total)},
                                      {QStringLiteral("zip"), payload.zipped}};
            // The header line must go first, as the receiver takes everything up to the first
            // newline for it.
            socket->write(QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n');
            pump();
            // Restarted on connection, so the time spent connecting does not count against the
            // first acknowledgement.
            silence->start();
        });
        // Each drained piece makes room for the next; without this the transfer would stop after
        // the first filling.
        connect(socket, &QTcpSocket::bytesWritten, this, [pump] { pump(); });
        connect(socket, &QTcpSocket::readyRead, this, [this, job, socket, state, silence, finish, total] {
            // TCP keeps no line boundaries: an unfinished line stays here until the rest arrives.
            state->lines += socket->readAll();
            int nl;
            while ((nl = state->lines.indexOf('\n')) >= 0) {
                const QList<QByteArray> parts = state->lines.left(nl).split(' ');
                state->lines.remove(0, nl + 1);
                if (parts.value(0) == "ACK") {
                    // Held to the total, so a reply cannot push progress past the end. A missing
                    // number reads as 0.
                    state->acked = qMin(total, parts.value(1).toLongLong());
                    silence->start();
                    emit progress(job, state->acked, total);
                } else if (parts.value(0) == "DONE") {
                    const bool sizeOk = parts.value(1).toLongLong() == total;
                    // Both sides write the checksum as lower-case hex without leading zeros, so
                    // the texts compare directly. A confirmation that comes before the whole file
                    // was sent fails this test.
                    const bool sumOk = state->sent == total && parts.value(2) == QByteArray::number(state->crc, 16);
                    // A wrong size is reported ahead of a wrong checksum; an empty reason goes
                    // with success.
                    finish(sizeOk && sumOk,
                           sizeOk ? (sumOk ? QString() : QStringLiteral("checksum")) : QStringLiteral("size"));
                    return;
                }
            }
        });
        // A refused connection ends here as well and is reported as "cut".
        connect(socket, &QTcpSocket::errorOccurred, this,
                [finish](QAbstractSocket::SocketError) { finish(false, QStringLiteral("cut")); });
        connect(socket, &QTcpSocket::disconnected, this, [finish] { finish(false, QStringLiteral("cut")); });
        socket->connectToHost(QHostAddress::LocalHost, port);
        // Connecting is asynchronous, so the timer also limits an attempt that gets no answer.
        silence->start();
    }

signals:
    void progress(int job, qint64 acked, qint64 total);
    void done(int job, bool ok, qint64 acked, qint64 total, const QString &why);
};

// Packs files on the transfer thread and starts one link per printer.
class TransferWorker : public QObject
{
    Q_OBJECT
public:
    // Finds nothing left to do when NetworkPrinters has already called shutDown() on the worker's
    // thread.
    ~TransferWorker() override { shutDown(); }

    // Packs the file once and sends it to every (job, port) pair.
    Q_INVOKABLE void send(const QVariantList &targets, const QByteArray &gcode, const QString &name, bool zip,
                          int silenceMs)
    {
        // Packing happens here, off the GUI thread.
        const TransferPayload payload = TransferPayload::make(gcode, name, zip);
        // Each pair is job number, then port, in the order sendData() builds it. The links share
        // the packed bytes.
        for (const QVariant &t : targets) {
            const QVariantList pair = t.toList();
            auto *thread = new QThread;
            thread->setObjectName(QStringLiteral("transfer %1").arg(pair.value(0).toInt()));
            auto *link = new TransferLink;
            link->moveToThread(thread);
            connect(link, &TransferLink::progress, this, &TransferWorker::progress);
            connect(link, &TransferLink::done, this, &TransferWorker::done);
            // The result ends the thread's event loop; the finished signal then deletes the link
            // and, through the handler below, the thread object.
            connect(link, &TransferLink::done, thread, &QThread::quit);
            connect(thread, &QThread::finished, link, &QObject::deleteLater);
            connect(thread, &QThread::finished, this, [this, thread] {
                m_links.removeOne(thread);
                thread->deleteLater();
            });
            // Only the worker's own thread touches this list, so it needs no lock.
            m_links << thread;
            thread->start();
            const int job = pair.value(0).toInt();
            const quint16 port = quint16(pair.value(1).toUInt());
            // The link already belongs to the other thread, so the call is queued and start() runs
            // there.
            QMetaObject::invokeMethod(
                link, [link, job, port, payload, silenceMs] { link->start(job, port, payload, silenceMs); });
        }
    }
    // Ends the links still running (at shut-down).
    Q_INVOKABLE void shutDown()
    {
        const QList<QThread *> links = m_links;
        m_links.clear();
        for (QThread *t : links) {
            // Drops the finished handler, which would otherwise delete the same thread a second
            // time. The link's own deletion on finish stays connected.
            t->disconnect(this);
            t->quit();
            t->wait();
            delete t;
        }
    }

signals:
    void progress(int job, qint64 acked, qint64 total);
    void done(int job, bool ok, qint64 acked, qint64 total, const QString &why);

private:
    QList<QThread *> m_links;
};

// ---- the service ---------------------------------------------------------------

namespace {
struct Announcement
{
    // Counted from the start of the search.
    int delayMs;
    QString name;
    QString ip;
    QString mac;
    // Empty for a device that is not in the fleet.
    QString printerId;
};
} // namespace

NetworkPrinters::NetworkPrinters(PrinterFleet *printers, DeviceTableModel *table, SlicerService *slicer,
                                 HostShell *shell, QObject *parent)
    : QObject(parent), m_printers(printers), m_table(table), m_slicer(slicer), m_shell(shell)
{
    setObjectName(QStringLiteral("hostNetwork"));
    m_network = new SimulatedNetwork;
    m_worker = new TransferWorker;
    // Moved before the thread starts, so packing and the list of links belong to that thread from
    // the beginning.
    m_worker->moveToThread(&m_transferThread);
    connect(&m_transferThread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &TransferWorker::progress, this, &NetworkPrinters::onProgress);
    connect(m_worker, &TransferWorker::done, this, &NetworkPrinters::onDone);
    m_transferThread.setObjectName(QStringLiteral("printer transfers"));
    m_transferThread.start();
    // Set before any endpoint exists, so the first connection to this printer already meets the
    // fault.
    m_network->setFault(QString::fromLatin1(kCutMac), QStringLiteral("cut"));
}

NetworkPrinters::~NetworkPrinters()
{
    // Blocks until the links have ended, which needs the transfer thread's event loop still
    // running; hence this comes before quit(). The printers go last, after the links that talk to
    // them.
    QMetaObject::invokeMethod(m_worker, "shutDown", Qt::BlockingQueuedConnection);
    m_transferThread.quit();
    m_transferThread.wait();
    delete m_network;
}

void NetworkPrinters::setSilenceTimeout(int ms)
{
    // At least 100 ms. The value travels with each send, so transfers already running keep theirs.
    m_silenceMs = qMax(100, ms);
}

void NetworkPrinters::setPrinterFault(const QString &mac, const QString &fault)
{
    // Brought to the same form as the endpoint keys, or the receiver would not find its fault.
    m_network->setFault(mac.trimmed().toUpper(), fault);
}

QVariantList NetworkPrinters::receivedFiles() const
{
    return m_network->received();
}

quint16 NetworkPrinters::portFor(const QString &ip, const QString &mac) const
{
    // The simulated network knows the printers it announced, and one more at
    // 127.0.0.1 (added by hand); other addresses have nobody listening.
    const QString key = ip == QLatin1String("127.0.0.1") ? QStringLiteral("loopback") : mac.trimmed().toUpper();
    // 0 means that nobody listens; sendData() then refuses the row.
    return m_ports.value(key, 0);
}

quint16 NetworkPrinters::ensureEndpoint(const QString &key)
{
    // One endpoint per key, so a repeated search reuses the port instead of starting another
    // thread.
    if (m_ports.contains(key))
        return m_ports.value(key);
    const quint16 port = m_network->addEndpoint(key);
    m_ports.insert(key, port);
    return port;
}

void NetworkPrinters::startSearchWifi()
{
    if (!m_table)
        return;
    qInfo("network: searching for printers");
    // Marks this search as the newest, so the end timer of an earlier one cannot switch off the
    // searching state.
    const int serial = ++m_searchSerial;
    m_searching = true;
    emit searchingChanged();
    QList<Announcement> plan;
    if (m_printers) {
        const auto &list = m_printers->list();
        for (int i = 0; i < list.size(); ++i)
            plan << Announcement {100 + 150 * i, list.at(i).name, DeviceTableModel::ipFor(i),
                                  DeviceTableModel::macFor(list.at(i).id), list.at(i).id};
        if (list.size() > 1) // the second printer answers twice, from a new address the second time
            plan << Announcement {650, list.at(1).name, DeviceTableModel::ipFor(11),
                                  DeviceTableModel::macFor(list.at(1).id), list.at(1).id};
    }
    // An announced name can hold markup; the table stores it as plain data, unchanged.
    plan << Announcement {500, QStringLiteral("<img src=\"file:///etc/hosts\"><b>Bench</b>"),
                          QStringLiteral("192.168.1.120"), QStringLiteral("00-E0-4C-5A-00-05"), QString()};
    // Padded to 200 characters, while messages to the user take the first 40 characters of a name.
    plan << Announcement {600, QStringLiteral("Printer with a long name ").leftJustified(200, QLatin1Char('x')),
                          QStringLiteral("192.168.1.121"), QStringLiteral("00-E0-4C-5A-00-06"), QString()};
    plan << Announcement {950, QStringLiteral("Garage printer (weak signal)"), QStringLiteral("192.168.1.122"),
                          QString::fromLatin1(kCutMac), QString()};
    int last = 0;
    for (const Announcement &a : plan) {
        // The search ends 50 ms after the latest answer. With eight printers the last one comes at
        // 100 + 150 * 7 = 1150 ms, later than the fixed 950.
        last = qMax(last, a.delayMs);
        // The announcement is captured by value because plan is gone when the timer fires.
        QTimer::singleShot(a.delayMs, this, [this, a] {
            if (!m_table)
                return;
            // The port is opened before the row appears, so a file can be sent as soon as the row
            // can be checked.
            ensureEndpoint(a.mac.toUpper());
            m_table->announce(a.name, a.ip, a.mac, a.printerId);
        });
    }
    QTimer::singleShot(last + 50, this, [this, serial] {
        if (serial != m_searchSerial)
            return;
        m_searching = false;
        emit searchingChanged();
        qInfo("network: search finished, %d printers in the table", m_table ? m_table->rowCount() : 0);
    });
    ensureEndpoint(QStringLiteral("loopback"));
}

bool NetworkPrinters::sendSliceFile()
{
    // Without a slicing result the user is told and nothing is queued.
    if (!m_slicer || !m_slicer->hasResult()) {
        if (m_shell)
            m_shell->notify(tr("Slice first: there is no G-code to send"), true);
        return false;
    }
    const QString name = QStringLiteral("plyvo_slice.gcode");
    // True when at least one transfer was started, even if other checked rows were skipped.
    return sendData(m_slicer->gcode().toUtf8(), name) > 0;
}

int NetworkPrinters::sendData(const QByteArray &data, const QString &fileName)
{
    if (!m_table)
        return 0;
    ensureEndpoint(QStringLiteral("loopback"));
    const QVector<int> rows = m_table->selectedRows();
    if (rows.isEmpty()) {
        if (m_shell)
            m_shell->notify(tr("Select a printer to send the file to"), true);
        return 0;
    }
    int started = 0;
    QVariantList targets;
    for (int row : rows) {
        const QString mac = m_table->macAt(row), ip = m_table->ipAt(row), name = m_table->nameAt(row);
        bool busy = false;
        // A job stays in m_jobs from here until onDone(), so a printer takes one file at a time;
        // its row is skipped while the others go ahead.
        for (const Job &j : qAsConst(m_jobs))
            busy = busy || j.mac == mac;
        if (busy) {
            qInfo("network: %s is still receiving a file", qPrintable(mac));
            continue;
        }
        const quint16 port = portFor(ip, mac);
        if (port == 0) {
            qWarning("network: no printer answers at %s", qPrintable(ip));
            if (m_shell)
                m_shell->notify(tr("No printer answers at %1 (%2): nothing was sent").arg(ip, name.left(40)), true);
            // Releases the row, so a fleet printer shows its print state and another device shows
            // ready.
            m_table->setTransferStatus(row, 0, false);
            continue;
        }
        const int job = m_nextJob++;
        // The job keeps the MAC address and not the row number, because rows can be removed while
        // the file is on its way.
        m_jobs.insert(job, Job {mac, name, data.size()});
        // The row shows 1 percent at once, before the first acknowledgement, and the hold keeps
        // print updates away from it.
        m_table->setTransferStatus(row, 1, true);
        targets << QVariant(QVariantList {job, port});
        ++started;
    }
    if (started > 0) {
        // One queued call carries the whole batch, so the file is packed once, off this thread.
        // The zip choice and the timeout are fixed at this moment.
        QMetaObject::invokeMethod(m_worker, "send", Qt::QueuedConnection, Q_ARG(QVariantList, targets),
                                  Q_ARG(QByteArray, data), Q_ARG(QString, fileName),
                                  Q_ARG(bool, m_table->translateZip()), Q_ARG(int, m_silenceMs));
        qInfo("network: sending %s to %d printers%s", qPrintable(fileName), started,
              m_table->translateZip() ? " (zipped)" : "");
        emit activeTransfersChanged();
    }
    return started;
}

void NetworkPrinters::onProgress(int job, qint64 acked, qint64 total)
{
    const auto it = m_jobs.constFind(job);
    // Ignores reports for a job already closed, and a total of 0, which would divide by zero.
    if (it == m_jobs.constEnd() || !m_table || total <= 0)
        return;
    // 100 is kept for the printer's confirmation.
    const int percent = qBound(1, int(acked * 100 / total), 99);
    // With 524288 of 600000 bytes acknowledged this is 87. The row is looked up anew each time; if
    // it was deleted, the table ignores the -1.
    m_table->setTransferStatus(m_table->rowOfMac(it->mac), percent, true);
}

void NetworkPrinters::onDone(int job, bool ok, qint64 acked, qint64 total, const QString &why)
{
    // Taken out first, so whoever reacts to the signals below can send to this printer again.
    const Job j = m_jobs.take(job);
    emit activeTransfersChanged();
    if (!m_table)
        return;
    const int row = m_table->rowOfMac(j.mac);
    if (ok) {
        qInfo("network: %s confirmed %lld bytes", qPrintable(j.mac), total);
        // Held at 100, so the finished transfer stays visible until the printer's state changes.
        m_table->setTransferStatus(row, 100, true);
        emit transferFinished(j.mac, true, QString());
        return;
    }
    // The total is tested first, as an empty file would divide by zero.
    const int percent = total > 0 ? int(acked * 100 / total) : 0;
    QString message;
    // These two reasons mean that the printer did answer but its confirmation differs; reasons
    // other than these and "silent" are worded as a cut link.
    if (why == QLatin1String("checksum") || why == QLatin1String("size"))
        message = tr("%1 received the file damaged (%2 of %3 bytes confirmed, the %4 does not match): send it again")
                      .arg(j.name.left(40))
                      .arg(acked)
                      .arg(total)
                      .arg(why == QLatin1String("size") ? tr("size") : tr("checksum"));
    else if (why == QLatin1String("silent"))
        message = tr("%1 stopped answering after %2 of %3 bytes (%4 %)")
                      .arg(j.name.left(40))
                      .arg(acked)
                      .arg(total)
                      .arg(percent);
    else
        message = tr("The link to %1 was cut after %2 of %3 bytes (%4 %)")
                      .arg(j.name.left(40))
                      .arg(acked)
                      .arg(total)
                      .arg(percent);
    qWarning("network: transfer to %s failed (%s) at %lld of %lld bytes", qPrintable(j.mac), qPrintable(why), acked,
             total);
    // The hold is released, so the row returns to its print state or to ready, and the message
    // carries the failure.
    m_table->setTransferStatus(row, 0, false);
    if (m_shell)
        m_shell->notify(message, true);
    emit transferFinished(j.mac, false, message);
}

LocalGcodeExport::LocalGcodeExport(HostShell *shell, QObject *parent) : QObject(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("laserScene"));
}

void LocalGcodeExport::saveLocalGcodeFile()
{
    // Saving is left to the shell; without one the call does nothing.
    if (m_shell)
        m_shell->saveGCode();
}

namespace {
void setUpNetwork(HostServices &services)
{
    // The services object is the parent, so Qt deletes the network object together with it.
    auto *network = new NetworkPrinters(services.printers(), services.deviceTable(), services.slicer(),
                                        services.shell(), &services);
    services.addContextObject(QStringLiteral("hostNetwork"), network);
    services.receiver()->setNetwork(network, services.deviceTable(), new LocalGcodeExport(services.shell(), &services));
}
} // namespace

PLYVO_HOST_SERVICE(network, setUpNetwork);

#include "networkprinters.moc"
