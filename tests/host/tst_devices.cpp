// SPDX-License-Identifier: MIT
// The account's printers (DeviceService), their cameras (CameraStream) and
// the player that shows them (QMLPlayer) through the YUV shader pair.
#include "camerastream.h"
#include "cloudservice.h"
#include "deviceservice.h"
#include "hostservices.h"
#include "printerfleet.h"
#include "qmlplayer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {
// Guards g_log, since Qt may call a message handler from whichever thread logs.
QMutex g_logMutex;
QStringList g_log;
// The handler that was installed before capture(); it is set by licenceNeverLogged() and put back
// there.
QtMessageHandler g_previous = nullptr;

// Records each message and then passes it on, so the normal test output stays complete. The lock
// covers only the append and is released before the earlier handler runs.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previous)
        g_previous(type, context, message);
}

// Listening without a port number lets the system pick one. The probe closes on return, which
// frees the port for the caller; a failed listen gives 0.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Text that is not a JSON object gives an empty object, so a broken document shows up as missing
// values in the checks.
QJsonObject object(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Turns the "result" array of key and value pairs into a map. If a key occurs twice, the later
// value wins.
QVariantMap valuesOf(const QString &propertiesDocument)
{
    QVariantMap values;
    for (const QJsonValue &v : object(propertiesDocument).value("result").toArray())
        values.insert(v.toObject().value("key").toString(), v.toObject().value("value").toVariant());
    return values;
}

// RGB of one full-range YUV sample as the shader pair computes it.
QColor expectedColour(double y, double u, double v, int pixFmt)
{
    // Chroma is stored with 0.5 as its neutral point. With u and v both 0.5 the terms below vanish
    // and r, g and b all equal y, as in the grey row.
    u -= 0.5;
    v -= 0.5;
    double r, g, b;
    // The two pixel formats use slightly different factors, and these must stay in step with the
    // shaders or the colour test fails.
    if (pixFmt == 0) {
        r = y + 1.4075 * v;
        g = y - 0.3455 * u - 0.7169 * v;
        b = y + 1.779 * u;
    } else {
        r = y + 1.402 * v;
        g = y - 0.34414 * u - 0.71414 * v;
        b = y + 1.772 * u;
    }
    // Sums may leave the range 0 to 1. For y 0.5, u 0.3, v 0.95 in the second format, red is 0.5 +
    // 1.402 * 0.45 = 1.13 and is cut to 1, while green is about 0.25 and blue about 0.15.
    return QColor::fromRgbF(qBound(0.0, r, 1.0), qBound(0.0, g, 1.0), qBound(0.0, b, 1.0));
}
} // namespace

// Tests the printer data from the service's documents through to the pixels the player draws.
// Commands go into DeviceService by calling it directly, and their effect is read back from its
// JSON documents, its signals or the PrinterFleet behind it. The camera tests use a real local
// port, and the drawing tests a real window whose picture is grabbed and compared. The three
// services are made anew for each test and each data row.
class TestDevices : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_fleet = new PrinterFleet(this);
        m_cloud = new CloudService(this);
        // No artificial delay, so tests that wait for a cloud answer finish quickly.
        m_cloud->setLatency(0);
        m_devices = new DeviceService(m_fleet, m_cloud, this);
    }
    void cleanup()
    {
        // The device service was given pointers to the other two, so it goes first. Deleting a
        // child by hand also removes it from its parent, so nothing is deleted twice.
        delete m_devices;
        delete m_cloud;
        delete m_fleet;
    }

    void documents()
    {
        const QJsonArray list
            = object(m_devices->deviceListDocument()).value("result").toObject().value("list").toArray();
        // Three printers is the default that the other tests build on when they take entry 0 or 1.
        QCOMPARE(list.size(), 3);
        const QJsonObject first = list.at(0).toObject();
        for (const char *key : {"deviceName", "iotId", "productKey", "nickName", "syDid", "syLicense", "tbId"})
            QVERIFY2(!first.value(key).toString().isEmpty(), key);
        const QString name = first.value("deviceName").toString();
        const QVariantMap v = valuesOf(m_devices->propertiesDocument(name));
        QCOMPARE(v.value("model").toString(), QString("Plyvo Core 3"));
        QCOMPARE(v.value("state").toString(), QString("0"));
        QCOMPARE(v.value("active").toBool(), true);
        QVERIFY(v.value("curPosition").toString().startsWith("X:"));
        // This document has its own shape: the value sits under "Data" and "Status", not under
        // "result".
        QCOMPARE(object(m_devices->statusDocument(name)).value("Data").toObject().value("Status").toString(),
                 QString("ONLINE"));
        const QJsonObject rt = object(m_devices->realTimeDocument(name)).value("result").toObject();
        // Each real-time value is an array, here with a single sample in it.
        for (const char *key : {"nozzleTemp", "bedTemp", "printProgress", "curFeedratePct", "printJobTime"})
            QCOMPARE(rt.value(key).toArray().size(), 1);
        // every model of the catalogue has an id
        const QJsonArray models
            = object(m_devices->printerModelDocument()).value("result").toObject().value("list").toArray();
        QVERIFY(models.size() > 60);
        QVERIFY(!models.at(0).toObject().value("id").toString().isEmpty());
    }

    void commands_data()
    {
        QTest::addColumn<QString>("targetInfo");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("nozzle 210") << "nozzletargettemp" << 210 << true;
        QTest::newRow("nozzle 300") << "nozzletargettemp" << 300 << false;
        QTest::newRow("bed 60") << "hotbedtargettemp" << 60 << true;
        QTest::newRow("bed 150") << "hotbedtargettemp" << 150 << false;
        QTest::newRow("speed 120") << "printspeedtarget" << 120 << true;
        QTest::newRow("speed 0") << "printspeedtarget" << 0 << false;
        QTest::newRow("fan on") << "fanswitch" << 1 << true;
        QTest::newRow("fan 2") << "fanswitch" << 2 << false;
        // Positions are sent in hundredths: 11500 stands for 115.00, and the 999900 of the next
        // row for 9999.00.
        QTest::newRow("X 115.00") << "gcodeCmdG0X" << 11500 << true;
        QTest::newRow("X beyond the bed") << "gcodeCmdG0X" << 999900 << false;
        QTest::newRow("X negative") << "gcodeCmdG0X" << -100 << false;
        QTest::newRow("home XY") << "gcodeCmdG28XY" << 0 << true;
        QTest::newRow("unknown") << "gcodeCmdM999" << 0 << false;
    }
    void commands()
    {
        QFETCH(QString, targetInfo);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        const QString name = m_devices->list().at(0).name;
        QSignalSpy refused(m_devices, &DeviceService::commandRefused);
        const QString before = m_devices->propertiesDocument(name);
        // The warning is expected for refused rows only, because an expected message that never
        // comes fails the test too.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        m_devices->sigControlPrintTempSpeed(name, "iot", "pk", targetInfo, value, "tb");
        QCOMPARE(refused.count(), accepted ? 0 : 1);
        const QVariantMap after = valuesOf(m_devices->propertiesDocument(name));
        if (!accepted) {
            // The whole document is compared, so a refused command may not change even an
            // unrelated value.
            QCOMPARE(m_devices->propertiesDocument(name), before);
        } else if (targetInfo == "nozzletargettemp") {
            // The expected number is that of the one accepted nozzle row. Another accepted row
            // with a different value would need this line to use the row's value.
            QCOMPARE(after.value("nozzleTemp2").toDouble(), 210.0);
        } else if (targetInfo == "printspeedtarget") {
            QCOMPARE(after.value("curFeedratePct").toInt(), 120);
        } else if (targetInfo == "fanswitch") {
            QCOMPARE(after.value("fan").toInt(), 1);
        } else if (targetInfo == "gcodeCmdG0X") {
            // The space after 115 ends the number, so a position of 1150 would not match.
            QVERIFY2(after.value("curPosition").toString().startsWith("X:115 "),
                     qPrintable(after.value("curPosition").toString()));
        } else if (targetInfo == "gcodeCmdG28XY") {
            QVERIFY(after.value("curPosition").toString().startsWith("X:0 Y:0 "));
        }
    }

    void printCommandsFollowTheState()
    {
        const QString name = m_devices->list().at(0).name;
        QSignalSpy refused(m_devices, &DeviceService::commandRefused);
        // The printer starts idle, in state 0, so there is nothing to pause. From here the test
        // walks through the states 0, 1, 5, 1 and 3, and each step needs the one before it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: The printer cannot pause now"));
        m_devices->sigControlPrintGcode(name, "", "", "pause", "");
        QCOMPARE(refused.count(), 1);
        m_devices->sigStartPrintGcode("https://f/1", name, "", "", "gc1", "Plyvo Core 3", "pm1", "");
        QCOMPARE(m_fleet->printer(name).value("state").toInt(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: The printer is busy"));
        m_devices->sigStartPrintGcode("https://f/1", name, "", "", "gc1", "Plyvo Core 3", "pm1", "");
        QCOMPARE(refused.count(), 2);
        // the running print's file, by its print id
        QSignalSpy file(m_devices, &DeviceService::printingGcodeReady);
        // The print id exists only once a print has started, so it is read after the start
        // command.
        const QString printId = valuesOf(m_devices->propertiesDocument(name)).value("printId").toString();
        QVERIFY(!printId.isEmpty());
        m_devices->sigGetPrintingGcodeInfo(printId);
        // The answer comes later through the event loop, so the test waits for the signal instead
        // of checking at once.
        QTRY_COMPARE(file.count(), 1);
        QCOMPARE(file.at(0).at(0).toString(), QString("gc1"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: The printer is printing"));
        // Moving the head by hand is refused during a print, though the same command is accepted
        // when idle.
        m_devices->sigControlPrintTempSpeed(name, "", "", "gcodeCmdG0X", 100, "");
        m_devices->sigControlPrintGcode(name, "", "", "pause", "");
        QCOMPARE(m_fleet->printer(name).value("state").toInt(), 5);
        m_devices->sigControlPrintGcode(name, "", "", "continue", "");
        QCOMPARE(m_fleet->printer(name).value("state").toInt(), 1);
        // power lost mid-print: offline, the print failed
        QVERIFY(m_devices->setPowered(name, false));
        QCOMPARE(object(m_devices->statusDocument(name)).value("Data").toObject().value("Status").toString(),
                 QString("OFFLINE"));
        QCOMPARE(m_fleet->printer(name).value("state").toInt(), 3);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: The printer is offline"));
        m_devices->sigControlPrintGcode(name, "", "", "stop", "");
        // an unknown code for review
        QVERIFY(m_devices->setPowered(name, true));
        QVERIFY(m_devices->reportCode(name, 9));
        // The reported code is passed on unchanged, even though it is not one of the states used
        // above.
        QCOMPARE(valuesOf(m_devices->propertiesDocument(name)).value("state").toString(), QString("9"));
    }

    void pollPeriod_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("period");
        QTest::newRow("8000ms") << "8000ms" << 8000;
        QTest::newRow("30000ms") << "30000ms" << 30000;
        QTest::newRow("not a period") << "soon" << 30000;
        QTest::newRow("too short") << "10ms" << 30000;
    }
    void pollPeriod()
    {
        QFETCH(QString, time);
        QFETCH(int, period);
        // Picks the two rows whose text is not usable. They fall back to 30000 with a warning,
        // while a real "30000ms" gives the same period silently.
        if (period == 30000 && time != "30000ms")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("poll period .* ignored"));
        m_devices->pauseGetDeviceTask(time);
        QCOMPARE(m_devices->pollPeriod(), period);
        QVERIFY(m_devices->polling());
        // "exit" stops the polling altogether; a later call with a period starts it again.
        m_devices->pauseGetDeviceTask("exit");
        QVERIFY(!m_devices->polling());
        m_devices->pauseGetDeviceTask("8000ms");
        QVERIFY(m_devices->polling());
    }

    void shownPrinterReportsEachSecond()
    {
        const QString name = m_devices->list().at(1).name;
        QSignalSpy properties(m_devices, &DeviceService::propertiesReport);
        QSignalSpy realTime(m_devices, &DeviceService::realTimeReport);
        m_devices->setShownDevice(name);
        // With one report each second, two of them fit well within 3.5 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(realTime.count() >= 2, 3500);
        // The device name is the second argument of the signal, so a listener can tell printers
        // apart.
        QCOMPARE(realTime.at(0).at(1).toString(), name);
        QVERIFY(properties.count() >= 2);
    }

    void manyPrinters()
    {
        m_devices->setPrinterCount(100);
        QCOMPARE(m_devices->list().size(), 100);
        // The fleet must grow along with the service, or the new printers would be listed without
        // any state behind them.
        QCOMPARE(m_fleet->list().size(), 100);
        QCOMPARE(object(m_devices->deviceListDocument()).value("result").toObject().value("list").toArray().size(),
                 100);
    }

    // The camera licence is a credential: it goes to the camera, never to the log.
    void licenceNeverLogged()
    {
        const DeviceService::Device d = m_devices->list().at(0);
        {
            // The lock ends with this block. If it were still held when the calls below log,
            // capture() would wait for it on the same thread for ever.
            QMutexLocker lock(&g_logMutex);
            g_log.clear();
        }
        g_previous = qInstallMessageHandler(capture);
        m_devices->requestDeviceList();
        // Runs the event loop briefly, so that what the list request logs on completion is
        // captured as well.
        QTest::qWait(20);
        // A wrong licence is tried first, so that the messages of that path are searched too, and
        // then the right one is used after it has been set up.
        m_devices->initP2PPipelie("wrong", d.syDid, "", freePort(), d.name);
        m_devices->sigInitCameraLicense(d.name, d.iotId, d.productKey, d.syDid, d.syLicense);
        m_devices->initP2PPipelie(d.syLicense, d.syDid, "", freePort(), d.name);
        // The earlier handler is put back before the checks, so that a failing check cannot leave
        // capture() installed for the tests that follow.
        qInstallMessageHandler(g_previous);
        QVERIFY(m_devices->camera(d.name));
        QMutexLocker lock(&g_logMutex);
        // An empty log would make the search below pass without proving anything.
        QVERIFY(!g_log.isEmpty());
        // Searching for "LIC-" as well catches a licence that was shortened before it was logged.
        for (const QString &line : qAsConst(g_log))
            QVERIFY2(!line.contains(d.syLicense) && !line.contains("LIC-"), qPrintable(line));
    }

    void playerShowsTheStream_data()
    {
        QTest::addColumn<int>("pixFmt");
        QTest::newRow("4:2:0") << 0;
        QTest::newRow("4:4:4") << 1;
    }
    void playerShowsTheStream()
    {
        QFETCH(int, pixFmt);
        // The stream is as large as the window and the player, so the picture is shown without
        // scaling and the sample points below fall inside its outer bars.
        CameraStream camera(pixFmt, nullptr, 320, 180, 30);
        QVERIFY(camera.open(freePort()));
        QQuickWindow window;
        window.resize(320, 180);
        auto *player = new QmlPlayer(window.contentItem());
        player->setSize(QSizeF(320, 180));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        player->start(QString("rtsp://127.0.0.1:%1/ch0_0").arg(camera.serverPort()));
        QTRY_VERIFY(player->getLinkState());
        // Several uploads are awaited, so that the grabbed window shows a camera frame and not an
        // empty background.
        QTRY_VERIFY(player->stats().uploaded >= 5);
        // the test picture: white bar at the left, blue at the right
        const QImage image = window.grabWindow();
        // Both points lie 8 pixels from an edge, since 320 - 312 = 8. Limits instead of exact
        // colours leave room for conversion and rounding.
        const QColor left = image.pixelColor(8, 40), right = image.pixelColor(312, 40);
        QVERIFY2(left.red() > 200 && left.green() > 200 && left.blue() > 200, qPrintable(left.name()));
        QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
        // hidden: nothing is uploaded, the camera drops what does not fit
        player->setVisible(false);
        // Lets a frame that was already on its way finish before the counter is read; from then on
        // it must stand still.
        QTest::qWait(100);
        const quint64 uploaded = player->stats().uploaded;
        QTest::qWait(600);
        QCOMPARE(player->stats().uploaded, uploaded);
        player->setVisible(true);
        QTRY_VERIFY(player->stats().uploaded > uploaded);
        // Hiding the player paused the uploads only; the connection must have stayed up
        // throughout.
        QVERIFY(player->getLinkState());
        // the camera gone, the link goes down
        camera.close();
        // The open connections are ended one by one as well, and the player has to notice the loss
        // by itself.
        for (QTcpSocket *c : camera.findChildren<QTcpSocket *>())
            c->disconnectFromHost();
        QTRY_VERIFY(!player->getLinkState());
    }

    void shaderOnAKnownFrame_data()
    {
        QTest::addColumn<int>("pixFmt");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::newRow("4:2:0 grey") << 0 << 0.5 << 0.5 << 0.5;
        QTest::newRow("4:2:0 orange") << 0 << 0.6 << 0.35 << 0.7;
        QTest::newRow("4:4:4 teal") << 1 << 0.5 << 0.6 << 0.35;
        QTest::newRow("4:4:4 clamped red") << 1 << 0.5 << 0.3 << 0.95;
    }
    void shaderOnAKnownFrame()
    {
        QFETCH(int, pixFmt);
        QFETCH(double, y);
        QFETCH(double, u);
        QFETCH(double, v);
        // 66 x 36: the width is no multiple of four, so rows are unaligned
        const int w = 66, h = 36;
        // In the first format each chroma plane has half the width and height: 33 * 18 = 594 bytes
        // beside 66 * 36 = 2376 for luma, 3564 in all. In the second all three planes are full
        // size, 7128 bytes.
        const int cw = pixFmt ? w : w / 2, ch = pixFmt ? h : h / 2;
        QByteArray planes;
        // The planes follow each other without padding in the order Y, U, V, each filled with one
        // value; 0.6 becomes the byte 153.
        planes += QByteArray(w * h, char(qRound(y * 255)));
        planes += QByteArray(cw * ch, char(qRound(u * 255)));
        planes += QByteArray(cw * ch, char(qRound(v * 255)));
        QQuickWindow window;
        window.resize(w, h);
        auto *player = new QmlPlayer(window.contentItem());
        player->setSize(QSizeF(w, h));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        player->presentFrame(planes, w, h, pixFmt);
        // One frame presented must mean exactly one upload.
        QTRY_COMPARE(player->stats().uploaded, quint64(1));
        // The upload counter can move before the picture is on the screen, so the window gets a
        // moment to draw.
        QTest::qWait(50);
        const QImage image = window.grabWindow();
        // The expected colour starts from the stored bytes, not the table values: 0.35 is stored
        // as 89, which is about 0.349. The tolerance is then left for the shader and the display.
        const QColor expected
            = expectedColour(qRound(y * 255) / 255.0, qRound(u * 255) / 255.0, qRound(v * 255) / 255.0, pixFmt);
        // The frame has one colour throughout, so the centre and two opposite corners must agree;
        // a picture drawn only in part fails at one of them.
        for (const QPoint &p : {QPoint(2, 2), QPoint(w / 2, h / 2), QPoint(w - 3, h - 3)}) {
            const QColor got = image.pixelColor(p);
            QVERIFY2(
                qAbs(got.red() - expected.red()) <= 3 && qAbs(got.green() - expected.green()) <= 3
                    && qAbs(got.blue() - expected.blue()) <= 3,
                qPrintable(
                    QString("%1 at %2,%3, expected %4").arg(got.name()).arg(p.x()).arg(p.y()).arg(expected.name())));
        }
    }

private:
    // These three are valid only between init() and cleanup(), that is, while a test runs.
    PrinterFleet *m_fleet = nullptr;
    CloudService *m_cloud = nullptr;
    DeviceService *m_devices = nullptr;
};

// Written by hand because the module has to be loaded after the application exists and before the
// first test. If loading fails, the program ends with 1 and no test is run.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    HostServices::initResources();
    // the shader pair comes with the module's bundle
    if (!HostServices::loadModulePlugin())
        return 1;
    TestDevices t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_devices.moc"
