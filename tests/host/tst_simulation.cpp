// SPDX-License-Identifier: MIT
#include "cameraserver.h"
#include "cloudservice.h"
#include "hostservices.h"
#include "hostshell.h"
#include "logplugin.h"
#include "qmlplayer.h"
#include "settingmap.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// Exercises the simulated side of the host: slicing, printers, cloud answers, the camera link and
// the log plugin. Slicing runs through complete HostServices, while the fleet, the cloud and the
// player are built alone. Time is handled in two ways: sliceNow() and the fleet's step() have
// their effect before they return, but delayed answers and socket connections need the event loop,
// so those tests wait with the QTRY macros. Warnings that a failure must log are announced before
// the call that causes it.
class TestSimulation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { HostServices::initResources(); }
    void sliceFollowsLayerHeight_data();
    void sliceFollowsLayerHeight();
    void emptyPlateDoesNotSlice();
    void gcodeWritten();
    void printLifecycle();
    void temperaturesApproachTargets();
    void cloudDocuments_data();
    void cloudDocuments();
    void cloudLatency();
    void answerCheck_data();
    void answerCheck();
    void playerLinksToReachableCamera();
    void playerReportsUnreachableAddress_data();
    void playerReportsUnreachableAddress();
    void missingLogPlugin();
};

void TestSimulation::sliceFollowsLayerHeight_data()
{
    QTest::addColumn<QString>("layer");
    QTest::addColumn<int>("layers");
    // A 20 mm cube, first layer 0.2 mm.
    QTest::newRow("0.20") << "0.20" << 100;
    // The first layer takes 0.2 mm and leaves 19.8 mm. At 0.1 mm that makes 198 further layers,
    // 199 in all; at 0.2 mm it is 99 further layers, 100 in all.
    QTest::newRow("0.10") << "0.10" << 199;
}

void TestSimulation::sliceFollowsLayerHeight()
{
    QFETCH(QString, layer);
    QFETCH(int, layers);
    HostServices services({QString(), QString(), false});
    SettingRecord *r = services.settings()->record("layer_height");
    // The flag goes first, because a value set without it would not replace the default in
    // getValue().
    r->setIsCustomSetting(true);
    r->setValue("layer_height", layer);
    services.settings()->record("layer_height_0")->setValue("layer_height_0", "0.20");
    services.scene()->addModel("cube");
    QSignalSpy done(services.slicer(), &SlicerService::resultChanged);
    services.slicer()->sliceNow();
    // No event loop runs between the call and this check, so sliceNow() has to deliver its result
    // before it returns.
    QCOMPARE(done.count(), 1);
    QCOMPARE(services.slicer()->layerCount(), layers);
    const QVariantMap report = services.slicer()->sliceReport();
    QCOMPARE(report.value("layerCount").toInt(), layers);
    QVERIFY(report.value("printTime").toInt() > 0);
    QVERIFY(report.value("filamentLength").toDouble() > 0);
    QVERIFY(report.value("filamentWeight").toDouble() > 0);
    // Changing the scene invalidates the result.
    services.scene()->addModel("cube");
    QVERIFY(!services.slicer()->hasResult());
}

void TestSimulation::emptyPlateDoesNotSlice()
{
    HostServices services({QString(), QString(), false});
    QSignalSpy failed(services.slicer(), &SlicerService::sliceFailed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("build plate is empty"));
    // One call covers one message. The same text is announced twice because it is logged twice,
    // and with a single call the second would appear as a stray warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("build plate is empty"));
    services.slicer()->sliceNow();
    QCOMPARE(failed.count(), 1);
    QVERIFY(!services.slicer()->hasResult());
    QVERIFY(services.shell()->lastNotice().contains("empty"));
}

void TestSimulation::gcodeWritten()
{
    HostServices services({QString(), QString(), false});
    QTemporaryDir dir;
    QTest::ignoreMessage(QtWarningMsg, "slicer: no slice result to export");
    // An empty path is the sign of failure; without a slice result there is nothing to write.
    QVERIFY(services.slicer()->saveGCode(dir.path()).isEmpty());
    services.scene()->addModel("cylinder");
    services.slicer()->setLatency(0);
    services.slicer()->sliceMainOp("slice");
    // Even with a latency of 0 the slice is only started here and ends in the event loop, so the
    // slicer must be busy now and have its result later.
    QVERIFY(services.slicer()->busy());
    QTRY_VERIFY(services.slicer()->hasResult());
    QVERIFY(!services.slicer()->busy());
    const QString path = services.slicer()->saveGCode(dir.path());
    QVERIFY(!path.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.startsWith(";FLAVOR:Marlin"));
    // The colon belongs to the search text, so a header such as ";LAYER_COUNT:" would not be
    // counted as a layer.
    QCOMPARE(text.count(";LAYER:"), services.slicer()->layerCount());
}

// Walks one printer through its states: 1 while printing, 5 paused, 2 finished and 4 stopped.
// Requests that do not fit the state, such as pausing before a print or starting during one,
// return false and leave the state alone.
void TestSimulation::printLifecycle()
{
    PrinterFleet fleet;
    const QString id = fleet.list().first().id;
    QVERIFY(!fleet.pausePrint(id));
    QSignalSpy state(&fleet, &PrinterFleet::stateChanged);
    QVERIFY(fleet.startPrint(id, "part.gcode"));
    QCOMPARE(fleet.printer(id).value("state").toInt(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is busy"));
    QVERIFY(!fleet.startPrint(id, "other.gcode"));
    QVERIFY(fleet.pausePrint(id));
    QCOMPARE(fleet.printer(id).value("state").toInt(), 5);
    QVERIFY(fleet.resumePrint(id));
    // Simulated time moves by one unit a step, so no real waiting is needed. The limit of 400
    // keeps a print that never ends from hanging the test; the state check below then fails.
    for (int i = 0; i < 400 && fleet.printer(id).value("state").toInt() == 1; ++i)
        fleet.step(1.0);
    QCOMPARE(fleet.printer(id).value("state").toInt(), 2);
    QCOMPARE(fleet.printer(id).value("progress").toInt(), 100);
    // The four changes are start, pause, resume and finish. The refused start adds none, nor does
    // the progress made in the steps.
    QCOMPARE(state.count(), 4);
    // A finished printer takes a new job without any reset in between.
    QVERIFY(fleet.startPrint(id, "again.gcode"));
    QVERIFY(fleet.stopPrint(id));
    QCOMPARE(fleet.printer(id).value("state").toInt(), 4);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown printer nope"));
    QVERIFY(!fleet.startPrint("nope", "x"));
}

void TestSimulation::temperaturesApproachTargets()
{
    PrinterFleet fleet;
    const QString id = fleet.list().first().id;
    QVERIFY(fleet.setTargets(id, 210, 65));
    double previous = fleet.printer(id).value("nozzleTemp").toDouble();
    for (int i = 0; i < 5; ++i) {
        fleet.step(1.0);
        const double now = fleet.printer(id).value("nozzleTemp").toDouble();
        // Each early step must bring the nozzle closer without overshooting, so both a jump beyond
        // 210 and a standstill fail.
        QVERIFY(now > previous && now <= 210);
        previous = now;
    }
    for (int i = 0; i < 200; ++i)
        fleet.step(1.0);
    // After 205 steps in all the target has to be reached, not just approached: QCOMPARE allows
    // doubles only a tiny relative difference.
    QCOMPARE(fleet.printer(id).value("nozzleTemp").toDouble(), 210.0);
    QCOMPARE(fleet.printer(id).value("bedTemp").toDouble(), 65.0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range"));
    QVERIFY(!fleet.setTargets(id, 400, 65));
}

void TestSimulation::cloudDocuments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    for (const char *k :
         {"deviceList", "printingList", "gcodeList", "categoryList", "modelLibraryPage", "modelSearch", "modelList"})
        QTest::newRow(k) << QString(k) << QString("result.list");
    QTest::newRow("deviceRealTime") << QString("deviceRealTime") << QString("result.nozzleTemp");
    // This kind uses the other form of answer, with its content under Data instead of result.
    QTest::newRow("deviceStatus") << QString("deviceStatus") << QString("Data.Status");
}

void TestSimulation::cloudDocuments()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    CloudService cloud;
    QString message;
    const QByteArray ok = cloud.document(kind, {});
    QVERIFY2(CloudService::answerSucceeded(ok, &message), qPrintable(message));
    QJsonValue v = QJsonDocument::fromJson(ok).object();
    // Follows the dotted path one key at a time. For "result.list" it takes result and then list.
    // A missing key gives an undefined value, and toObject() of anything but an object gives an
    // empty one, so a wrong path ends at the check below without a crash.
    for (const QString &part : path.split('.'))
        v = v.toObject().value(part);
    QVERIFY2(!v.isUndefined() && !v.isNull(), qPrintable(path));

    // The two modes fail at different stages: "code" gives an answer that is refused with a
    // message, "malformed" one that cannot be parsed at all.
    cloud.setFailureMode("code");
    QVERIFY(!CloudService::answerSucceeded(cloud.document(kind, {}), &message));
    QVERIFY(!message.isEmpty());
    cloud.setFailureMode("malformed");
    QVERIFY(!CloudService::answerSucceeded(cloud.document(kind, {}), &message));
    QVERIFY(message.contains("not a JSON document"));
}

void TestSimulation::cloudLatency()
{
    CloudService cloud;
    cloud.setLatency(50);
    QSignalSpy answered(&cloud, &CloudService::answered);
    QSignalSpy failed(&cloud, &CloudService::answerFailed);
    const int id = cloud.request("categoryList");
    // The id is returned before the answer is sent, so a caller can note it first and match it
    // with the one in the signal.
    QCOMPARE(answered.count(), 0);
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(answered.first().at(0).toInt(), id);
    QCOMPARE(failed.count(), 0);
    cloud.setFailureMode("malformed");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a JSON document"));
    cloud.request("deviceList");
    QTRY_COMPARE(failed.count(), 1);
    // A malformed answer is still delivered through answered() besides being reported by
    // answerFailed(), so the count rises to 2.
    QCOMPARE(answered.count(), 2);
}

void TestSimulation::answerCheck_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("code 0") << QByteArray("{\"code\": 0, \"result\": {}}") << true;
    QTest::newRow("code 1") << QByteArray("{\"code\": 1}") << false;
    // The code must be the number 0; the text "0" does not count as success.
    QTest::newRow("code text") << QByteArray("{\"code\": \"0\"}") << false;
    QTest::newRow("no code") << QByteArray("{\"result\": {}}") << false;
    QTest::newRow("Success true") << QByteArray("{\"Success\": true, \"Data\": {}}") << true;
    // Success decides when both fields are there, so a code of 0 does not rescue the answer.
    QTest::newRow("Success false") << QByteArray("{\"Success\": false, \"code\": 0}") << false;
    QTest::newRow("array") << QByteArray("[0]") << false;
    QTest::newRow("html") << QByteArray("<html>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSimulation::answerCheck()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QString message;
    QCOMPARE(CloudService::answerSucceeded(text, &message), ok);
    // The message is filled exactly when the answer is refused, so a caller may show it without a
    // further test.
    QCOMPARE(message.isEmpty(), ok);
}

void TestSimulation::playerLinksToReachableCamera()
{
    CameraServer camera;
    const quint16 port = camera.open(30101, 50);
    QVERIFY(port);
    QmlPlayer player;
    QSignalSpy link(&player, &QmlPlayer::linkStateChanged);
    // The address uses the port that open() returned, not the one asked for.
    player.start(QString("rtsp://127.0.0.1:%1/ch0_0").arg(port));
    QTRY_VERIFY(player.getLinkState());
    player.stop();
    QVERIFY(!player.getLinkState());
    // One signal for the link coming up and one for stop() taking it down.
    QCOMPARE(link.count(), 2);
    // The camera going away takes the link down.
    player.start(QString("rtsp://127.0.0.1:%1/ch0_0").arg(port));
    QTRY_VERIFY(player.getLinkState());
    camera.close();
    // Closing a listening server in Qt does not end the connections it has already accepted, so
    // the sockets below the camera are disconnected one by one. The list is fetched first, so it
    // stays the same while they go.
    const auto clients = camera.findChildren<QTcpSocket *>();
    for (QTcpSocket *c : clients)
        c->disconnectFromHost();
    QTRY_VERIFY(!player.getLinkState());
}

void TestSimulation::playerReportsUnreachableAddress_data()
{
    QTest::addColumn<QString>("url");
    // A port that was free a moment ago refuses the connection.
    QTcpServer probe;
    // Listening without a port number lets the system choose a free one.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QTest::newRow("closed port") << QString("rtsp://127.0.0.1:%1/ch0_0").arg(port);
    QTest::newRow("no host") << QString("rtsp:///ch0_0");
    QTest::newRow("not an address") << QString("::");
}

void TestSimulation::playerReportsUnreachableAddress()
{
    QFETCH(QString, url);
    QmlPlayer player;
    QSignalSpy link(&player, &QmlPlayer::linkStateChanged);
    // The kind of message depends on how far the player gets: a refused connection is only
    // information, while a text that is no stream address is a warning.
    if (url.contains("127.0.0.1"))
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("refused"));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a stream address"));
    player.start(url);
    QTest::qWait(300); // nothing may come up: give a refusal time to arrive
    QVERIFY(!player.getLinkState());
    // The link was never up, so there is no change to signal, not even a report of being down.
    QCOMPARE(link.count(), 0);
}

void TestSimulation::missingLogPlugin()
{
    qputenv("PLYVO_LOG_PLUGIN", "/nonexistent/liblogwarden.so");
    // The variable replaces the usual places to look, so a plugin installed on the machine cannot
    // make this test load something.
    QCOMPARE(LogPlugin::candidates(), QStringList {"/nonexistent/liblogwarden.so"});
    QString message;
    QVERIFY(!LogPlugin::load(&message));
    // A missing plugin must not go unnoticed: the message has to say that it was not loaded and
    // mention the console.
    QVERIFY2(message.contains("not loaded") && message.contains("console"), qPrintable(message));
    QVERIFY(LogPlugin::loadedName().isEmpty());
}

QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
