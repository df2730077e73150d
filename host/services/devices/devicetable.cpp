// SPDX-License-Identifier: MIT
#include "devicetable.h"

#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QHostAddress>
#include <QRegularExpression>

// Merges three sources into one list of device rows: the printer fleet, devices entered by
// address, and answers to a search. refresh() fills the rows first; after that the fleet's signals
// run updateStatuses(), which compares liveStatus() with the stored status and reports the rows
// that differ. A transfer writes through setTransferStatus() and may mark its row held, which
// makes updateStatuses() pass over it until the mark is cleared. Row numbers shift when rows are
// removed, so a caller that waits should keep the MAC address and ask rowOfMac() again.
DeviceTableModel::DeviceTableModel(PrinterFleet *printers, QObject *parent)
    : QAbstractListModel(parent), m_printers(printers)
{
    setObjectName(QStringLiteral("hostDeviceTable"));
    refresh();
    if (m_printers) {
        connect(m_printers, &PrinterFleet::updated, this, &DeviceTableModel::updateStatuses);
        // A new print state ends what a finished transfer showed.
        connect(m_printers, &PrinterFleet::stateChanged, this, [this](const QString &id, int) {
            for (Row &r : m_rows) {
                if (r.printerId == id)
                    r.held = false;
            }
            updateStatuses();
        });
    }
}

int DeviceTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no child items, so a valid parent counts zero rows.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant DeviceTableModel::data(const QModelIndex &index, int role) const
{
    // A row number past the end yields an invalid QVariant instead of a read outside m_rows.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() != 0)
        return QVariant();
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case SelectRole:
        return r.checked;
    case NameRole:
    case Qt::DisplayRole:
        return r.name;
    case IpAddrRole:
        return r.ip;
    case MacAddrRole:
        return r.mac;
    case StatusRole:
        return r.status;
    case PrinterIdRole:
        return r.printerId;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DeviceTableModel::roleNames() const
{
    // QML delegates bind to these names at run time, so changing one here breaks a view without a
    // compile error.
    return {{SelectRole, "select"},   {NameRole, "name"},     {IpAddrRole, "ipaddr"},
            {MacAddrRole, "macaddr"}, {StatusRole, "status"}, {PrinterIdRole, "printerId"}};
}

bool DeviceTableModel::validRow(int row, const char *what) const
{
    // Guards the check and rename calls and logs which of them was refused; the plain getters test
    // the range themselves and stay silent.
    if (row >= 0 && row < m_rows.size())
        return true;
    qInfo("device table: %s: no row %d (%d rows)", what, row, int(m_rows.size()));
    return false;
}

bool DeviceTableModel::getCheckStateByRow(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).checked;
}

bool DeviceTableModel::setCheckStateByRow(int row, const QString &state)
{
    if (!validRow(row, "check"))
        return false;
    // Trimming and lower-casing make " TRUE " count as "true". The text is fully decoded before
    // the row is touched, so an unknown word changes nothing.
    const QString s = state.trimmed().toLower();
    bool checked;
    if (s.isEmpty())
        checked = !m_rows.at(row).checked;
    else if (s == QLatin1String("true") || s == QLatin1String("1"))
        checked = true;
    else if (s == QLatin1String("false") || s == QLatin1String("0"))
        checked = false;
    else {
        qInfo("device table: unknown check state \"%s\"", qPrintable(state));
        return false;
    }
    if (checked != m_rows.at(row).checked) {
        m_rows[row].checked = checked;
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {SelectRole});
    }
    return true;
}

bool DeviceTableModel::setNameByRow(int row, const QString &name)
{
    if (!validRow(row, "rename"))
        return false;
    const QString n = name.trimmed();
    if (n.isEmpty()) {
        qInfo("device table: a device needs a name; row %d keeps \"%s\"", row, qPrintable(m_rows.at(row).name));
        // The view shows the kept name again.
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {NameRole});
        return false;
    }
    // Setting the name the row already has succeeds without a signal.
    if (n != m_rows.at(row).name) {
        qInfo("device table: row %d renamed \"%s\" -> \"%s\"", row, qPrintable(m_rows.at(row).name), qPrintable(n));
        m_rows[row].name = n;
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {NameRole});
    }
    return true;
}

int DeviceTableModel::getSelectRowCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return r.checked; }));
}

void DeviceTableModel::delAllSelectRow()
{
    // Last row first, so that the row numbers still to go stay valid.
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (!m_rows.at(row).checked)
            continue;
        // Checked rows need not be adjacent, while one begin/end pair covers a single contiguous
        // range, so each row gets its own pair. The removal must sit between the two calls, or
        // attached views lose track of the rows.
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }
}

bool DeviceTableModel::addTableData(const QString &name, const QString &ip, const QString &mac)
{
    // The MAC address is upper-cased because rowOfMac() compares exact text with the stored form.
    const QString n = name.trimmed(), address = ip.trimmed(), hw = mac.trimmed().toUpper();
    if (n.isEmpty() || address.isEmpty() || hw.isEmpty()) {
        qInfo("device table: a device needs a name, an IP address and a MAC address");
        // With several fields empty the first one is reported, in the order name, IP address, MAC
        // address.
        m_lastAddError = n.isEmpty() ? QStringLiteral("Name")
            : address.isEmpty()      ? QStringLiteral("Ip Address")
                                     : QStringLiteral("Mac Address");
        return false;
    }
    QHostAddress host;
    // setAddress() parses IPv6 as well, so "::1" gets past the first test and is refused by the
    // protocol test.
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) {
        qInfo("device table: \"%s\" is not an IPv4 address", qPrintable(address));
        m_lastAddError = QStringLiteral("Ip Address");
        return false;
    }
    // Six pairs of hex digits, such as 00-E0-4C-00-01-02. Lower-case digits need no place in the
    // pattern because hw is upper case by now. Being static, the expression is built once.
    static const QRegularExpression macPattern(QStringLiteral("^[0-9A-F]{2}([-:][0-9A-F]{2}){5}$"));
    if (!macPattern.match(hw).hasMatch()) {
        qInfo("device table: \"%s\" is not a MAC address", qPrintable(hw));
        m_lastAddError = QStringLiteral("Mac Address");
        return false;
    }
    if (rowOfMac(hw) >= 0) {
        qInfo("device table: \"%s\" is in the table already", qPrintable(hw));
        m_lastAddError = QStringLiteral("Mac Address");
        return false;
    }
    // Cleared after the last check has passed, so an empty value means that the latest call added
    // its row.
    m_lastAddError.clear();
    Row r;
    r.name = n;
    // Stored in QHostAddress's own spelling rather than as typed. The printer id stays empty,
    // which keeps the fleet from driving this row's status.
    r.ip = host.toString();
    r.mac = hw;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows << r;
    endInsertRows();
    emit countChanged();
    return true;
}

void DeviceTableModel::setTranslateZip(bool zip)
{
    if (zip == m_zip)
        return;
    m_zip = zip;
    qInfo("device table: files are sent %s", zip ? "zipped" : "as they are");
    emit translateZipChanged();
}

void DeviceTableModel::refresh()
{
    if (!m_printers)
        return;
    const auto &list = m_printers->list();
    for (int i = 0; i < list.size(); ++i) {
        const PrinterFleet::Printer &p = list.at(i);
        // Matching by printer id leaves existing rows as they are, with their check marks and
        // edited names; a printer whose row was deleted is appended at the end.
        if (std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Row &r) { return r.printerId == p.id; }))
            continue;
        Row r;
        r.printerId = p.id;
        r.name = p.name;
        // The address follows the printer's place in the fleet, not its table row, so a deleted
        // printer returns with the same address while the fleet's order holds.
        r.ip = ipFor(i);
        r.mac = macFor(p.id);
        r.status = statusFor(p.state, p.progress);
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
        m_rows << r;
        endInsertRows();
        emit countChanged();
    }
}

QString DeviceTableModel::ipFor(int index)
{
    return QStringLiteral("192.168.1.%1").arg(101 + index);
}

QString DeviceTableModel::macFor(const QString &printerId)
{
    // The simulated network: addresses follow the printer's serial.
    const uint serial = printerId.mid(2).toUInt();
    // The id without its first two characters is read as a decimal number, and its low 24 bits
    // fill the last three pairs. A remainder of 258 is 0x000102 and gives 00-E0-4C-00-01-02; text
    // that is no number counts as 0.
    return QStringLiteral("00-E0-4C-%1-%2-%3")
        .arg((serial >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((serial >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(serial & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

int DeviceTableModel::rowOfMac(const QString &mac) const
{
    const QString hw = mac.trimmed().toUpper();
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).mac == hw)
            return row;
    }
    return -1;
}

int DeviceTableModel::announce(const QString &name, const QString &ip, const QString &mac, const QString &printerId)
{
    const QString hw = mac.trimmed().toUpper();
    const int row = rowOfMac(hw);
    if (row >= 0) {
        Row &r = m_rows[row];
        // A repeated answer with nothing new sends no signal.
        if (r.ip == ip && r.name == name)
            return row;
        qInfo("device table: %s answers again, now at %s", qPrintable(hw), qPrintable(ip));
        // Name and address alone are replaced; the check mark, status, hold and printer id of the
        // row survive.
        r.ip = ip;
        r.name = name;
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {NameRole, IpAddrRole});
        return row;
    }
    Row r;
    r.printerId = printerId;
    r.name = name;
    r.ip = ip;
    r.mac = hw;
    // Worked out before the insert, so a view sees the right status at once. Without a printer id
    // this is the row's default, 0.
    r.status = liveStatus(r);
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows << r;
    endInsertRows();
    emit countChanged();
    return m_rows.size() - 1;
}

QString DeviceTableModel::nameAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).name : QString();
}

QString DeviceTableModel::ipAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).ip : QString();
}

QString DeviceTableModel::macAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).mac : QString();
}

QVector<int> DeviceTableModel::selectedRows() const
{
    QVector<int> rows;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).checked)
            rows << row;
    }
    return rows;
}

void DeviceTableModel::setTransferStatus(int row, int status, bool hold)
{
    // A transfer can outlive its row: rowOfMac() then returns -1, and the report is dropped here.
    if (row < 0 || row >= m_rows.size())
        return;
    Row &r = m_rows[row];
    // Set before the early return below, so a hold or release takes effect even when the number
    // shown stays the same.
    r.held = hold;
    // Released, a simulated printer shows its print state again.
    const int shown = hold || r.printerId.isEmpty() ? status : liveStatus(r);
    if (shown == r.status)
        return;
    r.status = shown;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {StatusRole});
}

int DeviceTableModel::statusFor(int state, double progress)
{
    switch (state) {
    case 1: { // printing: busy while heating, then the progress
        // The fraction is cut off: 0.6 becomes 0 and shows as busy, 42.7 shows 42. A progress of
        // 100 in this state shows 99, which leaves 100 to the completed state.
        const int percent = int(progress);
        return percent < 1 ? -1 : qMin(percent, 99);
    }
    case 5: // paused
        return -1;
    case 2: // completed
        return 100;
    default: // initial, failed, stopped: ready for the next job
        return 0;
    }
}

int DeviceTableModel::liveStatus(const Row &row) const
{
    // Without a printer to ask, the stored status is its own live value, so updateStatuses() finds
    // no difference and leaves it alone.
    if (row.printerId.isEmpty() || !m_printers)
        return row.status;
    for (const PrinterFleet::Printer &p : m_printers->list()) {
        if (p.id == row.printerId)
            return statusFor(p.state, p.progress);
    }
    // The row names a printer the fleet does not list.
    return 0;
}

void DeviceTableModel::updateStatuses()
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // A held status belongs to a transfer; overwriting it here would replace the transfer's
        // percentage with the print's.
        if (m_rows.at(row).held)
            continue;
        const int status = liveStatus(m_rows.at(row));
        if (status == m_rows.at(row).status)
            continue;
        m_rows[row].status = status;
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {StatusRole});
    }
}
