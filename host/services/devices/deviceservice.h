// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QVector>

class CameraStream;
class CloudService;
class PrinterFleet;

// The signed-in account's cloud printers, played over the simulated fleet:
// the cloud's device documents (device list, printer models, status,
// properties, real-time values, position) built from the printers' live
// state, and the commands of the printer control dialog, checked the way a
// printer would check them. Context object "hostDevices".
//
// Reading: devices() lists the account's printers for any list of them (the
// simulation controls, the user centre); the *Document() functions give the cloud's
// answers as JSON text. Feeding: requestDeviceList(), requestPrinterModels()
// and requestGcodeList() answer through the *Ready signals after the cloud's
// latency; the periodic reports come through the *Report signals, for every
// printer at the poll period and each second for the shownDevice.
class DeviceService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    // the signed-in account whose printers are served ("" signed out)
    Q_PROPERTY(QString account READ account NOTIFY devicesChanged)
    Q_PROPERTY(int pollPeriod READ pollPeriod NOTIFY pollPeriodChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY pollPeriodChanged)
    Q_PROPERTY(QString shownDevice READ shownDevice WRITE setShownDevice NOTIFY shownDeviceChanged)
    // false: camera links are refused (tests that need no video)
    Q_PROPERTY(bool camerasEnabled MEMBER m_camerasEnabled NOTIFY camerasEnabledChanged)
public:
    struct Device
    {
        QString name; // device name: the fleet printer's id
        QString nickName;
        QString model;
        QString iotId;
        QString productKey;
        QString tbId;
        QString syDid;
        QString syLicense;
        bool online = true;
        bool card = true; // a TF card is inserted
        bool connected = true; // the printer board answers its network module
        bool camera = true;
        int pixFmt = 0; // camera frames: 0 YUV 4:2:0, 1 YUV 4:4:4
        double x = 0, y = 0, z = 0; // head position, mm
        double width = 220, depth = 220, height = 250; // build volume, mm
        QString printId;
        QString gcodeId;
        int allLayers = 0;
        int reportedCode = -1; // a code the printer reports instead of its state (review)
        qint64 reportedCodeUntil = 0;
    };

    // A printer registered in a cloud account, as the account's owner set it
    // up: name is the printer's device name (its id in the fleet). state 1
    // starts a print at progress when the printer is idle at sign-in.
    struct AccountPrinter
    {
        QString name;
        QString nickName;
        QString model; // as the printer reports it (may carry blanks)
        QString tbId;
        bool online = true;
        bool card = true;
        bool connected = true;
        int state = 0;
        double progress = 0;
    };

    DeviceService(PrinterFleet *fleet, CloudService *cloud, QObject *parent = nullptr);
    ~DeviceService() override;

    QVariantList devices() const;
    const QVector<Device> &list() const { return m_devices; }
    int pollPeriod() const { return m_pollTimer.interval(); }
    bool polling() const { return m_pollTimer.isActive(); }
    QString shownDevice() const { return m_shown; }
    void setShownDevice(const QString &name);
    // Grows the account to n printers (models from the printer catalogue).
    void setPrinterCount(int n);
    // The signed-in account (userId) and its printers: every list and feed
    // serves them from now on, and the device list goes out again. An empty
    // userId (signed out) brings back the workshop's own printers.
    void setAccount(const QString &userId, const QVector<AccountPrinter> &printers);
    QString account() const { return m_account; }
    // Where the signed-in account's G-code files come from (form 3 text; the
    // user centre's slices). Without it, or while nobody is signed in,
    // requestGcodeList() answers with the cloud's sample files.
    void setAccountFiles(std::function<QString()> files) { m_accountFiles = std::move(files); }

    // The cloud's documents, as the dialog reads them.
    Q_INVOKABLE QString deviceListDocument() const;
    Q_INVOKABLE QString printerModelDocument() const;
    Q_INVOKABLE QString statusDocument(const QString &name) const;
    // Success / Data.List.PropertyStatusInfo [{Identifier, Value}]
    Q_INVOKABLE QString propertyListDocument(const QString &name) const;
    // code / result [{key, value}]
    Q_INVOKABLE QString propertiesDocument(const QString &name) const;
    Q_INVOKABLE QString realTimeDocument(const QString &name) const;
    Q_INVOKABLE QString positionDocument(const QString &name) const;
    Q_INVOKABLE QString positionText(const QString &name) const;

    Q_INVOKABLE void requestDeviceList();
    Q_INVOKABLE void requestPrinterModels();
    Q_INVOKABLE void requestGcodeList();
    // Sends the status and properties of every printer now.
    Q_INVOKABLE void pollAll();

    // The dialog's signals, as the title bar relays them.
    Q_INVOKABLE void initP2PPipelie(const QString &apilicense, const QString &strDid, const QString &strinit,
                                    int portNum, const QString &productName);
    Q_INVOKABLE void sigStartPrintGcode(const QString &url, const QString &productName, const QString &iotId,
                                        const QString &productKey, const QString &gcodeId, const QString &printerName,
                                        const QString &printerId, const QString &tbid);
    Q_INVOKABLE void sigControlPrintGcode(const QString &productName, const QString &iotId, const QString &productKey,
                                          const QString &control, const QString &tbid);
    Q_INVOKABLE void sigControlPrintTempSpeed(const QString &productName, const QString &iotId,
                                              const QString &productKey, const QString &targetInfo, int targetValue,
                                              const QString &tbid);
    Q_INVOKABLE void sigUpdateDeviceData(const QString &productName, const QString &iotId, const QString &productKey,
                                         const QString &tbid);
    Q_INVOKABLE void sigUpdatePreviewImage(const QString &printID, const QString &deviceID);
    Q_INVOKABLE void sigGetPrintingGcodeInfo(const QString &printID);
    Q_INVOKABLE void sigInitCameraLicense(const QString &productName, const QString &iotId, const QString &productKey,
                                          const QString &did, const QString &license);
    Q_INVOKABLE void pauseGetDeviceTask(const QString &time);

    // For review: a printer losing power (and getting it back), a print
    // that fails, a printer that reports an unknown state code for 10 s.
    Q_INVOKABLE bool setPowered(const QString &name, bool on);
    Q_INVOKABLE bool failPrint(const QString &name);
    Q_INVOKABLE bool reportCode(const QString &name, int code);
    // The camera stream opened for a printer (null when none).
    CameraStream *camera(const QString &name) const;
    // The port the printer's camera streams on, 0 while it has no open link.
    Q_INVOKABLE int cameraPort(const QString &name) const;

signals:
    void devicesChanged();
    void pollPeriodChanged();
    void shownDeviceChanged();
    void camerasEnabledChanged();
    void deviceListReady(const QString &json);
    void printerModelsReady(const QString &json);
    void gcodeListReady(const QString &json);
    void statusReport(const QString &json, const QString &productName);
    void propertyListReport(const QString &json, const QString &productName);
    void propertiesReport(const QString &json, const QString &productName);
    void realTimeReport(const QString &json, const QString &productName);
    void positionReport(const QString &json, const QString &productName);
    void previewImageReady(const QString &imageUrl, int allLayers, const QString &productName);
    void printingGcodeReady(const QString &gcodeId);
    // A command the printer refused, for a notice.
    void commandRefused(const QString &productName, const QString &message);

private:
    Device *find(const QString &name);
    const Device *find(const QString &name) const;
    QVariantMap fleetState(const QString &name) const;
    int stateOf(const Device &d) const;
    bool refuse(const QString &name, const QString &message);
    void later(const std::function<void()> &f);
    void tick();

    PrinterFleet *m_fleet;
    CloudService *m_cloud;
    QVector<Device> m_devices;
    QVector<Device> m_workshop; // the printers served while nobody is signed in
    QHash<QString, Device> m_seen; // every printer listed so far, by name
    QString m_account;
    std::function<QString()> m_accountFiles;
    QStringList m_modelNames;
    QHash<QString, QVector<double>> m_volumes;
    QHash<QString, QPointer<CameraStream>> m_cameras;
    QVariantList m_lastDevices;
    QString m_shown;
    QTimer m_pollTimer;
    QTimer m_secondTimer;
    int m_gcodeRequest = 0;
    int m_accountFileRequest = 0;
    bool m_camerasEnabled = true;
};
