// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVariantList>

class DeviceTableModel;
class HostShell;
class PrinterFleet;
class SimulatedNetwork;
class SlicerService;
class TransferWorker;

// Context object "hostNetwork": the local network of the simulated host.
// A search brings the simulated printers into the device table over about a
// second; sending transfers the sliced G-code (zipped when the table says
// so) to each selected printer over loopback TCP, on a thread of its own.
// Each printer acknowledges the bytes it has and finally confirms size and
// checksum; only that confirmation finishes a transfer.
class NetworkPrinters : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    Q_PROPERTY(int activeTransfers READ activeTransfers NOTIFY activeTransfersChanged)
public:
    NetworkPrinters(PrinterFleet *printers, DeviceTableModel *table, SlicerService *slicer, HostShell *shell,
                    QObject *parent = nullptr);
    ~NetworkPrinters() override;

    bool searching() const { return m_searching; }
    int activeTransfers() const { return m_jobs.size(); }

    Q_INVOKABLE void startSearchWifi();
    // Sends the current G-code to every selected row; false when nothing
    // could be started (no G-code, no row selected).
    Q_INVOKABLE bool sendSliceFile();
    // Sends given data (for tests and the benchmark); returns the jobs started.
    int sendData(const QByteArray &data, const QString &fileName);

    // How a simulated printer misbehaves: "" (well), "cut" (drops the link
    // half-way), "checksum" (confirms a wrong checksum), "silent" (never
    // answers). Keyed by MAC address.
    Q_INVOKABLE void setPrinterFault(const QString &mac, const QString &fault);
    // Files the simulated printers received and confirmed: maps with mac,
    // name, size, zip.
    Q_INVOKABLE QVariantList receivedFiles() const;
    // The loopback port answering for an address of the table ("" mac for
    // the printer at 127.0.0.1); 0 when no printer answers there.
    quint16 portFor(const QString &ip, const QString &mac) const;
    // Seconds without an acknowledgement after which a printer counts as silent.
    void setSilenceTimeout(int ms);

signals:
    void searchingChanged();
    void activeTransfersChanged();
    void transferFinished(const QString &mac, bool ok, const QString &message);

private:
    struct Job
    {
        QString mac;
        QString name;
        qint64 total = 0;
    };
    quint16 ensureEndpoint(const QString &key);
    void onProgress(int job, qint64 acked, qint64 total);
    void onDone(int job, bool ok, qint64 acked, qint64 total, const QString &why);

    QPointer<PrinterFleet> m_printers;
    QPointer<DeviceTableModel> m_table;
    QPointer<SlicerService> m_slicer;
    QPointer<HostShell> m_shell;
    QThread m_transferThread;
    SimulatedNetwork *m_network = nullptr;
    TransferWorker *m_worker = nullptr;
    QHash<int, Job> m_jobs;
    QHash<QString, quint16> m_ports; // MAC address (or "loopback") to port
    int m_nextJob = 1;
    int m_silenceMs = 3000;
    bool m_searching = false;
    int m_searchSerial = 0;
};

// What the laser dialog's "Local" saves through: the current G-code into the
// host's export folder.
class LocalGcodeExport : public QObject
{
    Q_OBJECT
public:
    explicit LocalGcodeExport(HostShell *shell, QObject *parent = nullptr);
    Q_INVOKABLE void saveLocalGcodeFile();

private:
    QPointer<HostShell> m_shell;
};
