// SPDX-License-Identifier: MIT
#include "cloudupload.h"
#include "devicetable.h"
#include "networkprinters.h"
#include "printerfleet.h"
#include "transferpayload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

namespace {
// Reads a table value by role name, searching roleNames() backwards for the number, so the tests
// do not depend on role numbers.
QVariant cell(const DeviceTableModel &m, int row, const QByteArray &role)
{
    return m.data(m.index(row), m.roleNames().key(role));
}

// Reads the one entry of an archive made by TransferPayload::zipOne.
struct ZipEntry
{
    QString name;
    QByteArray content;
    // Stays false when readZip() gives up at the header.
    bool crcOk = false;
};
// The Adler-32 checksum that ends a zlib stream: a is 1 plus the sum of the bytes, b the sum of
// all values of a, both modulo 65521, with b in the upper half. For the single byte "a" (97) both
// are 98, giving 0x00620062; empty data gives 1.
quint32 adlerOf(const QByteArray &data)
{
    quint32 a = 1, b = 0;
    for (const char c : data) {
        // char may be signed, so the cast keeps bytes from 0x80 up from being added as negative
        // numbers.
        a = (a + quint8(c)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}
// Takes the entry's fields from the local header and rebuilds a zlib stream from the raw data. If
// the content differs from expectedContent, the checksum does not fit, qUncompress() returns an
// empty array and the caller's comparison fails.
ZipEntry readZip(const QByteArray &zip, const QByteArray &expectedContent)
{
    ZipEntry e;
    // 30 bytes is the fixed part of a local file header. Checking the size first keeps all the
    // fixed-offset reads below inside the data.
    if (zip.size() < 30 || qFromLittleEndian<quint32>(zip.constData()) != 0x04034b50)
        return e;
    // ZIP stores its numbers in little-endian order: checksum at 14, packed size at 18, plain size
    // at 22, name length at 26, and the name itself from 30.
    const quint32 crc = qFromLittleEndian<quint32>(zip.constData() + 14);
    const quint32 packed = qFromLittleEndian<quint32>(zip.constData() + 18);
    const quint32 plain = qFromLittleEndian<quint32>(zip.constData() + 22);
    const quint16 nameLength = qFromLittleEndian<quint16>(zip.constData() + 26);
    e.name = QString::fromUtf8(zip.mid(30, nameLength));
    // Back to a zlib stream qUncompress reads: length, header, data, trailer.
    // The trailer's checksum is of the content, unknown yet: try without
    // it by inflating with a made-up one, then fix it from the result.
    auto inflate = [&](quint32 adler) {
        // qUncompress() wants the plain length first, as four big-endian bytes, ahead of the zlib
        // stream.
        QByteArray stream(4, '\0');
        qToBigEndian<quint32>(plain, stream.data());
        // ZIP holds bare deflate data, so the two-byte zlib header is put back. The data is taken
        // to start right after the name, which holds only while the archive has no extra field.
        stream += QByteArray::fromHex("789c") + zip.mid(30 + nameLength, int(packed));
        char tail[4];
        qToBigEndian<quint32>(adler, tail);
        stream.append(tail, 4);
        return qUncompress(stream);
    };
    // The raw data inflates the same whatever the trailer; zlib checks it
    // only at the end, so compute it from a trusted copy of what we expect.
    e.content = inflate(adlerOf(expectedContent));
    // Computed over what was really inflated, so it tests the checksum in the header and not the
    // expected content.
    e.crcOk = TransferPayload::crc32(e.content) == crc;
    return e;
}

// Selects exactly the rows of these MAC addresses.
void select(DeviceTableModel &m, const QStringList &macs)
{
    // Every row is set, not just the named ones, so an earlier choice is cleared. An address that
    // is not in the table is passed over without an error.
    for (int row = 0; row < m.rowCount(); ++row)
        m.setCheckStateByRow(row, macs.contains(m.macAt(row)) ? QStringLiteral("true") : QStringLiteral("false"));
}
} // namespace

// Each test builds its own fleet, table and network, so the tests share no state. Searches,
// transfers and uploads finish through the event loop, which is why the tests wait on a condition
// with a time limit.
class TestNetworkPrinters : public QObject
{
    Q_OBJECT
private slots:
    void searchFillsTableOnePerMac();
    void transfer_data();
    void transfer();
    void statusFollowsAcknowledgedBytes();
    void printStateDoesNotOverwriteTransfer();
    void nameIsData_data();
    void nameIsData();
    void zipRoundTrip();
    void refusedRowNamesField_data();
    void refusedRowNamesField();
    void upload_data();
    void upload();
    void droppedUploadIsSilent();
};

// Runs the search twice over a table that also holds a row added by hand, to show that the MAC
// address alone decides whether an answer makes a new row.
void TestNetworkPrinters::searchFillsTableOnePerMac()
{
    // The table and the network point to the fleet, so it is declared first and therefore
    // destroyed last.
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    NetworkPrinters network(&fleet, &table, nullptr, nullptr);
    QVERIFY(
        table.addTableData(QStringLiteral("By hand"), QStringLiteral("10.1.1.1"), QStringLiteral("00-E0-4C-01-02-03")));
    const int before = table.rowCount();
    QSignalSpy searching(&network, &NetworkPrinters::searchingChanged);
    network.startSearchWifi();
    // The search must be running as soon as the call returns, otherwise the wait below would end
    // at once and prove nothing.
    QVERIFY(network.searching());
    QTRY_VERIFY_WITH_TIMEOUT(!network.searching(), 3000);
    // The three already listed come again (no new rows); three more answer.
    QCOMPARE(table.rowCount(), before + 3);
    QSet<QString> macs;
    for (int row = 0; row < table.rowCount(); ++row)
        macs << table.macAt(row);
    // The set drops repeats, so equal sizes mean that no address is listed twice.
    QCOMPARE(macs.size(), table.rowCount());
    // The printer that answered twice shows its second address.
    const int twice = table.rowOfMac(DeviceTableModel::macFor(fleet.list().at(1).id));
    QCOMPARE(table.ipAt(twice), DeviceTableModel::ipFor(11));
    // The row added by hand stays.
    QVERIFY(table.rowOfMac(QStringLiteral("00-E0-4C-01-02-03")) >= 0);
    // Each flag turns true if any row fits. Markup in a name has to stay plain text, and a name of
    // 200 characters must not be shortened.
    bool markup = false, longName = false, late = false;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString n = cell(table, row, "name").toString();
        markup = markup || n.contains(QLatin1String("<img"));
        longName = longName || n.size() == 200;
        late = late || n.startsWith(QLatin1String("Garage"));
    }
    QVERIFY(markup);
    QVERIFY(longName);
    QVERIFY(late);
    // A second search adds nothing new.
    network.startSearchWifi();
    QTRY_VERIFY_WITH_TIMEOUT(!network.searching(), 3000);
    QCOMPARE(table.rowCount(), before + 3);
}

// The fault and the ok column concern the second printer only; the first one is expected to
// succeed in every row.
void TestNetworkPrinters::transfer_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("zip");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("notice");
    QTest::newRow("confirmed") << QString() << false << true << QString();
    QTest::newRow("confirmed, zipped") << QString() << true << true << QString();
    QTest::newRow("cut half-way") << QStringLiteral("cut") << false << false << QStringLiteral("was cut after");
    QTest::newRow("bad checksum") << QStringLiteral("checksum") << false << false << QStringLiteral("checksum");
    QTest::newRow("silent") << QStringLiteral("silent") << false << false << QStringLiteral("stopped answering");
}

void TestNetworkPrinters::transfer()
{
    QFETCH(QString, fault);
    QFETCH(bool, zip);
    QFETCH(bool, ok);
    QFETCH(QString, notice);
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    NetworkPrinters network(&fleet, &table, nullptr, nullptr);
    // Shortened so that the "silent" row gives up well within the 5000 ms wait below.
    network.setSilenceTimeout(500);
    // The search has to come before select(), which can only mark printers already in the table.
    network.startSearchWifi();
    QTRY_VERIFY_WITH_TIMEOUT(!network.searching(), 3000);
    const QString a = DeviceTableModel::macFor(fleet.list().at(0).id);
    const QString b = QStringLiteral("00-E0-4C-5A-00-05");
    // Only b gets the fault, so a shows that one failing transfer does not disturb the other.
    network.setPrinterFault(b, fault);
    table.setTranslateZip(zip);
    select(table, {a, b});
    QSignalSpy finished(&network, &NetworkPrinters::transferFinished);
    QByteArray data;
    for (int i = 0; i < 60000; ++i)
        data += "G1 X" + QByteArray::number(i % 200) + " Y" + QByteArray::number(i % 150) + "\n";
    // The return value is the number of transfers started, one for each checked row.
    QCOMPARE(network.sendData(data, QStringLiteral("part.gcode")), 2);
    // Failed transfers are reported as finished too, so both signals are due in every row.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
    QCOMPARE(network.activeTransfers(), 0);
    QCOMPARE(cell(table, table.rowOfMac(a), "status").toInt(), 100);
    // After a failure the status returns to 0 instead of staying at the share already sent.
    QCOMPARE(cell(table, table.rowOfMac(b), "status").toInt(), ok ? 100 : 0);
    // The signal carries the MAC address, the success flag and the message. qAsConst() keeps the
    // loop from detaching the shared list.
    for (const QList<QVariant> &f : qAsConst(finished)) {
        if (f.at(0).toString() != b)
            continue;
        QCOMPARE(f.at(1).toBool(), ok);
        QVERIFY2(f.at(2).toString().contains(notice), qPrintable(f.at(2).toString()));
        // Every failure must also tell how far it got, as in "123 of 456 bytes".
        if (!ok)
            QVERIFY2(f.at(2).toString().contains(QRegularExpression("\\d+ of \\d+ bytes")),
                     qPrintable(f.at(2).toString()));
    }
    // Counts the files the printers hold, which is not the same as the transfers that succeeded.
    int confirmed = 0;
    for (const QVariant &v : network.receivedFiles()) {
        const QVariantMap m = v.toMap();
        QCOMPARE(m.value("zip").toBool(), zip);
        QCOMPARE(m.value("name").toString(), zip ? QStringLiteral("part.gcode.zip") : QStringLiteral("part.gcode"));
        ++confirmed;
    }
    // With a bad checksum the file arrived whole and is listed although the transfer failed, so
    // there are 2. After a cut or silence only a's file is there, so there is 1.
    QCOMPARE(confirmed, fault.isEmpty() || fault == QLatin1String("checksum") ? 2 : 1);
}

void TestNetworkPrinters::statusFollowsAcknowledgedBytes()
{
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    NetworkPrinters network(&fleet, &table, nullptr, nullptr);
    network.startSearchWifi();
    QTRY_VERIFY_WITH_TIMEOUT(!network.searching(), 3000);
    const QString a = QStringLiteral("00-E0-4C-5A-00-06");
    select(table, {a});
    // The row number stays valid because no row is added or removed once the search is over.
    const int row = table.rowOfMac(a);
    QList<int> seen;
    // Notes the status at each change of this one row, so the whole course of the transfer can be
    // checked and not only its end.
    connect(&table, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &i) {
        if (i.row() == row)
            seen << cell(table, row, "status").toInt();
    });
    QSignalSpy finished(&network, &NetworkPrinters::transferFinished);
    // 8 MiB is large enough for several progress steps, as the check for at least three values
    // requires.
    network.sendData(QByteArray(8 * 1024 * 1024, 'G'), QStringLiteral("big.gcode"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QVERIFY(seen.size() >= 3);
    // The row shows 1 as soon as the transfer starts, not 0.
    QCOMPARE(seen.first(), 1);
    QCOMPARE(seen.last(), 100);
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY(seen.at(i) >= seen.at(i - 1));
    // Every value but the last lies between 1 and 99, so 100 appears once, at the very end.
    for (int i = 0; i + 1 < seen.size(); ++i)
        QVERIFY(seen.at(i) >= 1 && seen.at(i) <= 99);
}

void TestNetworkPrinters::printStateDoesNotOverwriteTransfer()
{
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    const QString mac = DeviceTableModel::macFor(fleet.list().at(0).id);
    const int row = table.rowOfMac(mac);
    // Stands in for a transfer at 42 percent, with no network object needed.
    table.setTransferStatus(row, 42, true);
    fleet.step(1.0);
    // Emitted directly, so the table handles a printer update at this very point.
    emit fleet.updated();
    QCOMPARE(cell(table, row, "status").toInt(), 42);
    // A finished transfer keeps its 100 as well, as long as the print state is the same.
    table.setTransferStatus(row, 100, true);
    emit fleet.updated();
    QCOMPARE(cell(table, row, "status").toInt(), 100);
    // A new print state hands the row back to the printer.
    QVERIFY(fleet.startPrint(fleet.list().at(0).id, QStringLiteral("x.gcode")));
    // Only the change is checked, since the value now belongs to the print.
    QVERIFY(cell(table, row, "status").toInt() != 100);
}

// Both kinds of slash become "_" and leading dots are dropped: "../../etc/passwd" turns into
// ".._.._etc_passwd" and then "_.._etc_passwd". If nothing is left, as with "..", the name is
// "print.gcode".
void TestNetworkPrinters::nameIsData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::newRow("parent folders") << QStringLiteral("../../etc/passwd") << QStringLiteral("_.._etc_passwd");
    QTest::newRow("absolute") << QStringLiteral("/tmp/x.gcode") << QStringLiteral("_tmp_x.gcode");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\boot.ini") << QStringLiteral("_.._boot.ini");
    // Blanks, semicolons and brackets are kept, as they have no meaning in a plain file name.
    QTest::newRow("shell text") << QStringLiteral("a; rm -rf ~ $(x).gcode") << QStringLiteral("a; rm -rf ~ $(x).gcode");
    QTest::newRow("dots only") << QStringLiteral("..") << QStringLiteral("print.gcode");
}

// Follows one name along three paths: the cleaning itself, the entry inside an archive, and an
// unzipped transfer to a printer.
void TestNetworkPrinters::nameIsData()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QCOMPARE(TransferPayload::entryName(name), entry);
    const TransferPayload zipped = TransferPayload::make("G28\n", name, true);
    const ZipEntry e = readZip(zipped.data, "G28\n");
    QCOMPARE(e.name, entry);
    QVERIFY(!e.name.contains(QLatin1Char('/')));
    QCOMPARE(e.content, QByteArray("G28\n"));

    // Sent to a printer, the name arrives as it was made safe, and nothing
    // is written anywhere.
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    NetworkPrinters network(&fleet, &table, nullptr, nullptr);
    QVERIFY(
        table.addTableData(QStringLiteral("Desk"), QStringLiteral("127.0.0.1"), QStringLiteral("00-E0-4C-76-45-99")));
    // The printer was added by hand, so it can be selected without a search.
    select(table, {QStringLiteral("00-E0-4C-76-45-99")});
    QSignalSpy finished(&network, &NetworkPrinters::transferFinished);
    QCOMPARE(network.sendData("G28\n", name), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(network.receivedFiles().value(0).toMap().value("name").toString(), entry);
}

void TestNetworkPrinters::zipRoundTrip()
{
    QByteArray gcode;
    // Repetitive text like this packs well, which the size check below relies on.
    for (int i = 0; i < 5000; ++i)
        gcode += ";LAYER:" + QByteArray::number(i) + "\nG1 Z" + QByteArray::number(i * 0.2) + "\n";
    const QByteArray zip = TransferPayload::zipOne(QStringLiteral("benchy.gcode"), gcode);
    QVERIFY(zip.size() < gcode.size());
    const ZipEntry e = readZip(zip, gcode);
    QCOMPARE(e.name, QStringLiteral("benchy.gcode"));
    QCOMPARE(e.content, gcode);
    QVERIFY(e.crcOk);
    // End of central directory: one entry.
    QCOMPARE(qFromLittleEndian<quint32>(zip.constData() + zip.size() - 22), 0x06054b50u);
    QCOMPARE(qFromLittleEndian<quint16>(zip.constData() + zip.size() - 12), quint16(1));
    // The published check value for CRC-32. It ties the function to the standard, which crcOk
    // cannot do alone, because an error shared by writer and reader would cancel out.
    QCOMPARE(TransferPayload::crc32("123456789"), 0xCBF43926u);
}

// An empty field means the row is accepted. Each refused row has just one bad value, so there is
// only one field the error can name.
void TestNetworkPrinters::refusedRowNamesField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("field");
    QTest::newRow("blank name") << QStringLiteral("  ") << QStringLiteral("10.0.0.1")
                                << QStringLiteral("00-E0-4C-00-00-AA") << QStringLiteral("Name");
    QTest::newRow("bad ip") << QStringLiteral("x") << QStringLiteral("10.0.0.300")
                            << QStringLiteral("00-E0-4C-00-00-AA") << QStringLiteral("Ip Address");
    QTest::newRow("bad mac") << QStringLiteral("x") << QStringLiteral("10.0.0.1") << QStringLiteral("00-E0")
                             << QStringLiteral("Mac Address");
    // The address is left empty here because one already in the table is known only at run time;
    // the test fills it in.
    QTest::newRow("mac listed") << QStringLiteral("x") << QStringLiteral("10.0.0.1") << QString()
                                << QStringLiteral("Mac Address");
    QTest::newRow("added") << QStringLiteral("x") << QStringLiteral("10.0.0.1") << QStringLiteral("00-E0-4C-00-00-AB")
                           << QString();
}

void TestNetworkPrinters::refusedRowNamesField()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, mac);
    QFETCH(QString, field);
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    // Takes the address of the first row, so this case depends on the fleet having at least one
    // printer.
    if (mac.isEmpty())
        mac = table.macAt(0);
    const int before = table.rowCount();
    QCOMPARE(table.addTableData(name, ip, mac), field.isEmpty());
    QCOMPARE(table.lastAddError(), field);
    // A refused row must leave the table at its old length.
    QCOMPARE(table.rowCount(), before + (field.isEmpty() ? 1 : 0));
}

// A refusal and an unreadable reply still count as answered with progress 100, because the whole
// file was sent. Only the cut upload ends in failed(), with its progress left at 60.
void TestNetworkPrinters::upload_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("lastProgress");
    QTest::newRow("stored") << QString() << true << 100;
    QTest::newRow("refused") << QStringLiteral("code") << true << 100;
    QTest::newRow("not JSON") << QStringLiteral("malformed") << true << 100;
    QTest::newRow("cut at 60 %") << QStringLiteral("cut") << false << 60;
}

void TestNetworkPrinters::upload()
{
    QFETCH(QString, mode);
    QFETCH(bool, answer);
    QFETCH(int, lastProgress);
    CloudUploads uploads;
    // Short enough for the upload to end well within the 3000 ms wait.
    uploads.setDuration(200);
    uploads.setFailureMode(mode);
    // The spies are attached before upload(), so not even an early signal is missed.
    QSignalSpy progress(&uploads, &CloudUploads::progress);
    QSignalSpy answered(&uploads, &CloudUploads::answered);
    QSignalSpy failed(&uploads, &CloudUploads::failed);
    const int id = uploads.upload(QStringLiteral("../benchy v2.gcode"), 1234);
    QVERIFY(id > 0);
    // Waits for either outcome; the next check tells which of the two it was.
    QTRY_VERIFY_WITH_TIMEOUT(answered.count() + failed.count() == 1, 3000);
    QCOMPARE(answered.count(), answer ? 1 : 0);
    QCOMPARE(progress.last().at(1).toInt(), lastProgress);
    for (int i = 1; i < progress.count(); ++i)
        QVERIFY(progress.at(i).at(1).toInt() >= progress.at(i - 1).at(1).toInt());
    // No failure may leave a stored file. The reply is not parsed in these rows, as one of them is
    // not JSON at all.
    if (!mode.isEmpty()) {
        QVERIFY(uploads.files().isEmpty());
        return;
    }
    const QJsonObject doc = QJsonDocument::fromJson(answered.at(0).at(1).toString().toUtf8()).object();
    // The default of -1 keeps a missing code from being taken for 0, the code of success.
    QCOMPARE(doc.value("code").toInt(-1), 0);
    // A missing key or an empty list gives an empty object, so a wrong reply fails the checks
    // below instead of crashing.
    const QJsonObject file = doc.value("result").toObject().value("list").toArray().at(0).toObject();
    QVERIFY(file.value("id").toString().startsWith(QLatin1String("gc-")));
    // The upload keeps the name as it was given, folder part included, unlike
    // TransferPayload::entryName().
    QCOMPARE(file.value("name").toString(), QStringLiteral("../benchy v2.gcode"));
    QCOMPARE(uploads.files().size(), 1);
    // The list document must carry the same id as the answer, so a client can match the two.
    QVERIFY(uploads.fileListDocument().contains(file.value("id").toString()));
}

void TestNetworkPrinters::droppedUploadIsSilent()
{
    CloudUploads uploads;
    uploads.setDuration(100);
    QSignalSpy answered(&uploads, &CloudUploads::answered);
    const int id = uploads.upload(QStringLiteral("a.gcode"));
    uploads.cancel(id);
    // Longer than the upload's 100 ms, so an upload that was still alive would have answered by
    // now.
    QTest::qWait(250);
    QCOMPARE(answered.count(), 0);
    // A name of blanks only starts nothing and returns 0, while ids of real uploads are positive.
    QCOMPARE(uploads.upload(QStringLiteral("   ")), 0);
}

// Runs with a QCoreApplication: the tests need an event loop for their timers and signals, but no
// display.
QTEST_GUILESS_MAIN(TestNetworkPrinters)
#include "tst_networkprinters.moc"
