// SPDX-License-Identifier: MIT
// Feeds the printing list with 100 printers, each sending its key/value
// properties and its real-time values once a second, for a few seconds:
// prints the share of the GUI thread spent in the feeds, the longest feed
// and the longest gap between frames. Then times a rebuild of the 100 rows,
// and a 50 MB transfer to three simulated printers against a plain loopback
// copy of the same bytes (the floor, measured in the same run).
//
//   plyvo-bench-printing [seconds=5] [megabytes=50]
#include "devicetable.h"
#include "hostservices.h"
#include "networkprinters.h"
#include "printerfleet.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {
// Device i is named PV followed by 800000 + i, so 100 devices run from PV800000 to PV800099. The
// feeder in main builds the same names, so the two have to change together.
QString deviceList(int n)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list << QJsonObject {{"deviceName", QStringLiteral("PV%1").arg(800000 + i)},
                             {"nickName", QStringLiteral("Farm printer %1").arg(i + 1)},
                             {"tbId", QStringLiteral("tb%1").arg(i)}};
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"code", 0}, {"result", QJsonObject {{"list", list}}}})
                                 .toJson(QJsonDocument::Compact));
}
// The key/value document: result is a list of pairs whose values have mixed types, with numbers
// for state and progress, a string for video and a boolean for active.
QString form6(int state, int progress)
{
    const QJsonArray r {
        QJsonObject {{"key", "state"}, {"value", state}}, QJsonObject {{"key", "video"}, {"value", "1"}},
        QJsonObject {{"key", "printProgress"}, {"value", progress}}, QJsonObject {{"key", "active"}, {"value", true}}};
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"code", 0}, {"result", r}}).toJson(QJsonDocument::Compact));
}
// The real-time document: here result is an object, and each value is a string inside a list of
// one, so 42 becomes [{"value":"42"}].
QString form7(int progress, int elapsed)
{
    auto first = [](int v) { return QJsonArray {QJsonObject {{"value", QString::number(v)}}}; };
    const QJsonObject r {{"printProgress", first(progress)}, {"printJobTime", first(elapsed)}};
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"code", 0}, {"result", r}}).toJson(QJsonDocument::Compact));
}

// A plain copy of `bytes` over `pairs` loopback connections at once: the
// floor for the printer transfer.
double plainLoopbackMBps(qint64 bytes, int pairs)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int p = 0; p < pairs; ++p) {
        // Each pair has a receiving thread, which starts its own sending thread. The sockets are
        // created in the thread that uses them, and the blocking wait calls take the place of an
        // event loop.
        threads.emplace_back([bytes] {
            QTcpServer server;
            // Port 0 lets the system pick a free port. Listening comes before the sender starts,
            // so its connection finds an open port.
            server.listen(QHostAddress::LocalHost, 0);
            const quint16 port = server.serverPort();
            std::thread source([port, bytes] {
                QTcpSocket out;
                out.connectToHost(QHostAddress::LocalHost, port);
                out.waitForConnected(5000);
                const QByteArray chunk(256 * 1024, 'G');
                qint64 sent = 0;
                while (sent < bytes) {
                    // The last piece may be shorter: 600 KiB goes out as 256, 256 and 88 KiB.
                    const qint64 n = qMin<qint64>(chunk.size(), bytes - sent);
                    out.write(chunk.constData(), n);
                    sent += n;
                    // write() only queues the data, so the sender pauses while more than four
                    // chunks, 1 MiB, are waiting. Without this the whole payload could pile up in
                    // memory.
                    while (out.bytesToWrite() > 4 * chunk.size())
                        out.waitForBytesWritten(5000);
                }
                while (out.bytesToWrite() > 0)
                    out.waitForBytesWritten(5000);
                // Keeps the sending socket alive until the receiver has hung up, or for 5 s at
                // most.
                out.waitForDisconnected(5000);
            });
            server.waitForNewConnection(5000);
            QTcpSocket *in = server.nextPendingConnection();
            qint64 got = 0;
            // Ends when all bytes have arrived, when nothing comes for 5 s, or at once when there
            // was no connection.
            while (in && got < bytes && in->waitForReadyRead(5000))
                got += in->readAll().size();
            if (in)
                in->disconnectFromHost();
            source.join();
        });
    }
    for (std::thread &t : threads)
        t.join();
    // The total over all pairs, with connecting and joining included in the time: 3 pairs of 50 MB
    // in 0.1 s give 1500 MB/s.
    return double(bytes) * pairs / (1024.0 * 1024.0) / (timer.nsecsElapsed() / 1e9);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? args.at(1).toInt() : 5;
    const int megabytes = args.size() > 2 ? args.at(2).toInt() : 50;
    // toInt gives 0 for text that is not a number, so such arguments also end here. Code 2 marks
    // wrong usage; failures to start return 1.
    if (seconds <= 0 || megabytes <= 0) {
        std::fprintf(stderr, "usage: plyvo-bench-printing [seconds] [megabytes]\n");
        return 2;
    }
    if (!HostServices::loadModulePlugin())
        return 1;

    // ---- the printing list ------------------------------------------------
    const int devices = 100;
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport \"qrc:/PlyvoUI/secondqml\"\nPrintingControlInfoDlg {}\n", QUrl());
    QScopedPointer<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    if (!window) {
        std::fprintf(stderr, "the printing list cannot be built: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->show();
    // Creates the rows before the feeds start, since the feeds address printers by the names in
    // this list.
    QMetaObject::invokeMethod(window, "setServerPrintingDeviceData", Q_ARG(QVariant, deviceList(devices)));

    QElapsedTimer frameClock;
    frameClock.start();
    // -1 means that no such moment has been seen yet, so the first frame does not produce a false
    // gap.
    qint64 lastFrame = -1, longestFrameGap = 0, frameStart = -1, longestFrame = 0;
    int frames = 0;
    // The direct connection takes the time at the moment of the signal; a queued one would be late
    // by whatever the event loop was doing.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [&] { frameStart = frameClock.nsecsElapsed(); },
        Qt::DirectConnection);
    // Two different figures: a frame lasts from the start of synchronizing to the swap, while a
    // gap runs from swap to swap and so includes idle time.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = frameClock.nsecsElapsed();
        if (lastFrame >= 0)
            longestFrameGap = qMax(longestFrameGap, now - lastFrame);
        if (frameStart >= 0)
            longestFrame = qMax(longestFrame, now - frameStart);
        lastFrame = now;
        ++frames;
    });

    // Each device sends both documents once a second, spread over the second.
    qint64 feedNs = 0, longestFeed = 0;
    int feeds = 0, tick = 0;
    // One printer is served per tick, so 100 printers need 100 ticks a second, one every 10 ms.
    const int ticksPerSecond = devices;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(1000 / ticksPerSecond);
    QEventLoop loop;
    QElapsedTimer wall;
    QObject::connect(&feeder, &QTimer::timeout, window, [&] {
        // Tick 250 is printer 50 in second 2: progress is 2 * 3 + 0 = 6 and the job time 60 * 2 +
        // 50 = 170, so each second of the run adds a minute to the job time.
        const int device = tick % devices;
        const int second = tick / devices;
        const QString name = QStringLiteral("PV%1").arg(800000 + device);
        const int progress = qMin(99, second * 3 + device % 50);
        QElapsedTimer t;
        t.start();
        // The documents are built within the timed part, so their JSON work counts as feed time.
        // Every seventh printer reports state 0, the others 1.
        QMetaObject::invokeMethod(window, "updateDeviceInformation_NewIOT",
                                  Q_ARG(QVariant, form6(device % 7 == 0 ? 0 : 1, progress)), Q_ARG(QVariant, name));
        QMetaObject::invokeMethod(window, "updateDeviceInformation_NewIOT_RealTime",
                                  Q_ARG(QVariant, form7(progress, 60 * second + device)), Q_ARG(QVariant, name));
        const qint64 ns = t.nsecsElapsed();
        feedNs += ns;
        longestFeed = qMax(longestFeed, ns);
        // Two documents go out per tick, while the longest feed is the time of both together.
        feeds += 2;
        // The run ends after a number of ticks, 500 for 5 s, not after a time. If ticks come late
        // the measured wall time grows, which is why the share is taken from it.
        if (++tick >= seconds * ticksPerSecond)
            loop.quit();
    });
    // Forgets the frames shown while the window was set up, so that the time before the feeds is
    // not taken for a gap.
    lastFrame = -1;
    longestFrame = 0;
    frames = 0;
    wall.start();
    feeder.start();
    loop.exec();
    const double wallMs = wall.nsecsElapsed() / 1e6;
    feeder.stop();

    std::vector<double> rebuilds;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(window, "setServerPrintingDeviceData", Q_ARG(QVariant, deviceList(devices)));
        rebuilds.push_back(t.nsecsElapsed() / 1e6);
        // Handles the events left by the rebuild outside the timed part, before the next one
        // begins.
        QCoreApplication::processEvents();
    }
    std::sort(rebuilds.begin(), rebuilds.end());

    std::printf("printing list: %d printers, %d feeds in %.0f ms\n", devices, feeds, wallMs);
    // Nanoseconds become milliseconds and then a share of the wall time: 200 ms of feeds in 5000
    // ms print 4.0 %.
    std::printf("  GUI time in feeds: %.1f %% (goal <= 5 %%), longest feed %.2f ms\n", 100.0 * feedNs / 1e6 / wallMs,
                longestFeed / 1e6);
    std::printf("  %d frames, longest frame %.1f ms (goal <= 50 ms), longest gap between frames %.1f ms\n", frames,
                longestFrame / 1e6, longestFrameGap / 1e6);
    // With ten sorted values, index 5 is the upper of the two middle ones and the last is the
    // longest.
    std::printf("  rebuild of %d rows: median %.1f ms, max %.1f ms (goal <= 100 ms)\n", devices,
                rebuilds[rebuilds.size() / 2], rebuilds.back());
    window->close();
    // Destroys the window before the transfer, so its drawing does not compete with it. The
    // handlers tied to the window go with it.
    root.reset();

    // ---- the transfer -------------------------------------------------------
    PrinterFleet fleet;
    DeviceTableModel table(&fleet);
    NetworkPrinters network(&fleet, &table, nullptr, nullptr);
    network.startSearchWifi();
    QElapsedTimer wait;
    wait.start();
    while (network.searching() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Checks the first three rows and clears the rest; sendData below must then report exactly
    // three printers.
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCheckStateByRow(row, row < 3 ? QStringLiteral("true") : QStringLiteral("false"));
    const qint64 bytes = qint64(megabytes) * 1024 * 1024;
    QByteArray data(int(bytes), 'G');
    // Puts a line break at bytes 0, 4096, 8192 and so on, which cuts the payload into lines of
    // 4095 characters.
    for (int i = 0; i < data.size(); i += 4096)
        data[i] = '\n';
    int finishedCount = 0, ok = 0;
    // Connected before sendData, so that a transfer finishing early is not missed. Failed
    // transfers count as finished too, which lets the wait end, but only good ones raise ok.
    QObject::connect(&network, &NetworkPrinters::transferFinished, &network, [&](const QString &, bool good) {
        ++finishedCount;
        ok += good ? 1 : 0;
    });
    QElapsedTimer t;
    t.start();
    if (network.sendData(data, QStringLiteral("bench.gcode")) != 3) {
        std::fprintf(stderr, "the transfer did not start on three printers\n");
        return 1;
    }
    while (finishedCount < 3 && t.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double transferMBps = 3.0 * megabytes / (t.nsecsElapsed() / 1e9);
    // Runs after the printer transfer, so the two do not share the machine. The byte count is per
    // connection, matching the full file sent to each printer.
    const double plain = plainLoopbackMBps(bytes, 3);
    std::printf("transfer: %d MB to 3 printers, %d confirmed: %.0f MB/s; plain loopback copy %.0f MB/s; "
                "ratio %.2f (goal >= 0.8)\n",
                megabytes, ok, transferMBps, plain, transferMBps / plain);
    return 0;
}
