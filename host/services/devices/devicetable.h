// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class PrinterFleet;

// Context object "hostDeviceTable": the printers on the local network as the
// device table shows them. Roles select (bool), name, ipaddr, macaddr
// (strings) and status (int: -1 busy, 0 ready, 1 to 99 progress in percent,
// 100 finished). Rows of the simulated printers follow their prints; rows
// the user adds by address stay ready.
class DeviceTableModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool translateZip READ translateZip WRITE setTranslateZip NOTIFY translateZipChanged)
public:
    enum Roles { SelectRole = Qt::UserRole + 1, NameRole, IpAddrRole, MacAddrRole, StatusRole, PrinterIdRole };

    explicit DeviceTableModel(PrinterFleet *printers, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether the row is checked (false for rows that do not exist).
    Q_INVOKABLE bool getCheckStateByRow(int row) const;
    // state "" toggles the check; "true"/"1" and "false"/"0" set it.
    // Returns false for a row that does not exist or an unknown state.
    Q_INVOKABLE bool setCheckStateByRow(int row, const QString &state);
    // Renames the device; an empty name is refused.
    Q_INVOKABLE bool setNameByRow(int row, const QString &name);

    // The network-printer dialog's operations.
    Q_INVOKABLE int getSelectRowCount() const;
    Q_INVOKABLE void delAllSelectRow();
    Q_INVOKABLE bool addTableData(const QString &name, const QString &ip, const QString &mac);
    // The field the last refused addTableData() did not take ("Name",
    // "Ip Address" or "Mac Address"); empty after a row was added.
    Q_INVOKABLE QString lastAddError() const { return m_lastAddError; }
    Q_INVOKABLE void setTranslateZip(bool zip);
    bool translateZip() const { return m_zip; }
    // Looks for the simulated printers again: those not in the table come back.
    Q_INVOKABLE void refresh();

    // The status code of a printer's state and progress (see the roles).
    static int statusFor(int state, double progress);
    // The simulated network's addresses of the n-th simulated printer.
    static QString ipFor(int index);
    static QString macFor(const QString &printerId);

    // A printer answered a search: one row per MAC address; a known one takes
    // the new name and address. Returns the row.
    int announce(const QString &name, const QString &ip, const QString &mac, const QString &printerId = QString());
    int rowOfMac(const QString &mac) const;
    QString nameAt(int row) const;
    QString ipAt(int row) const;
    QString macAt(int row) const;
    QVector<int> selectedRows() const;
    // A transfer owns the row's status while it runs and, once finished,
    // until the printer's print state changes; release hands it back.
    void setTransferStatus(int row, int status, bool hold);

signals:
    void countChanged();
    void translateZipChanged();

private:
    struct Row
    {
        QString printerId; // empty for a device added by address
        QString name;
        QString ip;
        QString mac;
        bool checked = false;
        int status = 0;
        bool held = false; // status set by a transfer
    };
    int liveStatus(const Row &row) const;
    void updateStatuses();
    bool validRow(int row, const char *what) const;

    QPointer<PrinterFleet> m_printers;
    QVector<Row> m_rows;
    bool m_zip = false;
    QString m_lastAddError;
};
