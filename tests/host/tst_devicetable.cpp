// SPDX-License-Identifier: MIT
#include "devicetable.h"
#include "hostservices.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Drives DeviceTableModel, a list model that shows the printers of a PrinterFleet as rows read by
// role name. The tests that need a model build a new fleet first and the model from its address,
// so checks, renames and deletions never carry over, and the fleet outlives the model that points
// to it. They change rows by number, read them back with cell(), and count dataChanged or
// countChanged signals to see that views hear about real changes and nothing else. The status
// mapping is tested alone through a static function, and the last test reaches the model from QML.
QVariant cell(const DeviceTableModel &m, int row, const QByteArray &role)
{
    // Looks the role number up backwards from its name. A name that isn't in roleNames() gives key
    // 0, which is Qt::DisplayRole, so a misspelt role reads another value instead of failing by
    // itself.
    return m.data(m.index(row), m.roleNames().key(role));
}
} // namespace

class TestDeviceTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsFromPrinters();
    void checkState_data();
    void checkState();
    void rename_data();
    void rename();
    void statusCode_data();
    void statusCode();
    void statusFollowsPrint();
    void addAndDelete_data();
    void addAndDelete();
    void deletedPrinterComesBackOnRefresh();
    void qmlCalls();
};

void TestDeviceTable::rowsFromPrinters()
{
    PrinterFleet fleet;
    DeviceTableModel m(&fleet);
    QCOMPARE(m.rowCount(), fleet.list().size());
    const QList<QByteArray> roles = m.roleNames().values();
    // Checked before any cell() call, because the lookup there relies on these names being
    // present.
    for (const QByteArray r : {"select", "name", "ipaddr", "macaddr", "status"})
        QVERIFY2(roles.contains(r), r.constData());
    // A set drops duplicates, so its size equals the row count at the end only if each row has its
    // own MAC.
    QSet<QString> macs;
    for (int row = 0; row < m.rowCount(); ++row) {
        QCOMPARE(cell(m, row, "name").toString(), fleet.list().at(row).name);
        QCOMPARE(cell(m, row, "select").toBool(), false);
        QCOMPARE(cell(m, row, "status").toInt(), 0);
        QVERIFY(QRegularExpression("^192\\.168\\.1\\.\\d+$").match(cell(m, row, "ipaddr").toString()).hasMatch());
        const QString mac = cell(m, row, "macaddr").toString();
        QVERIFY2(QRegularExpression("^00-E0-4C(-[0-9A-F]{2}){3}$").match(mac).hasMatch(), qPrintable(mac));
        macs << mac;
    }
    QCOMPARE(macs.size(), m.rowCount());
    // The row number equal to rowCount() is one past the end and must give an invalid QVariant,
    // not the last row.
    QVERIFY(!cell(m, m.rowCount(), "name").isValid());
}

void TestDeviceTable::checkState_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("after");
    // An empty state means toggle, so the result depends on what the row held before: false
    // becomes true here, and true becomes false in the next case.
    QTest::newRow("toggle on") << false << 0 << "" << true << true;
    QTest::newRow("toggle off") << true << 0 << "" << true << false;
    QTest::newRow("set") << false << 1 << "true" << true << true;
    // "1" counts as checked, just like "true". The call is accepted although nothing changes, and
    // the test then expects no signal.
    QTest::newRow("set, already") << true << 1 << "1" << true << true;
    QTest::newRow("clear") << true << 2 << "false" << true << false;
    // A refused word must leave the earlier check in place, so the row is still checked
    // afterwards.
    QTest::newRow("unknown state") << true << 0 << "maybe" << false << true;
    QTest::newRow("no such row") << false << 9 << "" << false << false;
    QTest::newRow("negative row") << false << -1 << "" << false << false;
}

void TestDeviceTable::checkState()
{
    QFETCH(bool, before);
    QFETCH(int, row);
    QFETCH(QString, state);
    QFETCH(bool, accepted);
    QFETCH(bool, after);
    PrinterFleet fleet;
    DeviceTableModel m(&fleet);
    // The starting state is set before the spy exists, so the signal it causes isn't counted
    // below.
    if (before)
        QVERIFY(m.setCheckStateByRow(row, "true"));
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QCOMPARE(m.setCheckStateByRow(row, state), accepted);
    QCOMPARE(m.getCheckStateByRow(row), after);
    // Changed rows report it, for the select role.
    QCOMPARE(changed.count(), before != after ? 1 : 0);
    // With no signal there is no first() to read; the refused and unchanged cases stop at the
    // count above.
    if (!changed.isEmpty()) {
        QCOMPARE(changed.first().at(0).toModelIndex().row(), row);
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int> {DeviceTableModel::SelectRole});
        QCOMPARE(cell(m, row, "select").toBool(), after);
    }
    // At most the one row under test is checked, so the total is 1 or 0 and also shows that no
    // other row was touched.
    QCOMPARE(m.getSelectRowCount(), after ? 1 : 0);
}

void TestDeviceTable::rename_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("notices");
    QTest::newRow("new name") << 1 << "Shelf printer" << true << "Shelf printer" << 1;
    QTest::newRow("trimmed") << 1 << "  Shelf  " << true << "Shelf" << 1;
    // Setting the name a row already has succeeds but sends no dataChanged.
    QTest::newRow("same name") << 0 << "Workshop printer 1" << true << "Workshop printer 1" << 0;
    // The kept name is reported again, so an edited view shows it.
    QTest::newRow("empty") << 0 << "  " << false << "Workshop printer 1" << 1;
    // Reading a missing row gives an invalid value, whose text is the empty string expected here.
    QTest::newRow("no such row") << 7 << "x" << false << QString() << 0;
}

void TestDeviceTable::rename()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(int, notices);
    PrinterFleet fleet;
    DeviceTableModel m(&fleet);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QCOMPARE(m.setNameByRow(row, name), accepted);
    QCOMPARE(cell(m, row, "name").toString(), shown);
    QCOMPARE(changed.count(), notices);
}

// Status is a percentage from 0 to 100, with -1 for a job that is active but has no percentage to
// show.
void TestDeviceTable::statusCode_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("status");
    QTest::newRow("initial") << 0 << 0.0 << 0;
    QTest::newRow("heating") << 1 << 0.0 << -1;
    // Progress is cut to whole percent, so 0.6 would be 0, the value of an idle printer; -1 is
    // given instead.
    QTest::newRow("under one percent") << 1 << 0.6 << -1;
    QTest::newRow("printing") << 1 << 37.8 << 37;
    // State 1 is held at 99 even when progress reads 100.0, so 100 appears only once the state is
    // 2.
    QTest::newRow("last step") << 1 << 100.0 << 99;
    QTest::newRow("completed") << 2 << 100.0 << 100;
    // Failed and stopped jobs return to 0 whatever progress they had reached, while a paused one
    // at 40 percent gives -1.
    QTest::newRow("failed") << 3 << 40.0 << 0;
    QTest::newRow("stopped") << 4 << 40.0 << 0;
    QTest::newRow("paused") << 5 << 40.0 << -1;
}

void TestDeviceTable::statusCode()
{
    QFETCH(int, state);
    QFETCH(double, progress);
    QFETCH(int, status);
    QCOMPARE(DeviceTableModel::statusFor(state, progress), status);
}

void TestDeviceTable::statusFollowsPrint()
{
    PrinterFleet fleet;
    DeviceTableModel m(&fleet);
    const QString id = fleet.list().at(1).id;
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QVERIFY(fleet.startPrint(id, "part.gcode"));
    QCOMPARE(cell(m, 1, "status").toInt(), -1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int> {DeviceTableModel::StatusRole});
    // Other rows stay quiet while nothing changes for them.
    changed.clear();
    // A step of zero time moves no progress, so not even the printing row may send a signal.
    fleet.step(0.0);
    QCOMPARE(changed.count(), 0);
    // Starts at the value the row shows already, so the first stretch at -1 isn't recorded and the
    // list begins with the first real percentage.
    int last = -1;
    QVector<int> seen;
    // Runs until the printer leaves state 1; the limit of 600 steps keeps a print that never ends
    // from hanging the test.
    for (int i = 0; i < 600 && fleet.printer(id).value("state").toInt() == 1; ++i) {
        fleet.step(1.0);
        const int status = cell(m, 1, "status").toInt();
        if (status != last)
            seen << status;
        last = status;
    }
    QCOMPARE(seen.last(), 100);
    QVERIFY(seen.contains(50));
    // Repeats in a row were left out above, so a sorted list here means that the percentage rose
    // at each change.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    for (const QVariantList &args : changed)
        QCOMPARE(args.at(0).toModelIndex().row(), 1);
    // A finished printer takes a new job, and stopping it brings the status back from -1 to 0.
    QVERIFY(fleet.startPrint(id, "again.gcode"));
    QVERIFY(fleet.stopPrint(id));
    QCOMPARE(cell(m, 1, "status").toInt(), 0);
}

void TestDeviceTable::addAndDelete_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("added");
    QTest::newRow("dash MAC") << "Garage"
                              << "127.0.0.1"
                              << "00-E0-4C-76-45-99" << true;
    // Covers three tolerances at once: colons as separators, lower-case digits, and spaces around
    // the address, which are trimmed.
    QTest::newRow("colon MAC, lower case") << "Garage"
                                           << " 10.0.0.9 "
                                           << "3c:71:bf:01:02:03" << true;
    QTest::newRow("empty name") << " "
                                << "10.0.0.9"
                                << "00-E0-4C-76-45-99" << false;
    // Has the form of an address, but 300 is above the 255 that fits in one part.
    QTest::newRow("bad address") << "Garage"
                                 << "10.0.0.300"
                                 << "00-E0-4C-76-45-99" << false;
    QTest::newRow("host name") << "Garage"
                               << "printer.local"
                               << "00-E0-4C-76-45-99" << false;
    QTest::newRow("short MAC") << "Garage"
                               << "10.0.0.9"
                               << "00-E0-4C" << false;
}

void TestDeviceTable::addAndDelete()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, mac);
    QFETCH(bool, added);
    PrinterFleet fleet;
    DeviceTableModel m(&fleet);
    const int before = m.rowCount();
    QCOMPARE(m.addTableData(name, ip, mac), added);
    QCOMPARE(m.rowCount(), before + (added ? 1 : 0));
    if (!added)
        return;
    const int row = m.rowCount() - 1;
    QCOMPARE(cell(m, row, "name").toString(), name.trimmed());
    QCOMPARE(cell(m, row, "ipaddr").toString(), ip.trimmed());
    // Only the case of the MAC changes: 3c:71:bf:01:02:03 is shown as 3C:71:BF:01:02:03, with its
    // colons kept.
    QCOMPARE(cell(m, row, "macaddr").toString(), mac.toUpper());
    QCOMPARE(cell(m, row, "status").toInt(), 0);
    // A print elsewhere does not touch a device added by address.
    QVERIFY(fleet.startPrint(fleet.list().first().id, "x.gcode"));
    QCOMPARE(cell(m, row, "status").toInt(), 0);
    // Deleting the checked rows: the first and the added one.
    m.setCheckStateByRow(0, "");
    m.setCheckStateByRow(row, "");
    QCOMPARE(m.getSelectRowCount(), 2);
    // Created after the row was added, so it counts the deletions alone.
    QSignalSpy count(&m, &DeviceTableModel::countChanged);
    m.delAllSelectRow();
    QCOMPARE(m.rowCount(), before - 1);
    QCOMPARE(m.getSelectRowCount(), 0);
    // The two checked rows aren't neighbours, and the count is announced once for each of them.
    QCOMPARE(count.count(), 2);
    QCOMPARE(cell(m, 0, "name").toString(), fleet.list().at(1).name);
}

void TestDeviceTable::deletedPrinterComesBackOnRefresh()
{
    PrinterFleet fleet;
    DeviceTableModel m(&fleet);
    // Row 1 is renamed while row 0 still exists; the deletion then moves it up to row 0, where it
    // is read later.
    m.setNameByRow(1, "Renamed");
    m.setCheckStateByRow(0, "true");
    m.delAllSelectRow();
    // Deleting takes the row out of the table only. The fleet keeps its printer, which is why
    // refresh() can find it again.
    QCOMPARE(m.rowCount(), fleet.list().size() - 1);
    m.refresh();
    QCOMPARE(m.rowCount(), fleet.list().size());
    // Kept rows keep what the user gave them; the found one comes last.
    QCOMPARE(cell(m, 0, "name").toString(), QString("Renamed"));
    QCOMPARE(cell(m, m.rowCount() - 1, "name").toString(), fleet.list().first().name);
}

void TestDeviceTable::qmlCalls()
{
    HostServices::initResources();
    QQmlEngine engine;
    HostServices services({QString(), QString(), false});
    services.install(&engine);
    // The value of the last statement is the result. The empty state toggles row 1 on, so the
    // joined text reads three rows, row 1 checked, row 0 not, one selected.
    QQmlExpression expr(engine.rootContext(), nullptr,
                        "var t = hostDeviceTable; t.setCheckStateByRow(1, ''); t.setNameByRow(1, 'Lab');"
                        "[t.count, t.getCheckStateByRow(1), t.getCheckStateByRow(0), t.getSelectRowCount()].join(',')");
    QCOMPARE(expr.evaluate().toString(), QString("3,true,false,1"));
    // The rename made in QML is read from the C++ object, which shows that both sides use the same
    // model.
    QCOMPARE(cell(*services.deviceTable(), 1, "name").toString(), QString("Lab"));
}

QTEST_MAIN(TestDeviceTable)
#include "tst_devicetable.moc"
